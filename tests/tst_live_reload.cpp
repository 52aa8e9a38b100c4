// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

// The board over a folder that another program (a sync client) changes while it is open. The
// other program is a separate process, tests/sync_client.cpp.

#include "fakes/edits.h"
#include "fakes/fake_app_support_directory.h"
#include "fakes/memory_preference_store.h"
#include "fakes/operations.h"
#include "fakes/test_files.h"
#include "services/storage_error.h"
#include "services/storage_service.h"
#include "state/kanban_state.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace TestFiles;

namespace {

// Long enough for the watcher's report and the quiet time before a rescan, with room for a
// slow machine.
constexpr int ReloadWaitMs = 5000;

} // namespace

class TestLiveReload : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void outsideChangesAppear_data();
    void outsideChangesAppear();
    void manyFilesAtOnceNotifyOnce();
    void ownSavesAreNotReadBack();
    void changedFileIsNotOverwritten_data();
    void changedFileIsNotOverwritten();
    void rewriteInPlaceDuringASaveIsKept_data();
    void rewriteInPlaceDuringASaveIsKept();
    void unreadableFilesAreNamedNeverChanged();
    void conflictCopyIsMarkedLive();
    void keepBothCopies();
    void keepOnlyOneCopy_data();
    void keepOnlyOneCopy();
    void keepOnlyDeletesOnlyWhatWasShown_data();
    void keepOnlyDeletesOnlyWhatWasShown();
    void unwatchedFolderIsLookedAtNowAndThen();
    void tasksFolderGoneKeepsTheBoard();
    void keepBothWhoseNewCopyCannotBeWrittenChangesNothing();
    void resolutionThatFailsPartWayLosesNothing_data();
    void resolutionThatFailsPartWayLosesNothing();

private:
    // Runs the sync client on the workspace and fails the test unless it succeeded.
    void outside(const QStringList &arguments);
    KanbanState &start();
    QString tasksDir() const { return m_workspace + "/tasks"; }
    QString fileOf(const QString &key) const { return tasksDir() + '/' + key + ".json"; }
    std::optional<Task> onDisk(const QString &key) const
    {
        return StorageService::decodeTaskFile(readFile(fileOf(key)).toStdString());
    }
    // Waits until the watcher's reports have been handled and nothing more comes.
    void settle();
    // What the question before "Keep Only This One" shows: every card of the group, by version.
    static QVariantMap shownGroup(const KanbanState &state, const QString &key)
    {
        QVariantMap seen;
        seen.insert(key, state.taskManager().task(key).version);
        for (const QString &other : state.conflictManager().conflictingKeys(key))
            seen.insert(other, state.taskManager().task(other).version);
        return seen;
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::shared_ptr<MemoryPreferenceStore> m_prefs;
    std::unique_ptr<KanbanState> m_state;
    QString m_workspace;
};

void TestLiveReload::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_prefs = std::make_shared<MemoryPreferenceStore>();
    m_workspace = m_dir->filePath("workspace");
    QVERIFY(QDir().mkpath(tasksDir()));
    m_state = std::make_unique<KanbanState>(
        m_prefs, std::make_shared<FakeAppSupportDirectory>(m_dir->filePath("support")));
}

void TestLiveReload::cleanup()
{
    if (m_state)
        m_state->drain(5000);
    m_state.reset();
}

void TestLiveReload::outside(const QStringList &arguments)
{
    QProcess client;
    client.start(QStringLiteral(TREVIK_SYNC_CLIENT), QStringList {m_workspace} + arguments);
    QVERIFY2(client.waitForFinished(30000), qPrintable(arguments.join(' ')));
    QVERIFY2(client.exitStatus() == QProcess::NormalExit && client.exitCode() == 0,
             qPrintable(arguments.join(' ')));
}

KanbanState &TestLiveReload::start()
{
    m_prefs->setValue("tv_workspaceDir", m_workspace);
    m_prefs->setValue("tv_workspaceChosen", true);
    const QString error = awaitOperation(m_state->workspaceManager().initialize());
    if (!error.isEmpty())
        qWarning("start-up failed: %s", qPrintable(error));
    return *m_state;
}

