// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fakes/edits.h"
#include "fakes/fake_app_support_directory.h"
#include "fakes/memory_preference_store.h"
#include "fakes/operations.h"
#include "fakes/test_files.h"
#include "services/storage_service.h"
#include "state/kanban_state.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#ifdef Q_OS_LINUX
#include <sys/mount.h>
#endif

// The disk can fill up or turn read-only and the folder can vanish while the app runs. Each
// failed change must show (saveFailed), leave the board no ahead of the disk, and touch no other
// task file.

namespace {

// A small tmpfs of our own, when the system lets us mount one (Linux, as root or in a user
// namespace). Elsewhere `mounted()` is false and the tests that need it skip.
class SmallFilesystem
{
public:
    // A failed mount is no error here: m_mounted stays false and the path remains an ordinary
    // folder, so callers must ask mounted() before relying on the limits. The options string goes
    // to tmpfs as its mount data, for example "size=96k".
    SmallFilesystem(const QString &path, [[maybe_unused]] const char *options)
        : m_path(QFile::encodeName(path))
    {
        // The mount point has to exist before mount() can succeed.
        QDir().mkpath(path);
#ifdef Q_OS_LINUX
        m_mounted = ::mount("tmpfs", m_path.constData(), "tmpfs", 0, options) == 0;
#endif
    }
    ~SmallFilesystem()
    {
#ifdef Q_OS_LINUX
        // The tests hold this object as a local, so it goes away before cleanup() drains and
        // resets m_state. MNT_DETACH takes the mount out of the tree even if something still has a
        // file open there, where a plain unmount would fail as busy.
        if (m_mounted)
            ::umount2(m_path.constData(), MNT_DETACH);
#endif
    }
    bool mounted() const
    {
        return m_mounted;
    }
    // Only the flags of the existing mount change, so the files stay as they were. Unlike cleared
    // permission bits, a read-only mount also stops root, which matters because mounting may have
    // needed root.
    bool remountReadOnly()
    {
#ifdef Q_OS_LINUX
        return ::mount("tmpfs", m_path.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
#else
        return false;
#endif
    }

private:
    QByteArray m_path;
    bool m_mounted = false;
};

// Snapshot of the folder as file name to content, for comparing before and after a failed change.
// Hidden files are listed too, so a leftover temporary file makes the comparison fail. A file that
// cannot be opened is recorded as "?" and not left out.
QMap<QString, QByteArray> taskFiles(const QString &tasksDir)
{
    QMap<QString, QByteArray> files;
    const QStringList names
        = QDir(tasksDir).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString &name : names) {
        QFile file(tasksDir + '/' + name);
        files.insert(name, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("?"));
    }
    return files;
}

} // namespace

// Qt Test runs init() before and cleanup() after each of the other private slots, so the tests
// share no folder and no state. The usual order is seed(), then startOn(), then the fault, then
// the operations that must fail.
class TestRuntimeFaults : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void fullDiskFailsVisibly();
    void readOnlyWorkspaceFailsVisibly();
    void vanishedWorkspaceIsNotRecreated();
    void autoPurgeOnAReadOnlyDiskStillOpensTheBoard();
    void fileDeletedUnderAMoveIsNotWrittenAgain();
    void killedWhileSavingLeavesOnlyWholeFiles();

private:
    void startOn(const QString &workspace);
    void seed(const QString &workspace);

    // Declared before m_state so that the state is destroyed first, while its folder still exists.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<KanbanState> m_state;
};

void TestRuntimeFaults::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
}

void TestRuntimeFaults::cleanup()
{
    // There is no state when a test skipped before startOn(), or never starts the app at all, as
    // in the kill test.
    if (m_state)
        m_state->drain(5000);
    m_state.reset();
}

// Writes five tasks, task-0 to task-4, straight through the storage and before any KanbanState
// exists. The key is set to the id so that tests can name the files, such as tasks/task-4.json.
void TestRuntimeFaults::seed(const QString &workspace)
{
    QDir().mkpath(workspace);
    StorageService storage(workspace);
    for (int i = 0; i < 5; ++i) {
        Task task = Task::create(QStringLiteral("Task %1").arg(i), "Details");
        task.id = QStringLiteral("task-%1").arg(i);
        task.key = task.id;
        storage.saveTask(task);
    }
}

