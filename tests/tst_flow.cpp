// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

// How work flowed, from the cards' recorded moves: the "moves" member of a task file, each
// card's path through the columns, and the figures of the Flow page worked out by hand for a
// small board (weeks, percentiles, cards moved back or restored, daylight saving, the first day
// of the week), with each chart's CSV.

#include "fakes/fixed_clock.h"
#include "flow/flow_figures.h"
#include "records/task.h"
#include "records/task_file_reader.h"
#include "records/task_moves.h"
#include "state/task_data.h"

#include <QTest>
#include <ctime>

namespace {

constexpr qint64 Hour = 3600 * DateTime::UsecsPerSecond;
constexpr qint64 Day = DateTime::UsecsPerDay;

DateTime at(const char *localTime)
{
    const auto time = DateTime::parse(localTime);
    Q_ASSERT(time);
    return *time;
}

// A card made by the program's own code (so its moves are recorded as they are in use): made
// at the first time in Enlisted, then moved at each later one. "E", "P", "D", "B" and "X" (the
// Bin) name the columns.
Task card(const QString &key, const QList<std::pair<char, const char *>> &steps)
{
    const auto column = [](char letter) {
        switch (letter) {
        case 'P':
            return TaskColumn::InProgress;
        case 'D':
            return TaskColumn::Done;
        case 'B':
            return TaskColumn::Blocked;
        case 'X':
            return TaskColumn::Deleted;
        default:
            return TaskColumn::Enlisted;
        }
    };
    FixedClock clock(at(steps.front().second));
    Task task = Task::create("Card " + key, QString());
    task.key = key;
    for (qsizetype i = 1; i < steps.size(); ++i) {
        clock.set(at(steps[i].second));
        task.moveTo(column(steps[i].first));
    }
    return task;
}

std::vector<FlowCard> flowCards(const QList<Task> &tasks)
{
    std::vector<FlowCard> cards;
    for (const Task &task : tasks)
        cards.push_back(FlowCard::of(task));
    return cards;
}

// The board worked out by hand below; now is Wednesday 3 April 2024, noon, three days after the
// clocks went forward in Berlin (Sunday 31 March, 02:00 to 03:00).
QList<Task> handBoard()
{
    return {
        card("A",
             {{'E', "2024-03-11T09:00"}, {'P', "2024-03-12T09:00"}, {'D', "2024-03-14T09:00"}}),
        card("B",
             {{'E', "2024-03-11T10:00"}, {'P', "2024-03-13T10:00"}, {'D', "2024-03-20T10:00"}}),
        // Moved back from Done and finished again: counted once, when it last finished.
        card("C",
             {{'E', "2024-03-12T08:00"},
              {'P', "2024-03-13T08:00"},
              {'D', "2024-03-15T08:00"},
              {'P', "2024-03-18T08:00"},
              {'D', "2024-03-22T08:00"}}),
        // Binned after it was done, restored to Done: still finished when it first was.
        card("D",
             {{'E', "2024-03-11T11:00"},
              {'P', "2024-03-12T12:00"},
              {'D', "2024-03-14T12:00"},
              {'X', "2024-03-19T12:00"},
              {'D', "2024-03-25T12:00"}}),
        // Across the change to summer time, finished late on Sunday.
        card("E",
             {{'E', "2024-03-29T09:00"}, {'P', "2024-03-30T12:00"}, {'D', "2024-03-31T23:30"}}),
        // Finished just after midnight on Monday.
        card("F",
             {{'E', "2024-03-25T09:00"}, {'P', "2024-03-26T09:00"}, {'D', "2024-04-01T00:30"}}),
        // Straight from Enlisted to Done: finished, with no cycle time.
        card("G", {{'E', "2024-03-18T09:00"}, {'D', "2024-03-19T09:00"}}),
        card("H", {{'E', "2024-03-28T09:00"}, {'P', "2024-04-01T12:00"}}),
        card("I",
             {{'E', "2024-03-20T09:00"}, {'P', "2024-03-21T09:00"}, {'B', "2024-03-27T12:00"}}),
        // Finished before the period.
        card("J",
             {{'E', "2024-02-20T09:00"}, {'P', "2024-02-21T09:00"}, {'D', "2024-03-01T09:00"}}),
        card("K", {{'E', "2024-03-11T09:00"}, {'X', "2024-03-12T09:00"}}),
        // Moved back from Done, at work since: not finished.
        card("L",
             {{'E', "2024-03-11T09:00"},
              {'P', "2024-03-11T12:00"},
              {'D', "2024-03-13T12:00"},
              {'P', "2024-03-15T12:00"}}),
    };
}

FlowFigures handFigures(Qt::DayOfWeek firstDay, int weeks = 4)
{
    FlowFigures::Options options;
    options.nowUsecs = at("2024-04-03T12:00").usecsSinceEpoch();
    options.weeks = weeks;
    options.firstDayOfWeek = firstDay;
    return FlowFigures::compute(flowCards(handBoard()), options);
}

QString path(const CardPath &path)
{
    QStringList steps;
    for (const ColumnMove &step : path.steps) {
        steps << QString::fromStdString(std::string(TaskColumnLabel::key(step.column))) + '@'
                + QString::fromStdString(step.at.toIsoString()).left(16);
    }
    return steps.join(' ');
}

} // namespace

