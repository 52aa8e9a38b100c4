// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app_setup.h"
#include "command_line.h"
#include "exchange_command.h"
#include "fakes/fake_app_support_directory.h"
#include "fakes/memory_preference_store.h"
#include "fakes/operations.h"
#include "fakes/test_files.h"
#include "platform/single_instance.h"
#include "state/kanban_state.h"
#include "state/quick_add.h"
#include "state/task_edits.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace TestFiles;
using Action = CommandLine::Action;

namespace {

// Every file under a folder, by relative path, byte for byte.
QMap<QString, QByteArray> filesUnder(const QString &root)
{
    // Calls itself for subfolders and puts the folder's name before the inner keys, so kept.json
    // inside tasks becomes "tasks/kept.json". Two snapshots can be compared with ==. Folders
    // themselves leave no entry: a workspace holding just an empty tasks folder gives an empty
    // map.
    QMap<QString, QByteArray> files;
    QDir dir(root);
    const auto entries = dir.entryInfoList(QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QFileInfo &info : entries) {
        QFile file(info.filePath());
        if (file.open(QIODevice::ReadOnly))
            files.insert(info.fileName(), file.readAll());
    }
    for (const QString &sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const auto inner = filesUnder(dir.filePath(sub));
        for (auto it = inner.begin(); it != inner.end(); ++it)
            files.insert(sub + "/" + it.key(), it.value());
    }
    return files;
}

// Looks at the top level of the folder only. With no task file, or more than one, it returns an
// empty object, whose fields read as empty strings, so the caller's comparison fails instead of
// picking some file.
QJsonObject onlyTaskIn(const QString &tasksDir)
{
    const QStringList names = QDir(tasksDir).entryList({"*.json"}, QDir::Files);
    if (names.size() != 1)
        return {};
    QFile file(tasksDir + "/" + names.constFirst());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

} // namespace

// Tests the command line at three depths. Some tests call the parser and the request encoding
// directly, some start the real program through run(), and one also plays the open window that the
// program talks to. init() gives a fresh temporary folder, environment() points the started
// program's settings, data and runtime folders into it, and storeWorkspace() writes the settings
// that tell the program where its tasks are. A test that wants a stored workspace has to call
// storeWorkspace() before run().
class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void tagsAndDueOfAnAdd_data();
    void tagsAndDueOfAnAdd();
    void repeatOfAnAdd_data();
    void repeatOfAnAdd();
    void readsArguments_data();
    void readsArguments();
    void helpAndManualPageNameTheSameOptions();
    void printsTitlesSafely();
    void requestsCrossTheChannelIntact();
    void writesIntoTheStoredWorkspaceOnly_data();
    void writesIntoTheStoredWorkspaceOnly();
    void addWithNoWindowWritesTheFileTheWindowThenShows();
    void importAndExportFromTheTerminal();
    void addWithTheWindowRunningShowsTheCardAtOnce();
    void checkListsWhatCannotBeReadAndChangesNothing();

private:
    // Runs the program with its own settings, runtime folder and display-less platform.
    struct Run
    {
        // Stays -1 when the program does not start or crashes, so such a run matches none of the
        // exit codes the tests expect.
        int exitCode = -1;
        QString out;
        QString err;
    };
    QProcessEnvironment environment() const;
    // serveEvents has to be true when this process plays the window; otherwise the wait blocks the
    // event loop that would answer the program.
    Run run(const QStringList &arguments, bool serveEvents = false) const;
    void storeWorkspace(const QString &folder) const;