void TestRuntimeFaults::startOn(const QString &workspace)
{
    auto prefs = std::make_shared<MemoryPreferenceStore>();
    prefs->setValue("tv_workspaceDir", workspace);
    prefs->setValue("tv_workspaceChosen", true);
    m_state = std::make_unique<KanbanState>(
        prefs, std::make_shared<FakeAppSupportDirectory>(m_dir->path()));
    // awaitOperation() hands back the error text: empty means success. The failure tests therefore
    // check that it is not empty.
    QCOMPARE(awaitOperation(m_state->workspaceManager().initialize()), QString());
    QVERIFY(m_state->workspaceManager().isLoaded());
}

void TestRuntimeFaults::fullDiskFailsVisibly()
{
    const QString workspace = m_dir->filePath("small");
    // 96k is 24 blocks of 4096 bytes: enough for the five small tasks, and quickly filled.
    SmallFilesystem fs(workspace, "size=96k");
    if (!fs.mounted())
        QSKIP("mounting a small file system needs privileges this run does not have");
    seed(workspace);
    startOn(workspace);
    const QString tasksDir = workspace + "/tasks";
    // Fill what is left.
    {
        // The filler sits beside the tasks folder, so taskFiles() does not see it.
        QFile filler(workspace + "/filler");
        QVERIFY(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'f');
        // QFile buffers writes, so a full disk may show only on flush(). Both results are checked,
        // and the loop ends at the first one that fails.
        while (filler.write(block) == block.size() && filler.flush()) { }
    }
    const auto before = taskFiles(tasksDir);
    // The spies start after the board has loaded, so they count only what the operations below
    // cause.
    QSignalSpy changed(&m_state->board(), &Board::changed);
    QSignalSpy saveFailed(&m_state->operations(), &Operations::failureReported);

    QVERIFY(!awaitOperation(m_state->taskManager().moveTask("task-1", TaskColumn::Done)).isEmpty());
    // Title and details come to 16000 characters, far more than one 4096-byte block, so the new
    // file cannot fit into some small remainder.
    QVERIFY(!awaitOperation(m_state->taskManager().createTask(QString(8000, 'x'),
                                                              QString(8000, 'y'), TaskColumn::Done))
                 .isEmpty());
    QVERIFY(!awaitOperation(editTask(*m_state, "task-2", QString(9000, 'z'), QString(9000, 'z')))
                 .isEmpty());

    QCOMPARE(saveFailed.count(), 3);
    // The third signal argument carries the reason. It is compared with the system's own text for
    // the error, so the test does not depend on the language.
    QVERIFY(
        saveFailed.first().at(2).toString().startsWith(QString::fromLocal8Bit(strerror(ENOSPC))));
    // A failed change must not even appear briefly on the board and then be taken back.
    QCOMPARE(changed.count(), 0);
    QCOMPARE(m_state->taskManager().findTask("task-1")->column, TaskColumn::Enlisted);
    QCOMPARE(m_state->taskManager().findTask("task-2")->title, "Task 2");
    QCOMPARE(m_state->board().tasks().size(), size_t(5));
    QCOMPARE(taskFiles(tasksDir), before);

    // Space again: the same move goes through.
    QVERIFY(QFile::remove(workspace + "/filler"));
    QCOMPARE(awaitOperation(m_state->taskManager().moveTask("task-1", TaskColumn::Done)),
             QString());
    // Success is checked in the file as well, not just in the returned text.
    QVERIFY(taskFiles(tasksDir).value("task-1.json").contains("\"column\":\"done\""));
}

