#include "fakes/fake_app_support_directory.h"
#include "fakes/file_size_limit.h"
#include "fakes/fixed_clock.h"
#include "fakes/memory_preference_store.h"
#include "fakes/test_files.h"
#include "services/storage_service.h"
#include "state/kanban_state.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using Operation = KanbanState::Operation;

using namespace TestFiles;

namespace {

constexpr qint64 Second = DateTime::UsecsPerSecond;
constexpr qint64 Minute = 60 * Second;
constexpr qint64 Hour = 60 * Minute;
constexpr qint64 Day = DateTime::UsecsPerDay;

const DateTime Now = *DateTime::parse("2024-06-15T12:00:00");

} // namespace

class TestKanbanState : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstRunLoadsDefaultFolderOnce();
    void storedFolderDeletedFallsBackToDefault();
    void autoPurgeRunsBeforeFirstNotification();
    void failedStartupReportsAndCanRetry();
    void setWorkspaceSwitchesWithoutPurging();
    void useDefaultWorkspaceKeepsExistingFolder();
    void updateSettingsReloadsOnlyForNewFolder();
    void updateSettingsPurgesAndNotifiesTheme();

    void createTaskInEachColumn_data();
    void createTaskInEachColumn();
    void moveTaskWritesAndNotifies();
    void moveToSameColumnDoesNothing();
    void moveUnknownTaskFails();
    void deleteAndRestoreKeepLatestTimes();
    void updateTaskSavesEdits();
    void purgeTaskRemovesEveryCopy();
    void manualPurgeEmptiesBin();

    void autoPurgeBoundaries_data();
    void autoPurgeBoundaries();
    void reminderBoundaries_data();
    void reminderBoundaries();
    void queriesSortByLastMove();

    void failedCreateLeavesNoTask();
    void failedMoveRestoresTask();
    void failedEditRestoresTask();
    void failedPurgeKeepsTask();
    void failedBinPurgeStopsAtFailure();

private:
    // A task file in the workspace, entered into `column` `age` ago.
    Task writeTask(const QString &folder, const QString &id, TaskColumn column, qint64 age,
                   bool withDeletedAt = true);
    KanbanState &start();
    QString tasksDir() const { return m_workspace + "/tasks"; }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FixedClock> m_clock;
    std::shared_ptr<MemoryPreferenceStore> m_prefs;
    std::unique_ptr<KanbanState> m_state;
    QString m_workspace;
    QString m_defaultFolder;
};

void TestKanbanState::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_clock = std::make_unique<FixedClock>(Now);
    m_prefs = std::make_shared<MemoryPreferenceStore>();
    m_workspace = m_dir->filePath("workspace");
    m_defaultFolder = m_dir->filePath("support/Trevik");
    QVERIFY(QDir().mkpath(m_workspace));
    m_state = std::make_unique<KanbanState>(
        m_prefs, std::make_shared<FakeAppSupportDirectory>(m_dir->filePath("support")));
}

void TestKanbanState::cleanup()
{
    m_state.reset();
    m_clock.reset();
}

Task TestKanbanState::writeTask(const QString &folder, const QString &id, TaskColumn column,
                                qint64 age, bool withDeletedAt)
{
    Task task;
    task.id = id;
    task.title = "Task " + id;
    task.createdAt = Now.addUsecs(-age - Hour);
    task.enlistedAt = task.createdAt;
    task.lastMovedAt = Now.addUsecs(-age);
    task.column = column;
    if (column != TaskColumn::Deleted || withDeletedAt)
        task.enteredAt(column) = task.lastMovedAt;
    StorageService(folder).saveTask(task);
    return task;
}

KanbanState &TestKanbanState::start()
{
    m_prefs->setValue("tv_workspaceDir", m_workspace);
    m_prefs->setValue("tv_workspaceChosen", true);
    QSignalSpy finished(m_state.get(), &KanbanState::finished);
    m_state->initialize();
    if (finished.isEmpty())
        finished.wait(5000);
    return *m_state;
}

// Start-up and workspace -----------------------------------------------------------------------

