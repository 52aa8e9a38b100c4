// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fakes/edits.h"
#include "fakes/fake_app_support_directory.h"
#include "fakes/memory_preference_store.h"
#include "fakes/operations.h"
#include "fakes/test_files.h"
#include "services/storage_error.h"
#include "services/storage_service.h"
#include "state/kanban_state.h"

#include <QDir>
#include <QFile>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace TestFiles;
using Outcome = PendingOperation::Outcome;

namespace {

// Every task file of a folder, by name, byte for byte.
using Folder = QMap<QString, QByteArray>;

// A task file another program wrote: its own spacing, a key this program does not know, and a
// column entry in the Bin. Undo must give back exactly these bytes.
QByteArray taskFile(const QString &id, const QString &title, const char *column,
                    const char *deletedAt = "null")
{
    // The placeholders are filled in one pass, so a "%1" inside a title would stay as it is. The
    // last one takes its own quotes for a time but none for null, as JSON wants. Values such as
    // 2.50 and the uneven spacing would not survive being parsed and written again, which is what
    // makes a byte comparison telling.
    return QStringLiteral("{\n    \"id\": \"%1\",\n    \"title\": \"%2\",\n    \"details\": \"\",\n"
                          "    \"column\": \"%3\",\n    \"x-other\": {\"kept\": [1, 2.50, "
                          "\"as is\"]},\n    \"metadata\": {\"createdAt\": "
                          "\"2024-06-01T09:00:00.000\", \"lastMovedAt\": "
                          "\"2024-06-02T09:00:00.000\", \"enlistedAt\": "
                          "\"2024-06-01T09:00:00.000\", \"deletedAt\": %4}\n}\n")
        .arg(id, title, QLatin1String(column),
             QLatin1String(deletedAt) == QLatin1String("null")
                 ? QStringLiteral("null")
                 : QLatin1Char('"') + QLatin1String(deletedAt) + QLatin1Char('"'))
        .toUtf8();
}

} // namespace

class TestUndo : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyActionUndoesAndRedoesByteForByte_data();
    void everyActionUndoesAndRedoesByteForByte();
    void refusedWhereAFileChangedElsewhere_data();
    void refusedWhereAFileChangedElsewhere();
    void purgeTakenBackBesideAFileAtItsName_data();
    void purgeTakenBackBesideAFileAtItsName();
    void aFailureMidwayTakesTheWholeStepBack();
    void undoWaitsForAWriteUnderWay();
    void quickUndosTakeOneStepEach();
    void keepsTheLastHundredStepsOfOneWorkspace();
    void nothingToUndoChangesNothing();

private:
    KanbanState &start();
    // A key is the file's name without ".json". It usually equals the id inside, but not for "twin
    // (copy)", whose id is "twin", so tasks are addressed by key.
    QString fileOf(const QString &key) const { return m_workspace + "/tasks/" + key + ".json"; }
    Folder folder() const;
    // The board shows the folder as it is: the same cards, columns and titles as a fresh read.
    void verifyBoardShowsFolder() const;

    // Deletes the workspace when replaced or destroyed, so the state must be gone by then:
    // cleanup() resets it, and as it is declared later it is also destroyed first.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::shared_ptr<MemoryPreferenceStore> m_prefs;
    std::unique_ptr<KanbanState> m_state;
    QString m_workspace;
};

// QtTest calls this before each test and each data row, so a row never sees files another row
// changed. The state is built but not initialized, which lets a test still alter the files before
// start() reads them.
void TestUndo::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_prefs = std::make_shared<MemoryPreferenceStore>();
    m_workspace = m_dir->filePath("workspace");
    QVERIFY(QDir().mkpath(m_workspace + "/tasks"));
    writeFile(fileOf("plan"), taskFile("plan", "Plan the week", "enlisted"));
    writeFile(fileOf("other"), taskFile("other", "Bystander", "done"));
    writeFile(fileOf("old"), taskFile("old", "Old notes", "deleted", "2024-06-03T09:00:00.000"));
    writeFile(fileOf("older"),
              taskFile("older", "Older notes", "deleted", "2024-06-04T09:00:00.000"));
    // Two files carrying one id: a sync client's conflict copy.
    writeFile(fileOf("twin"), taskFile("twin", "Twin", "inProgress"));
    writeFile(fileOf("twin (copy)"), taskFile("twin", "Twin, other device", "blocked"));
    // The support directory lies inside the temporary one too, so the test stays out of the user's
    // own.
    m_state = std::make_unique<KanbanState>(
        m_prefs, std::make_shared<FakeAppSupportDirectory>(m_dir->filePath("support")));
}