void TestRuntimeFaults::readOnlyWorkspaceFailsVisibly()
{
    const QString workspace = m_dir->filePath("readonly");
    SmallFilesystem fs(workspace, "size=1m");
    if (!fs.mounted())
        QSKIP("mounting a file system needs privileges this run does not have");
    seed(workspace);
    m_state.reset();
    startOn(workspace);
    const QString tasksDir = workspace + "/tasks";
    // In the Bin, for the purge below.
    QCOMPARE(awaitOperation(m_state->taskManager().moveTask("task-0", TaskColumn::Deleted)),
             QString());
    // Taken after the move to the Bin, which still had to be written, and before the remount.
    const auto before = taskFiles(tasksDir);
    QVERIFY(fs.remountReadOnly());

    QSignalSpy changed(&m_state->board(), &Board::changed);
    QSignalSpy saveFailed(&m_state->operations(), &Operations::failureReported);
    QVERIFY(
        !awaitOperation(m_state->taskManager().moveTask("task-3", TaskColumn::Blocked)).isEmpty());
    QVERIFY(!awaitOperation(m_state->taskManager().purgeTask("task-0")).isEmpty());
    QVERIFY(!awaitOperation(
                 m_state->taskManager().manualPurgeDeleted(m_state->taskManager().binVersions()))
                 .isEmpty());
    QVERIFY(!awaitOperation(m_state->taskManager().createTask("New", "", TaskColumn::Enlisted))
                 .isEmpty());

    // One report for each of the four operations: move, single purge, Bin purge and create.
    QCOMPARE(saveFailed.count(), 4);
    QVERIFY(
        saveFailed.first().at(2).toString().startsWith(QString::fromLocal8Bit(strerror(EROFS))));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(m_state->taskManager().findTask("task-3")->column, TaskColumn::Enlisted);
    // Neither purge may drop the task from memory while its file is still there.
    QVERIFY(m_state->taskManager().findTask("task-0"));
    QCOMPARE(m_state->board().tasks().size(), size_t(5));
    QCOMPARE(taskFiles(tasksDir), before);
}

void TestRuntimeFaults::vanishedWorkspaceIsNotRecreated()
{
    const QString workspace = m_dir->filePath("synced");
    seed(workspace);
    startOn(workspace);
    QVERIFY(QDir(workspace).removeRecursively());

    QSignalSpy saveFailed(&m_state->operations(), &Operations::failureReported);
    QVERIFY(!awaitOperation(m_state->taskManager().moveTask("task-1", TaskColumn::Done)).isEmpty());
    QVERIFY(!awaitOperation(m_state->taskManager().createTask("New", "", TaskColumn::Enlisted))
                 .isEmpty());
    QCOMPARE(saveFailed.count(), 2);
    QCOMPARE(m_state->taskManager().findTask("task-1")->column, TaskColumn::Enlisted);
    // The workspace folder itself is checked, not just its tasks folder: a save that made the
    // missing parents again would show here.
    QVERIFY(!QFileInfo::exists(workspace));
}

void TestRuntimeFaults::autoPurgeOnAReadOnlyDiskStillOpensTheBoard()
{
    const QString workspace = m_dir->filePath("readonly-bin");
    SmallFilesystem fs(workspace, "size=1m");
    if (!fs.mounted())
        QSKIP("mounting a file system needs privileges this run does not have");
    seed(workspace);
    // Loading follows the folder's listing order, so which task comes first is not fixed; the
    // check at the end uses old.key for that reason. The loaded task also carries its file's
    // stamp, which lets the save below replace that file.
    Task old = TestFiles::firstOf(StorageService(workspace).loadAllTasks());
    old.moveTo(TaskColumn::Deleted);
    // moveTo() has to come first, because it sets the deletedAt that is dereferenced here. The
    // time is then put 60 days back, so that the automatic purge picks the task.
    old.deletedAt = old.deletedAt->addUsecs(-60 * DateTime::UsecsPerDay);
    StorageService(workspace).saveTask(old);
    QVERIFY(fs.remountReadOnly());

    // startOn() is not used here: the purge setting must be in place, and the spy attached, before
    // initialize() runs.
    auto prefs = std::make_shared<MemoryPreferenceStore>();
    prefs->setValue("tv_workspaceDir", workspace);
    prefs->setValue("tv_workspaceChosen", true);
    prefs->setValue("tv_autoPurgeEnabled", true);
    m_state = std::make_unique<KanbanState>(
        prefs, std::make_shared<FakeAppSupportDirectory>(m_dir->path()));
    QSignalSpy saveFailed(&m_state->operations(), &Operations::failureReported);
    QCOMPARE(awaitOperation(m_state->workspaceManager().initialize()), QString());
    // The purge could not delete the file: the board opens all the same, with the entry.
    QVERIFY(m_state->workspaceManager().isLoaded());
    QCOMPARE(m_state->board().tasks().size(), size_t(5));
    QCOMPARE(m_state->taskManager().deletedCount(), 1);
    // The purge during opening is reported once, although initialize() itself returns success.
    QCOMPARE(saveFailed.count(), 1);
    QVERIFY(QFile::exists(workspace + "/tasks/" + old.key + ".json"));
}