void TestKanbanState::firstRunLoadsDefaultFolderOnce()
{
    QSignalSpy changed(m_state.get(), &KanbanState::changed);
    QSignalSpy finished(m_state.get(), &KanbanState::finished);
    m_state->initialize();
    // Loading runs in the background: the call returns with the state still unloaded.
    QVERIFY(!m_state->isLoaded());
    QVERIFY(m_state->isBusy());
    QVERIFY(finished.wait(5000));

    QCOMPARE(finished.first().at(1).toString(), QString());
    QCOMPARE(changed.count(), 1);
    QVERIFY(m_state->isLoaded());
    QVERIFY(!m_state->isBusy());
    QVERIFY(m_state->needsWorkspaceChoice());
    QCOMPARE(m_state->settings(), AppSettings());
    QCOMPARE(m_state->workspacePath(), m_defaultFolder);
    QVERIFY(m_state->tasks().empty());
    QVERIFY(!QFileInfo::exists(m_defaultFolder));
}

void TestKanbanState::storedFolderDeletedFallsBackToDefault()
{
    writeTask(m_defaultFolder, "in-default", TaskColumn::Done, Hour);
    m_prefs->setValue("tv_workspaceDir", m_dir->filePath("gone"));
    m_prefs->setValue("tv_workspaceChosen", true);
    QSignalSpy finished(m_state.get(), &KanbanState::finished);
    m_state->initialize();
    QVERIFY(finished.wait(5000));

    QCOMPARE(m_state->workspacePath(), m_defaultFolder);
    QCOMPARE(m_state->tasks().size(), size_t(1));
    QVERIFY(!m_state->needsWorkspaceChoice());
    QCOMPARE(m_prefs->value("tv_workspaceDir")->toString(), m_dir->filePath("gone"));
}

void TestKanbanState::autoPurgeRunsBeforeFirstNotification()
{
    writeTask(m_workspace, "old", TaskColumn::Deleted, 31 * Day);
    writeTask(m_workspace, "recent", TaskColumn::Deleted, Day);
    m_prefs->setValue("tv_autoPurgeEnabled", true);
    std::vector<size_t> seen;
    connect(m_state.get(), &KanbanState::changed, this,
            [&] { seen.push_back(m_state->tasks().size()); });
    start();

    QCOMPARE(seen, std::vector<size_t>({1}));
    QCOMPARE(m_state->tasks().front()->id, "recent");
    QVERIFY(!QFile::exists(tasksDir() + "/old.json"));
}

void TestKanbanState::failedStartupReportsAndCanRetry()
{
    // A "tasks" entry that cannot be listed: a link pointing at itself.
    QVERIFY(QFile::link(tasksDir(), tasksDir()));
    QSignalSpy changed(m_state.get(), &KanbanState::changed);
    QSignalSpy finished(m_state.get(), &KanbanState::finished);
    start();

    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().at(0).value<Operation>(), Operation::Initialize);
    QVERIFY(!finished.first().at(1).toString().isEmpty());
    QVERIFY(!m_state->isLoaded());
    QVERIFY(!m_state->startupError().isEmpty());
    QCOMPARE(m_state->startupFolder(), m_workspace);
    QCOMPARE(changed.count(), 0);

    QVERIFY(QFile::remove(tasksDir()));
    writeTask(m_workspace, "a", TaskColumn::Enlisted, Hour);
    m_state->initialize();
    QVERIFY(finished.wait(5000));
    QVERIFY(m_state->isLoaded());
    QVERIFY(m_state->startupError().isEmpty());
    QCOMPARE(m_state->tasks().size(), size_t(1));
    QCOMPARE(changed.count(), 1);
}

void TestKanbanState::setWorkspaceSwitchesWithoutPurging()
{
    m_prefs->setValue("tv_autoPurgeEnabled", true);
    QSignalSpy finished(m_state.get(), &KanbanState::finished);
    m_state->initialize();
    QVERIFY(finished.wait(5000));
    QVERIFY(m_state->needsWorkspaceChoice());

    writeTask(m_workspace, "old-bin", TaskColumn::Deleted, 90 * Day);
    QSignalSpy changed(m_state.get(), &KanbanState::changed);
    m_state->setWorkspace(m_workspace);
    QVERIFY(finished.wait(5000));

    QCOMPARE(changed.count(), 1);
    QVERIFY(!m_state->needsWorkspaceChoice());
    QCOMPARE(m_state->workspacePath(), m_workspace);
    QCOMPARE(m_state->tasks().size(), size_t(1));
    QVERIFY(QFile::exists(tasksDir() + "/old-bin.json"));
    QCOMPARE(m_prefs->value("tv_workspaceDir")->toString(), m_workspace);
    QVERIFY(AppSettings::workspaceChosen(*m_prefs));
}