class TestFlow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void movesAreAppendedInPlace_data();
    void movesAreAppendedInPlace();
    void onlyTheLastHundredMovesAreKept();
    void movesAreRead_data();
    void movesAreRead();

    void cardPaths_data();
    void cardPaths();
    void timeInEachColumn();
    void timelineSaysTimeInEachColumn();

    void finishedPerWeek_data();
    void finishedPerWeek();
    void finishesAtThePeriodsEdges();
    void cycleTimes();
    void percentiles_data();
    void percentiles();
    void ageingWork();
    void cumulativeFlow();
    void completeFrom();
    void csvOfEachChart();
    void largeBoardSharedAmongThreads();
};

void TestFlow::initTestCase()
{
    // Berlin, so that the period crosses a change of daylight saving.
    qputenv("TZ", "Europe/Berlin");
    tzset();
}

void TestFlow::movesAreAppendedInPlace_data()
{
    QTest::addColumn<QByteArray>("members");
    QTest::addColumn<QByteArray>("expected");
    const QByteArray entry = R"({"column":"done","at":"2024-03-14T09:00:00.000"})";
    QTest::newRow("first move: a member after the others")
        << QByteArray(R"(,"note":"kept")")
        << QByteArray(R"(,"note":"kept","moves":[)") + entry + ']';
    QTest::newRow("entries kept as written, the member where it stands")
        << QByteArray(
               R"(,"moves":[ {"at":"2024-03-12T09:00","column":"inProgress","by":"phone"} , 7 ],"z":1)")
        << QByteArray(
               R"(,"moves":[{"at":"2024-03-12T09:00","column":"inProgress","by":"phone"},7,)")
            + entry + R"(],"z":1)";
    QTest::newRow("an empty list")
        << QByteArray(R"(,"moves":[])") << QByteArray(R"(,"moves":[)") + entry + ']';
    QTest::newRow("null holds nothing")
        << QByteArray(R"(,"moves":null)") << QByteArray(R"(,"moves":[)") + entry + ']';
    QTest::newRow("not a list: kept, nothing added")
        << QByteArray(R"(,"moves":"see the wiki")") << QByteArray(R"(,"moves":"see the wiki")");
}

void TestFlow::movesAreAppendedInPlace()
{
    QFETCH(QByteArray, members);
    QFETCH(QByteArray, expected);
    auto given = std::make_shared<FileMembers>();
    given->top = members.toStdString();
    given->metadata = R"(,"archivedAt":null)";
    const auto next = TaskMoves::append(given, TaskColumn::Done, at("2024-03-14T09:00"));
    QCOMPARE(QByteArray::fromStdString(next->top), expected);
    QCOMPARE(next->metadata, given->metadata);
}