    // Replaced before each test function and each data row, so settings and tasks never carry over
    // from one to the next.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestCommandLine::initTestCase()
{
    // English's plural forms, as the program has them, for what this process plays the window.
    AppSetup::installTranslations();
    QCoreApplication::setApplicationName("Trevik");
    QCoreApplication::setApplicationVersion("1.0");
}

void TestCommandLine::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir().mkpath(m_dir->filePath("runtime")));
    // A runtime folder is meant to be open to its owner alone, and mkpath leaves the permissions
    // to the process's defaults.
    QFile::setPermissions(m_dir->filePath("runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // storeWorkspace() opens a file in this folder, and opening a file for writing does not make
    // the folders above it.
    QVERIFY(QDir().mkpath(m_dir->filePath("config/Orvane")));
}

void TestCommandLine::cleanup()
{
    // Destroying the QTemporaryDir removes the folder with whatever the test and the program left
    // in it.
    m_dir.reset();
}

QProcessEnvironment TestCommandLine::environment() const
{
    // Starts from the real environment, so that things like the library search path still work,
    // then replaces what would lead to the user's own files.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", m_dir->filePath("home"));
    env.insert("XDG_CONFIG_HOME", m_dir->filePath("config"));
    env.insert("XDG_DATA_HOME", m_dir->filePath("data"));
    // The same folder is handed to SingleInstance in the test that plays the window; that is how
    // the program and the test find each other.
    env.insert("XDG_RUNTIME_DIR", m_dir->filePath("runtime"));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    return env;
}

TestCommandLine::Run TestCommandLine::run(const QStringList &arguments, bool serveEvents) const
{
    QProcess process;
    process.setProcessEnvironment(environment());
    process.start(TREVIK_PROGRAM, arguments);
    Run result;
    // A program that has not started within ten seconds gives the untouched result: exit code -1
    // and no output.
    if (!process.waitForStarted(10000))
        return result;
    // A copy in this process may have to answer the program while it waits.
    if (serveEvents) {
        QElapsedTimer waited;
        waited.start();
        // qWait runs this process's event loop for 20 ms at a time, so the window's handlers can
        // take the request and send their reply while the program is still waiting for it. The
        // loop gives up after 30 seconds.
        while (process.state() != QProcess::NotRunning && waited.elapsed() < 30000)
            QTest::qWait(20);
    } else {
        process.waitForFinished(60000);
    }
    // After a crash exitCode() means nothing, so -1 takes its place.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    result.err = QString::fromLocal8Bit(process.readAllStandardError());
    return result;
}

void TestCommandLine::storeWorkspace(const QString &folder) const
{
    // The path follows from XDG_CONFIG_HOME in environment(), with the organisation as folder and
    // the application as file name. Opening for writing empties the file first, so a second call
    // moves the program to another workspace. The file is closed on return, before a later run()
    // reads it.
    QFile conf(m_dir->filePath("config/Orvane/Trevik.conf"));
    QVERIFY(conf.open(QIODevice::WriteOnly));
    conf.write(QStringLiteral("[General]\ntv_workspaceChosen=true\ntv_workspaceDir=%1\n")
                   .arg(folder)
                   .toUtf8());
}

void TestCommandLine::readsArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    // Passed to parse() as its second argument. The rows with true show that the toolkit's own
    // options are then let through.
    QTest::addColumn<bool>("lenient");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("error");
    // Title, details and column are compared only in rows that expect Action::Add; in the others
    // they just fill the table.
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("details");
    QTest::addColumn<int>("column");

    // Also the column expected of an add that names none.
    const int enlisted = int(TaskColumn::Enlisted);
    QTest::newRow("nothing: the window") << QStringList {} << false << Action::Window << ""
                                         << ""
                                         << "" << enlisted;
    QTest::newRow("help") << QStringList {"--help"} << false << Action::Help << ""
                          << ""
                          << "" << enlisted;
    QTest::newRow("-h") << QStringList {"-h"} << false << Action::Help << ""
                        << ""
                        << "" << enlisted;
    QTest::newRow("version") << QStringList {"--version"} << false << Action::Version << ""
                             << ""
                             << "" << enlisted;
    QTest::newRow("new task") << QStringList {"--new-task"} << false << Action::NewTask << ""
                              << ""
                              << "" << enlisted;
    QTest::newRow("smoke test") << QStringList {"--smoke-test"} << false << Action::SmokeTest << ""
                                << ""
                                << "" << enlisted;
    // Blanks and line breaks around the title and the details are dropped, while those between
    // words stay.
    QTest::newRow("add, trimmed like the editor")
        << QStringList {"--add", "  Call the plumber \n", "--details", " Before Friday "} << false
        << Action::Add << ""
        << "Call the plumber"
        << "Before Friday" << enlisted;
    // The value may be joined with = or follow as the next argument; this row uses both ways.
    QTest::newRow("add with =, into a column")
        << QStringList {"--add=Ship it", "--column", "inProgress"} << false << Action::Add << ""
        << "Ship it"
        << "" << int(TaskColumn::InProgress);
    QTest::newRow("a title that looks like an option")
        << QStringList {"--add", "--column"} << false << Action::Error
        << "--add needs a value, and \"--column\" is an option. To mean it as the value, write "
           "--add=--column."
        << ""
        << "" << enlisted;
    // Trimming comes before the check, so a title of three blanks counts as empty.
    QTest::newRow("empty title") << QStringList {"--add", "   "} << false << Action::Error
                                 << "Title cannot be empty."
                                 << ""
                                 << "" << enlisted;
    // With nothing at all after --add the message differs from the one for an option standing in
    // the value's place.
    QTest::newRow("no title at all")
        << QStringList {"--add"} << false << Action::Error << "Missing value after '--add'."
        << ""
        << "" << enlisted;
    QTest::newRow("the Bin is no column")
        << QStringList {"--add", "x", "--column", "deleted"} << false << Action::Error
        << "There is no column \"deleted\": use enlisted, inProgress, done or blocked."
        << ""
        << "" << enlisted;
    // A column by its key or its label, in any case.
    QTest::newRow("column in any case")
        << QStringList {"--add", "x", "--column", "Done"} << false << Action::Add << ""
        << "x"
        << "" << int(TaskColumn::Done);
    // The label has a blank where the key inProgress has none, and lower case is enough for it as
    // well.
    QTest::newRow("column by its label")
        << QStringList {"--add", "x", "--column", "in progress"} << false << Action::Add << ""
        << "x"
        << "" << int(TaskColumn::InProgress);
    QTest::newRow("a column that is none")
        << QStringList {"--add", "x", "--column", "Doing"} << false << Action::Error
        << "There is no column \"Doing\": use enlisted, inProgress, done or blocked."
        << ""
        << "" << enlisted;
    // What is ambiguous is refused, never half done.
    QTest::newRow("two titles") << QStringList {"--add", "x", "--add", "y"} << false
                                << Action::Error << "--add may be given only once."
                                << ""
                                << "" << enlisted;
    // Both columns are valid by themselves; the second is an error rather than a replacement for
    // the first.
    QTest::newRow("two columns") << QStringList {"--add", "x",        "--column",
                                                 "done",  "--column", "blocked"}
                                 << false << Action::Error << "--column may be given only once."
                                 << ""
                                 << "" << enlisted;
    QTest::newRow("an option taken for the title")
        << QStringList {"--add", "--column", "done"} << false << Action::Error
        << "--add needs a value, and \"--column\" is an option. To mean it as the value, write "
           "--add=--column."
        << ""
        << "" << enlisted;
    // The same guard as for --add: without it, --new-task would quietly become the text of the
    // details.
    QTest::newRow("an option taken for the details")
        << QStringList {"--add", "x", "--details", "--new-task"} << false << Action::Error
        << "--details needs a value, and \"--new-task\" is an option. To mean it as the value, "
           "write --details=--new-task."
        << ""
        << "" << enlisted;
    // Joined with =, the value cannot be mistaken for an option, so this is the way to a title
    // that the separate form refuses. The error messages above suggest it.
    QTest::newRow("a title that is an option, meant")
        << QStringList {"--add=--column"} << false << Action::Add << ""
        << "--column"
        << "" << enlisted;
    // Leading dashes alone do not make an argument an option: this one, blanks included, is a
    // single argument and names no option.
    QTest::newRow("a title with dashes is a title")
        << QStringList {"--add", "-- notes --"} << false << Action::Add << ""
        << "-- notes --"
        << "" << enlisted;
    QTest::newRow("add and new task")
        << QStringList {"--add", "x", "--new-task"} << false << Action::Error
        << "--add and --new-task cannot be used together."
        << ""
        << "" << enlisted;
    // One message covers the five options that need --add; the row for a lone --tag in
    // tagsAndDueOfAnAdd_data() expects the same text.
    QTest::newRow("details alone")
        << QStringList {"--details", "x"} << false << Action::Error
        << "--details, --column, --tag, --due and --repeat go with --add."
        << ""
        << "" << enlisted;
    QTest::newRow("unknown option")
        << QStringList {"--bogus"} << false << Action::Error << "Unknown option 'bogus'."
        << ""
        << "" << enlisted;
    // Being lenient is not a licence for any unknown option: one that is not the toolkit's is
    // still an error.
    QTest::newRow("unknown option, even leniently")
        << QStringList {"--bogus"} << true << Action::Error << "Unknown option 'bogus'."
        << ""
        << "" << enlisted;
    QTest::newRow("stray argument") << QStringList {"notes.txt"} << false << Action::Error
                                    << "Unexpected argument \"notes.txt\"."
                                    << ""
                                    << "" << enlisted;
    // Qt's parser by default takes a single dash with several letters as bundled short options.
    // Read that way, -reverse would contain -v and print the version instead of opening the
    // window.
    QTest::newRow("a toolkit option is no bundle of -v and -h")
        << QStringList {"-reverse", "-qmljsdebugger=port:1234,block"} << true << Action::Window
        << ""
        << ""
        << "" << enlisted;
    // The word after -platform is that option's value and must not be reported as a stray
    // argument, and the --version behind it must still be found.
    QTest::newRow("the toolkit's options, leniently")
        << QStringList {"-platform", "offscreen", "--version"} << true << Action::Version << ""
        << ""
        << "" << enlisted;
}

