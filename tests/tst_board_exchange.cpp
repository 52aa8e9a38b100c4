// SPDX-FileCopyrightText: 2027 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app_setup.h"
#include "exchange/board_export.h"
#include "exchange/board_import.h"
#include "fakes/fixed_clock.h"
#include "records/task_due.h"
#include "records/task_file_reader.h"

#include <QFile>
#include <QTest>
#include <nlohmann/json.hpp>

using Card = BoardImport::Card;
using Format = BoardImport::Format;

namespace {

QByteArray fixture(const QString &name)
{
    QFile file(qEnvironmentVariable("TREVIK_FIXTURES") + "/import/" + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no fixture %s", qPrintable(name));
    return file.readAll();
}

Card card(const QString &title, const QString &details, TaskColumn column,
          const QStringList &tags = {}, const char *due = nullptr)
{
    Card made;
    made.title = title;
    made.details = details;
    made.column = column;
    made.tags = tags;
    if (due)
        made.due = TaskDue::fromText(QString::fromLatin1(due));
    return made;
}

// The fields a card is compared by (its times apart), as one text for a readable failure.
QString shown(const Card &card)
{
    return QStringLiteral("%1 | %2 | %3 | %4 | %5")
        .arg(card.title, card.details, TaskColumnLabel::label(card.column), card.tags.join(u','),
             card.due ? TaskDue::toText(*card.due) : QString());
}

QStringList shown(const std::vector<Card> &cards)
{
    QStringList lines;
    for (const Card &card : cards)
        lines << shown(card);
    return lines;
}

std::vector<std::shared_ptr<Task>> tasksOf(const std::vector<Card> &cards)
{
    std::vector<std::shared_ptr<Task>> tasks;
    for (const Card &card : cards)
        tasks.push_back(std::make_shared<Task>(BoardImport::taskOf(card)));
    return tasks;
}

} // namespace

// Other tools' exports read as cards, field by field, from fixtures written from each format's
// public description; and the board written out and read back as the same cards.
class TestBoardExchange : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qputenv("TZ", "Europe/Berlin");
        AppSetup::installTranslations();
    }
    void formatsAreToldApart_data();
    void formatsAreToldApart();
    void trelloBoard();
    void csvWithQuotesBreaksAndAByteOrderMark();
    void csvInLatin1();
    void markdownBoardWithNesting();
    void taskwarriorEveryStatus();
    void listsGoWhereTheUserSays();
    void csvFieldsAsChosen();
    void refusedWhole_data();
    void refusedWhole();
    void cardsBecomeNewTasks();
    void roundTrip_data();
    void roundTrip();
    void jsonIsTheFilesAsTheyAre();
    void csvCannotSmuggleAFormula();
};

void TestBoardExchange::formatsAreToldApart_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("format");
    QTest::newRow("trello") << "trello-board.json" << int(Format::Trello);
    QTest::newRow("csv") << "board.csv" << int(Format::Csv);
    QTest::newRow("markdown") << "board.md" << int(Format::Markdown);
    QTest::newRow("taskwarrior") << "taskwarrior.json" << int(Format::Taskwarrior);
}

void TestBoardExchange::formatsAreToldApart()
{
    QFETCH(QString, fixture);
    QFETCH(int, format);
    QCOMPARE(int(BoardImport::detect(::fixture(fixture), fixture)), format);
    // Without the file's name, the JSON formats are still told by their content.
    if (fixture.endsWith(".json"))
        QCOMPARE(int(BoardImport::detect(::fixture(fixture))), format);
}

void TestBoardExchange::trelloBoard()
{
    BoardImport::Options options;
    const auto plan = BoardImport::read(fixture("trello-board.json"), options);
    QVERIFY2(plan.ok(), qPrintable(plan.error));
    QCOMPARE(plan.format, Format::Trello);
    // Open cards of open lists; the description, then the checklist as items in their order;
    // named labels by name, a colour-only one by its colour; the due time as the user's day.
    QCOMPARE(shown(plan.cards),
             QStringList({"Buy paint | White, matt.\nTwo tins.\n- [x] Pick a shade\n- [ ] Buy "
                          "brushes | Enlisted | Errands,red | 2024-01-20",
                          "Fix the gate |  | In Progress |  | ",
                          "Return library books |  | Done | Errands | ",
                          "Call the plumber | About the boiler | Blocked |  | ",
                          "Herb garden |  | Enlisted |  | "}));
    // Made when its id says: 0x6597a500 seconds after 1970.
    QCOMPARE(plan.cards[0].createdAt->usecsSinceEpoch(), qint64(0x6597a500) * 1'000'000);
    QCOMPARE(plan.perColumn(), (std::array<int, 5> {2, 1, 1, 1, 0}));
    QVERIFY2(plan.notes.contains("The list \"Ideas\" has no column of its own: its cards go to "
                                 "Enlisted."),
             qPrintable(plan.notes.join('\n')));
    QVERIFY(plan.notes.contains("Left out 1 card of closed lists."));
    QVERIFY(plan.notes.contains("Left out 1 archived card."));

    // Asked for, the archived cards go to the Bin.
    options.archivedToBin = true;
    const auto withBin = BoardImport::read(fixture("trello-board.json"), options);
    QCOMPARE(withBin.perColumn()[size_t(TaskColumn::Deleted)], 1);
    QCOMPARE(withBin.cards.back().title, "Archived card");
}