void TestFlow::onlyTheLastHundredMovesAreKept()
{
    FixedClock clock(at("2024-01-01T09:00"));
    Task task = Task::create("Busy", QString());
    for (int i = 1; i <= 150; ++i) {
        clock.advance(Hour);
        task.moveTo(i % 2 ? TaskColumn::InProgress : TaskColumn::Blocked);
    }
    const auto moves = TaskMoves::read(task.unknown.get());
    QCOMPARE(moves.size(), size_t(TaskMoves::MaxKept));
    // The oldest went: the creation and the first 50 moves.
    QCOMPARE(moves.front().at, at("2024-01-01T09:00").addUsecs(51 * Hour));
    QCOMPARE(moves.back(), (ColumnMove {TaskColumn::Blocked, clock.now()}));
    // What the file holds reads back the same.
    const auto again = TaskFileReader::read(task.toJsonString());
    QVERIFY(again);
    QVERIFY(TaskMoves::read(again->unknown.get()) == moves);
}

void TestFlow::movesAreRead_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("as written") << QByteArray(
        R"([{"column":"enlisted","at":"2024-03-11T09:00:00.000"},{"column":"inProgress","at":"2024-03-12T09:00:00.000"}])")
                                << "enlisted@2024-03-11T09:00 inProgress@2024-03-12T09:00";
    QTest::newRow("spaced, keys in another order, more keys") << QByteArray(
        R"([ { "at" : "2024-03-12T08:00:00Z" , "by":{"device":"phone"}, "column" : "done" } ])")
                                                              << "done@2024-03-12T08:00";
    QTest::newRow("escapes in the texts")
        << QByteArray(R"([{"column":"blo\u0063ked","at":"2024-03-12T09:00"}])")
        << "blocked@2024-03-12T09:00";
    QTest::newRow("what cannot be read is passed over") << QByteArray(
        R"([{"column":"archive","at":"2024-03-12T09:00"},{"column":"done"},{"column":"done","at":"soon"},)"
        R"("done",[1],null,{"column":"done","at":"2024-03-13T09:00"}])")
                                                        << "done@2024-03-13T09:00";
    QTest::newRow("not a list") << QByteArray(R"({"column":"done","at":"2024-03-13T09:00"})")
                                << QString();
}

void TestFlow::movesAreRead()
{
    QFETCH(QByteArray, value);
    QFETCH(QString, expected);
    QStringList read;
    for (const ColumnMove &move : TaskMoves::readValue(value.toStdString())) {
        // As written: local times in local time, UTC ones in UTC.
        read << QString::fromStdString(std::string(TaskColumnLabel::key(move.column))) + '@'
                + QString::fromStdString(move.at.toIsoString()).left(16);
    }
    QCOMPARE(read.join(' '), expected);
}

void TestFlow::cardPaths_data()
{
    // A card as its file gives it: its column times (day of March 2024 at 09:00, 0 for none),
    // its column and last move, and its recorded moves.
    QTest::addColumn<int>("created");
    QTest::addColumn<QList<int>>("entered"); // enlisted, inProgress, done, blocked, deleted
    QTest::addColumn<int>("column");
    QTest::addColumn<QByteArray>("moves");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("exactFrom"); // day of March, 0 for all of it

    const auto move = [](const char *column, int day) {
        return QByteArray(R"({"column":")") + column + R"(","at":"2024-03-)"
            + QByteArray::number(day).rightJustified(2, '0') + R"(T09:00:00.000"})";
    };
    QTest::newRow("recorded from its making")
        << 1 << QList<int> {1, 5, 8, 0, 0} << int(TaskColumn::Done)
        << "[" + move("enlisted", 1) + "," + move("inProgress", 5) + "," + move("done", 8) + "]"
        << "enlisted@2024-03-01T09:00 inProgress@2024-03-05T09:00 done@2024-03-08T09:00" << 0;
    QTest::newRow("nothing recorded: the column times")
        << 1 << QList<int> {1, 5, 8, 0, 0} << int(TaskColumn::Done) << QByteArray()
        << "enlisted@2024-03-01T09:00 inProgress@2024-03-05T09:00 done@2024-03-08T09:00" << 8;
    QTest::newRow("nothing recorded, back in Enlisted: made in Enlisted")
        << 1 << QList<int> {10, 5, 0, 0, 0} << int(TaskColumn::Enlisted) << QByteArray()
        << "enlisted@2024-03-01T09:00 inProgress@2024-03-05T09:00 enlisted@2024-03-10T09:00" << 10;
    QTest::newRow("recorded from a later move on")
        << 1 << QList<int> {1, 5, 8, 0, 0} << int(TaskColumn::Done)
        << "[" + move("inProgress", 5) + "," + move("done", 8) + "]"
        << "enlisted@2024-03-01T09:00 inProgress@2024-03-05T09:00 done@2024-03-08T09:00" << 5;
    QTest::newRow("moved since by a copy that records nothing")
        << 1 << QList<int> {1, 5, 9, 0, 0} << int(TaskColumn::Done)
        << "[" + move("enlisted", 1) + "," + move("inProgress", 5) + "]"
        << "enlisted@2024-03-01T09:00 inProgress@2024-03-05T09:00 done@2024-03-09T09:00" << 9;
    QTest::newRow("made by a script in In Progress")
        << 1 << QList<int> {0, 1, 0, 0, 0} << int(TaskColumn::InProgress) << QByteArray()
        << "inProgress@2024-03-01T09:00" << 1;
    QTest::newRow("recorded out of order")
        << 1 << QList<int> {1, 5, 0, 7, 0} << int(TaskColumn::Blocked)
        << "[" + move("blocked", 7) + "," + move("enlisted", 1) + "," + move("inProgress", 5) + "]"
        << "enlisted@2024-03-01T09:00 inProgress@2024-03-05T09:00 blocked@2024-03-07T09:00" << 0;
}