void TestCommandLine::readsArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, lenient);
    QFETCH(Action, action);
    QFETCH(QString, error);
    QFETCH(QString, title);
    QFETCH(QString, details);
    QFETCH(int, column);

    // parse() takes the whole argument list with the program's name in front, as a started program
    // receives it.
    const CommandLine line = CommandLine::parse(QStringList {"trevik"} + arguments, lenient);
    QCOMPARE(line.action(), action);
    QCOMPARE(line.error(), error);
    // A request exists for an add and for nothing else, so callers may read it only after checking
    // the action.
    QCOMPARE(line.request().has_value(), action == Action::Add);
    if (line.request()) {
        QCOMPARE(line.request()->title, title);
        QCOMPARE(line.request()->details, details);
        QCOMPARE(int(line.request()->column), column);
    }
}

void TestCommandLine::tagsAndDueOfAnAdd_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("tags");
    QTest::addColumn<QString>("due");

    // "Work" and "work" are one tag. The first spelling given is kept, the blanks around "home"
    // go, and the order is that of the command line.
    QTest::newRow("tags, each once ignoring case, and a day")
        << QStringList {"--add", "x",     "--tag", " home ", "--tag",
                        "Work",  "--tag", "work",  "--due",  "2027-03-01"}
        << "" << QStringList {"home", "Work"} << "2027-03-01";
    QTest::newRow("a blank tag is no tag")
        << QStringList {"--add", "x", "--tag", " "} << "" << QStringList {} << "";
    // 41 characters, one more than the limit of 40.
    QTest::newRow("a tag too long") << QStringList {"--add", "x", "--tag", QString(41, 'a')}
                                    << "The tag \"" + QString(41, 'a')
            + "\" is too long: a tag can be at most 40 characters long."
                                    << QStringList {} << "";
    // The tags t0 to t20 are all different, so dropping duplicates leaves 21 of them, one over the
    // limit of 20.
    QStringList many {"--add", "x"};
    for (int i = 0; i < 21; ++i)
        many << "--tag" << QString("t%1").arg(i);
    QTest::newRow("one tag too many")
        << many << "A task can have at most 20 tags." << QStringList {} << "";
    // In the right form, but no day: said so, nothing written.
    QTest::newRow("no such day")
        << QStringList {"--add", "x", "--due", "2027-02-30"}
        << "\"2027-02-30\" is not a day: give --due as YYYY-MM-DD, for example 2027-03-01."
        << QStringList {} << "";
    // Only year, month and day in that order are taken; a local way of writing the same day gets
    // the same message as a day that does not exist.
    QTest::newRow("a day in another form")
        << QStringList {"--add", "x", "--due", "1.3.2027"}
        << "\"1.3.2027\" is not a day: give --due as YYYY-MM-DD, for example 2027-03-01."
        << QStringList {} << "";
    QTest::newRow("a due day given twice")
        << QStringList {"--add", "x", "--due", "2027-03-01", "--due", "2027-03-02"}
        << "--due may be given only once." << QStringList {} << "";
    QTest::newRow("a tag that looks like an option")
        << QStringList {"--add", "x", "--tag", "--due"}
        << "--tag needs a value, and \"--due\" is an option. To mean it as the value, write "
           "--tag=--due."
        << QStringList {} << "";
    QTest::newRow("a tag without --add")
        << QStringList {"--tag", "home"}
        << "--details, --column, --tag, --due and --repeat go with --add." << QStringList {} << "";
}