void TestKanbanState::useDefaultWorkspaceKeepsExistingFolder()
{
    m_prefs->setValue("tv_workspaceDir", m_workspace);
    QSignalSpy finished(m_state.get(), &KanbanState::finished);
    m_state->initialize();
    QVERIFY(finished.wait(5000));
    QVERIFY(m_state->needsWorkspaceChoice());

    m_state->useDefaultWorkspace();
    QVERIFY(finished.wait(5000));
    QCOMPARE(m_state->workspacePath(), m_workspace);
    QVERIFY(!m_state->needsWorkspaceChoice());
    QVERIFY(AppSettings::workspaceChosen(*m_prefs));

    // With no stored folder the default one is taken and stored.
    QVERIFY(QDir(m_workspace).removeRecursively());
    m_state->useDefaultWorkspace();
    QVERIFY(finished.wait(5000));
    QCOMPARE(m_state->workspacePath(), m_defaultFolder);
    QCOMPARE(m_prefs->value("tv_workspaceDir")->toString(), m_defaultFolder);
}

void TestKanbanState::updateSettingsReloadsOnlyForNewFolder()
{
    writeTask(m_workspace, "a", TaskColumn::Enlisted, Hour);
    KanbanState &state = start();
    QCOMPARE(state.tasks().size(), size_t(1));
    writeTask(m_workspace, "added-behind-our-back", TaskColumn::Enlisted, Hour);

    QSignalSpy changed(&state, &KanbanState::changed);
    QSignalSpy finished(&state, &KanbanState::finished);
    AppSettings same = state.settings();
    same.userName = "Ada";
    state.updateSettings(same);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(state.tasks().size(), size_t(1));
    QCOMPARE(state.settings().userName, QString("Ada"));
    QCOMPARE(m_prefs->value("tv_userName")->toString(), "Ada");

    AppSettings noFolder = state.settings();
    noFolder.workspaceDir.reset();
    state.updateSettings(noFolder);
    QCOMPARE(state.tasks().size(), size_t(1));
    QCOMPARE(m_prefs->value("tv_workspaceDir")->toString(), m_workspace);

    const QString other = m_dir->filePath("other");
    writeTask(other, "x", TaskColumn::Done, Hour);
    writeTask(other, "y", TaskColumn::Done, Hour);
    writeTask(other, "z", TaskColumn::Done, Hour);
    AppSettings moved = state.settings();
    moved.workspaceDir = other;
    state.updateSettings(moved);
    QVERIFY(finished.wait(5000));
    QCOMPARE(state.tasks().size(), size_t(3));
    QCOMPARE(state.workspacePath(), other);
}

void TestKanbanState::updateSettingsPurgesAndNotifiesTheme()
{
    writeTask(m_workspace, "old", TaskColumn::Deleted, 40 * Day);
    KanbanState &state = start();
    QCOMPARE(state.deletedCount(), 1);

    QSignalSpy theme(&state, &KanbanState::themeModeChanged);
    AppSettings settings = state.settings();
    settings.autoPurgeEnabled = true;
    state.updateSettings(settings);
    QCOMPARE(state.deletedCount(), 0);
    QVERIFY(!QFile::exists(tasksDir() + "/old.json"));
    QCOMPARE(theme.count(), 0);

    settings = state.settings();
    settings.themeMode = ThemeMode::Dark;
    state.updateSettings(settings);
    QCOMPARE(theme.count(), 1);
    QCOMPARE(state.themeMode(), ThemeMode::Dark);
}

// Board operations -------------------------------------------------------------------------------

void TestKanbanState::createTaskInEachColumn_data()
{
    QTest::addColumn<TaskColumn>("column");
    for (TaskColumn column : TaskColumnLabel::working)
        QTest::newRow(TaskColumnLabel::key(column).data()) << column;
}

void TestKanbanState::createTaskInEachColumn()
{
    QFETCH(TaskColumn, column);
    KanbanState &state = start();
    QSignalSpy changed(&state, &KanbanState::changed);
    const QString id = state.createTask("New", "Body", column);

    QVERIFY(!id.isEmpty());
    QCOMPARE(changed.count(), 1);
    const auto task = state.findTask(id);
    QVERIFY(task);
    QCOMPARE(state.tasks().back(), task);
    QCOMPARE(task->column, column);
    QCOMPARE(task->createdAt, task->enlistedAt);
    QCOMPARE(task->lastMovedAt, task->enteredAt(column));
    QVERIFY(task->lastMovedAt >= task->createdAt);
    QCOMPARE(readFile(tasksDir() + '/' + id + ".json"),
             QByteArray::fromStdString(task->toJsonString()));
}