void TestFlow::cardPaths()
{
    QFETCH(int, created);
    QFETCH(QList<int>, entered);
    QFETCH(int, column);
    QFETCH(QByteArray, moves);
    QFETCH(QString, expected);
    QFETCH(int, exactFrom);
    const auto march = [](int day) {
        return at("2024-03-01T09:00").addUsecs((day - 1) * Day).usecsSinceEpoch();
    };
    FlowCard card;
    card.key = "c";
    card.column = TaskColumn(column);
    card.createdAt = march(created);
    for (size_t i = 0; i < card.entered.size(); ++i) {
        if (entered[qsizetype(i)] > 0) {
            card.entered[i] = march(entered[qsizetype(i)]);
            card.lastMovedAt = std::max(card.lastMovedAt, card.entered[i]);
        }
    }
    if (!moves.isEmpty()) {
        auto members = std::make_shared<FileMembers>();
        members->top = R"(,"moves":)" + moves.toStdString();
        card.members = members;
    }
    const CardPath found = CardPath::of(card);
    QCOMPARE(path(found), expected);
    QCOMPARE(found.isComplete(), exactFrom == 0);
    if (exactFrom > 0)
        QCOMPARE(found.exactFrom, march(exactFrom));
}

void TestFlow::timeInEachColumn()
{
    const Task task = card("T",
                           {{'E', "2024-03-11T09:00"},
                            {'P', "2024-03-12T09:00"},
                            {'B', "2024-03-12T21:00"},
                            {'P', "2024-03-13T09:00"},
                            {'D', "2024-03-14T09:00"}});
    const auto spent
        = CardPath::of(FlowCard::of(task)).timeIn(at("2024-03-15T09:00").usecsSinceEpoch());
    QCOMPARE(spent[size_t(TaskColumn::Enlisted)], Day);
    QCOMPARE(spent[size_t(TaskColumn::InProgress)], Day + Day / 2);
    QCOMPARE(spent[size_t(TaskColumn::Blocked)], Day / 2);
    QCOMPARE(spent[size_t(TaskColumn::Done)], Day);
    QCOMPARE(spent[size_t(TaskColumn::Deleted)], 0);
}

void TestFlow::timelineSaysTimeInEachColumn()
{
    const auto rows = [](const Task &task) {
        QStringList found;
        for (const QVariant &row : TaskData(task).timeline()) {
            const auto entry = row.value<TimelineEntry>();
            const QString hours = entry.spentMsecs < 0
                ? QStringLiteral("?")
                : QString::number(entry.spentMsecs / 3'600'000.0);
            found << entry.label + ' ' + hours + (entry.current ? " now" : "");
        }
        return found;
    };
    // Hours in each column; the stay under way (Blocked, again) is the view's to add.
    const Task task = card("T",
                           {{'E', "2024-03-11T09:00"},
                            {'B', "2024-03-11T12:00"},
                            {'P', "2024-03-12T09:00"},
                            {'B', "2024-03-12T21:00"}});
    QCOMPARE(rows(task),
             QStringList({"Created ?", "Enlisted 3", "In Progress 12", "Blocked 21 now"}));
    // Moves not on record since it was made: no time is said.
    Task old = task;
    old.unknown.reset();
    QCOMPARE(rows(old), QStringList({"Created ?", "Enlisted ?", "In Progress ?", "Blocked ? now"}));
}