void TestLiveReload::settle()
{
    QTest::qWait(FolderSync::MaxDelayMs + 400);
    m_state->drain(5000);
    QTest::qWait(50);
}

void TestLiveReload::outsideChangesAppear_data()
{
    QTest::addColumn<QStringList>("change");
    // What the board holds afterwards: key, title and column of each card, sorted by key.
    QTest::addColumn<QStringList>("cards");
    QTest::addColumn<int>("enlisted");

    QTest::newRow("created") << QStringList {"write", "c", "c", "Gamma", "enlisted"}
                             << QStringList {"a Alpha enlisted", "b Beta done", "c Gamma enlisted"}
                             << 2;
    QTest::newRow("replaced by a rename") << QStringList {"write", "a", "a", "Alpha 2", "blocked"}
                                          << QStringList {"a Alpha 2 blocked", "b Beta done"} << 0;
    QTest::newRow("rewritten in place")
        << QStringList {"inplace", "b", "Beta, longer"}
        << QStringList {"a Alpha enlisted", "b Beta, longer done"} << 1;
    QTest::newRow("renamed") << QStringList {"rename", "b", "b (copy)"}
                             << QStringList {"a Alpha enlisted", "b (copy) Beta done"} << 1;
    QTest::newRow("removed") << QStringList {"remove", "a"} << QStringList {"b Beta done"} << 0;
}

void TestLiveReload::outsideChangesAppear()
{
    QFETCH(QStringList, change);
    QFETCH(QStringList, cards);
    QFETCH(int, enlisted);

    outside({"write", "a", "a", "Alpha", "enlisted"});
    outside({"write", "b", "b", "Beta", "done"});
    KanbanState &state = start();
    QCOMPARE(state.board().tasks().size(), 2u);
    QSignalSpy changed(&state.board(), &Board::changed);
    QSignalSpy changedOnDisk(&state.taskManager(), &TaskManager::changedOnDisk);

    outside(change);
    QTRY_COMPARE_WITH_TIMEOUT(changedOnDisk.count(), 1, ReloadWaitMs);
    settle();
    QCOMPARE(changedOnDisk.count(), 1);
    QCOMPARE(changed.count(), 1);

    QStringList shown;
    for (const auto &task : state.board().tasks())
        shown << task->key + ' ' + task->title + ' '
                + QString::fromUtf8(TaskColumnLabel::key(task->column));
    shown.sort();
    QCOMPARE(shown, cards);
    QCOMPARE(int(state.board().column(TaskColumn::Enlisted).size()), enlisted);
    // Every card can be acted on afterwards, and its file is the one written.
    for (const auto &task : state.board().tasks()) {
        QCOMPARE(awaitOperation(state.taskManager().moveTask(task->key, TaskColumn::InProgress)),
                 QString());
        QCOMPARE(onDisk(task->key)->column, TaskColumn::InProgress);
    }
}

void TestLiveReload::manyFilesAtOnceNotifyOnce()
{
    KanbanState &state = start();
    QSignalSpy changed(&state.board(), &Board::changed);
    outside({"many", "500"});
    QTRY_COMPARE_WITH_TIMEOUT(state.board().tasks().size(), 500u, ReloadWaitMs);
    settle();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(state.board().column(TaskColumn::Enlisted).size(), 500u);
}

void TestLiveReload::ownSavesAreNotReadBack()
{
    outside({"write", "a", "a", "Alpha", "enlisted"});
    KanbanState &state = start();
    QSignalSpy changed(&state.board(), &Board::changed);
    QSignalSpy changedOnDisk(&state.taskManager(), &TaskManager::changedOnDisk);
    QCOMPARE(awaitOperation(state.taskManager().moveTask("a", TaskColumn::Done)), QString());
    QCOMPARE(awaitOperation(editTask(state, "a", "Alpha edited", "Notes")), QString());
    QCOMPARE(awaitOperation(state.taskManager().createTask("New", "", TaskColumn::Blocked)),
             QString());
    settle();
    QCOMPARE(changedOnDisk.count(), 0);
    QCOMPARE(changed.count(), 3);
    QCOMPARE(state.board().tasks().size(), 2u);
}