void TestUndo::cleanup()
{
    // Null if init() stopped at its QVERIFY before building the state.
    if (m_state)
        m_state->drain(5000);
    m_state.reset();
}

KanbanState &TestUndo::start()
{
    m_prefs->setValue("tv_workspaceDir", m_workspace);
    m_prefs->setValue("tv_workspaceChosen", true);
    const QString error = awaitOperation(m_state->workspaceManager().initialize());
    if (!error.isEmpty())
        qWarning("start-up failed: %s", qPrintable(error));
    return *m_state;
}

Folder TestUndo::folder() const
{
    Folder files;
    // Hidden files count too, so a leftover temporary file shows up as a difference. The map sorts
    // by name, which makes the order of the listing irrelevant.
    const QDir dir(m_workspace + "/tasks");
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden))
        files.insert(name, readFile(dir.filePath(name)));
    return files;
}

void TestUndo::verifyBoardShowsFolder() const
{
    QStringList onDisk;
    for (const Task &task : StorageService(m_workspace).loadAllTasks())
        onDisk << task.key + '|' + task.title + '|' + TaskColumnLabel::label(task.column);
    QStringList onBoard;
    for (const TaskPtr &task : m_state->board().tasks())
        onBoard << task->key + '|' + task->title + '|' + TaskColumnLabel::label(task->column);
    onDisk.sort();
    onBoard.sort();
    QCOMPARE(onBoard, onDisk);
}

// Each action, undone, leaves every file as it was before, byte for byte; redone, as it was
// after; and undone again, as before.
void TestUndo::everyActionUndoesAndRedoesByteForByte_data()
{
    // Selects the case in the switch of the test below; 8 is its default.
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("undone");

    QTest::newRow("create") << 0 << "Undid creation of \"Write the report\"";
    // The message names the title from before the edit, though the edit changes it to "Plan the
    // month".
    QTest::newRow("edit") << 1 << "Undid edit of \"Plan the week\"";
    QTest::newRow("move") << 2 << "Undid move of \"Plan the week\" to Done";
    QTest::newRow("move to the Bin") << 3 << "Undid move of \"Plan the week\" to the Bin";
    // Restoring is a move out of the Bin, so it is named by where the card went.
    QTest::newRow("restore") << 4 << "Undid move of \"Old notes\" to Blocked";
    QTest::newRow("purge one") << 5 << "Undid deletion of \"Old notes\"";
    QTest::newRow("purge all") << 6 << "Undid emptying of the Bin";
    QTest::newRow("keep both copies") << 7 << "Undid keeping both copies of \"Twin, other device\"";
    QTest::newRow("keep one copy") << 8 << "Undid keeping one copy of \"Twin\"";
    QTest::newRow("automatic purge on saving the settings")
        << 9 << "Undid automatic purge of the Bin";
}

void TestUndo::everyActionUndoesAndRedoesByteForByte()
{
    QFETCH(int, action);
    QFETCH(QString, undone);
    KanbanState &state = start();
    QVERIFY(!state.undoManager().canUndo());
    const Folder before = folder();

    const auto act = [&]() -> PendingOperation * {
        switch (action) {
        case 0:
            return state.taskManager().createTask("Write the report", "Two pages",
                                                  TaskColumn::InProgress, {"work"});
        case 1:
            return editTask(state, "plan", "Plan the month", "With notes");
        case 2:
            return state.taskManager().moveTask("plan", TaskColumn::Done);
        case 3:
            return state.taskManager().moveTask("plan", TaskColumn::Deleted);
        case 4:
            return state.taskManager().moveTask("old", TaskColumn::Blocked);
        case 5:
            return state.taskManager().purgeTask("old");
        case 6:
            return state.taskManager().manualPurgeDeleted(state.taskManager().binVersions());
        case 7:
            return state.conflictManager().keepBothCopies("twin (copy)");
        case 9: {
            AppSettings settings = state.settingsManager().settings();
            settings.autoPurgeEnabled = true;
            settings.autoPurgeDays = 7;
            return state.settingsManager().updateSettings(settings);
        }
        default: {
            QVariantMap seen;
            for (const QString &key : {QStringLiteral("twin"), QStringLiteral("twin (copy)")})
                seen.insert(key, state.taskManager().task(key).version);
            return state.conflictManager().keepOnlyCopy("twin", seen);
        }
        }
    };
    QCOMPARE(awaitOperation(act()), QString());
    const Folder after = folder();
    QVERIFY(after != before);
    QVERIFY(state.undoManager().canUndo());
    QVERIFY(!state.undoManager().canRedo());

    QSignalSpy changed(&state.board(), &Board::changed);
    const OperationResult undo(state.undoManager().undo());
    QCOMPARE(undo.wait(), QString());
    QCOMPARE(undo.result(), undone);
    QCOMPARE(folder(), before);
    QVERIFY(changed.count() >= 1);
    verifyBoardShowsFolder();
    QVERIFY(state.undoManager().canRedo());

    const OperationResult redo(state.undoManager().redo());
    QCOMPARE(redo.wait(), QString());
    QCOMPARE(redo.result(), QString(undone).replace("Undid", "Redid"));
    QCOMPARE(folder(), after);
    verifyBoardShowsFolder();
    QVERIFY(!state.undoManager().canRedo());

    QCOMPARE(awaitOperation(state.undoManager().undo()), QString());
    QCOMPARE(folder(), before);
    verifyBoardShowsFolder();
}