void TestFlow::finishedPerWeek_data()
{
    QTest::addColumn<int>("firstDay");
    QTest::addColumn<QDate>("periodStart");
    QTest::addColumn<QList<int>>("finished");
    // Each week's cards, earliest first (what a click on its bar lists), G without a cycle time.
    QTest::addColumn<QStringList>("cards");
    // Monday: E (Sunday 23:30) in the third week, F (Monday 00:30) in the fourth.
    QTest::newRow("weeks from Monday")
        << int(Qt::Monday) << QDate(2024, 3, 11) << QList<int> {2, 3, 1, 1}
        << QStringList {"A D", "G B C", "E", "F"};
    // Sunday: both in the week that began on Sunday 31 March.
    QTest::newRow("weeks from Sunday")
        << int(Qt::Sunday) << QDate(2024, 3, 10) << QList<int> {2, 3, 0, 2}
        << QStringList {"A D", "G B C", "", "E F"};
}

void TestFlow::finishedPerWeek()
{
    QFETCH(int, firstDay);
    QFETCH(QDate, periodStart);
    QFETCH(QList<int>, finished);
    QFETCH(QStringList, cards);
    const FlowFigures figures = handFigures(Qt::DayOfWeek(firstDay));
    QCOMPARE(figures.firstDay, periodStart);
    QCOMPARE(figures.today, QDate(2024, 4, 3));
    QList<int> counts;
    for (const FlowFigures::Week &week : figures.weeks) {
        QCOMPARE(week.start, periodStart.addDays(7 * counts.size()));
        counts << week.finished;
    }
    QCOMPARE(counts, finished);
    QStringList listed;
    for (int week = 0; week < int(figures.weeks.size()); ++week) {
        QStringList keys;
        for (const FlowFigures::Finish &finish : figures.finishedInWeek(week)) {
            keys << finish.key;
            QCOMPARE(finish.days < 0, finish.key == "G");
        }
        listed << keys.join(' ');
    }
    QCOMPARE(listed, cards);
    QVERIFY(figures.finishedInWeek(4).empty());
    QCOMPARE(figures.finishedTotal(), 7);
    QCOMPARE(figures.finishedWithoutStart, 1); // G
    QCOMPARE(figures.periodStart,
             at("2024-03-10T00:00").usecsSinceEpoch() + (firstDay == Qt::Monday ? Day : 0));
}

void TestFlow::finishesAtThePeriodsEdges()
{
    // A finish at the very first microsecond of the period counts in its first week; one at
    // its end (the next day's first moment, a clock ahead on another device) is outside it, and
    // one a microsecond before the end counts in the last week.
    const FlowFigures base = handFigures(Qt::Monday);
    const auto finishedAt = [](const QString &key, qint64 usecs) {
        FixedClock clock(at("2024-03-01T09:00"));
        Task task = Task::create("Card " + key, QString());
        task.key = key;
        clock.set(at("2024-03-02T09:00"));
        task.moveTo(TaskColumn::InProgress);
        clock.set(DateTime::fromUsecsSinceEpoch(usecs));
        task.moveTo(TaskColumn::Done);
        return task;
    };
    QList<Task> board = handBoard();
    board << finishedAt("first", base.periodStart) << finishedAt("end", base.periodEnd)
          << finishedAt("last", base.periodEnd - 1);
    FlowFigures::Options options;
    options.nowUsecs = at("2024-04-03T12:00").usecsSinceEpoch();
    options.weeks = 4;
    options.firstDayOfWeek = Qt::Monday;
    const FlowFigures figures = FlowFigures::compute(flowCards(board), options);
    QList<int> counts;
    for (const FlowFigures::Week &week : figures.weeks)
        counts << week.finished;
    QCOMPARE(counts, QList<int>({3, 3, 1, 2}));
    QCOMPARE(figures.finishedTotal(), 9);
}