void TestBoardExchange::csvWithQuotesBreaksAndAByteOrderMark()
{
    const auto plan = BoardImport::read(fixture("board.csv"), {}, "board.csv");
    QVERIFY2(plan.ok(), qPrintable(plan.error));
    // The byte-order mark is not part of the first column's name; a quoted field keeps its
    // comma, its line break and its doubled quotes; a row without a title is left out.
    QCOMPARE(shown(plan.cards),
             QStringList({"Plan, then book | Line one\nLine \"two\" | In Progress | "
                          "travel,family | 2025-03-01",
                          "Plain task |  | Enlisted |  | ", "Finished one |  | Done | work | ",
                          "Odd status |  | Enlisted |  | "}));
    QCOMPARE(plan.cards[0].createdAt, DateTime::parse("2025-01-02T10:00:00Z"));
    QVERIFY(plan.notes.contains(
        "The column \"Someday\" is none of the board's: its cards go to Enlisted."));
    QVERIFY2(plan.notes.contains("1 due day could not be read (write them as YYYY-MM-DD): those "
                                 "cards have none."),
             qPrintable(plan.notes.join('\n')));
}

void TestBoardExchange::csvInLatin1()
{
    BoardImport::Options options;
    options.encoding = BoardImport::Encoding::Latin1;
    const auto plan = BoardImport::read(fixture("latin1.csv"), options, "latin1.csv");
    QVERIFY2(plan.ok(), qPrintable(plan.error));
    // Semicolons as the separator, the names in another language's words.
    QCOMPARE(shown(plan.cards),
             QStringList({QString::fromUtf8("Café au lait | Crème | Blocked |  | ")}));
    // Or by the name of any encoding the system knows: Windows-1252 reads these the same.
    BoardImport::Options named;
    named.encodingName = "windows-1252";
    QCOMPARE(shown(BoardImport::read(fixture("latin1.csv"), named, "latin1.csv").cards),
             QStringList({QString::fromUtf8("Café au lait | Crème | Blocked |  | ")}));
    named.encodingName = "no-such-encoding";
    QCOMPARE(BoardImport::read(fixture("latin1.csv"), named, "latin1.csv").error,
             "Trevik does not know the encoding \"no-such-encoding\".");
    // Read as UTF-8 it would show replacement characters: the encoding is the user's choice.
    const auto wrong = BoardImport::read(fixture("latin1.csv"), {}, "latin1.csv");
    QVERIFY(wrong.cards[0].title.contains(QChar::ReplacementCharacter));
}

void TestBoardExchange::markdownBoardWithNesting()
{
    const auto plan = BoardImport::read(fixture("board.md"), {}, "board.md");
    QVERIFY2(plan.ok(), qPrintable(plan.error));
    QCOMPARE(
        shown(plan.cards),
        QStringList({"Descale the kettle |  | Enlisted |  | ",
                     "Sort the spice rack | - by cuisine\n- then by name\n  which takes a "
                     "while | Enlisted |  | ",
                     "Bake bread | Sourdough this time. | In Progress |  | ",
                     "Clean the oven |  | Done |  | ", "Build a pizza oven |  | Enlisted |  | "}));
    QVERIFY(plan.notes.contains(
        "The heading \"Someday\" is none of the board's columns: its cards go to Enlisted."));
}