void TestLiveReload::changedFileIsNotOverwritten_data()
{
    using Outcome = PendingOperation::Outcome;
    QTest::addColumn<QStringList>("change");
    QTest::addColumn<bool>("edit");
    // The title on disk afterwards; empty: no file.
    QTest::addColumn<QString>("onDisk");
    QTest::addColumn<Outcome>("outcome");

    // An edit of the title that another program changed too is the user's to decide.
    QTest::newRow("rewritten, then moved")
        << QStringList {"inplace", "a", "Alpha from the laptop"} << false << "Alpha from the laptop"
        << Outcome::ChangedElsewhere;
    QTest::newRow("rewritten, then edited") << QStringList {"inplace", "a", "Alpha from the laptop"}
                                            << true << "Alpha from the laptop" << Outcome::Conflict;
    QTest::newRow("same size, then moved")
        << QStringList {"inplace", "a", "Alphb"} << false << "Alphb" << Outcome::ChangedElsewhere;
    QTest::newRow("replaced, then edited")
        << QStringList {"write", "a", "a", "Alpha replaced", "blocked"} << true << "Alpha replaced"
        << Outcome::Conflict;
    QTest::newRow("removed, then moved")
        << QStringList {"remove", "a"} << false << QString() << Outcome::RemovedElsewhere;
    QTest::newRow("removed, then edited")
        << QStringList {"remove", "a"} << true << QString() << Outcome::RemovedElsewhere;
}

void TestLiveReload::changedFileIsNotOverwritten()
{
    QFETCH(QStringList, change);
    QFETCH(bool, edit);
    QFETCH(QString, onDisk);
    QFETCH(PendingOperation::Outcome, outcome);

    outside({"write", "a", "a", "Alpha", "enlisted"});
    outside({"write", "b", "b", "Beta", "enlisted"});
    KanbanState &state = start();
    QSignalSpy saveFailed(&state.operations(), &Operations::failureReported);
    QSignalSpy changedOnDisk(&state.taskManager(), &TaskManager::changedOnDisk);
    const QByteArray other = readFile(fileOf("b"));

    // The other program's change lands before the board has heard of it.
    outside(change);
    const OperationResult result(edit ? editTask(state, "a", "Typed here", "")
                                      : state.taskManager().moveTask("a", TaskColumn::Done));
    const QString error = result.wait();
    QCOMPARE(result.outcome(), outcome);
    // The file read again is said to have changed, by the time the operation ends: an editor
    // open on it shows its notice.
    QVERIFY(
        std::any_of(changedOnDisk.begin(), changedOnDisk.end(), [](const QList<QVariant> &call) {
            return call.value(0).toStringList().contains("a");
        }));
    QVERIFY2(error.contains("by another program"), qPrintable(error));
    // A conflict is the editor's to show; the others are said on the message line.
    QCOMPARE(saveFailed.count(), outcome == PendingOperation::Outcome::Conflict ? 0 : 1);

    if (onDisk.isEmpty()) {
        QVERIFY(!QFile::exists(fileOf("a")));
        QVERIFY(!state.taskManager().findTask("a"));
    } else {
        QCOMPARE(this->onDisk("a")->title, onDisk);
        QCOMPARE(state.taskManager().findTask("a")->title, onDisk);
        QCOMPARE(state.taskManager().findTask("a")->column, this->onDisk("a")->column);
    }
    settle();
    // Nothing was written afterwards either, and the other task was never touched.
    if (onDisk.isEmpty())
        QVERIFY(!QFile::exists(fileOf("a")));
    else
        QCOMPARE(this->onDisk("a")->title, onDisk);
    QCOMPARE(readFile(fileOf("b")), other);
    QCOMPARE(QDir(tasksDir()).entryList(QDir::Files).size(), onDisk.isEmpty() ? 1 : 2);

    // Applied again, now that the board shows the file as it is, the change is made.
    if (!onDisk.isEmpty()) {
        QCOMPARE(awaitOperation(edit ? editTask(state, "a", "Typed here", "")
                                     : state.taskManager().moveTask("a", TaskColumn::Done)),
                 QString());
        if (edit)
            QCOMPARE(this->onDisk("a")->title, "Typed here");
        else
            QCOMPARE(this->onDisk("a")->column, TaskColumn::Done);
    }
}