void TestFlow::cycleTimes()
{
    const FlowFigures figures = handFigures(Qt::Monday);
    QStringList found;
    for (const FlowFigures::Finish &finish : figures.cycleTimes)
        found << finish.key + '=' + QString::number(finish.days, 'f', 4);
    // C counts from its first start to its last finish; D keeps its first finish; E's day and a
    // half is an hour short (summer time began); F's from 26 March 09:00 to 1 April 00:30.
    QCOMPARE(found,
             QStringList({"A=2.0000", "D=2.0000", "B=7.0000", "C=9.0000", "E=1.4375", "F=5.6042"}));
    QCOMPARE(figures.cycleP50, 2.0);
    QCOMPARE(figures.cycleP85, 9.0);
    QCOMPARE(figures.cycleShortest, 1.4375);
    QCOMPARE(figures.cycleLongest, 9.0);
    QCOMPARE(figures.cycleTimes.back().column, TaskColumn::Done);
}

void TestFlow::percentiles_data()
{
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<double>("p50");
    QTest::addColumn<double>("p85");
    QTest::newRow("one card") << QList<double> {3.5} << 3.5 << 3.5;
    QTest::newRow("two") << QList<double> {1, 9} << 1.0 << 9.0;
    QTest::newRow("ties") << QList<double> {2, 2, 2, 9} << 2.0 << 9.0;
    QTest::newRow("twenty") << [] {
        QList<double> values;
        for (int i = 1; i <= 20; ++i)
            values << i;
        return values;
    }() << 10.0 << 17.0;
}

void TestFlow::percentiles()
{
    QFETCH(QList<double>, values);
    QFETCH(double, p50);
    QFETCH(double, p85);
    const std::vector<double> sorted(values.begin(), values.end());
    QCOMPARE(FlowFigures::percentile(sorted, 50), p50);
    QCOMPARE(FlowFigures::percentile(sorted, 85), p85);
    QVERIFY(!FlowFigures::percentile({}, 50));
}

void TestFlow::ageingWork()
{
    const FlowFigures figures = handFigures(Qt::Monday);
    QStringList found;
    for (const FlowFigures::Ageing &card : figures.ageing) {
        found << card.key + '=' + QString::number(card.days, 'f', 4) + ' '
                + QString::fromStdString(std::string(TaskColumnLabel::key(card.column)));
    }
    // Oldest first; days of 24 hours, one of which summer time took an hour from.
    QCOMPARE(found,
             QStringList({"L=18.9583 inProgress", "I=6.9583 blocked", "H=2.0000 inProgress"}));
}

void TestFlow::cumulativeFlow()
{
    const FlowFigures figures = handFigures(Qt::Monday);
    QCOMPARE(figures.days.size(), size_t(24));
    // Enlisted, In Progress, Done, Blocked, Bin at the end of a day.
    const auto counts = [&](const QDate &day) {
        for (const FlowFigures::Day &entry : figures.days) {
            if (entry.day == day)
                return QList<int>(entry.counts.begin(), entry.counts.end());
        }
        return QList<int>();
    };
    QCOMPARE(counts(QDate(2024, 3, 11)), QList<int>({4, 1, 1, 0, 0}));
    QCOMPARE(counts(QDate(2024, 3, 15)), QList<int>({0, 2, 4, 0, 1}));
    // C back in progress, D in the Bin from 19 to 25 March, I just made.
    QCOMPARE(counts(QDate(2024, 3, 20)), QList<int>({1, 2, 4, 0, 2}));
    // The day the clocks went forward: E finished at 23:30, F not yet.
    QCOMPARE(counts(QDate(2024, 3, 31)), QList<int>({1, 2, 7, 1, 1}));
    QCOMPARE(counts(QDate(2024, 4, 3)), QList<int>({0, 2, 8, 1, 1}));
}