void TestBoardExchange::taskwarriorEveryStatus()
{
    const auto plan = BoardImport::read(fixture("taskwarrior.json"), {});
    QVERIFY2(plan.ok(), qPrintable(plan.error));
    // pending, started, waiting, completed, deleted; the recurring template left out.
    QCOMPARE(shown(plan.cards),
             QStringList({"Write the report |  | Enlisted | work,q1 | 2025-01-16",
                          "Review the pull request | Ask about the tests\nCheck the docs | In "
                          "Progress |  | ",
                          "Wait for the parts |  | Blocked |  | ", "Ship version 2 |  | Done |  | ",
                          "Old idea |  | Deleted |  | "}));
    // 23:00 UTC on the 15th is the 16th in Berlin.
    QCOMPARE(plan.cards[0].createdAt, DateTime::parse("2025-01-01T09:00:00Z"));
    QCOMPARE(plan.cards[1].enteredAt, DateTime::parse("2025-01-04T10:00:00Z"));
    QCOMPARE(plan.cards[3].enteredAt, DateTime::parse("2024-12-20T17:00:00Z"));
    QVERIFY(plan.notes.contains(
        "Left out 1 recurring template; the tasks made from them are imported."));
}

void TestBoardExchange::listsGoWhereTheUserSays()
{
    BoardImport::Options options;
    options.archivedToBin = true;
    auto trello = BoardImport::read(fixture("trello-board.json"), options);
    // The open lists with cards, in the file's order, each where its name put it.
    QCOMPARE(trello.groups(), QStringList({"To Do", "Doing", "Done", "Waiting", "Ideas"}));
    QCOMPARE(trello.columnOf("Ideas"), TaskColumn::Enlisted);
    QCOMPARE(trello.columnOf("Waiting"), TaskColumn::Blocked);
    // "Ideas" to Blocked: its card goes there; the archived card of "To Do" stays in the Bin.
    trello.mapGroup("Ideas", TaskColumn::Blocked);
    trello.mapGroup("To Do", TaskColumn::InProgress);
    QCOMPARE(trello.perColumn(), (std::array<int, 5> {0, 2, 1, 2, 1}));
    QCOMPARE(trello.columnOf("Ideas"), TaskColumn::Blocked);

    auto markdown = BoardImport::read(fixture("board.md"), {}, "board.md");
    QCOMPARE(markdown.groups(), QStringList({"Backlog", "In Progress", "Done", "Someday"}));
    markdown.mapGroup("Someday", TaskColumn::Blocked);
    QCOMPARE(markdown.cards.back().column, TaskColumn::Blocked);
    // CSV's statuses; Taskwarrior has none to choose.
    const auto csv = BoardImport::read(fixture("board.csv"), {}, "board.csv");
    QCOMPARE(csv.groups(), QStringList({"Doing", "To Do", "Done", "Someday"}));
    QVERIFY(BoardImport::read(fixture("taskwarrior.json"), {}).groups().isEmpty());
}

void TestBoardExchange::csvFieldsAsChosen()
{
    // Guessed from the header: Title, Description, Status, Labels, Due Date, Created.
    const auto guessed = BoardImport::read(fixture("board.csv"), {}, "board.csv");
    QCOMPARE(guessed.csvHeader,
             QStringList({"Title", "Description", "Status", "Labels", "Due Date", "Created"}));
    QCOMPARE(guessed.csvFields, (BoardImport::CsvFields {0, 1, 2, 3, 4, 5}));
    // Chosen otherwise: the descriptions as titles, no column, the labels as details.
    BoardImport::Options options;
    options.csvFields = BoardImport::CsvFields {1, 3, -1, -1, -1, 17};
    const auto chosen = BoardImport::read(fixture("board.csv"), options, "board.csv");
    QVERIFY2(chosen.ok(), qPrintable(chosen.error));
    QCOMPARE(shown(chosen.cards),
             QStringList({"Line one\nLine \"two\" | travel; family | "
                          "Enlisted |  | ",
                          "Only details |  | Enlisted |  | "}));
    // A column the file does not have is none.
    QCOMPARE(chosen.csvFields.created, -1);
    // Without a title column, refused, and the header still there to choose from.
    options.csvFields = BoardImport::CsvFields {};
    const auto none = BoardImport::read(fixture("board.csv"), options, "board.csv");
    QVERIFY(!none.ok());
    QCOMPARE(none.csvHeader.size(), 6);
}

void TestBoardExchange::refusedWhole_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("error");
    QTest::newRow("invalid JSON for Trello")
        << QByteArray(R"({"cards": [ {"name": "x" )") << "board.json"
        << "This is not a Trello board export: it has no list of cards.";
    QTest::newRow("a CSV without a title column")
        << QByteArray("Description,Status\r\nx,Done\r\n") << "board.csv"
        << "The CSV file has no title column: its first row must name one (Title, Name, "
           "Summary or Task).";
    QTest::newRow("neither") << QByteArray("just some words") << "notes.txt"
                             << "The file is not in a format Trevik imports (a Trello board "
                                "export, CSV, a Markdown board or a Taskwarrior export).";
    QByteArray huge = "Title\n";
    huge += QByteArray(BoardImport::MaxBytes, 'x');
    QTest::newRow("too large") << huge << "big.csv"
                               << "The file is larger than 32 MB; nothing was imported.";
}