void TestRuntimeFaults::fileDeletedUnderAMoveIsNotWrittenAgain()
{
    // Another program (a sync client) removed the file: a move does not bring it back, and the
    // card goes with its file.
    const QString workspace = m_dir->filePath("ws");
    seed(workspace);
    startOn(workspace);
    const QString path = workspace + "/tasks/task-4.json";
    QVERIFY(QFile::remove(path));
    QSignalSpy saveFailed(&m_state->operations(), &Operations::failureReported);
    QVERIFY(!awaitOperation(m_state->taskManager().moveTask("task-4", TaskColumn::InProgress))
                 .isEmpty());
    QVERIFY(!QFile::exists(path));
    QCOMPARE(saveFailed.count(), 1);
    // The card may leave the board only after the operation has returned, so this polls while
    // events are processed.
    QTRY_VERIFY(!m_state->taskManager().findTask("task-4"));
    QCOMPARE(m_state->board().tasks().size(), size_t(4));
}

void TestRuntimeFaults::killedWhileSavingLeavesOnlyWholeFiles()
{
    // A separate process saves tasks as fast as it can and is killed at random moments.
    const QString workspace = m_dir->filePath("crash");
    // A fixed seed repeats the same delays in each run; where in a save the kill lands still
    // varies.
    QRandomGenerator random(20241217);
    // All rounds use the same workspace, so a writer starts on top of whatever the last kill left
    // behind.
    for (int round = 0; round < 12; ++round) {
        QProcess writer;
        writer.start(QStringLiteral(TREVIK_CRASH_WRITER), {workspace, "40"});
        QVERIFY(writer.waitForStarted());
        // Killed at a random moment once it is saving (starting up takes its own time).
        QTRY_VERIFY_WITH_TIMEOUT(
            !QDir(workspace + "/tasks").entryList({"*.json"}, QDir::Files).isEmpty(), 20000);
        // The upper bound is exclusive: the wait is 20 to 119 milliseconds.
        QTest::qWait(int(random.bounded(20, 120)));
        writer.kill(); // SIGKILL
        // The process must be gone before the folder is read, or files could still change during
        // the checks.
        QVERIFY(writer.waitForFinished());

        const QString tasksDir = workspace + "/tasks";
        const QStringList files = QDir(tasksDir).entryList({"*.json"}, QDir::Files);
        // Without a file the loop below would pass without checking anything.
        QVERIFY(!files.isEmpty());
        for (const QString &name : files) {
            QFile file(tasksDir + '/' + name);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const auto task = StorageService::decodeTaskFile(file.readAll().toStdString());
            QVERIFY2(task, qPrintable("incomplete task file after a kill: " + name));
            // A whole file is not enough: it must also hold the task its name says.
            QCOMPARE(task->id + ".json", name);
        }
        // Leftover temporary files never count as tasks.
        QCOMPARE(StorageService(workspace).loadAllTasks().size(), size_t(files.size()));
    }
}

// Runs without a display, but with the event loop that the waits above need.
QTEST_GUILESS_MAIN(TestRuntimeFaults)
#include "tst_runtime_faults.moc"