void TestCommandLine::tagsAndDueOfAnAdd()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    QFETCH(QStringList, tags);
    QFETCH(QString, due);
    const CommandLine line = CommandLine::parse(QStringList {"trevik"} + arguments, false);
    QCOMPARE(line.error(), error);
    QCOMPARE(line.action(), error.isEmpty() ? Action::Add : Action::Error);
    // A refused line carries no request, so reading one below would be an error.
    if (!error.isEmpty())
        return;
    QCOMPARE(line.request()->tags, tags);
    QCOMPARE(line.request()->due, due);
    // Across the channel to a running window, and into the file, the same.
    const auto received = QuickAdd::decode(QuickAdd::encode(*line.request()));
    QVERIFY(received);
    QCOMPARE(received->tags, tags);
    QCOMPARE(received->due, due);
    const Task task = QuickAdd::makeTasks(*received).front();
    QCOMPARE(task.tags, tags);
    QCOMPARE(task.due.has_value(), !due.isEmpty());
    const QString file = QString::fromStdString(task.toJsonString());
    // Without a due day the text looked for is "due":"", which must not be in the file: a missing
    // day is not written as an empty one.
    QCOMPARE(file.contains("\"due\":\"" + due + "\""), !due.isEmpty());
}

void TestCommandLine::helpAndManualPageNameTheSameOptions()
{
    const QString help = CommandLine::helpText();
    const QString page = CommandLine::manPage();
    QVERIFY(page.startsWith(".TH TREVIK 1 "));
    QVERIFY(page.contains(".SH OPTIONS\n"));
    for (const char *section : {".SH FILES\n", ".SH ENVIRONMENT\n", ".SH BUGS\n", ".SH SEE ALSO\n"})
        QVERIFY2(page.contains(section), section);
    // Every long option help lists is in the manual page (with roff's minus signs), and the
    // manual lists no other.
    static const QRegularExpression helpOption(QStringLiteral("  (?:-\\w, )?--([\\w-]+)"));
    QStringList inHelp;
    for (const auto &match : helpOption.globalMatch(help))
        inHelp << match.captured(1);
    inHelp.removeAll("help-all"); // the toolkit's own
    // In the page an option is set in bold and its dashes are escaped. The capture for new-task is
    // therefore new\-task, and the replacement below turns it back into the plain name.
    static const QRegularExpression pageOption(
        QStringLiteral("\\\\fB\\\\-\\\\-([\\w\\\\-]+)\\\\fR"));
    QStringList inPage;
    for (const auto &match : pageOption.globalMatch(page))
        inPage << match.captured(1).replace("\\-", "-");
    // Sorting makes the order in the two texts irrelevant, but not the number: an option listed
    // twice in only one of them fails.
    inHelp.sort();
    inPage.sort();
    QCOMPARE(inPage, inHelp);
    // Two empty lists would be equal too, so a few known names prove that the patterns found
    // something.
    QVERIFY(inHelp.contains("add") && inHelp.contains("column") && inHelp.contains("new-task"));
    // Options for the build and the tests stay out of both.
    for (const QString &hidden : {QStringLiteral("smoke-test"), QStringLiteral("man-page")}) {
        QVERIFY(!help.contains(hidden));
        // The page escapes its dashes, so the plain name would never be found there, even if the
        // option were listed.
        QVERIFY(!page.contains(QString(hidden).replace("-", "\\-")));
    }
    // No line of the page starts with what roff would take for a request.
    for (const QString &pageLine : page.split('\n')) {
        // roff reads a line that starts with a dot or an apostrophe as a request and does not
        // print it as text. The macros named here are the ones the page may use; a new macro has
        // to be added to this list.
        if (!pageLine.startsWith(".TH") && !pageLine.startsWith(".SH")
            && !pageLine.startsWith(".TP") && !pageLine.startsWith(".PP")
            && !pageLine.startsWith(".B ") && !pageLine.startsWith(".BR ")
            && !pageLine.startsWith(".I ") && !pageLine.startsWith(".nf")
            && !pageLine.startsWith(".fi"))
            QVERIFY2(!pageLine.startsWith('.') && !pageLine.startsWith('\''), qPrintable(pageLine));
    }
}

void TestCommandLine::printsTitlesSafely()
{
    // A title may hold what a terminal acts on: escapes, a bell, a carriage return, a mark that
    // turns the text's direction. Printed, each is written out.
    QCOMPARE(CommandLine::printable(
                 QString::fromUtf8("Added \"\x1b[31mred\x07\r\u202Eabc\" to Done.\n")),
             QString("Added \"\\u001b[31mred\\u0007\\u000d\\u202eabc\" to Done.\n"));
    // Accented letters, quotes, line breaks and tabs go through unchanged, so ordinary text and
    // messages of several lines stay readable. A carriage return does not, as it could overwrite
    // the line already shown.
    QCOMPARE(CommandLine::printable("Plain \"caf\u00e9\", two\nlines\tand a tab"),
             QString("Plain \"caf\u00e9\", two\nlines\tand a tab"));
    // Control characters also exist above the range below 0x20: 0x7f is delete, and 0x9b can open
    // a terminal sequence by itself, without an escape before it.
    QCOMPARE(CommandLine::printable(QString("del") + QChar(0x7f) + QChar(0x9b)),
             QString("del\\u007f\\u009b"));
}