void TestLiveReload::rewriteInPlaceDuringASaveIsKept_data()
{
    QTest::addColumn<bool>("edit");
    QTest::newRow("moved") << false;
    // The editor's save merges onto their version: their title, the details typed here.
    QTest::newRow("edited") << true;
}

void TestLiveReload::rewriteInPlaceDuringASaveIsKept()
{
    // An editor (another process) rewrites the file in place while the folder is flushed after
    // a save, a window that lasts long on a slow stick or a network share: its version is the
    // last one written, and it stays, on disk and on the board.
    QFETCH(bool, edit);
    outside({"write", "a", "a", "Alpha", "enlisted"});
    KanbanState &state = start();
    StorageService::TestHooks hooks;
    std::atomic<int> rewrites = 0;
    hooks.afterFlush = [&](const QString &key) {
        if (key == "a" && rewrites++ == 0)
            QProcess::execute(QStringLiteral(TREVIK_SYNC_CLIENT),
                              {m_workspace, "inplace", "a", "Alpha from nano"});
    };
    StorageService::setTestHooks(&hooks);
    const OperationResult result(edit ? editTask(state, "a", "Alpha", "Typed here")
                                      : state.taskManager().moveTask("a", TaskColumn::Done));
    result.wait();
    StorageService::setTestHooks(nullptr);
    // The other program read our version and wrote its own over it.
    QCOMPARE(rewrites.load(), 1);
    QCOMPARE(onDisk("a")->title, "Alpha from nano");
    QCOMPARE(state.taskManager().findTask("a")->title, "Alpha from nano");
    if (edit) {
        QCOMPARE(result.outcome(), PendingOperation::Outcome::Done);
        QCOMPARE(onDisk("a")->details, "Typed here");
    } else {
        QCOMPARE(result.outcome(), PendingOperation::Outcome::ChangedElsewhere);
        QCOMPARE(onDisk("a")->column, TaskColumn::Done);
    }
    // The next save starts from their version and keeps it.
    QCOMPARE(awaitOperation(state.taskManager().moveTask("a", TaskColumn::Blocked)), QString());
    settle();
    QCOMPARE(onDisk("a")->title, "Alpha from nano");
    QCOMPARE(onDisk("a")->column, TaskColumn::Blocked);
    QCOMPARE(state.taskManager().findTask("a")->title, "Alpha from nano");
}