// An undo or redo never overwrites what another program did since: it is refused, writes
// nothing, and leaves the history usable (the step goes; the ones before it stay).
void TestUndo::refusedWhereAFileChangedElsewhere_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("redo");
    QTest::addColumn<QString>("elsewhere"); // what the other program does to "plan"
    QTest::addColumn<int>("outcome");

    const int changed = int(Outcome::ChangedElsewhere);
    const int removed = int(Outcome::RemovedElsewhere);
    QTest::newRow("move, then changed") << 0 << false << "change" << changed;
    QTest::newRow("move, then removed") << 0 << false << "remove" << removed;
    QTest::newRow("create, then edited") << 1 << false << "change" << changed;
    QTest::newRow("undone move, then changed before redo") << 0 << true << "change" << changed;
    QTest::newRow("undone purge, then removed before redo") << 2 << true << "remove" << removed;
}

void TestUndo::refusedWhereAFileChangedElsewhere()
{
    QFETCH(int, action);
    QFETCH(bool, redo);
    QFETCH(QString, elsewhere);
    QFETCH(int, outcome);
    // "plan" sits in the Bin for the purge, and is made anew for the create.
    if (action == 2)
        writeFile(fileOf("plan"), taskFile("plan", "Plan the week", "deleted"));
    if (action == 1)
        QVERIFY(QFile::remove(fileOf("plan")));
    KanbanState &state = start();
    // An earlier step, of another task, which stays undoable.
    QCOMPARE(awaitOperation(state.taskManager().moveTask("other", TaskColumn::Blocked)), QString());
    const QByteArray otherMoved = readFile(fileOf("other"));

    PendingOperation *operation = action == 0
        ? state.taskManager().moveTask("plan", TaskColumn::Done)
        : action == 1
        ? state.taskManager().createTask("Plan the week", QString(), TaskColumn::Enlisted)
        : state.taskManager().purgeTask("plan");
    const OperationResult acted(operation);
    QCOMPARE(acted.wait(), QString());
    // A create makes a file named after a new id: the other program works on that one.
    const QString key = action == 1 ? acted.result() : QStringLiteral("plan");
    if (redo)
        QCOMPARE(awaitOperation(state.undoManager().undo()), QString());

    const QByteArray theirs = taskFile("plan", "Changed on another device", "blocked");
    if (elsewhere == "remove")
        QVERIFY(QFile::remove(fileOf(key)));
    else
        writeFile(fileOf(key), theirs);
    const Folder before = folder();

    const OperationResult refused(redo ? state.undoManager().redo() : state.undoManager().undo());
    const QString message = refused.wait();
    QCOMPARE(int(refused.outcome()), outcome);
    QVERIFY2(message.startsWith(redo ? "Could not redo the " : "Could not undo the "),
             qPrintable(message));
    QCOMPARE(folder(), before);
    QVERIFY(!state.undoManager().canRedo());

    // The step before still undoes, and only its own file changes.
    if (redo)
        QCOMPARE(awaitOperation(state.undoManager().redo()), QString("There is nothing to redo."));
    const OperationResult earlier(state.undoManager().undo());
    QCOMPARE(earlier.wait(), QString());
    QCOMPARE(earlier.result(), QString("Undid move of \"Bystander\" to Blocked"));
    QVERIFY(readFile(fileOf("other")) != otherMoved);
    Folder expected = before;
    expected.insert("other.json", readFile(fileOf("other")));
    QCOMPARE(folder(), expected);
    QVERIFY(!state.undoManager().canUndo());
    verifyBoardShowsFolder();
}