void TestCommandLine::requestsCrossTheChannelIntact()
{
    // Holds a line break, quotes, a backslash, a tab and a letter beyond ASCII, the characters
    // that an encoding without proper escaping would break.
    const QuickAdd::Request sent {"Line one\nline \"two\" \\ é", "Details\twith tab",
                                  TaskColumn::Blocked};
    const auto received = QuickAdd::decode(QuickAdd::encode(sent));
    QVERIFY(received);
    QCOMPARE(received->title, sent.title);
    QCOMPARE(received->details, sent.details);
    QCOMPARE(received->column, sent.column);
    QVERIFY(!QuickAdd::encode(sent).contains('\n')); // one line on the channel
    // What the editor would refuse is refused coming in too.
    QVERIFY(!QuickAdd::decode(R"({"title":" ","details":"","column":"enlisted"})"));
    // The column is checked on this side as well, so a message cannot put a new card straight into
    // a column that --column refuses.
    QVERIFY(!QuickAdd::decode(R"({"title":"x","details":"","column":"deleted"})"));
    // Details and column must be present, even though the command line lets the user leave them
    // out.
    QVERIFY(!QuickAdd::decode(R"({"title":"x"})"));
    QVERIFY(!QuickAdd::decode("add everything"));

    // A title cut inside an emoji: what the message says and what the file holds agree.
    const auto cut = QuickAdd::decode(R"({"title":"sur\ud800","details":"","column":"done"})");
    // Half of a surrogate pair cannot be written as UTF-8. decode() already puts the replacement
    // character in its place, so the later steps work on the same title.
    QVERIFY(cut);
    const QString shown = QStringLiteral("sur") + QChar(QChar::ReplacementCharacter);
    QCOMPARE(cut->title, shown);
    QVERIFY(QuickAdd::addedMessage(*cut).contains(shown));
    QCOMPARE(
        QString::fromStdString(QuickAdd::makeTasks(*cut).front().toJsonString()).contains(shown),
        true);

    const QuickAdd::Result answer {true, "Added \"x\" to Done."};
    const QuickAdd::Result back = QuickAdd::decodeResult(QuickAdd::encodeResult(answer));
    QCOMPARE(back.ok, true);
    QCOMPARE(back.message, answer.message);
    // A reply that cannot be understood counts as a failure, so the program never reports a card
    // as added without a readable answer.
    QCOMPARE(QuickAdd::decodeResult("garbage").ok, false);
}

void TestCommandLine::repeatOfAnAdd_data()
{
    QTest::addColumn<QString>("given");
    // The rule as the file holds it; empty when refused.
    QTest::addColumn<QString>("rule");
    QTest::newRow("weekly") << "weekly"
                            << R"({"every":1,"unit":"week","from":"due"})";
    // Blanks around the rule and capital letters do not matter, and "daily" comes out as every 1
    // day.
    QTest::newRow("Daily, any case") << " Daily "
                                     << R"({"every":1,"unit":"day","from":"due"})";
    QTest::newRow("every 2 weeks") << "every 2 weeks"
                                   << R"({"every":2,"unit":"week","from":"due"})";
    QTest::newRow("every month") << "every month"
                                 << R"({"every":1,"unit":"month","from":"due"})";
    // Two blanks between words count as one.
    QTest::newRow("every 3 years") << "Every  3 years"
                                   << R"({"every":3,"unit":"year","from":"due"})";
    QTest::newRow("fortnightly") << "fortnightly"
                                 << "";
    // The number has to be at least 1, as a rule of 0 days would never move on.
    QTest::newRow("every 0 days") << "every 0 days"
                                  << "";
    QTest::newRow("every 2 week, as typed in a hurry")
        << "every 2 week"
        << R"({"every":2,"unit":"week","from":"due"})";
    // Leaving out the number means 1 and goes with the singular only: "every month" is taken,
    // "every weeks" is not.
    QTest::newRow("every weeks") << "every weeks"
                                 << "";
    QTest::newRow("every hour") << "every hour"
                                << "";
}

void TestCommandLine::repeatOfAnAdd()
{
    QFETCH(QString, given);
    QFETCH(QString, rule);
    const CommandLine line = CommandLine::parse(
        {"trevik", "--add", "Water the plants", "--column", "done", "--repeat", given}, false);
    if (rule.isEmpty()) {
        QCOMPARE(line.action(), Action::Error);
        // The message quotes the rule just as it was given.
        QCOMPARE(line.error(),
                 "\"" + given
                     + "\" is not a repeat rule: give --repeat as daily, "
                       "weekly, monthly, yearly or \"every 2 weeks\".");
        return;
    }
    QCOMPARE(line.action(), Action::Add);
    // Compared as text, so the order of the fields in the stored rule matters here too.
    QCOMPARE(line.request()->repeat, rule);
    // Across the channel the same; made in Done, it brings its next occurrence.
    const auto received = QuickAdd::decode(QuickAdd::encode(*line.request()));
    QVERIFY(received);
    QCOMPARE(received->repeat, rule);
    const std::vector<Task> tasks = QuickAdd::makeTasks(*received);
    // The finished card comes first and its next occurrence second. Both keep the rule, and the
    // second waits in Enlisted.
    QCOMPARE(tasks.size(), size_t(2));
    QVERIFY(tasks[0].repeats && tasks[1].repeats);
    QCOMPARE(tasks[0].column, TaskColumn::Done);
    QCOMPARE(tasks[1].column, TaskColumn::Enlisted);
    QCOMPARE(tasks[1].title, "Water the plants");
    // The second card's id follows from the first one's, so whoever knows the finished card can
    // work out the id of its successor.
    QCOMPARE(tasks[1].id, TaskEdits::nextOccurrenceId(tasks[0].id));
    // Elsewhere than Done, the one card.
    const CommandLine open
        = CommandLine::parse({"trevik", "--add", "Water the plants", "--repeat", given}, false);
    // No column is named here, so the card is made in Enlisted, where there is no successor to add
    // yet.
    QCOMPARE(QuickAdd::makeTasks(*open.request()).size(), size_t(1));
}

void TestCommandLine::writesIntoTheStoredWorkspaceOnly_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("message");

    QTest::newRow("the chosen folder") << "chosen" << true << "Added \"Plan\" to Done.";
    QTest::newRow("the default folder, made") << "default" << true << "Added \"Plan\" to Done.";
    QTest::newRow("no workspace chosen yet") << "none" << false
                                             << "No workspace has been chosen yet: start Trevik "
                                                "once and choose where its tasks are kept.";
    // The test puts its root folder in place of %1, since the temporary path is known only when it
    // runs.
    QTest::newRow("a chosen folder that has gone")
        << "gone" << false << "The workspace folder \"%1/gone\" is not there.";
    // Only the beginning is given, because the test compares how the message starts and leaves the
    // reason after the colon open.
    QTest::newRow("a file where the tasks folder should be")
        << "blocked" << false << "The workspace folder cannot be used:";
}

