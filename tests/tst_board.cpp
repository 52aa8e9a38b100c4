// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

// The board in memory, on its own: no disk, no threads. What each commit says changed, the
// columns' order, the conflict marks and the reminder queries.

#include "state/board.h"

#include <QSignalSpy>
#include <QTest>

namespace {

constexpr qint64 Hour = 60 * 60 * DateTime::UsecsPerSecond;
constexpr qint64 Day = DateTime::UsecsPerDay;
const DateTime Now = *DateTime::parse("2024-06-15T12:00:00");

TaskPtr makeTask(const QString &key, TaskColumn column, qint64 age, const QString &id = QString())
{
    auto task = std::make_shared<Task>();
    task->key = key;
    task->id = id.isEmpty() ? key : id;
    task->title = "Task " + key;
    task->column = column;
    task->createdAt = Now.addUsecs(-age);
    task->lastMovedAt = Now.addUsecs(-age);
    task->enteredAt(column) = task->lastMovedAt;
    return task;
}

QStringList keys(const TaskList &tasks)
{
    QStringList result;
    for (const TaskPtr &task : tasks)
        result << task->key;
    return result;
}

// What a commit said, as "+key", "~key" (changed in place), "^key" (changed, may stand
// elsewhere now) and "-key", in that order.
QStringList said(const QSignalSpy &spy, int at = 0)
{
    const auto change = spy.at(at).at(0).value<BoardChange>();
    QStringList lines;
    if (change.reset)
        lines << "reset";
    for (const TaskPtr &task : change.inserted)
        lines << "+" + task->key;
    for (const BoardChange::Changed &entry : change.changed)
        lines << (entry.reordered ? "^" : "~") + entry.task->key;
    for (const TaskPtr &task : change.removed)
        lines << "-" + task->key;
    return lines;
}

} // namespace

class TestBoard : public QObject
{
    Q_OBJECT

private slots:
    void builtBoardIsSortedAndSaysReset();
    void commitNamesWhatChanged_data();
    void commitNamesWhatChanged();
    void columnsStaySortedThroughChanges();
    void conflictMarksFollowTheIdGroup();
    void remindersAndTheNextCrossing();
};

void TestBoard::builtBoardIsSortedAndSaysReset()
{
    Board board;
    QSignalSpy changed(&board, &Board::changed);
    board.reset(Board::build(
        {makeTask("old", TaskColumn::Done, 3 * Day), makeTask("new", TaskColumn::Done, Hour),
         makeTask("mid", TaskColumn::Done, Day), makeTask("bin", TaskColumn::Deleted, Day)}));
    QCOMPARE(changed.count(), 0);
    board.commit();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(said(changed), QStringList({"reset"}));
    QCOMPARE(keys(board.column(TaskColumn::Done)), QStringList({"new", "mid", "old"}));
    QCOMPARE(board.count(TaskColumn::Deleted), 1);
    // Cards moved at the same moment (a sync client's copies, an import) stand by key, so the
    // order never changes from one start to the next.
    Board tied;
    tied.reset(Board::build(
        {makeTask("b", TaskColumn::Done, Hour), makeTask("c", TaskColumn::Done, Hour),
         makeTask("a", TaskColumn::Done, Hour), makeTask("z", TaskColumn::Done, Day)}));
    QCOMPARE(keys(tied.column(TaskColumn::Done)), QStringList({"a", "b", "c", "z"}));
    QCOMPARE(board.find("mid")->key, "mid");
    // Nothing more to say: a commit without changes is silent.
    board.commit();
    QCOMPARE(changed.count(), 1);
}

void TestBoard::commitNamesWhatChanged_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QStringList>("said");

    // Steps on a board of a (Enlisted) and b (Done): "+x" inserts, "title a" edits in place,
    // "move a" moves, "-a" removes.
    QTest::newRow("insert") << "+x" << QStringList({"+x"});
    QTest::newRow("edit in place") << "title a" << QStringList({"~a"});
    QTest::newRow("move") << "move a" << QStringList({"^a"});
    QTest::newRow("edit, then move: once") << "title a;move a" << QStringList({"^a"});
    QTest::newRow("remove") << "-b" << QStringList({"-b"});
    QTest::newRow("edit, then remove") << "title a;-a" << QStringList({"-a"});
    QTest::newRow("insert, then edit: an insertion") << "+x;title x" << QStringList({"+x"});
    QTest::newRow("insert, then remove: nothing") << "+x;-x" << QStringList();
    QTest::newRow("several, in the order met")
        << "-b;+x;title a" << QStringList({"+x", "~a", "-b"});
}