void TestLiveReload::unreadableFilesAreNamedNeverChanged()
{
    // A sync client cut one file short, an editor saved another in Latin-1, a script wrote
    // JSON that is no task: the board says which and why, changes none of them, and takes each
    // in once it can be read.
    outside({"write", "a", "a", "Alpha", "enlisted"});
    writeFile(fileOf("cut"), R"({"id":"cut","title":"Cut sh)");
    writeFile(fileOf("latin"), "{\"id\":\"latin\",\"title\":\"caf\xe9\"}");
    writeFile(fileOf("script"), R"({"name":"not a task"})");
    const QMap<QString, QByteArray> before = [&] {
        QMap<QString, QByteArray> files;
        for (const QString &name : QDir(tasksDir()).entryList(QDir::Files))
            files.insert(name, readFile(tasksDir() + '/' + name));
        return files;
    }();
    KanbanState &state = start();
    QSignalSpy listChanged(&state.workspaceManager(), &WorkspaceManager::unreadableFilesChanged);
    QCOMPARE(state.board().tasks().size(), 1u);
    QCOMPARE(state.workspaceManager().unreadableFiles(),
             QStringList({"cut.json", "latin.json", "script.json"}));
    QCOMPARE(awaitOperation(state.workspaceManager().describeUnreadable()), QString());
    const QVariantList reasons = state.workspaceManager().unreadableReasons();
    QCOMPARE(reasons.size(), 3);
    const auto reasonOf = [&](int i) {
        return reasons[i].toMap().value("reason").toString();
    };
    QCOMPARE(reasons[0].toMap().value("name").toString(), "cut.json");
    QVERIFY2(reasonOf(0).contains("not valid JSON"), qPrintable(reasonOf(0)));
    QVERIFY2(reasonOf(1).contains("not UTF-8"), qPrintable(reasonOf(1)));
    QVERIFY2(reasonOf(2).contains("not a task"), qPrintable(reasonOf(2)));

    // Looked at again and again: still named, never changed.
    state.workspaceManager().checkForChanges();
    settle();
    QCOMPARE(state.workspaceManager().unreadableFiles(),
             QStringList({"cut.json", "latin.json", "script.json"}));
    QCOMPARE(listChanged.count(), 0);
    for (auto it = before.begin(); it != before.end(); ++it)
        QCOMPARE(readFile(tasksDir() + '/' + it.key()), it.value());

    // Mended in the folder, a file joins the board; a newly damaged one joins the list.
    outside({"write", "cut", "cut", "Cut short, mended", "done"});
    writeFile(fileOf("new"), "{");
    QTRY_COMPARE_WITH_TIMEOUT(state.workspaceManager().unreadableFiles(),
                              QStringList({"latin.json", "new.json", "script.json"}), ReloadWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(state.board().tasks().size(), 2u, ReloadWaitMs);
    QCOMPARE(state.taskManager().task("cut").title, "Cut short, mended");
    // Gone from the folder, gone from the list.
    QVERIFY(QFile::remove(fileOf("latin")));
    state.workspaceManager().checkForChanges();
    QTRY_COMPARE_WITH_TIMEOUT(state.workspaceManager().unreadableFiles(),
                              QStringList({"new.json", "script.json"}), ReloadWaitMs);
}

void TestLiveReload::conflictCopyIsMarkedLive()
{
    outside({"write", "x", "x", "Alpha", "enlisted"});
    KanbanState &state = start();
    QVERIFY(!state.board().isConflicted(*state.taskManager().findTask("x")));
    QVERIFY(!state.taskManager().task("x").conflicted);

    outside({"write", "x (conflicted copy)", "x", "Beta", "blocked"});
    QTRY_COMPARE_WITH_TIMEOUT(state.board().tasks().size(), 2u, ReloadWaitMs);
    QVERIFY(state.taskManager().task("x").conflicted);
    QVERIFY(state.taskManager().task("x (conflicted copy)").conflicted);
    QCOMPARE(state.conflictManager().conflictingKeys("x"), QStringList {"x (conflicted copy)"});

    // The copy goes away outside: the mark goes with it.
    outside({"remove", "x (conflicted copy)"});
    QTRY_COMPARE_WITH_TIMEOUT(state.board().tasks().size(), 1u, ReloadWaitMs);
    QVERIFY(!state.taskManager().task("x").conflicted);
}

void TestLiveReload::keepBothCopies()
{
    outside({"write", "x", "x", "Alpha", "enlisted"});
    outside({"write", "x (conflicted copy)", "x", "Beta", "blocked"});
    outside({"write", "y", "y", "Other", "done"});
    KanbanState &state = start();
    const QByteArray original = readFile(fileOf("x"));
    const QByteArray other = readFile(fileOf("y"));
    QVERIFY(state.taskManager().task("x").conflicted);

    PendingOperation *operation = state.conflictManager().keepBothCopies("x (conflicted copy)");
    QString newKey;
    connect(operation, &PendingOperation::finished, this,
            [&newKey, operation] { newKey = operation->result(); });
    QCOMPARE(awaitOperation(operation), QString());

    // The copy lives on under an id of its own, in its own file; the conflict file is gone.
    QVERIFY(!newKey.isEmpty());
    QVERIFY(newKey != "x");
    QVERIFY(!QFile::exists(fileOf("x (conflicted copy)")));
    const auto copy = onDisk(newKey);
    QVERIFY(copy);
    QCOMPARE(copy->id, newKey);
    QCOMPARE(copy->title, "Beta");
    QCOMPARE(copy->column, TaskColumn::Blocked);
    QCOMPARE(readFile(fileOf("x")), original);
    QCOMPARE(readFile(fileOf("y")), other);
    QCOMPARE(QDir(tasksDir()).entryList(QDir::Files).size(), 3);

    QCOMPARE(state.board().tasks().size(), 3u);
    QVERIFY(!state.taskManager().task("x").conflicted);
    QVERIFY(!state.taskManager().task(newKey).conflicted);
    QCOMPARE(state.taskManager().task(newKey).title, "Beta");
    // Both act on their own files from now on.
    QCOMPARE(awaitOperation(state.taskManager().moveTask(newKey, TaskColumn::Done)), QString());
    QCOMPARE(onDisk(newKey)->column, TaskColumn::Done);
    QCOMPARE(readFile(fileOf("x")), original);
}

void TestLiveReload::keepOnlyOneCopy_data()
{
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("deleted");
    QTest::newRow("the original") << "x"
                                  << "x (conflicted copy)";
    QTest::newRow("the copy") << "x (conflicted copy)"
                              << "x";
}

void TestLiveReload::keepOnlyOneCopy()
{
    QFETCH(QString, kept);
    QFETCH(QString, deleted);

    outside({"write", "x", "x", "Alpha", "enlisted"});
    outside({"write", "x (conflicted copy)", "x", "Beta", "blocked"});
    outside({"write", "y", "y", "Other", "done"});
    KanbanState &state = start();
    const QByteArray keptContent = readFile(fileOf(kept));
    const QByteArray other = readFile(fileOf("y"));

    QCOMPARE(awaitOperation(state.conflictManager().keepOnlyCopy(kept, shownGroup(state, kept))),
             QString());
    QVERIFY(!QFile::exists(fileOf(deleted)));
    QCOMPARE(readFile(fileOf(kept)), keptContent);
    QCOMPARE(readFile(fileOf("y")), other);
    QCOMPARE(state.board().tasks().size(), 2u);
    QVERIFY(!state.taskManager().findTask(deleted));
    QVERIFY(!state.taskManager().task(kept).conflicted);
    settle();
    QCOMPARE(state.board().tasks().size(), 2u);
}

void TestLiveReload::keepOnlyDeletesOnlyWhatWasShown_data()
{
    using Outcome = PendingOperation::Outcome;
    QTest::addColumn<QStringList>("meanwhile");
    // Whether the board has looked at the folder since, or the answer comes first.
    QTest::addColumn<bool>("seen");
    QTest::addColumn<Outcome>("outcome");
    // While the question is open, another program adds a third copy, rewrites the copy to be
    // deleted, or removes the copy to keep.
    QTest::newRow("a third copy arrives")
        << QStringList {"write", "x (copy 2)", "x", "Gamma", "done"} << true
        << Outcome::ChangedElsewhere;
    QTest::newRow("the other copy is rewritten")
        << QStringList {"inplace", "x (conflicted copy)", "Beta, newer"} << true
        << Outcome::ChangedElsewhere;
    QTest::newRow("the copy to keep goes")
        << QStringList {"remove", "x"} << true << Outcome::RemovedElsewhere;
    // The same before the board has heard of it: the last copy must not be deleted too.
    QTest::newRow("the copy to keep goes, unseen")
        << QStringList {"remove", "x"} << false << Outcome::RemovedElsewhere;
    QTest::newRow("the copy to keep is rewritten, unseen")
        << QStringList {"inplace", "x", "Alpha, newer"} << false << Outcome::ChangedElsewhere;
    QTest::newRow("the copy to keep is replaced, unseen")
        << QStringList {"write", "x", "x", "Alpha, replaced", "done"} << false
        << Outcome::ChangedElsewhere;
}

void TestLiveReload::keepOnlyDeletesOnlyWhatWasShown()
{
    QFETCH(QStringList, meanwhile);
    QFETCH(bool, seen);
    QFETCH(PendingOperation::Outcome, outcome);
    outside({"write", "x", "x", "Alpha", "enlisted"});
    outside({"write", "x (conflicted copy)", "x", "Beta", "blocked"});
    if (!seen) {
        // No report from the folder, and no look at it before the answer.
        qputenv("TREVIK_NO_FOLDER_WATCH", "1");
        m_state->workspaceManager().setFolderPollInterval(60 * 60 * 1000);
    }
    KanbanState &state = start();
    qunsetenv("TREVIK_NO_FOLDER_WATCH");
    const QVariantMap shown = shownGroup(state, "x");
    QCOMPARE(shown.size(), 2);
    const QByteArray other = readFile(fileOf("x (conflicted copy)"));

    outside(meanwhile);
    if (seen)
        settle();
    const QStringList before = QDir(tasksDir()).entryList(QDir::Files);
    const OperationResult result(state.conflictManager().keepOnlyCopy("x", shown));
    QVERIFY(!result.wait().isEmpty());
    QCOMPARE(result.outcome(), outcome);
    // Nothing was deleted, and the board shows the folder as it is.
    QCOMPARE(QDir(tasksDir()).entryList(QDir::Files), before);
    if (!seen) {
        QCOMPARE(readFile(fileOf("x (conflicted copy)")), other);
        QCOMPARE(bool(state.taskManager().findTask("x")),
                 outcome != PendingOperation::Outcome::RemovedElsewhere);
        if (state.taskManager().findTask("x"))
            QCOMPARE(state.taskManager().findTask("x")->title, onDisk("x")->title);
    }
}

void TestLiveReload::unwatchedFolderIsLookedAtNowAndThen()
{
    // A folder whose changes are not reported (inotify's limits used up, a network mount).
    qputenv("TREVIK_NO_FOLDER_WATCH", "1");
    outside({"write", "a", "a", "Alpha", "enlisted"});
    m_state->workspaceManager().setFolderPollInterval(300);
    KanbanState &state = start();
    qunsetenv("TREVIK_NO_FOLDER_WATCH");
    QVERIFY(!state.workspaceManager().folderWatched());
    outside({"write", "b", "b", "Beta", "done"});
    QTRY_COMPARE_WITH_TIMEOUT(state.board().tasks().size(), 2u, 3000);
    QCOMPARE(state.taskManager().task("b").title, "Beta");
}

void TestLiveReload::tasksFolderGoneKeepsTheBoard()
{
    // A synced drive unplugged, a folder moved away for a moment: the board is not emptied by a
    // look at a folder that is not there, and nothing is written in its place.
    outside({"write", "a", "a", "Alpha", "enlisted"});
    outside({"write", "b", "b", "Beta", "done"});
    KanbanState &state = start();
    QVERIFY(QDir().rename(tasksDir(), tasksDir() + ".away"));
    state.workspaceManager().checkForChanges();
    settle();
    QCOMPARE(state.board().tasks().size(), 2u);
    QVERIFY(!QFileInfo::exists(tasksDir()));
    QVERIFY(QDir().rename(tasksDir() + ".away", tasksDir()));
    state.workspaceManager().checkForChanges();
    settle();
    QCOMPARE(state.board().tasks().size(), 2u);
    QCOMPARE(state.taskManager().task("b").title, "Beta");
}

void TestLiveReload::keepBothWhoseNewCopyCannotBeWrittenChangesNothing()
{
    // Keep Both writes the copy's new file first: when that fails, the board keeps both cards
    // as they were (no card takes the other's key), and no file changes.
    outside({"write", "x", "x", "Alpha", "enlisted"});
    outside({"write", "x (conflicted copy)", "x", "Beta", "blocked"});
    KanbanState &state = start();
    const auto before = QDir(tasksDir()).entryList(QDir::Files);
    const QByteArray original = readFile(fileOf("x"));
    const QByteArray copy = readFile(fileOf("x (conflicted copy)"));
    StorageService::TestHooks hooks;
    hooks.beforeRename = [&](const QString &key) {
        if (key != "x" && key != "x (conflicted copy)")
            throw StorageError(fileOf(key), ENOSPC);
    };
    StorageService::setTestHooks(&hooks);
    const OperationResult result(state.conflictManager().keepBothCopies("x (conflicted copy)"));
    result.wait();
    StorageService::setTestHooks(nullptr);
    QCOMPARE(result.outcome(), PendingOperation::Outcome::DiskError);
    QCOMPARE(QDir(tasksDir()).entryList(QDir::Files), before);
    QCOMPARE(readFile(fileOf("x")), original);
    QCOMPARE(readFile(fileOf("x (conflicted copy)")), copy);
    QCOMPARE(state.board().tasks().size(), 2u);
    QCOMPARE(state.taskManager().task("x").title, "Alpha");
    QCOMPARE(state.taskManager().task("x (conflicted copy)").title, "Beta");
    QVERIFY(state.taskManager().task("x").conflicted);
    QVERIFY(state.taskManager().task("x (conflicted copy)").conflicted);
}

void TestLiveReload::resolutionThatFailsPartWayLosesNothing_data()
{
    using Outcome = PendingOperation::Outcome;
    QTest::addColumn<QString>("resolution");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<Outcome>("outcome");

    // Keep both: the copy's new file is written, then its old file cannot be removed, or
    // another program rewrote it meanwhile (the new file is then removed again). Keep only: the
    // copy to delete was rewritten.
    QTest::newRow("keep both, old file not removable") << "both"
                                                       << "refuse" << Outcome::DiskError;
    QTest::newRow("keep both, copy changed meanwhile") << "both"
                                                       << "rewrite" << Outcome::ChangedElsewhere;
    QTest::newRow("keep only, copy changed meanwhile") << "only"
                                                       << "rewrite" << Outcome::ChangedElsewhere;
}

void TestLiveReload::resolutionThatFailsPartWayLosesNothing()
{
    QFETCH(QString, resolution);
    QFETCH(QString, fault);
    QFETCH(PendingOperation::Outcome, outcome);

    outside({"write", "x", "x", "Alpha", "enlisted"});
    outside({"write", "x (conflicted copy)", "x", "Beta", "blocked"});
    outside({"write", "y", "y", "Other", "done"});
    KanbanState &state = start();
    const QByteArray original = readFile(fileOf("x"));
    const QByteArray other = readFile(fileOf("y"));

    const QString copyKey = "x (conflicted copy)";
    StorageService::TestHooks hooks;
    hooks.beforeDelete = [&](const QString &key) {
        if (key != copyKey)
            return;
        if (fault == "refuse")
            throw StorageError(fileOf(key), EACCES);
        // A sync client brings a newer version of the copy just before it is removed.
        auto newer = onDisk(key);
        newer->title = "Beta, newer";
        writeFile(fileOf(key), QByteArray::fromStdString(newer->toJsonString()));
    };
    StorageService::setTestHooks(&hooks);
    const OperationResult result(
        resolution == "both" ? state.conflictManager().keepBothCopies(copyKey)
                             : state.conflictManager().keepOnlyCopy("x", shownGroup(state, "x")));
    result.wait();
    StorageService::setTestHooks(nullptr);
    QCOMPARE(result.outcome(), outcome);

    // Nothing is lost: the copy is still on disk as it is now, and on the board; the other
    // files are as they were.
    QVERIFY(QFile::exists(fileOf(copyKey)));
    const QString copyTitle = fault == "rewrite" ? "Beta, newer" : "Beta";
    QCOMPARE(onDisk(copyKey)->title, copyTitle);
    QTRY_COMPARE(state.taskManager().task(copyKey).title, copyTitle);
    QCOMPARE(readFile(fileOf("x")), original);
    QCOMPARE(readFile(fileOf("y")), other);
    // Keep both wrote the copy's new file first, and took it away again when the old one
    // stayed: one action, done whole or not at all, with no card twice on the board.
    QCOMPARE(QDir(tasksDir()).entryList(QDir::Files).size(), 3);
    QCOMPARE(state.board().tasks().size(), 3u);
    for (const auto &task : state.board().tasks())
        QVERIFY(task->key == "x" || task->key == "y" || task->key == copyKey);
    settle();
    QCOMPARE(state.board().tasks().size(), 3u);
}

QTEST_GUILESS_MAIN(TestLiveReload)
#include "tst_live_reload.moc"