void TestCommandLine::writesIntoTheStoredWorkspaceOnly()
{
    QFETCH(QString, setup);
    QFETCH(bool, ok);
    QFETCH(QString, message);

    const QString root = m_dir->filePath("w");
    // The folders are laid out alike for each row; the setup only decides which of them the
    // preferences point to.
    QVERIFY(QDir().mkpath(root + "/chosen/tasks"));
    // Not a task but a bystander, there to show that the add leaves other files alone.
    writeFile(root + "/chosen/tasks/other.json", "{\"not\": \"touched\"}");
    QVERIFY(QDir().mkpath(root + "/blocked"));
    // A plain file has the name that the tasks folder would need, so that folder can be neither
    // opened nor made.
    writeFile(root + "/blocked/tasks", "a file");
    MemoryPreferenceStore prefs;
    // The "default" row stores the choice but no folder, which sends the add to the application
    // support folder.
    if (setup != "none")
        prefs.setValue("tv_workspaceChosen", true);
    if (setup == "chosen" || setup == "gone" || setup == "blocked")
        prefs.setValue("tv_workspaceDir", root + "/" + setup);
    const FakeAppSupportDirectory support(root + "/support");
    const auto before = filesUnder(root);

    const QuickAdd::Request request {"Plan", "Week", TaskColumn::Done};
    const QuickAdd::Result result = QuickAdd::writeIntoStoredWorkspace(request, prefs, support);
    QCOMPARE(result.ok, ok);
    QVERIFY2(result.message.startsWith(message.arg(root)), qPrintable(result.message));

    auto after = filesUnder(root);
    if (!ok) {
        QCOMPARE(after, before);
        // The snapshots hold files only, so an empty folder made by mistake would not show in them
        // and needs a check of its own.
        QVERIFY(!QDir(root + "/gone").exists());
        return;
    }
    const QString tasks
        = setup == "chosen" ? root + "/chosen/tasks" : root + "/support/Trevik/tasks";
    // Exactly one new file, and it is the task; the file that was there is as it was.
    QCOMPARE(after.size(), before.size() + 1);
    for (auto it = before.begin(); it != before.end(); ++it)
        QCOMPARE(after.value(it.key()), it.value());
    // onlyTaskIn() wants a single file, so the bystander goes first. In the default folder there
    // is none, and the call does nothing.
    QDir(tasks).remove("other.json");
    const QJsonObject task = onlyTaskIn(tasks);
    QCOMPARE(task.value("title").toString(), "Plan");
    QCOMPARE(task.value("details").toString(), "Week");
    QCOMPARE(task.value("column").toString(), "done");
    // A card added straight to Done has no move that could stamp it, so the time it was finished
    // must be set when it is made.
    QVERIFY(task.value("metadata").toObject().value("doneAt").isString());
    QCOMPARE(QDir(tasks).entryList(QDir::Files).constFirst(),
             task.value("id").toString() + ".json");
}

void TestCommandLine::addWithNoWindowWritesTheFileTheWindowThenShows()
{
    const QString workspace = m_dir->filePath("workspace");
    QVERIFY(QDir().mkpath(workspace));

    // Nothing is written for input that cannot be a task, nor before a workspace is chosen.
    Run refused = run({"--add", "Early"});
    QCOMPARE(refused.exitCode, 1);
    QVERIFY2(refused.err.contains("No workspace has been chosen yet"), qPrintable(refused.err));
    storeWorkspace(workspace);
    for (const QStringList &bad :
         {QStringList {"--add", " "}, QStringList {"--add", "x", "--column", "bin"},
          QStringList {"--add", "x", "--bogus"}}) {
        refused = run(bad);
        QCOMPARE(refused.exitCode, 2);
        QVERIFY(refused.err.startsWith("trevik: "));
        // Errors go to the error stream alone, so a script that reads the output gets nothing from
        // a refused call.
        QVERIFY(refused.out.isEmpty());
    }
    QVERIFY(filesUnder(workspace).isEmpty());

    // Only the workspace folder exists so far; the add has to make the tasks folder inside it.
    const Run added = run({"--add", "From the terminal", "--column", "blocked"});
    QCOMPARE(added.exitCode, 0);
    QCOMPARE(added.out, "Added \"From the terminal\" to Blocked.\n");
    // Has to come before the recurring card is added, as onlyTaskIn() expects a single file.
    QCOMPARE(onlyTaskIn(workspace + "/tasks").value("column").toString(), "blocked");
    // A recurring card added finished: it and its next occurrence, two files.
    const Run recurring = run({"--add", "Stretch", "--column", "done", "--repeat", "daily"});
    QCOMPARE(recurring.exitCode, 0);
    // The first card plus the two from the recurring one: 1 + 2 = 3, the number the window has to
    // report below.
    QCOMPARE(filesUnder(workspace + "/tasks").size(), 3);

    // The window, started afterwards, shows it.
    const Run window = run({"--smoke-test"});
    QCOMPARE(window.exitCode, 0);
    QVERIFY2(window.out.contains("board loaded (3 tasks)"), qPrintable(window.out + window.err));
}