void TestBoardExchange::refusedWhole()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    QFETCH(QString, error);
    const auto plan = BoardImport::read(bytes, {}, name);
    QCOMPARE(plan.error, error);
    QVERIFY(plan.cards.empty());
}

void TestBoardExchange::cardsBecomeNewTasks()
{
    FixedClock clock(*DateTime::parse("2025-02-01T12:00:00"));
    Card done = card("Ship version 2", "", TaskColumn::Done, {"work"}, "2025-01-31");
    done.createdAt = DateTime::parse("2024-12-01T09:00:00Z");
    done.enteredAt = DateTime::parse("2024-12-20T17:00:00Z");
    const Task task = BoardImport::taskOf(done);
    QCOMPARE(task.title, "Ship version 2");
    QCOMPARE(task.column, TaskColumn::Done);
    QCOMPARE(task.tags, QStringList {"work"});
    QCOMPARE(TaskDue::toText(*task.due), "2025-01-31");
    // Its timeline as the file says: made, then finished.
    QCOMPARE(task.createdAt, *done.createdAt);
    QCOMPARE(task.doneAt, done.enteredAt);
    QCOMPARE(task.lastMovedAt, *done.enteredAt);
    // A new id of its own, a readable file.
    QCOMPARE(task.key, task.id);
    QVERIFY(TaskFileReader::read(task.toJsonString()));
    QVERIFY(BoardImport::taskOf(done).id != task.id);
    // Without times: made now.
    const Task plain = BoardImport::taskOf(card("Plain", "", TaskColumn::Blocked));
    QCOMPARE(plain.createdAt, clock.now());
    QCOMPARE(plain.blockedAt, clock.now());
}

void TestBoardExchange::roundTrip_data()
{
    QTest::addColumn<int>("format");
    QTest::newRow("markdown") << int(BoardExport::Format::Markdown);
    QTest::newRow("csv") << int(BoardExport::Format::Csv);
}

void TestBoardExchange::roundTrip()
{
    QFETCH(int, format);
    // Every kind of text a card holds: a comma, quotes, line breaks, a checklist, "--" (which no
    // HTML comment may hold), tags with spaces, a title like a heading, every column.
    const std::vector<Card> cards {
        card("Plan, then \"book\"", "Line one\nLine two\n- [ ] a step\n- [x] done step",
             TaskColumn::Enlisted, {"travel", "two words"}, "2025-03-01"),
        card("## Not a heading", "", TaskColumn::InProgress),
        card("Dash -- dash", "  indented first line\nnext", TaskColumn::Done, {"a--b"}),
        card("Waiting", "", TaskColumn::Blocked, {}, "2024-02-29"),
        card("Binned", "Gone", TaskColumn::Deleted),
    };
    const auto tasks = tasksOf(cards);
    const QByteArray written = BoardExport::write(BoardExport::Format(format), tasks);
    const auto plan = BoardImport::read(
        written, {}, format == int(BoardExport::Format::Csv) ? "board.csv" : "board.md");
    QVERIFY2(plan.ok(), qPrintable(plan.error));
    QCOMPARE(shown(plan.cards), shown(cards));
}

void TestBoardExchange::jsonIsTheFilesAsTheyAre()
{
    const auto tasks = tasksOf(
        {card("One", "", TaskColumn::Enlisted), card("Two", "x", TaskColumn::Done, {"t"})});
    const QByteArray written = BoardExport::toJson(tasks);
    const nlohmann::json array = nlohmann::json::parse(written.toStdString());
    QVERIFY(array.is_array());
    QCOMPARE(array.size(), size_t(2));
    QCOMPARE(QByteArray::fromStdString(array[1].dump()),
             QByteArray::fromStdString(nlohmann::json::parse(tasks[1]->toJsonString()).dump()));
    QVERIFY(written.contains(QByteArray::fromStdString(tasks[0]->toJsonString())));
}

void TestBoardExchange::csvCannotSmuggleAFormula()
{
    // A title a spreadsheet would run as a formula is written as text.
    const QByteArray csv
        = BoardExport::toCsv(tasksOf({card("=HYPERLINK(\"x\")", "", TaskColumn::Enlisted)}));
    QVERIFY2(csv.contains("\"'=HYPERLINK(\"\"x\"\")\""), csv.constData());
}

QTEST_GUILESS_MAIN(TestBoardExchange)
#include "tst_board_exchange.moc"