void TestKanbanState::moveTaskWritesAndNotifies()
{
    writeTask(m_workspace, "a", TaskColumn::InProgress, Day);
    KanbanState &state = start();
    QSignalSpy changed(&state, &KanbanState::changed);
    QVERIFY(state.moveTask("a", TaskColumn::Blocked));

    const auto task = state.findTask("a");
    QCOMPARE(task->column, TaskColumn::Blocked);
    QCOMPARE(task->lastMovedAt, Now);
    QCOMPARE(task->blockedAt, Now);
    QCOMPARE(task->inProgressAt, Now.addUsecs(-Day));
    QCOMPARE(changed.count(), 1);
    QVERIFY(readFile(tasksDir() + "/a.json").contains(R"("column":"blocked")"));
    QCOMPARE(state.tasksInColumn(TaskColumn::Blocked).size(), size_t(1));
    QVERIFY(state.tasksInColumn(TaskColumn::InProgress).empty());
}

void TestKanbanState::moveToSameColumnDoesNothing()
{
    writeTask(m_workspace, "a", TaskColumn::Done, Day);
    KanbanState &state = start();
    QVERIFY(QFile::remove(tasksDir() + "/a.json"));
    QSignalSpy changed(&state, &KanbanState::changed);
    QVERIFY(state.moveTask("a", TaskColumn::Done));
    QCOMPARE(changed.count(), 0);
    QVERIFY(!QFile::exists(tasksDir() + "/a.json"));
    QCOMPARE(state.findTask("a")->lastMovedAt, Now.addUsecs(-Day));
}

void TestKanbanState::moveUnknownTaskFails()
{
    writeTask(m_workspace, "a", TaskColumn::Done, Day);
    KanbanState &state = start();
    QSignalSpy changed(&state, &KanbanState::changed);
    QSignalSpy finished(&state, &KanbanState::finished);
    QVERIFY(!state.moveTask("missing", TaskColumn::Blocked));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(finished.count(), 1);
    QVERIFY(!finished.first().at(1).toString().isEmpty());
    QCOMPARE(state.findTask("a")->column, TaskColumn::Done);
}

void TestKanbanState::deleteAndRestoreKeepLatestTimes()
{
    writeTask(m_workspace, "a", TaskColumn::Enlisted, Day);
    KanbanState &state = start();
    for (int round = 0; round < 2; ++round) {
        m_clock->advance(Minute);
        QVERIFY(state.moveTask("a", TaskColumn::Deleted));
        m_clock->advance(Minute);
        QVERIFY(state.moveTask("a", TaskColumn::Done));
    }
    const auto task = state.findTask("a");
    QCOMPARE(task->deletedAt, Now.addUsecs(3 * Minute));
    QCOMPARE(task->doneAt, Now.addUsecs(4 * Minute));
    QCOMPARE(task->lastMovedAt, Now.addUsecs(4 * Minute));
    QCOMPARE(task->enlistedAt, Now.addUsecs(-Day));
}