void TestCommandLine::importAndExportFromTheTerminal()
{
    // The sample files are found through an environment variable, which has to be set for the test
    // run.
    const QString fixtures = qEnvironmentVariable("TREVIK_FIXTURES") + "/import/";
    const QString workspace = m_dir->filePath("workspace");
    QVERIFY(QDir().mkpath(workspace + "/tasks"));
    storeWorkspace(workspace);

    // Arguments it cannot use: 2, nothing written.
    for (const QStringList &bad :
         {QStringList {"--import", fixtures + "board.md", "--format", "excel"},
          QStringList {"--export", m_dir->filePath("out.csv")},
          QStringList {"--import", fixtures + "board.md", "--encoding", "no-such-encoding"},
          QStringList {"--format", "csv"}}) {
        const Run refused = run(bad);
        QCOMPARE(refused.exitCode, 2);
        QVERIFY2(refused.err.startsWith("trevik: "), qPrintable(refused.err));
    }
    // A file that cannot be read, or is none of the formats: 1, nothing written.
    for (const QString &file : {m_dir->filePath("missing.csv"), fixtures + "../task_full.json"}) {
        const Run refused = run({"--import", file});
        QCOMPARE(refused.exitCode, 1);
        QVERIFY2(refused.err.startsWith("trevik: "), qPrintable(refused.err));
    }
    // Covers the refused calls above in one go; the tasks folder may exist, since only files are
    // counted.
    QVERIFY(filesUnder(workspace).isEmpty());

    // A dry run says what it would do and writes nothing.
    const Run dry = run({"--import", fixtures + "taskwarrior.json", "--dry-run"});
    QCOMPARE(dry.exitCode, 0);
    // The five columns add up to the five cards. The recurring template is left out of that count
    // and named separately.
    QCOMPARE(dry.out,
             "Would import 5 cards from a Taskwarrior export: 1 to Enlisted, 1 to In "
             "Progress, 1 to Done, 1 to Blocked, 1 to the Bin.\nLeft out 1 recurring "
             "template; the tasks made from them are imported.\n");
    QVERIFY(filesUnder(workspace).isEmpty());

    const Run imported = run({"--import", fixtures + "board.md"});
    QCOMPARE(imported.exitCode, 0);
    QVERIFY2(imported.out.startsWith("Imported 5 cards from a Markdown board: 3 to Enlisted, 1 "
                                     "to In Progress, 1 to Done."),
             qPrintable(imported.out));
    // One file per card: 3 + 1 + 1 = 5.
    QCOMPARE(filesUnder(workspace + "/tasks").size(), 5);

    // Out again as a Markdown board, into another workspace: the same cards.
    const Run exported = run({"--export", m_dir->filePath("out.md"), "--format", "markdown"});
    QCOMPARE(exported.exitCode, 0);
    QCOMPARE(exported.out, "Wrote 5 cards to " + m_dir->filePath("out.md") + ".\n");
    // Exporting only reads: the workspace still has its five files.
    QCOMPARE(filesUnder(workspace + "/tasks").size(), 5);
    const QString other = m_dir->filePath("other");
    QVERIFY(QDir().mkpath(other + "/tasks"));
    // Points the program's settings at the second workspace, so the import below lands there and
    // not beside the cards it came from.
    storeWorkspace(other);
    QCOMPARE(run({"--import", m_dir->filePath("out.md")}).exitCode, 0);
    // Joins title, column and details of each card into one line and sorts the lines. Ids and
    // times are not compared, because the check is about what a board shows, not about identical
    // files.
    const auto titlesIn = [](const QString &folder) {
        QStringList titles;
        for (const QByteArray &file : filesUnder(folder + "/tasks"))
            titles << QJsonDocument::fromJson(file).object().value("title").toString() + "/"
                    + QJsonDocument::fromJson(file).object().value("column").toString() + "/"
                    + QJsonDocument::fromJson(file).object().value("details").toString();
        titles.sort();
        return titles;
    };
    QCOMPARE(titlesIn(other), titlesIn(workspace));
}