void TestUndo::purgeTakenBackBesideAFileAtItsName_data()
{
    QTest::addColumn<bool>("wholeBin");
    QTest::newRow("one task purged") << false;
    QTest::newRow("the Bin emptied") << true;
}

void TestUndo::purgeTakenBackBesideAFileAtItsName()
{
    // A sync client brings a file back at the name of one that was purged (the same task from
    // another device, or another one): taken back, every purged task comes back, that one
    // beside the newcomer as a file of its own, and the newcomer stays as it is.
    QFETCH(bool, wholeBin);
    KanbanState &state = start();
    const Folder start = folder();
    QCOMPARE(awaitOperation(wholeBin ? state.taskManager().manualPurgeDeleted(
                                state.taskManager().binVersions())
                                     : state.taskManager().purgeTask("old")),
             QString());
    QVERIFY(!QFile::exists(fileOf("old")));
    const QByteArray theirs = taskFile("old", "Old notes, from the laptop", "enlisted");
    writeFile(fileOf("old"), theirs);

    const OperationResult undone(state.undoManager().undo());
    QCOMPARE(undone.wait(), QString());
    QCOMPARE(undone.outcome(), Outcome::Done);
    QVERIFY2(undone.result().contains("came back beside another task file")
                 && undone.result().contains("\"Old notes\""),
             qPrintable(undone.result()));
    Folder expected = start;
    expected.insert("old.json", theirs);
    expected.insert("old (restored).json", start.value("old.json"));
    QCOMPARE(folder(), expected);
    verifyBoardShowsFolder();
    QCOMPARE(state.taskManager().deletedCount(), 2);
    // The two now carry one id, as conflict copies do: the board offers to resolve them.
    QVERIFY(state.board().isConflicted(*state.taskManager().findTask("old (restored)")));
    // Done again as recorded it would delete the newcomer: it cannot be.
    QVERIFY(!state.undoManager().canRedo());
}

void TestUndo::aFailureMidwayTakesTheWholeStepBack()
{
    // Keeping both copies wrote one file and removed another: taken back, the removed one is
    // written again first; when removing the new one then fails, that write is taken back too,
    // so the folder is as the step left it, not half undone.
    KanbanState &state = start();
    const OperationResult kept(state.conflictManager().keepBothCopies("twin (copy)"));
    QCOMPARE(kept.wait(), QString());
    const QString newKey = kept.result();
    QVERIFY(QFile::exists(fileOf(newKey)));
    const Folder afterKeep = folder();
    StorageService::TestHooks hooks;
    hooks.beforeDelete = [&](const QString &key) {
        if (key == newKey)
            throw StorageError(fileOf(key), EIO);
    };
    StorageService::setTestHooks(&hooks);
    const OperationResult undone(state.undoManager().undo());
    undone.wait();
    StorageService::setTestHooks(nullptr);
    QCOMPARE(undone.outcome(), Outcome::DiskError);
    QCOMPARE(folder(), afterKeep);
    verifyBoardShowsFolder();
    // The step is still there to be taken back once the disk lets it.
    QVERIFY(state.undoManager().canUndo());
    QCOMPARE(awaitOperation(state.undoManager().undo()), QString());
    QVERIFY(!QFile::exists(fileOf(newKey)));
    QVERIFY(QFile::exists(fileOf("twin (copy)")));
}