void TestKanbanState::updateTaskSavesEdits()
{
    writeTask(m_workspace, "a", TaskColumn::Enlisted, Day);
    KanbanState &state = start();
    QSignalSpy changed(&state, &KanbanState::changed);
    QVERIFY(state.updateTask("a", "Renamed", "New details"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(state.findTask("a")->title, "Renamed");
    QVERIFY(readFile(tasksDir() + "/a.json").contains(R"("title":"Renamed")"));
}

void TestKanbanState::purgeTaskRemovesEveryCopy()
{
    Task twin = writeTask(m_workspace, "twin", TaskColumn::Deleted, Day);
    QFile::copy(tasksDir() + "/twin.json", tasksDir() + "/copy.json");
    writeTask(m_workspace, "other", TaskColumn::Deleted, Day);
    KanbanState &state = start();
    QCOMPARE(state.deletedCount(), 3);

    QVERIFY(state.purgeTask("twin"));
    QCOMPARE(state.deletedCount(), 1);
    QVERIFY(!QFile::exists(tasksDir() + "/twin.json"));
    QVERIFY(QFile::exists(tasksDir() + "/copy.json"));
}

void TestKanbanState::manualPurgeEmptiesBin()
{
    writeTask(m_workspace, "keep", TaskColumn::Done, Day);
    KanbanState &state = start();
    QSignalSpy changed(&state, &KanbanState::changed);
    QVERIFY(state.manualPurgeDeleted());
    QCOMPARE(changed.count(), 1); // an empty Bin still notifies

    writeTask(m_workspace, "b1", TaskColumn::Deleted, Day);
    writeTask(m_workspace, "b2", TaskColumn::Deleted, 2 * Day, false);
    KanbanState &again = start();
    QCOMPARE(again.deletedCount(), 2);
    QVERIFY(again.manualPurgeDeleted());
    QCOMPARE(again.deletedCount(), 0);
    QCOMPARE(QDir(tasksDir()).entryList(QDir::Files), QStringList({"keep.json"}));
}

// Purge and reminder rules ---------------------------------------------------------------------

void TestKanbanState::autoPurgeBoundaries_data()
{
    QTest::addColumn<qint64>("age");
    QTest::addColumn<bool>("withDeletedAt");
    QTest::addColumn<bool>("purged");

    QTest::newRow("30 days and 1 second") << 30 * Day + Second << true << true;
    QTest::newRow("exactly 30 days") << 30 * Day << true << false;
    QTest::newRow("29 days 23 hours") << 29 * Day + 23 * Hour << true << false;
    QTest::newRow("a year, no deletedAt") << 365 * Day << false << false;
}

void TestKanbanState::autoPurgeBoundaries()
{
    QFETCH(qint64, age);
    QFETCH(bool, withDeletedAt);
    QFETCH(bool, purged);

    writeTask(m_workspace, "bin", TaskColumn::Deleted, age, withDeletedAt);
    writeTask(m_workspace, "done", TaskColumn::Done, 400 * Day);
    m_prefs->setValue("tv_autoPurgeEnabled", true);
    KanbanState &state = start();
    QCOMPARE(state.deletedCount(), purged ? 0 : 1);
    QCOMPARE(QFile::exists(tasksDir() + "/bin.json"), !purged);
    QVERIFY(state.findTask("done"));
}

void TestKanbanState::reminderBoundaries_data()
{
    QTest::addColumn<TaskColumn>("column");
    QTest::addColumn<qint64>("age");
    QTest::addColumn<bool>("reminder");

    QTest::newRow("blocked 72 h") << TaskColumn::Blocked << 72 * Hour << true;
    QTest::newRow("blocked 71 h 59 min") << TaskColumn::Blocked << 71 * Hour + 59 * Minute << false;
    QTest::newRow("enlisted 3 days") << TaskColumn::Enlisted << 3 * Day << true;
    QTest::newRow("in progress 10 days") << TaskColumn::InProgress << 10 * Day << true;
    QTest::newRow("done 100 days") << TaskColumn::Done << 100 * Day << false;
    QTest::newRow("deleted 100 days") << TaskColumn::Deleted << 100 * Day << false;
}

void TestKanbanState::reminderBoundaries()
{
    QFETCH(TaskColumn, column);
    QFETCH(qint64, age);
    QFETCH(bool, reminder);

    writeTask(m_workspace, "t", column, age);
    KanbanState &state = start();
    QCOMPARE(state.reminderCount(), reminder ? 1 : 0);
    QCOMPARE(state.reminders().size(), reminder ? size_t(1) : size_t(0));
}

void TestKanbanState::queriesSortByLastMove()
{
    writeTask(m_workspace, "mid", TaskColumn::Blocked, 5 * Day);
    writeTask(m_workspace, "new", TaskColumn::Blocked, 4 * Day);
    writeTask(m_workspace, "old", TaskColumn::Blocked, 6 * Day);
    writeTask(m_workspace, "bin-old", TaskColumn::Deleted, 2 * Day);
    writeTask(m_workspace, "bin-new", TaskColumn::Deleted, Day);
    KanbanState &state = start();

    auto ids = [](const KanbanState::TaskList &tasks) {
        QStringList result;
        for (const auto &task : tasks)
            result << task->id;
        return result;
    };
    QCOMPARE(ids(state.tasksInColumn(TaskColumn::Blocked)), QStringList({"new", "mid", "old"}));
    QCOMPARE(ids(state.reminders()), QStringList({"old", "mid", "new"}));
    QCOMPARE(ids(state.deletedTasks()), QStringList({"bin-new", "bin-old"}));
    // The lists are copies: changing one leaves the state alone.
    auto list = state.tasksInColumn(TaskColumn::Blocked);
    list.clear();
    QCOMPARE(state.tasksInColumn(TaskColumn::Blocked).size(), size_t(3));
}

// Failures ---------------------------------------------------------------------------------------

void TestKanbanState::failedCreateLeavesNoTask()
{
    KanbanState &state = start();
    QVERIFY(QFile(tasksDir()).open(QIODevice::WriteOnly)); // a file where the folder should be
    QSignalSpy changed(&state, &KanbanState::changed);
    QSignalSpy saveFailed(&state, &KanbanState::saveFailed);
    QCOMPARE(state.createTask("Lost?", "", TaskColumn::Done), QString());
    QVERIFY(state.tasks().empty());
    QCOMPARE(changed.count(), 0);
    QCOMPARE(saveFailed.count(), 1);
    QCOMPARE(saveFailed.first().at(0).toString(), QString::fromLocal8Bit(strerror(ENOTDIR)));
}

void TestKanbanState::failedMoveRestoresTask()
{
    writeTask(m_workspace, "a", TaskColumn::InProgress, Day);
    KanbanState &state = start();
    const QByteArray before = readFile(tasksDir() + "/a.json");
    QSignalSpy changed(&state, &KanbanState::changed);
    QSignalSpy saveFailed(&state, &KanbanState::saveFailed);
    {
        FileSizeLimit full(16); // the disk "fills up"
        QVERIFY(!state.moveTask("a", TaskColumn::Done));
    }
    const auto task = state.findTask("a");
    QCOMPARE(task->column, TaskColumn::InProgress);
    QCOMPARE(task->lastMovedAt, Now.addUsecs(-Day));
    QVERIFY(!task->doneAt);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(saveFailed.count(), 1);
    QCOMPARE(readFile(tasksDir() + "/a.json"), before);
    QCOMPARE(QDir(tasksDir()).entryList(QDir::Files | QDir::Hidden), QStringList({"a.json"}));
}

void TestKanbanState::failedEditRestoresTask()
{
    writeTask(m_workspace, "a", TaskColumn::Enlisted, Day);
    KanbanState &state = start();
    FileSizeLimit full(16);
    QVERIFY(!state.updateTask("a", "Changed", "Changed too"));
    QCOMPARE(state.findTask("a")->title, "Task a");
    QCOMPARE(state.findTask("a")->details, QString());
}

void TestKanbanState::failedPurgeKeepsTask()
{
    writeTask(m_workspace, "a", TaskColumn::Deleted, Day);
    KanbanState &state = start();
    // Swap the file for a folder that cannot be deleted as a file.
    QVERIFY(QFile::remove(tasksDir() + "/a.json"));
    QVERIFY(QDir().mkpath(tasksDir() + "/a.json/inside"));
    QSignalSpy changed(&state, &KanbanState::changed);
    QVERIFY(!state.purgeTask("a"));
    QVERIFY(state.findTask("a"));
    QCOMPARE(changed.count(), 0);
}

void TestKanbanState::failedBinPurgeStopsAtFailure()
{
    writeTask(m_workspace, "first", TaskColumn::Deleted, Day);
    writeTask(m_workspace, "stuck", TaskColumn::Deleted, Day);
    writeTask(m_workspace, "last", TaskColumn::Deleted, Day);
    KanbanState &state = start();
    QVERIFY(QFile::remove(tasksDir() + "/stuck.json"));
    QVERIFY(QDir().mkpath(tasksDir() + "/stuck.json/inside"));

    // The loop follows the order of `tasks`; what came before "stuck" is purged.
    QStringList order;
    for (const auto &task : state.tasks())
        order << task->id;
    const qsizetype stuckAt = order.indexOf("stuck");
    QSignalSpy saveFailed(&state, &KanbanState::saveFailed);
    QVERIFY(!state.manualPurgeDeleted());
    QCOMPARE(saveFailed.count(), 1);
    QCOMPARE(state.deletedCount(), int(order.size() - stuckAt));
    QVERIFY(state.findTask("stuck"));
    for (qsizetype i = 0; i < order.size(); ++i) {
        const bool purged = i < stuckAt;
        QCOMPARE(!state.findTask(order[i]), purged);
        if (order[i] != "stuck")
            QCOMPARE(QFile::exists(tasksDir() + '/' + order[i] + ".json"), !purged);
    }
}

QTEST_GUILESS_MAIN(TestKanbanState)
#include "tst_kanban_state.moc"