void TestCommandLine::addWithTheWindowRunningShowsTheCardAtOnce()
{
    // This test plays the running window: its board state on a workspace, and the single-copy
    // channel the program answers on. The program's own settings name no workspace, so only the
    // window can have added the task.
    const QString workspace = m_dir->filePath("workspace");
    QVERIFY(QDir().mkpath(workspace + "/tasks"));
    writeFile(
        workspace + "/tasks/kept.json",
        R"({"id":"kept","title":"Kept","details":"","column":"done","metadata":{"createdAt":"2024-06-01T09:00:00.000","lastMovedAt":"2024-06-01T09:00:00.000"}})");
    auto prefs = std::make_shared<MemoryPreferenceStore>();
    prefs->setValue("tv_workspaceDir", workspace);
    prefs->setValue("tv_workspaceChosen", true);
    KanbanState state(prefs, std::make_shared<FakeAppSupportDirectory>(m_dir->filePath("support")));
    // An empty string means success. The board must have loaded the stored card before a request
    // arrives, as the counts below start from one task.
    QCOMPARE(awaitOperation(state.workspaceManager().initialize()), QString());
    SingleInstance window(m_dir->filePath("runtime"));
    // From here on this process is the running copy, and programs started with the same runtime
    // folder hand their requests to it.
    QVERIFY(window.claim());
    // The reply is passed on to addTo(), which gives the result back to the waiting program. The
    // state is captured by reference; it is declared before the window and so outlives it.
    window.setAddHandler([&state](const QuickAdd::Request &request, auto reply) {
        QuickAdd::addTo(state, request, std::move(reply));
    });
    window.setImportHandler([&state](const QJsonObject &request, auto reply) {
        ExchangeCommand::importInto(state, request, std::move(reply));
    });
    const auto before = filesUnder(workspace);

    const Run refused = run({"--add", "", "--details", "x"}, true);
    // Code 2 shows that the arguments were turned down as unusable, and neither the board nor the
    // files have changed.
    QCOMPARE(refused.exitCode, 2);
    QCOMPARE(filesUnder(workspace), before);
    QCOMPARE(state.board().tasks().size(), size_t(1));

    const Run added = run({"--add", "Seen at once", "--details", "no restart"}, true);
    QCOMPARE(added.exitCode, 0);
    // The wording differs from that of an add without a window, so the user can tell where the
    // card went.
    QCOMPARE(added.out, "Added \"Seen at once\" to Enlisted in the open window.\n");
    // The board has the card, and its file is the only new one.
    QCOMPARE(state.board().tasks().size(), size_t(2));
    const auto tasks = state.board().tasks();
    const auto card = std::find_if(tasks.begin(), tasks.end(),
                                   [](const auto &task) { return task->title == "Seen at once"; });
    QVERIFY(card != tasks.end());
    QCOMPARE((*card)->details, QString("no restart"));
    const auto after = filesUnder(workspace);
    QCOMPARE(after.size(), before.size() + 1);
    QCOMPARE(after.value("tasks/kept.json"), before.value("tasks/kept.json"));
    // The file is named after the card's key, which ties the card on the board to the new file on
    // disk.
    QVERIFY(after.contains("tasks/" + (*card)->key + ".json"));
    // Like any create, it can be taken back.
    QVERIFY(state.undoManager().canUndo());

    // An import goes through the window too: its board has the cards at once, one step to undo;
    // a dry run there writes nothing.
    const QString fixtures = qEnvironmentVariable("TREVIK_FIXTURES") + "/import/";
    const Run dry = run({"--import", fixtures + "board.md", "--dry-run"}, true);
    QCOMPARE(dry.exitCode, 0);
    QVERIFY2(dry.out.startsWith("Would import 5 cards from a Markdown board"), qPrintable(dry.out));
    QCOMPARE(state.board().tasks().size(), size_t(2));
    const Run imported = run({"--import", fixtures + "board.md"}, true);
    QCOMPARE(imported.exitCode, 0);
    QVERIFY2(imported.out.startsWith("Imported 5 cards from a Markdown board"),
             qPrintable(imported.out));
    // The two cards already on the board plus five imported ones make seven.
    QCOMPARE(state.board().tasks().size(), size_t(7));
    // The snapshot was taken with one file in the workspace. The added card and the five imported
    // ones are the six new files.
    QCOMPARE(filesUnder(workspace).size(), before.size() + 6);
    // A single undo takes back all five imported cards and leaves the card added before them.
    QCOMPARE(awaitOperation(state.undoManager().undo()), QString());
    QCOMPARE(state.board().tasks().size(), size_t(2));
    const Run unreadable = run({"--import", m_dir->filePath("missing.md")}, true);
    QCOMPARE(unreadable.exitCode, 1);
    QVERIFY2(unreadable.err.contains("cannot be read"), qPrintable(unreadable.err));

    // The desktop entry's "New Task" reaches the running window too, and starts no other.
    QSignalSpy newTask(&window, &SingleInstance::newTaskRequested);
    const Run action = run({"--new-task"}, true);
    QCOMPARE(action.exitCode, 0);
    QCOMPARE(newTask.count(), 1);
    state.drain(5000);
}

void TestCommandLine::checkListsWhatCannotBeReadAndChangesNothing()
{
    const QString workspace = m_dir->filePath("workspace");
    QVERIFY(QDir().mkpath(workspace + "/tasks"));
    writeFile(
        workspace + "/tasks/kept.json",
        R"({"id":"kept","title":"Kept","details":"","column":"done","metadata":{"createdAt":"2024-06-01T09:00:00.000","lastMovedAt":"2024-06-01T09:00:00.000"}})");

    // Nothing stored and nothing named: nothing to look at.
    const Run none = run({"--check"});
    QCOMPARE(none.exitCode, 1);
    QVERIFY2(none.err.contains("No workspace has been chosen yet"), qPrintable(none.err));

    // A folder named on the command line is enough; no settings exist at this point.
    const Run clean = run({"--check", workspace});
    QCOMPARE(clean.exitCode, 0);
    QCOMPARE(clean.out, workspace + "/tasks: the one task file can be read.\n");

    // Ends in the middle of a string, like a file whose writing was interrupted.
    writeFile(workspace + "/tasks/cut.json", R"({"id":"cut","title":"Cu)");
    writeFile(workspace + "/tasks/z-escape\x1b[2J.json", "{");
    const auto before = filesUnder(m_dir->path());
    storeWorkspace(workspace);
    // Taken after the settings are written and over the whole temporary folder, so a check that
    // changed the settings or left a file elsewhere would show as well.
    const auto stored = filesUnder(m_dir->path());
    // The folder named outright and the stored one must give the same report.
    for (const QStringList &arguments :
         {QStringList {"--check", workspace}, QStringList {"--check"}}) {
        const Run damaged = run(arguments);
        QCOMPARE(damaged.exitCode, 1);
        const QStringList lines = damaged.out.split('\n', Qt::SkipEmptyParts);
        // One summary line and one line for each of the two damaged files; the readable one
        // appears only in the summary's count.
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], workspace + "/tasks: 2 task files cannot be read, and 1 can:");
        QVERIFY2(lines[1].startsWith("  cut.json: It is not valid JSON"), qPrintable(lines[1]));
        // A file's name is printed safely too.
        QVERIFY2(lines[2].startsWith("  z-escape\\u001b[2J.json: "), qPrintable(lines[2]));
    }
    // Compared after both runs, so neither form of the check may repair, rename or add anything.
    QCOMPARE(filesUnder(m_dir->path()), stored);
    Q_UNUSED(before);

    const Run gone = run({"--check", m_dir->filePath("not-there")});
    QCOMPARE(gone.exitCode, 1);
    // This finding is on the standard output, as part of the report, unlike the message about no
    // workspace being chosen.
    QVERIFY(gone.out.contains("is not there"));
    // --check takes at most one folder and cannot be combined with --add; both are unusable
    // arguments, hence code 2.
    QCOMPARE(run({"--check", "a", "b"}).exitCode, 2);
    QCOMPARE(run({"--check", workspace, "--add", "x"}).exitCode, 2);
}

// This process needs an event loop but no windows. The programs it starts bring their own platform
// through environment().
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