void TestFlow::completeFrom()
{
    QVERIFY(!handFigures(Qt::Monday).completeFrom);
    // One card from before moves were recorded, last moved on 20 March.
    QList<Task> tasks = handBoard();
    Task old;
    old.key = "old";
    old.title = "Old";
    old.column = TaskColumn::InProgress;
    old.createdAt = at("2024-01-10T09:00");
    old.enlistedAt = old.createdAt;
    old.lastMovedAt = at("2024-03-20T15:00");
    old.inProgressAt = old.lastMovedAt;
    tasks << old;
    FlowFigures::Options options;
    options.nowUsecs = at("2024-04-03T12:00").usecsSinceEpoch();
    options.weeks = 4;
    const FlowFigures figures = FlowFigures::compute(flowCards(tasks), options);
    QCOMPARE(figures.completeFrom, QDate(2024, 3, 20));
    // Over 26 weeks too: the period begins before it.
    options.weeks = 26;
    QCOMPARE(FlowFigures::compute(flowCards(tasks), options).completeFrom, QDate(2024, 3, 20));
    // Before the period began: every move of the period is on record.
    options.nowUsecs = at("2024-06-03T12:00").usecsSinceEpoch();
    options.weeks = 4;
    QVERIFY(!FlowFigures::compute(flowCards(tasks), options).completeFrom);
}

void TestFlow::csvOfEachChart()
{
    QList<Task> tasks = {
        card("a",
             {{'E', "2024-03-25T09:00"}, {'P', "2024-03-26T09:00"}, {'D', "2024-03-27T21:00"}}),
        card("b", {{'E', "2024-03-25T09:00"}, {'P', "2024-04-02T12:00"}}),
        card("c", {{'E', "2024-03-25T09:00"}, {'X', "2024-03-26T09:00"}}),
    };
    tasks[0].title = R"(Write "the" report, then rest)";
    tasks[1].title = "=HYPERLINK(\"x\")";
    FlowFigures::Options options;
    options.nowUsecs = at("2024-04-03T12:00").usecsSinceEpoch();
    options.weeks = 2;
    const FlowFigures figures = FlowFigures::compute(flowCards(tasks), options);
    QCOMPARE(figures.throughputCsv(), "Week starting,Finished\n2024-03-25,1\n2024-04-01,0\n");
    QCOMPARE(figures.cycleTimeCsv(),
             "Finished,Days,Title\n2024-03-27,1.5,\"Write \"\"the\"\" report, then rest\"\n");
    // A title a spreadsheet would run as a formula is written as text.
    QCOMPARE(figures.ageingCsv(),
             "Column,Days,Title\n\"In Progress\",1.0,\"'=HYPERLINK(\"\"x\"\")\"\n");
    const QStringList flow = figures.cumulativeFlowCsv().split('\n');
    QCOMPARE(flow.size(), 1 + 10 + 1); // header, ten days, the empty text after the last line
    QCOMPARE(flow[0], R"(Day,"Enlisted","In Progress","Done","Blocked","Bin")");
    QCOMPARE(flow[1], "2024-03-25,3,0,0,0,0");
    QCOMPARE(flow[2], "2024-03-26,1,1,0,0,1");
    QCOMPARE(flow[3], "2024-03-27,1,0,1,0,1");
    QCOMPARE(flow[9], "2024-04-02,0,1,1,0,1");
    QCOMPARE(flow[10], "2024-04-03,0,1,1,0,1");
    QCOMPARE(flow.last(), QString());
}

void TestFlow::largeBoardSharedAmongThreads()
{
    // Past the size at which the cards are shared among threads: the same figures as one
    // thread would give (each card counted once).
    const QList<Task> hand = handBoard();
    std::vector<FlowCard> cards;
    for (int copy = 0; copy < 2000; ++copy) {
        for (const Task &task : hand) {
            FlowCard flowCard = FlowCard::of(task);
            flowCard.key += QString::number(copy);
            cards.push_back(flowCard);
        }
    }
    FlowFigures::Options options;
    options.nowUsecs = at("2024-04-03T12:00").usecsSinceEpoch();
    options.weeks = 4;
    const FlowFigures figures = FlowFigures::compute(cards, options);
    QList<int> counts;
    for (const FlowFigures::Week &week : figures.weeks)
        counts << week.finished;
    QCOMPARE(counts, QList<int>({4000, 6000, 2000, 2000}));
    QCOMPARE(figures.cycleTimes.size(), size_t(6 * 2000));
    QCOMPARE(figures.ageing.size(), size_t(3 * 2000));
    QCOMPARE(figures.days.back().counts, (std::array<int, 5> {0, 4000, 16000, 2000, 2000}));
    QCOMPARE(figures.cycleP85, 9.0);
}

QTEST_GUILESS_MAIN(TestFlow)
#include "tst_flow.moc"