void TestUndo::undoWaitsForAWriteUnderWay()
{
    // Ctrl+Z while a change of the same card is still being written: the undo is refused for
    // now (the card is busy), never run against the file being replaced.
    KanbanState &state = start();
    QCOMPARE(awaitOperation(state.taskManager().moveTask("plan", TaskColumn::InProgress)),
             QString());
    QSemaphore writing;
    QSemaphore mayGoOn;
    StorageService::TestHooks hooks;
    hooks.beforeRename = [&](const QString &) {
        writing.release();
        mayGoOn.acquire();
    };
    StorageService::setTestHooks(&hooks);
    const OperationResult moving(state.taskManager().moveTask("plan", TaskColumn::Done));
    QVERIFY(writing.tryAcquire(1, 5000));
    const OperationResult undone(state.undoManager().undo());
    undone.wait(2000);
    mayGoOn.release();
    QCOMPARE(moving.wait(), QString());
    StorageService::setTestHooks(nullptr);
    QCOMPARE(undone.outcome(), Outcome::Busy);
    QVERIFY(readFile(fileOf("plan")).contains("\"column\":\"done\""));
    verifyBoardShowsFolder();
    // Afterwards it takes back the move just made.
    const OperationResult later(state.undoManager().undo());
    QCOMPARE(later.wait(), QString());
    QCOMPARE(later.result(), QString("Undid move of \"Plan the week\" to Done"));
}

// Ctrl+Z pressed twice quickly takes back two steps, never the same one twice.
void TestUndo::quickUndosTakeOneStepEach()
{
    KanbanState &state = start();
    const Folder start = folder();
    QCOMPARE(awaitOperation(state.taskManager().moveTask("plan", TaskColumn::InProgress)),
             QString());
    const Folder moved = folder();
    QCOMPARE(awaitOperation(state.taskManager().moveTask("plan", TaskColumn::Done)), QString());

    const OperationResult first(state.undoManager().undo());
    const OperationResult second(state.undoManager().undo());
    QCOMPARE(first.wait(), QString());
    QCOMPARE(second.wait(), QString());
    QCOMPARE(first.result(), QString("Undid move of \"Plan the week\" to Done"));
    QCOMPARE(second.result(), QString("Undid move of \"Plan the week\" to In Progress"));
    QCOMPARE(folder(), start);
    QCOMPARE(state.taskManager().findTask("plan")->column, TaskColumn::Enlisted);

    QCOMPARE(awaitOperation(state.undoManager().redo()), QString());
    QCOMPARE(folder(), moved);
    // A new action ends what could be redone.
    QCOMPARE(awaitOperation(state.taskManager().moveTask("other", TaskColumn::Enlisted)),
             QString());
    QVERIFY(!state.undoManager().canRedo());
}

void TestUndo::keepsTheLastHundredStepsOfOneWorkspace()
{
    KanbanState &state = start();
    QCOMPARE(awaitOperation(state.taskManager().moveTask("plan", TaskColumn::InProgress)),
             QString());
    const QByteArray afterFirst = readFile(fileOf("plan"));
    for (int i = 0; i < UndoHistory::Depth; ++i) {
        const TaskColumn next = i % 2 == 0 ? TaskColumn::Done : TaskColumn::InProgress;
        QCOMPARE(awaitOperation(state.taskManager().moveTask("plan", next)), QString());
    }
    QSignalSpy history(&state.undoManager(), &UndoManager::historyChanged);
    for (int i = 0; i < UndoHistory::Depth; ++i)
        QCOMPARE(awaitOperation(state.undoManager().undo()), QString());
    QVERIFY(history.count() > 0);
    // The first move fell out of the history; the hundred after it were taken back.
    QVERIFY(!state.undoManager().canUndo());
    QCOMPARE(readFile(fileOf("plan")), afterFirst);

    // Another workspace starts with no history.
    QVERIFY(state.undoManager().canRedo());
    const QString elsewhere = m_dir->filePath("elsewhere");
    QVERIFY(QDir().mkpath(elsewhere));
    QCOMPARE(awaitOperation(state.workspaceManager().setWorkspace(elsewhere)), QString());
    QVERIFY(!state.undoManager().canUndo());
    QVERIFY(!state.undoManager().canRedo());
}

void TestUndo::nothingToUndoChangesNothing()
{
    KanbanState &state = start();
    const Folder before = folder();
    const OperationResult undo(state.undoManager().undo());
    QCOMPARE(undo.wait(), QString("There is nothing to undo."));
    QCOMPARE(undo.outcome(), Outcome::NotFound);
    // A move to where the card already is writes nothing, and is nothing to undo either.
    QCOMPARE(awaitOperation(state.taskManager().moveTask("plan", TaskColumn::Enlisted)), QString());
    QVERIFY(!state.undoManager().canUndo());
    QCOMPARE(folder(), before);
}

QTEST_GUILESS_MAIN(TestUndo)
#include "tst_undo.moc"