void TestBoard::commitNamesWhatChanged()
{
    QFETCH(QString, steps);
    QFETCH(QStringList, said);
    Board board;
    board.reset(Board::build(
        {makeTask("a", TaskColumn::Enlisted, Day), makeTask("b", TaskColumn::Done, Day)}));
    board.commit();
    QSignalSpy changed(&board, &Board::changed);

    for (const QString &step : steps.split(';')) {
        if (step.startsWith('+')) {
            board.insert(makeTask(step.mid(1), TaskColumn::Blocked, Hour));
        } else if (step.startsWith('-')) {
            board.remove({board.find(step.mid(1)).get()});
        } else {
            const auto [what, key] = std::pair(step.section(' ', 0, 0), step.section(' ', 1));
            const TaskPtr task = board.find(key);
            Task next = *task;
            if (what == "title")
                next.title = "Edited";
            else
                next.moveTo(TaskColumn::InProgress);
            board.replace(task, std::move(next));
        }
    }
    board.commit();
    if (said.isEmpty()) {
        QCOMPARE(changed.count(), 0);
        return;
    }
    QCOMPARE(changed.count(), 1);
    QCOMPARE(::said(changed), said);
}

void TestBoard::columnsStaySortedThroughChanges()
{
    Board board;
    TaskList tasks;
    for (int i = 0; i < 20; ++i)
        tasks.push_back(makeTask(QString::number(i), TaskColumn(i % 4), (i * 7 % 13) * Hour));
    board.reset(Board::build(tasks));
    // Moves, edits of the last move and removals, each list compared with one sorted afresh.
    for (int i = 0; i < 20; i += 3) {
        const TaskPtr task = board.find(QString::number(i));
        Task next = *task;
        next.column = TaskColumn((i + 1) % 5);
        next.lastMovedAt = Now.addUsecs(-(i % 5) * Hour);
        board.replace(task, std::move(next));
    }
    board.remove({board.find("4").get(), board.find("5").get()});
    board.insert(makeTask("late", TaskColumn::Done, 30 * Hour));
    for (TaskColumn column : {TaskColumn::Enlisted, TaskColumn::InProgress, TaskColumn::Done,
                              TaskColumn::Blocked, TaskColumn::Deleted}) {
        TaskList expected;
        for (const TaskPtr &task : board.tasks()) {
            if (task->column == column)
                expected.push_back(task);
        }
        std::sort(expected.begin(), expected.end(), Board::columnOrder);
        QCOMPARE(keys(board.column(column)), keys(expected));
    }
    QCOMPARE(board.tasks().size(), size_t(19));
    QVERIFY(!board.find("4"));
}

void TestBoard::conflictMarksFollowTheIdGroup()
{
    Board board;
    board.reset(Board::build(
        {makeTask("X", TaskColumn::Enlisted, Day), makeTask("other", TaskColumn::Enlisted, Day)}));
    board.commit();
    QSignalSpy changed(&board, &Board::changed);

    // A copy carrying X's id arrives: both cards redraw (their mark), the other one does not.
    board.insert(makeTask("X (copy)", TaskColumn::Blocked, Hour, "X"));
    board.commit();
    QCOMPARE(said(changed), QStringList({"+X (copy)", "~X"}));
    QVERIFY(board.isConflicted(*board.find("X")));
    QCOMPARE(keys(board.conflictGroup("X")), QStringList({"X", "X (copy)"}));

    // It goes: the mark goes with it.
    board.remove({board.find("X (copy)").get()});
    board.commit();
    QCOMPARE(said(changed, 1), QStringList({"~X", "-X (copy)"}));
    QVERIFY(!board.isConflicted(*board.find("X")));
}

void TestBoard::remindersAndTheNextCrossing()
{
    Board board;
    // Threshold 3 days: "stale" crossed it an hour ago, "soon" crosses it in an hour.
    board.reset(Board::build({makeTask("stale", TaskColumn::Blocked, 3 * Day + Hour),
                              makeTask("older", TaskColumn::Enlisted, 5 * Day),
                              makeTask("soon", TaskColumn::InProgress, 3 * Day - Hour),
                              makeTask("fresh", TaskColumn::InProgress, Hour),
                              makeTask("done", TaskColumn::Done, 10 * Day),
                              makeTask("bin", TaskColumn::Deleted, 10 * Day)}));
    const qint64 now = Now.usecsSinceEpoch();
    QCOMPARE(keys(board.reminders(now, 3)), QStringList({"older", "stale"}));
    QCOMPARE(board.reminderCount(now, 3), 2);
    QCOMPARE(board.nextReminderAt(now, 3), std::optional(now + Hour));
    // An hour later "soon" is one, and "fresh" is the next.
    QCOMPARE(board.reminderCount(now + Hour, 3), 3);
    QCOMPARE(board.nextReminderAt(now + Hour, 3), std::optional(now + 3 * Day - Hour));
    // Nothing left to cross.
    QCOMPARE(board.nextReminderAt(now + 3 * Day, 3), std::nullopt);
}

QTEST_GUILESS_MAIN(TestBoard)
#include "tst_board.moc"
