// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exchange/board_import.h"
#include "fakes/edits.h"
#include "fakes/fake_app_support_directory.h"
#include "fakes/file_size_limit.h"
#include "fakes/fixed_clock.h"
#include "fakes/memory_preference_store.h"
#include "fakes/operations.h"
#include "fakes/test_files.h"
#include "records/repeat_rule.h"
#include "records/task_due.h"
#include "records/task_moves.h"
#include "services/storage_service.h"
#include "services/stored_settings.h"
#include "state/kanban_state.h"
#include "state/quick_add.h"
#include "state/task_edits.h"
#include "state/task_list_model.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <climits>
#include <ctime>
#ifdef Q_OS_LINUX
#include <sys/inotify.h>
#include <unistd.h>
#endif

using Operation = PendingOperation::Kind;

using namespace TestFiles;

namespace {

// Durations here are in microseconds, the unit addUsecs() takes. They need 64 bits: one Hour is
// 3,600,000,000, already more than a 32-bit int holds.
constexpr qint64 Second = DateTime::UsecsPerSecond;
constexpr qint64 Minute = 60 * Second;
constexpr qint64 Hour = 60 * Minute;
constexpr qint64 Day = DateTime::UsecsPerDay;

// The moment the fixed clock starts at in each test. Files are dated backwards from it by
// writeTask(), and expected times are written as offsets from it. At noon, a task an hour old
// still belongs to the same calendar day.
const DateTime Now = *DateTime::parse("2024-06-15T12:00:00");

QStringList keys(const TaskList &tasks)
{
    QStringList result;
    for (const auto &task : tasks)
        result << task->key;
    return result;
}

} // namespace

class TestKanbanState : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test knows these three by name: initTestCase() runs once before the tests, init() and
    // cleanup() run around each test function and, where there is a table, around each of its
    // rows.
    void initTestCase();
    void init();
    void cleanup();

    void firstRunLoadsDefaultFolderOnce();
    void theSyncLogSaysWhatALookFound();
    void defaultFolderChosenIsNoMissingFolderAtTheNextStart();
    void storedFolderMissingOrRelativeFallsBackToDefault_data();
    void storedFolderMissingOrRelativeFallsBackToDefault();
    void autoPurgeRunsBeforeFirstNotification();
    void failedStartupReportsAndCanRetry();
    void unreadablePreferencesStopStartUp();
    void setWorkspaceStoresEveryFieldWithoutPurging();
    void unusableWorkspaceIsRefusedBeforeAnythingIsStored_data();
    void unusableWorkspaceIsRefusedBeforeAnythingIsStored();
    void useDefaultWorkspaceKeepsExistingFolder();
    void updateSettingsReloadsOnlyForNewFolder();
    void switchingKeepsTheRecentWorkspaces();
    void updateSettingsPurgesAndNotifiesTheme();
    void settingsOutsideThePageRangesFollowOneRule_data();
    void settingsOutsideThePageRangesFollowOneRule();
    void boardWaitsWhileAWorkspaceLoads();
    void aDiskThatHangsNeverHoldsTheCaller();
    void workspaceSwitchesLeaveNoThreadBehind();

    void createTaskInEachColumn_data();
    void createTaskInEachColumn();
    void moveTaskWritesAndNotifies();
    void moveToSameColumnDoesNothing();
    void unknownTaskFails();
    void changesOfOneTaskAreWrittenInOrder();
    void deleteAndRestoreKeepLatestTimes();
    void changesWaitingAtExitAreWritten();
    void updateTaskSavesEdits();
    void sameIdInTwoFilesActsOnEachFileAlone();
    void unknownKeysSurviveEveryWrite_data();
    void unknownKeysSurviveEveryWrite();
    void everyMoveIsRecorded();
    void recordedMovesAreKeptByEveryOtherChange();
    void manualPurgeEmptiesBin();
    void changesThatWriteNothingHandTheCardOn();
    void purgeTakesExactlyWhatWasShown_data();
    void purgeTakesExactlyWhatWasShown();

    void autoPurgeBoundaries_data();
    void autoPurgeBoundaries();
    void reminderBoundaries_data();
    void reminderBoundaries();
    void queriesSortByTheirOwnKeys();
    void remindersFollowTheClock();
    void dueCardsJoinTheRemindersAndTurnAtMidnight();
    void checklistItemTicksOneCharacter();
    void editSetsAndClearsTheDueDay();

    void failedChangeLeavesMemoryAndFiles_data();
    void failedChangeLeavesMemoryAndFiles();
    void failedBinPurgeStopsAtFailure();
    void recurringCardComesBackOnce();
    void recurringFinishOnTwoDevices();
    void duplicateCopiesTheFieldsNotTheMoves();
    void priorityIsSetAndUndone();
    void archivedCardsLeaveTheColumnsButNotTheFolder();
    void oldDoneCardsAreArchivedWhenAskedFor();
    void importIsOneStepToUndo();

private:
    // A task file in `folder`, entered into `column` `age` ago; Bin entries were deleted
    // `deletedAge` ago (none: no deletedAt), which need not be when they last moved.
    Task writeTask(const QString &folder, const QString &id, TaskColumn column, qint64 age,
                   std::optional<qint64> deletedAge = std::nullopt);
    // Writes this task as the file "<key>.json", whatever was there.
    void saveTask(const QString &folder, Task task);
    // The reference is to the object in m_state. A second call on a loaded state replaces that
    // object, so a test that calls start() again must go on with the new reference, as
    // manualPurgeEmptiesBin() does with `again`.
    KanbanState &start();
    QString tasksDir() const { return m_workspace + "/tasks"; }

    // Replaced by init(), which deletes the folder of the test before. cleanup() has let go of the
    // state by then, so no board is still using those files.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Not handed to KanbanState, yet the times the state records come from it:
    // moveTaskWritesAndNotifies() expects exactly Now. It must therefore exist for as long as a
    // state is running.
    std::unique_ptr<FixedClock> m_clock;
    // Shared by the test and each state it makes: what one state stores the next one reads, and
    // the test can inspect, change or hold() the store while an operation is under way.
    std::shared_ptr<MemoryPreferenceStore> m_prefs;
    std::unique_ptr<KanbanState> m_state;
    QString m_workspace;
    // Where the default workspace is expected, below the fake support folder. init() only works
    // out the path and does not create the folder.
    QString m_defaultFolder;
};

void TestKanbanState::initTestCase()
{
    // Berlin, so that the windows below can cross a change of daylight saving.
    qputenv("TZ", "Europe/Berlin");
    // The C library keeps its own copy of the zone rules; tzset() makes it take them from the
    // variable just set.
    tzset();
}

void TestKanbanState::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_clock = std::make_unique<FixedClock>(Now);
    m_prefs = std::make_shared<MemoryPreferenceStore>();
    m_workspace = m_dir->filePath("workspace");
    m_defaultFolder = m_dir->filePath("support/Trevik");
    // Only the workspace folder itself is made. Its "tasks" folder must not exist yet:
    // failedStartupReportsAndCanRetry() puts a link in that very place.
    QVERIFY(QDir().mkpath(m_workspace));
    // Made but not initialized, so that a test can still set preferences, write files or connect
    // spies before start-up.
    m_state = std::make_unique<KanbanState>(
        m_prefs, std::make_shared<FakeAppSupportDirectory>(m_dir->filePath("support")));
}

namespace {

// What the program logged meanwhile, by category.
QStringList *s_logged = nullptr;

void keepMessage(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    if (s_logged)
        *s_logged << QString::fromUtf8(context.category) + ": " + message;
}

} // namespace

// What README tells a user to send when a card did not appear: with the sync category's debug
// messages on, each look at the folder says what it found, by key; off, it says nothing.
void TestKanbanState::theSyncLogSaysWhatALookFound()
{
    writeTask(m_workspace, "a", TaskColumn::Enlisted, Day);
    KanbanState &state = start();
    QStringList logged;
    s_logged = &logged;
    const QtMessageHandler before = qInstallMessageHandler(keepMessage);
    const auto look = [&] {
        logged.clear();
        state.workspaceManager().checkForChanges();
        QTRY_VERIFY(!state.workspaceManager().isBusy());
        state.drain(2000);
    };

    writeTask(m_workspace, "b", TaskColumn::Enlisted, Day);
    look();
    QVERIFY2(logged.filter("trevik.sync").isEmpty(), qPrintable(logged.join('\n')));
    QTRY_VERIFY(state.taskManager().findTask("b"));

    QLoggingCategory::setFilterRules(QStringLiteral("trevik.sync.debug=true"));
    writeTask(m_workspace, "c", TaskColumn::Enlisted, Day);
    QFile::remove(tasksDir() + "/a.json");
    look();
    QTRY_VERIFY(!state.taskManager().findTask("a"));
    QVERIFY2(logged.contains("trevik.sync: looking at the whole tasks folder"),
             qPrintable(logged.join('\n')));
    QVERIFY2(logged.contains("trevik.sync: new: \"c\""), qPrintable(logged.join('\n')));
    QVERIFY2(logged.contains("trevik.sync: removed elsewhere: \"a\""),
             qPrintable(logged.join('\n')));
    QVERIFY2(logged.contains("trevik.sync: found 1 new or changed, 1 removed, 0 unreadable"),
             qPrintable(logged.join('\n')));

    QLoggingCategory::setFilterRules(QString());
    qInstallMessageHandler(before);
    s_logged = nullptr;
}

void TestKanbanState::cleanup()
{
    // A test that stopped half-way may have left the store held. Released first, an operation
    // waiting on it can finish; otherwise the drain below would use up its five seconds.
    if (m_prefs)
        m_prefs->hold(false);
    // Null after aDiskThatHangsNeverHoldsTheCaller(), which destroys the state itself.
    if (m_state)
        m_state->drain(5000);
    // The state goes before the clock, since work it still does may ask for the time.
    m_state.reset();
    m_clock.reset();
}

// Dates the task from its age: it entered `column` `age` before Now and was created an hour
// earlier. With an age of one Day, that is a move at 12:00 on 14 June and a creation at 11:00. The
// task is returned so that a test can alter it and write it again with saveTask().
Task TestKanbanState::writeTask(const QString &folder, const QString &id, TaskColumn column,
                                qint64 age, std::optional<qint64> deletedAge)
{
    Task task;
    task.id = id;
    task.key = id;
    task.title = "Task " + id;
    task.createdAt = Now.addUsecs(-age - Hour);
    task.enlistedAt = task.createdAt;
    task.lastMovedAt = Now.addUsecs(-age);
    task.column = column;
    task.enteredAt(column) = task.lastMovedAt;
    // Set after enteredAt(), so for a Bin entry this is the value that counts: the given deletion
    // time, or none at all. Without `deletedAge` the entry has a last move but no deletedAt.
    if (column == TaskColumn::Deleted)
        task.deletedAt = deletedAge ? std::optional(Now.addUsecs(-*deletedAge)) : std::nullopt;
    saveTask(folder, task);
    return task;
}

// Works on its own copy of the task, so the caller's key, stamp and text stay as they were. Tests
// use it to write a task a second time after changing a field.
void TestKanbanState::saveTask(const QString &folder, Task task)
{
    QDir().mkpath(folder);
    // The old file and the stamp go together. A save compares the stamp with the file it finds, so
    // a leftover of either could make it look as if another program had changed the task.
    QFile::remove(folder + "/tasks/" + task.key + ".json");
    task.stamp = {};
    StorageService(folder).saveTask(task);
}

KanbanState &TestKanbanState::start()
{
    m_prefs->setValue("tv_workspaceDir", m_workspace);
    m_prefs->setValue("tv_workspaceChosen", true);
    if (m_state->workspaceManager().isLoaded()) {
        // A fresh state reads the files anew.
        m_state->drain(5000);
        m_state = std::make_unique<KanbanState>(
            m_prefs, std::make_shared<FakeAppSupportDirectory>(m_dir->filePath("support")));
    }
    const QString error = awaitOperation(m_state->workspaceManager().initialize());
    if (!error.isEmpty())
        qWarning("start-up failed: %s", qPrintable(error));
    return *m_state;
}

// Start-up and workspace -----------------------------------------------------------------------

void TestKanbanState::firstRunLoadsDefaultFolderOnce()
{
    QSignalSpy changed(&m_state->board(), &Board::changed);
    PendingOperation *operation = m_state->workspaceManager().initialize();
    const OperationResult result(operation);
    // Nothing waits on the disk: the call returns with the state still unloaded.
    QVERIFY(!m_state->workspaceManager().isLoaded());
    QVERIFY(m_state->workspaceManager().isBusy());
    QVERIFY(!operation->isDone());
    QCOMPARE(result.wait(), QString());

    QCOMPARE(changed.count(), 1);
    QVERIFY(m_state->workspaceManager().isLoaded());
    QVERIFY(!m_state->workspaceManager().isBusy());
    QVERIFY(m_state->workspaceManager().needsWorkspaceChoice());
    QCOMPARE(m_state->settingsManager().settings(), AppSettings());
    QCOMPARE(m_state->workspaceManager().workspacePath(), m_defaultFolder);
    QVERIFY(m_state->board().tasks().empty());
    QVERIFY(!QFileInfo::exists(m_defaultFolder));
}

void TestKanbanState::defaultFolderChosenIsNoMissingFolderAtTheNextStart()
{
    // "Use Default & Get Started", then quit before the first task: the default folder, made
    // only by the first save, is not there at the next start, and that is no failure.
    QCOMPARE(awaitOperation(m_state->workspaceManager().initialize()), QString());
    QCOMPARE(awaitOperation(m_state->workspaceManager().useDefaultWorkspace()), QString());
    QVERIFY(!m_state->workspaceManager().needsWorkspaceChoice());
    QVERIFY(!QFileInfo::exists(m_defaultFolder));
    m_state.reset();

    m_state = std::make_unique<KanbanState>(
        m_prefs, std::make_shared<FakeAppSupportDirectory>(m_dir->filePath("support")));
    const OperationResult again(m_state->workspaceManager().initialize());
    QCOMPARE(again.wait(), QString());
    QVERIFY(m_state->workspaceManager().startupError().isEmpty());
    QVERIFY(!m_state->workspaceManager().startupFolderUnavailable());
    QVERIFY(!m_state->workspaceManager().needsWorkspaceChoice());
    QCOMPARE(m_state->workspaceManager().workspacePath(), m_defaultFolder);
    // `--add` writes into it, making it; the board's first task too.
    const QuickAdd::Result added = QuickAdd::writeIntoStoredWorkspace(
        {"From the terminal", "", TaskColumn::Enlisted}, *m_prefs,
        FakeAppSupportDirectory(m_dir->filePath("support")));
    QVERIFY2(added.ok, qPrintable(added.message));
    QCOMPARE(awaitOperation(m_state->taskManager().createTask("First", "", TaskColumn::Enlisted)),
             QString());
    QCOMPARE(QDir(m_defaultFolder + "/tasks").entryList(QDir::Files).size(), 2);

    // A folder the user chose that is gone is still said.
    m_prefs->setValue("tv_workspaceDir", m_dir->filePath("chosen-and-gone"));
    m_state = std::make_unique<KanbanState>(
        m_prefs, std::make_shared<FakeAppSupportDirectory>(m_dir->filePath("support")));
    QVERIFY(!awaitOperation(m_state->workspaceManager().initialize()).isEmpty());
    QVERIFY(m_state->workspaceManager().startupFolderUnavailable());
}

void TestKanbanState::storedFolderMissingOrRelativeFallsBackToDefault_data()
{
    QTest::addColumn<QString>("stored");
    // True where start-up stops with FolderUnusable and waits for the user, false where it goes on
    // in the default folder by itself.
    QTest::addColumn<bool>("unavailable");
    // A folder the user chose that is gone is said, not silently replaced by the default one.
    QTest::newRow("deleted since") << m_dir->filePath("gone") << true;
    // A relative path would depend on the folder the program was started from.
    QTest::newRow("relative") << "workspace" << false;
}

void TestKanbanState::storedFolderMissingOrRelativeFallsBackToDefault()
{
    QFETCH(QString, stored);
    QFETCH(bool, unavailable);
    writeTask(m_defaultFolder, "in-default", TaskColumn::Done, Hour);
    writeTask(m_workspace, "in-workspace", TaskColumn::Done, Hour);
    QDir::setCurrent(m_dir->path());
    m_prefs->setValue("tv_workspaceDir", stored);
    m_prefs->setValue("tv_workspaceChosen", true);
    const OperationResult started(m_state->workspaceManager().initialize());
    started.wait();
    if (unavailable) {
        QCOMPARE(started.outcome(), PendingOperation::Outcome::FolderUnusable);
        QVERIFY(!m_state->workspaceManager().isLoaded());
        QVERIFY(m_state->workspaceManager().startupFolderUnavailable());
        QCOMPARE(m_state->workspaceManager().startupFolder(), stored);
        QVERIFY(m_state->board().tasks().empty());
        // The default folder only when the user says so, and nothing stored for it.
        QCOMPARE(awaitOperation(m_state->workspaceManager().useDefaultFolderForNow()), QString());
        QVERIFY(m_state->workspaceManager().usingDefaultForNow());
    } else {
        QCOMPARE(started.outcome(), PendingOperation::Outcome::Done);
        QVERIFY(!m_state->workspaceManager().usingDefaultForNow());
    }
    QVERIFY(m_state->workspaceManager().isLoaded());
    QCOMPARE(m_state->workspaceManager().workspacePath(), m_defaultFolder);
    QCOMPARE(keys(m_state->board().tasks()), QStringList({"in-default"}));
    QVERIFY(!m_state->workspaceManager().needsWorkspaceChoice());
    // The stored value is left as it was.
    QCOMPARE(m_prefs->value("tv_workspaceDir")->toString(), stored);
}

void TestKanbanState::autoPurgeRunsBeforeFirstNotification()
{
    writeTask(m_workspace, "old", TaskColumn::Deleted, Hour, 31 * Day);
    writeTask(m_workspace, "recent", TaskColumn::Deleted, 40 * Day, Day);
    m_prefs->setValue("tv_autoPurgeEnabled", true);
    std::vector<QStringList> seen;
    connect(&m_state->board(), &Board::changed, this,
            [&] { seen.push_back(keys(m_state->board().tasks())); });
    start();

    // The purge goes by deletedAt, not by the last move.
    QCOMPARE(seen, std::vector<QStringList>({{"recent"}}));
    QVERIFY(!QFile::exists(tasksDir() + "/old.json"));
}

void TestKanbanState::failedStartupReportsAndCanRetry()
{
    // A "tasks" entry that is a link: never followed, so start-up fails on it.
    QVERIFY(QFile::link(tasksDir(), tasksDir()));
    m_prefs->setValue("tv_workspaceDir", m_workspace);
    m_prefs->setValue("tv_workspaceChosen", true);
    QSignalSpy changed(&m_state->board(), &Board::changed);
    QSignalSpy finished(&m_state->operations(), &Operations::finished);
    const QString error = awaitOperation(m_state->workspaceManager().initialize());

    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().at(0).value<Operation>(), Operation::Initialize);
    QVERIFY(!error.isEmpty());
    QVERIFY(!m_state->workspaceManager().isLoaded());
    QVERIFY(m_state->workspaceManager().startupError().contains(tasksDir()));
    QCOMPARE(m_state->workspaceManager().startupFolder(), m_workspace);
    QCOMPARE(changed.count(), 0);

    QVERIFY(QFile::remove(tasksDir()));
    writeTask(m_workspace, "a", TaskColumn::Enlisted, Hour);
    QCOMPARE(awaitOperation(m_state->workspaceManager().initialize()), QString());
    QVERIFY(m_state->workspaceManager().isLoaded());
    QVERIFY(m_state->workspaceManager().startupError().isEmpty());
    QCOMPARE(m_state->board().tasks().size(), size_t(1));
    QCOMPARE(changed.count(), 1);
}

void TestKanbanState::unreadablePreferencesStopStartUp()
{
    // A store that cannot be read must not silently open the default workspace.
    auto state = std::make_unique<KanbanState>(
        nullptr, std::make_shared<FakeAppSupportDirectory>(m_dir->filePath("support")));
    const QString error = awaitOperation(state->workspaceManager().initialize());
    QVERIFY(!error.isEmpty());
    QVERIFY(!state->workspaceManager().isLoaded());
    QCOMPARE(state->workspaceManager().startupError(), error);
    QVERIFY(state->workspaceManager().workspacePath().isEmpty());
}

void TestKanbanState::setWorkspaceStoresEveryFieldWithoutPurging()
{
    m_prefs->setValue("tv_autoPurgeEnabled", true);
    m_prefs->setValue("tv_userName", "Ada");
    m_prefs->setValue("tv_reminderDays", 7);
    QCOMPARE(awaitOperation(m_state->workspaceManager().initialize()), QString());
    QVERIFY(m_state->workspaceManager().needsWorkspaceChoice());

    writeTask(m_workspace, "old-bin", TaskColumn::Deleted, 90 * Day, 90 * Day);
    QSignalSpy changed(&m_state->board(), &Board::changed);
    m_prefs->remove("tv_userName");
    m_prefs->remove("tv_reminderDays");
    QCOMPARE(awaitOperation(m_state->workspaceManager().setWorkspace(m_workspace)), QString());

    QCOMPARE(changed.count(), 1);
    QVERIFY(!m_state->workspaceManager().needsWorkspaceChoice());
    QCOMPARE(m_state->workspaceManager().workspacePath(), m_workspace);
    QCOMPARE(m_state->board().tasks().size(), size_t(1));
    QVERIFY(QFile::exists(tasksDir() + "/old-bin.json"));
    // Every field of the settings in force is written, the folder among them.
    const auto stored = m_prefs->values();
    QCOMPARE(stored.value("tv_workspaceDir").toString(), m_workspace);
    QCOMPARE(stored.value("tv_userName").toString(), "Ada");
    QCOMPARE(stored.value("tv_reminderDays").toInt(), 7);
    QCOMPARE(stored.value("tv_themeMode").toInt(), 0);
    QCOMPARE(stored.value("tv_autoPurgeEnabled").toBool(), true);
    QCOMPARE(stored.value("tv_autoPurgeDays").toInt(), 30);
    QVERIFY(StoredSettings::workspaceChosen(*m_prefs));
}

void TestKanbanState::unusableWorkspaceIsRefusedBeforeAnythingIsStored_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("empty") << QString();
    QTest::newRow("relative") << "workspace";
    QTest::newRow("gone") << m_dir->filePath("unplugged/Trevik");
    QTest::newRow("a file") << m_dir->filePath("file");
    QTest::newRow("a folder whose tasks is a file") << m_dir->filePath("tasks-is-a-file");
}

void TestKanbanState::unusableWorkspaceIsRefusedBeforeAnythingIsStored()
{
    QFETCH(QString, path);
    writeFile(m_dir->filePath("file"), "x");
    QVERIFY(QDir().mkpath(m_dir->filePath("tasks-is-a-file")));
    writeFile(m_dir->filePath("tasks-is-a-file/tasks"), "not a folder");
    QCOMPARE(awaitOperation(m_state->workspaceManager().initialize()), QString());
    const auto before = m_prefs->values();
    QSignalSpy changed(&m_state->board(), &Board::changed);

    const QString error = awaitOperation(m_state->workspaceManager().setWorkspace(path));
    QVERIFY(!error.isEmpty());
    if (!path.isEmpty())
        QVERIFY2(error.contains(path), qPrintable(error));
    QCOMPARE(m_prefs->values(), before);
    QCOMPARE(changed.count(), 0);
    QVERIFY(m_state->workspaceManager().needsWorkspaceChoice());
    QCOMPARE(m_state->workspaceManager().workspacePath(), m_defaultFolder);
    // Nothing is created for a folder that is not there.
    QVERIFY(!QFileInfo::exists(m_dir->filePath("unplugged")));

    AppSettings settings = m_state->settingsManager().settings();
    settings.workspaceDir = path;
    QVERIFY(!awaitOperation(m_state->settingsManager().updateSettings(settings)).isEmpty());
    QCOMPARE(m_prefs->values(), before);
}

void TestKanbanState::useDefaultWorkspaceKeepsExistingFolder()
{
    m_prefs->setValue("tv_workspaceDir", m_workspace);
    QCOMPARE(awaitOperation(m_state->workspaceManager().initialize()), QString());
    QVERIFY(m_state->workspaceManager().needsWorkspaceChoice());

    QCOMPARE(awaitOperation(m_state->workspaceManager().useDefaultWorkspace()), QString());
    QCOMPARE(m_state->workspaceManager().workspacePath(), m_workspace);
    QVERIFY(!m_state->workspaceManager().needsWorkspaceChoice());
    QVERIFY(StoredSettings::workspaceChosen(*m_prefs));

    // With no stored folder the default one is taken and stored.
    QVERIFY(QDir(m_workspace).removeRecursively());
    QCOMPARE(awaitOperation(m_state->workspaceManager().useDefaultWorkspace()), QString());
    QCOMPARE(m_state->workspaceManager().workspacePath(), m_defaultFolder);
    QCOMPARE(m_prefs->value("tv_workspaceDir")->toString(), m_defaultFolder);
}

void TestKanbanState::switchingKeepsTheRecentWorkspaces()
{
    KanbanState &state = start();
    const auto paths = [&state] {
        QStringList list;
        for (const QVariant &entry : state.workspaceManager().recentWorkspaces())
            list << entry.toMap().value("path").toString()
                    + (entry.toMap().value("gone").toBool() ? " (gone)" : "");
        return list;
    };
    // Starting stores nothing.
    QVERIFY(paths().isEmpty());
    QVERIFY(!m_prefs->value("tv_recentWorkspaces"));

    const QString second = m_dir->filePath("second");
    const QString third = m_dir->filePath("third");
    QVERIFY(QDir().mkpath(second) && QDir().mkpath(third));
    QSignalSpy changed(&state.workspaceManager(), &WorkspaceManager::recentWorkspacesChanged);
    // By the folder chooser, and through the settings page: the folder left joins the list,
    // the one in use is not offered.
    QCOMPARE(awaitOperation(state.workspaceManager().setWorkspace(second)), QString());
    QCOMPARE(paths(), QStringList {m_workspace});
    QVERIFY(changed.count() > 0);
    AppSettings moved = state.settingsManager().settings();
    moved.workspaceDir = third;
    moved.recentWorkspaces = {"/stale/copy/of/the/page"};
    QCOMPARE(awaitOperation(state.settingsManager().updateSettings(moved)), QString());
    QCOMPARE(paths(), QStringList({second, m_workspace}));
    QCOMPARE(awaitOperation(state.workspaceManager().setWorkspace(m_workspace)), QString());
    QCOMPARE(paths(), QStringList({third, second}));
    QCOMPARE(StoredSettings::load(*m_prefs).recentWorkspaces,
             QStringList({m_workspace, third, second}));

    // A folder that went is said to be gone once looked at, and can be taken off the list.
    QVERIFY(QDir(third).removeRecursively());
    state.workspaceManager().checkRecentWorkspaces();
    QTRY_COMPARE(paths(), QStringList({third + " (gone)", second}));
    QCOMPARE(awaitOperation(state.workspaceManager().forgetRecentWorkspace(third)), QString());
    QCOMPARE(paths(), QStringList {second});
    QCOMPARE(StoredSettings::load(*m_prefs).recentWorkspaces, QStringList({m_workspace, second}));
    // The board, its folder and the other settings are as they were.
    QCOMPARE(state.workspaceManager().workspacePath(), m_workspace);
    QCOMPARE(m_prefs->value("tv_workspaceDir")->toString(), m_workspace);
}

void TestKanbanState::updateSettingsReloadsOnlyForNewFolder()
{
    writeTask(m_workspace, "a", TaskColumn::Enlisted, Hour);
    KanbanState &state = start();
    QCOMPARE(state.board().tasks().size(), size_t(1));
    writeTask(m_workspace, "added-behind-our-back", TaskColumn::Enlisted, Hour);
    m_prefs->setValue("tv_workspaceChosen", false);

    QSignalSpy changed(&state.board(), &Board::changed);
    QSignalSpy settingsChanged(&state.settingsManager(), &SettingsManager::settingsChanged);
    AppSettings same = state.settingsManager().settings();
    same.userName = "Ada";
    QCOMPARE(awaitOperation(state.settingsManager().updateSettings(same)), QString());
    // The settings changed, the board did not.
    QCOMPARE(settingsChanged.count(), 1);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(state.board().tasks().size(), size_t(1));
    QCOMPARE(state.settingsManager().settings().userName, QString("Ada"));
    QCOMPARE(m_prefs->value("tv_userName")->toString(), "Ada");
    // The first-run flag is not this operation's business.
    QCOMPARE(m_prefs->value("tv_workspaceChosen")->toBool(), false);

    AppSettings noFolder = state.settingsManager().settings();
    noFolder.workspaceDir.reset();
    QCOMPARE(awaitOperation(state.settingsManager().updateSettings(noFolder)), QString());
    QCOMPARE(state.board().tasks().size(), size_t(1));
    QCOMPARE(m_prefs->value("tv_workspaceDir")->toString(), m_workspace);

    const QString other = m_dir->filePath("other");
    writeTask(other, "x", TaskColumn::Done, Hour);
    writeTask(other, "y", TaskColumn::Done, Hour);
    writeTask(other, "z", TaskColumn::Done, Hour);
    AppSettings moved = state.settingsManager().settings();
    moved.workspaceDir = other;
    QCOMPARE(awaitOperation(state.settingsManager().updateSettings(moved)), QString());
    QCOMPARE(state.board().tasks().size(), size_t(3));
    QCOMPARE(state.workspaceManager().workspacePath(), other);
    QCOMPARE(m_prefs->value("tv_workspaceDir")->toString(), other);
}

void TestKanbanState::updateSettingsPurgesAndNotifiesTheme()
{
    writeTask(m_workspace, "old", TaskColumn::Deleted, Hour, 40 * Day);
    KanbanState &state = start();
    QCOMPARE(state.taskManager().deletedCount(), 1);

    QSignalSpy theme(&state.settingsManager(), &SettingsManager::themeModeChanged);
    AppSettings settings = state.settingsManager().settings();
    settings.autoPurgeEnabled = true;
    QCOMPARE(awaitOperation(state.settingsManager().updateSettings(settings)), QString());
    QCOMPARE(state.taskManager().deletedCount(), 0);
    QVERIFY(!QFile::exists(tasksDir() + "/old.json"));
    QCOMPARE(theme.count(), 0);

    settings = state.settingsManager().settings();
    settings.themeMode = ThemeMode::Dark;
    QCOMPARE(awaitOperation(state.settingsManager().updateSettings(settings)), QString());
    QCOMPARE(theme.count(), 1);
    QCOMPARE(state.settingsManager().themeMode(), ThemeMode::Dark);
}

void TestKanbanState::settingsOutsideThePageRangesFollowOneRule_data()
{
    // The same value stored before start-up and handed to updateSettings gives the same
    // setting in force; a purge age is never made shorter than the one given.
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("inForce");

    QTest::newRow("purge age above the page's maximum") << "tv_autoPurgeDays" << 400 << 400;
    // INT_MAX days are about 1.9e20 microseconds, beyond the 9.2e18 a qint64 holds. Multiplied out
    // plainly, the age would overflow, and the test's entry of 100 days could be purged when it
    // must stay.
    QTest::newRow("purge age beyond a lifetime") << "tv_autoPurgeDays" << INT_MAX << INT_MAX;
    // Zero becomes one day, the shortest age there is. The negative value in the next row ends at
    // the same limit.
    QTest::newRow("purge age 0") << "tv_autoPurgeDays" << 0 << 1;
    QTest::newRow("negative purge age") << "tv_autoPurgeDays" << -5 << 1;
    QTest::newRow("reminders above the maximum") << "tv_reminderDays" << 45 << 45;
    QTest::newRow("reminders 0") << "tv_reminderDays" << 0 << 1;
    // An unknown theme number falls back to 0 and is not moved to the nearest known one; 3, 7 and
    // -1 all end there.
    QTest::newRow("theme 3") << "tv_themeMode" << 3 << 0;
    QTest::newRow("theme 7") << "tv_themeMode" << 7 << 0;
    QTest::newRow("theme -1") << "tv_themeMode" << -1 << 0;
}

void TestKanbanState::settingsOutsideThePageRangesFollowOneRule()
{
    QFETCH(QString, key);
    QFETCH(int, value);
    QFETCH(int, inForce);
    auto field = [&](const AppSettings &settings) {
        if (key == "tv_autoPurgeDays")
            return settings.autoPurgeDays;
        if (key == "tv_reminderDays")
            return settings.reminderDays;
        return int(settings.themeMode);
    };
    // A Bin entry deleted 100 days ago: a purge age of 400 keeps it.
    writeTask(m_workspace, "bin", TaskColumn::Deleted, 100 * Day, 100 * Day);
    m_prefs->setValue("tv_autoPurgeEnabled", true);
    m_prefs->setValue(key, value);
    KanbanState &state = start();
    QCOMPARE(field(state.settingsManager().settings()), inForce);
    if (key == "tv_autoPurgeDays")
        QCOMPARE(QFile::exists(tasksDir() + "/bin.json"), inForce > 100);

    AppSettings given = AppSettings().normalized();
    given.workspaceDir = m_workspace;
    given.autoPurgeEnabled = true;
    if (key == "tv_autoPurgeDays")
        given.autoPurgeDays = value;
    else if (key == "tv_reminderDays")
        given.reminderDays = value;
    else
        given.themeMode = ThemeMode(value);
    QCOMPARE(awaitOperation(state.settingsManager().updateSettings(given)), QString());
    QCOMPARE(field(state.settingsManager().settings()), inForce);
    QCOMPARE(m_prefs->value(key)->toInt(), inForce);
    // What was written reads back as the same setting at the next start.
    QCOMPARE(field(StoredSettings::load(*m_prefs)), inForce);
}

void TestKanbanState::boardWaitsWhileAWorkspaceLoads()
{
    writeTask(m_workspace, "a", TaskColumn::Enlisted, Hour);
    KanbanState &state = start();
    const QString other = m_dir->filePath("other");
    writeTask(other, "b", TaskColumn::Enlisted, Hour);

    // The switch waits on the preferences; meanwhile the board takes no changes.
    QSignalSpy saveFailed(&state.operations(), &Operations::failureReported);
    m_prefs->hold(true);
    const OperationResult switching(state.workspaceManager().setWorkspace(other));
    QTRY_VERIFY(state.workspaceManager().isBusy());
    const QString refused
        = awaitOperation(state.taskManager().createTask("During", "", TaskColumn::Done));
    QVERIFY(!refused.isEmpty());
    QCOMPARE(saveFailed.count(), 1);
    m_prefs->hold(false);
    QCOMPARE(switching.wait(), QString());

    QCOMPARE(keys(state.board().tasks()), QStringList({"b"}));
    QCOMPARE(QDir(tasksDir()).entryList(QDir::Files), QStringList({"a.json"}));
    QCOMPARE(QDir(other + "/tasks").entryList(QDir::Files), QStringList({"b.json"}));
}

void TestKanbanState::aDiskThatHangsNeverHoldsTheCaller()
{
    // The preference store does not answer: start-up waits, the caller does not, and the state
    // can be let go (the program's exit) without waiting for it.
    m_prefs->hold(true);
    const OperationResult started(m_state->workspaceManager().initialize());
    QVERIFY(!started.done());
    QVERIFY(m_state->workspaceManager().isBusy());
    QVERIFY(!m_state->drain(50));
    QCOMPARE(started.wait(200), "timed out");
    m_state.reset();
    m_prefs->hold(false);
}

void TestKanbanState::workspaceSwitchesLeaveNoThreadBehind()
{
#ifndef Q_OS_LINUX
    QSKIP("Counts the threads in /proc");
#else
    const auto threads = [] {
        return int(QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
    };
    const QString other = m_dir->filePath("other");
    writeTask(m_workspace, "a", TaskColumn::Enlisted, Hour);
    writeTask(other, "b", TaskColumn::Done, Hour);
    KanbanState &state = start();
    // One switch first, so that the pools every load uses are there already.
    QCOMPARE(awaitOperation(state.workspaceManager().setWorkspace(other)), QString());
    QTest::qWait(100);
    const int before = threads();
    for (int i = 0; i < 50; ++i) {
        QCOMPARE(awaitOperation(state.workspaceManager().setWorkspace(i % 2 ? other : m_workspace)),
                 QString());
        // A write under way as the workspace goes is still finished by its queue.
        state.taskManager().moveTask(i % 2 ? "b" : "a",
                                     i % 4 < 2 ? TaskColumn::Blocked : TaskColumn::Done);
    }
    QCOMPARE(awaitOperation(state.workspaceManager().setWorkspace(m_workspace)), QString());
    // Retired queues end their threads once their work is done.
    QTRY_VERIFY2_WITH_TIMEOUT(threads() <= before, qPrintable(QString::number(threads())), 10000);
    QVERIFY(state.drain(2000));
#endif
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
    QVERIFY(QDir().mkpath(tasksDir()));
    KanbanState &state = start();
#ifdef Q_OS_LINUX
    // Every save ends in one rename into the folder: count them.
    const int watch = inotify_init1(IN_NONBLOCK);
    QVERIFY(watch >= 0);
    QVERIFY(inotify_add_watch(watch, QFile::encodeName(tasksDir()).constData(), IN_MOVED_TO) >= 0);
#endif
    QSignalSpy changed(&state.board(), &Board::changed);
    const OperationResult created(state.taskManager().createTask("New", "Body", column));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(created.wait(), QString());
    const QString key = state.board().tasks().back()->key;

    QCOMPARE(changed.count(), 1);
    const auto task = state.taskManager().findTask(key);
    QCOMPARE(task->id, key);
    QCOMPARE(task->column, column);
    QCOMPARE(task->title, "New");
    QCOMPARE(task->createdAt, task->enlistedAt);
    QCOMPARE(task->lastMovedAt, *task->enteredAt(column));
    QVERIFY(task->lastMovedAt >= task->createdAt);
    const auto onDisk
        = StorageService::decodeTaskFile(readFile(tasksDir() + '/' + key + ".json").toStdString());
    QVERIFY(onDisk);
    QCOMPARE(onDisk->column, column);
#ifdef Q_OS_LINUX
    char events[4096];
    const ssize_t length = ::read(watch, events, sizeof events);
    ::close(watch);
    QCOMPARE(length,
             ssize_t(sizeof(inotify_event) + reinterpret_cast<inotify_event *>(events)->len));
#endif
}

void TestKanbanState::moveTaskWritesAndNotifies()
{
    writeTask(m_workspace, "a", TaskColumn::Enlisted, Day);
    KanbanState &state = start();
    QSignalSpy changed(&state.board(), &Board::changed);
    const OperationResult moved(state.taskManager().moveTask("a", TaskColumn::InProgress));
    // The board is never ahead of the disk: until the file is written the card stays.
    QCOMPARE(state.taskManager().findTask("a")->column, TaskColumn::Enlisted);
    QCOMPARE(moved.wait(), QString());
    QCOMPARE(changed.count(), 1);
    const auto task = state.taskManager().findTask("a");
    QCOMPARE(task->column, TaskColumn::InProgress);
    QCOMPARE(task->lastMovedAt, Now);
    QCOMPARE(task->inProgressAt, Now);
    QVERIFY(readFile(tasksDir() + "/a.json").contains("\"column\":\"inProgress\""));
}

void TestKanbanState::moveToSameColumnDoesNothing()
{
    writeTask(m_workspace, "a", TaskColumn::Done, Day);
    KanbanState &state = start();
    const QByteArray before = readFile(tasksDir() + "/a.json");
    QSignalSpy changed(&state.board(), &Board::changed);
    QCOMPARE(awaitOperation(state.taskManager().moveTask("a", TaskColumn::Done)), QString());
    QCOMPARE(changed.count(), 0);
    QCOMPARE(state.taskManager().findTask("a")->lastMovedAt, Now.addUsecs(-Day));
    QCOMPARE(readFile(tasksDir() + "/a.json"), before);
}

void TestKanbanState::unknownTaskFails()
{
    KanbanState &state = start();
    QSignalSpy changed(&state.board(), &Board::changed);
    QVERIFY(!awaitOperation(state.taskManager().moveTask("ghost", TaskColumn::Done)).isEmpty());
    QVERIFY(!awaitOperation(editTask(state, "ghost", "t", "")).isEmpty());
    QVERIFY(!awaitOperation(state.taskManager().purgeTask("ghost")).isEmpty());
    QCOMPARE(changed.count(), 0);
    QVERIFY(state.board().tasks().empty());
}

void TestKanbanState::changesOfOneTaskAreWrittenInOrder()
{
    // Two moves asked for at once: the second starts from the first, as on disk.
    writeTask(m_workspace, "a", TaskColumn::Enlisted, Day);
    KanbanState &state = start();
    const OperationResult first(state.taskManager().moveTask("a", TaskColumn::InProgress));
    m_clock->advance(Second);
    const OperationResult second(state.taskManager().moveTask("a", TaskColumn::Done));
    QCOMPARE(first.wait(), QString());
    QCOMPARE(second.wait(), QString());
    const auto task = state.taskManager().findTask("a");
    QCOMPARE(task->column, TaskColumn::Done);
    QCOMPARE(task->inProgressAt, Now);
    QCOMPARE(task->doneAt, Now.addUsecs(Second));
    const auto onDisk
        = StorageService::decodeTaskFile(readFile(tasksDir() + "/a.json").toStdString());
    QCOMPARE(onDisk->inProgressAt, Now);
    QCOMPARE(onDisk->doneAt, Now.addUsecs(Second));
}

void TestKanbanState::changesWaitingAtExitAreWritten()
{
    // Ctrl+Right, then Delete, then the window closes: the Delete waits behind the move's write,
    // and the exit's wait must see it through to the disk too.
    writeTask(m_workspace, "a", TaskColumn::Enlisted, Day);
    KanbanState &state = start();
    state.taskManager().moveTask("a", TaskColumn::InProgress);
    state.taskManager().moveTask("a", TaskColumn::Deleted);
    QVERIFY(state.drain(5000));
    const auto onDisk
        = StorageService::decodeTaskFile(readFile(tasksDir() + "/a.json").toStdString());
    QCOMPARE(onDisk->column, TaskColumn::Deleted);
    QVERIFY(onDisk->inProgressAt);
}

void TestKanbanState::deleteAndRestoreKeepLatestTimes()
{
    writeTask(m_workspace, "a", TaskColumn::Done, Day);
    KanbanState &state = start();
    for (int round = 0; round < 2; ++round) {
        m_clock->advance(Hour);
        QCOMPARE(awaitOperation(state.taskManager().moveTask("a", TaskColumn::Deleted)), QString());
        m_clock->advance(Hour);
        QCOMPARE(awaitOperation(state.taskManager().moveTask("a", TaskColumn::Blocked)), QString());
    }
    const auto task = state.taskManager().findTask("a");
    QCOMPARE(task->deletedAt, Now.addUsecs(3 * Hour));
    QCOMPARE(task->blockedAt, Now.addUsecs(4 * Hour));
    QCOMPARE(task->lastMovedAt, Now.addUsecs(4 * Hour));
    QCOMPARE(task->enlistedAt, Now.addUsecs(-Day - Hour));
}

void TestKanbanState::updateTaskSavesEdits()
{
    writeTask(m_workspace, "a", TaskColumn::Enlisted, Day);
    KanbanState &state = start();
    QSignalSpy changed(&state.board(), &Board::changed);
    QCOMPARE(awaitOperation(editTask(state, "a", "Renamed", "New details")), QString());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(state.taskManager().findTask("a")->title, "Renamed");
    QCOMPARE(state.taskManager().task("a").details, "New details");
    QVERIFY(readFile(tasksDir() + "/a.json").contains(R"("title":"Renamed")"));
}

void TestKanbanState::sameIdInTwoFilesActsOnEachFileAlone()
{
    // X.json holds "Alpha"; a sync client's copy of it holds "Beta".
    Task alpha = writeTask(m_workspace, "X", TaskColumn::Enlisted, Day);
    alpha.title = "Alpha";
    saveTask(m_workspace, alpha);
    Task beta = alpha;
    beta.title = "Beta";
    beta.column = TaskColumn::Blocked;
    beta.key = "X (conflicted copy)";
    saveTask(m_workspace, beta);
    KanbanState &state = start();
    QCOMPARE(state.board().tasks().size(), size_t(2));
    QCOMPARE(state.taskManager().task("X").title, "Alpha");
    QCOMPARE(state.taskManager().task("X (conflicted copy)").title, "Beta");

    // Moving Alpha writes Alpha to X.json; Beta's file is untouched.
    const QByteArray betaFile = readFile(tasksDir() + "/X (conflicted copy).json");
    QCOMPARE(awaitOperation(state.taskManager().moveTask("X", TaskColumn::Done)), QString());
    QVERIFY(readFile(tasksDir() + "/X.json").contains(R"("title":"Alpha")"));
    QVERIFY(readFile(tasksDir() + "/X.json").contains(R"("column":"done")"));
    QCOMPARE(readFile(tasksDir() + "/X (conflicted copy).json"), betaFile);

    // Beta can be moved, edited, binned and purged, each time in its own file only.
    const QByteArray alphaFile = readFile(tasksDir() + "/X.json");
    QCOMPARE(awaitOperation(editTask(state, "X (conflicted copy)", "Beta 2", "")), QString());
    QCOMPARE(
        awaitOperation(state.taskManager().moveTask("X (conflicted copy)", TaskColumn::Deleted)),
        QString());
    QCOMPARE(state.taskManager().task("X (conflicted copy)").title, "Beta 2");
    QCOMPARE(awaitOperation(state.taskManager().purgeTask("X (conflicted copy)")), QString());
    QCOMPARE(readFile(tasksDir() + "/X.json"), alphaFile);
    QVERIFY(!QFile::exists(tasksDir() + "/X (conflicted copy).json"));
    QCOMPARE(keys(state.board().tasks()), QStringList({"X"}));
    QCOMPARE(state.taskManager().task("X").title, "Alpha");
}

void TestKanbanState::unknownKeysSurviveEveryWrite_data()
{
    // A member another tool or a newer version wrote: its key and value as raw JSON text, and
    // whether it sits inside "metadata".
    QTest::addColumn<QByteArray>("member");
    QTest::addColumn<bool>("inMetadata");
    QTest::newRow("string") << QByteArray(R"("note":"Keep me")") << false;
    QTest::newRow("number beyond a double's precision")
        << QByteArray(R"("big":123456789012345678901234567890.123456789e-5)") << false;
    QTest::newRow("number beyond a double's range") << QByteArray(R"("huge":1e400)") << false;
    QTest::newRow("object") << QByteArray(R"("ext":{"a":[1,2,{"b":null}],"c":"d"})") << false;
    QTest::newRow("array") << QByteArray(R"("tags":["x","y"])") << false;
    QTest::newRow("null") << QByteArray(R"("gone":null)") << false;
    QTest::newRow("spacing inside a value")
        << QByteArray(R"("spaced":[ 1 , { "k" : 2 } ])") << false;
    QTest::newRow("non-ASCII") << QByteArray(R"("Ünïcødé ключ":"значение 🎉")") << false;
    QTest::newRow("escapes in the key") << QByteArray(R"("a\"b\u00e9":true)") << false;
    QTest::newRow("a known key in another case")
        << QByteArray(R"("Title":"Not the title")") << false;
    QTest::newRow("inside metadata") << QByteArray(R"("archivedAt":"2024-01-01T00:00:00")") << true;
    QTest::newRow("object inside metadata")
        << QByteArray(R"("durations":{"enlisted":[3600,7200]})") << true;
    // Members this program reads, kept as written while nobody changes them.
    QTest::newRow("a priority") << QByteArray(R"("priority":"high")") << false;
    QTest::newRow("a priority of another tool") << QByteArray(R"("priority":5)") << false;
    QTest::newRow("a rule, spaced")
        << QByteArray(R"("repeat":{ "unit":"week" , "every":1 })") << false;
    QTest::newRow("a rule that cannot be read")
        << QByteArray(R"("repeat":{"unit":"lunar"})") << false;
}

void TestKanbanState::unknownKeysSurviveEveryWrite()
{
    QFETCH(QByteArray, member);
    QFETCH(bool, inMetadata);
    // The file as this program writes it, with the member after the known keys.
    const auto withMember = [&](const QString &folder, const QString &key, const Task &task) {
        QByteArray text = QByteArray::fromStdString(task.toJsonString());
        text.insert(text.size() - (inMetadata ? 2 : 1), "," + member);
        writeFile(folder + "/tasks/" + key + ".json", text);
    };
    Task task = writeTask(m_workspace, "a", TaskColumn::Enlisted, Day);
    withMember(m_workspace, "a", task);
    // A conflict copy of it, carrying the member too.
    Task copy = task;
    copy.title = "Other device";
    withMember(m_workspace, "a (conflicted copy)", copy);
    KanbanState &state = start();
    QCOMPARE(state.board().tasks().size(), size_t(2));

    // Each write keeps the member byte for byte, where it was; the known keys are written as
    // always (the file without the member is what the program writes for a plain task).
    const auto check = [&](const QString &key, const char *after) {
        const QByteArray file = readFile(tasksDir() + '/' + key + ".json");
        // The moves the program records go after every member the file had.
        const qsizetype moves = file.lastIndexOf(R"(,"moves":)");
        const QByteArray beforeMoves = moves < 0 ? file : file.left(moves) + '}';
        QVERIFY2(beforeMoves.endsWith(member + (inMetadata ? "}}" : "}")), after);
        QCOMPARE(file.count(member), 1);
        QByteArray plain = file;
        plain.replace("," + member, "");
        const auto decoded = StorageService::decodeTaskFile(plain.toStdString());
        QVERIFY2(decoded, after);
        QCOMPARE(plain, QByteArray::fromStdString(decoded->toJsonString()));
    };
    QCOMPARE(awaitOperation(state.taskManager().moveTask("a", TaskColumn::Done)), QString());
    check("a", "move");
    QCOMPARE(awaitOperation(editTask(state, "a", "Edited", "Notes")), QString());
    check("a", "edit");
    QCOMPARE(awaitOperation(state.taskManager().moveTask("a", TaskColumn::Deleted)), QString());
    check("a", "move to the Bin");
    QCOMPARE(awaitOperation(state.taskManager().moveTask("a", TaskColumn::Blocked)), QString());
    check("a", "restore");
    const OperationResult kept(state.conflictManager().keepBothCopies("a (conflicted copy)"));
    QCOMPARE(kept.wait(), QString());
    check(kept.result(), "keep both");
    check("a", "keep both, the other");
}

// The moves recorded in a task's file, as "key@seconds since Now" (what the clock said).
QStringList recordedMoves(const QString &file)
{
    // Reads the file anew, so the list is what is on disk and not what the board holds.
    const auto task = StorageService::decodeTaskFile(readFile(file).toStdString());
    if (!task)
        return {"unreadable"};
    QStringList moves;
    // The moves are read from the members the task carries along as unknown text, and entries that
    // cannot be understood are left out of the list.
    for (const ColumnMove &move : TaskMoves::read(task->unknown.get())) {
        // The time is turned into whole seconds before or after Now: 13:00 on 14 June, 23 hours
        // earlier, gives -82800.
        moves << QString::fromStdString(std::string(TaskColumnLabel::key(move.column))) + '@'
                + QString::number((move.at.usecsSinceEpoch() - Now.usecsSinceEpoch()) / Second);
    }
    return moves;
}

void TestKanbanState::everyMoveIsRecorded()
{
    KanbanState &state = start();
    const OperationResult created(state.taskManager().createTask("New", "", TaskColumn::Enlisted));
    QCOMPARE(created.wait(), QString());
    const QString file = tasksDir() + '/' + created.result() + ".json";
    QCOMPARE(recordedMoves(file), QStringList({"enlisted@0"}));

    // Made in another column: made, then moved there.
    const OperationResult inDone(
        state.taskManager().createTask("Done already", "", TaskColumn::Done));
    QCOMPARE(inDone.wait(), QString());
    QCOMPARE(recordedMoves(tasksDir() + '/' + inDone.result() + ".json"),
             QStringList({"enlisted@0", "done@0"}));

    // A drag, the Bin, a restore: each appends its column and time.
    m_clock->advance(10 * Second);
    QCOMPARE(awaitOperation(state.taskManager().moveTask(created.result(), TaskColumn::InProgress)),
             QString());
    m_clock->advance(10 * Second);
    QCOMPARE(awaitOperation(state.taskManager().moveTask(created.result(), TaskColumn::Deleted)),
             QString());
    m_clock->advance(10 * Second);
    QCOMPARE(awaitOperation(state.taskManager().moveTask(created.result(), TaskColumn::Blocked)),
             QString());
    const QStringList all = {"enlisted@0", "inProgress@10", "deleted@20", "blocked@30"};
    QCOMPARE(recordedMoves(file), all);
    // A move to where it is already changes nothing.
    QCOMPARE(awaitOperation(state.taskManager().moveTask(created.result(), TaskColumn::Blocked)),
             QString());
    QCOMPARE(recordedMoves(file), all);

    // A conflict copy kept under a new id of its own keeps the moves it had.
    const QByteArray copy = readFile(file).replace("\"title\":\"New\"", "\"title\":\"Copy\"");
    writeFile(tasksDir() + '/' + created.result() + " (conflicted copy).json", copy);
    KanbanState &again = start();
    const OperationResult kept(
        again.conflictManager().keepBothCopies(created.result() + " (conflicted copy)"));
    QCOMPARE(kept.wait(), QString());
    QCOMPARE(recordedMoves(tasksDir() + '/' + kept.result() + ".json"), all);
    QCOMPARE(recordedMoves(file), all);
}

void TestKanbanState::recordedMovesAreKeptByEveryOtherChange()
{
    // Moves as another tool or a newer version may write them: spaced, an entry with more keys,
    // one this program cannot read.
    const QByteArray moves
        = R"("moves":[ {"column":"enlisted","at":"2024-06-14T13:00:00.000","device":"phone"} , {"column":"archive"} ])";
    Task task = writeTask(m_workspace, "a", TaskColumn::Enlisted, Day);
    task.details = "- [ ] first";
    QByteArray text = QByteArray::fromStdString(task.toJsonString());
    text.insert(text.size() - 1, "," + moves);
    writeFile(tasksDir() + "/a.json", text);
    KanbanState &state = start();
    const auto keepsMoves = [&](const char *after) {
        QVERIFY2(readFile(tasksDir() + "/a.json").contains("," + moves), after);
    };

    QCOMPARE(awaitOperation(editTask(state, "a", "Renamed", "- [ ] first")), QString());
    keepsMoves("edit");
    QCOMPARE(awaitOperation(state.taskManager().editTask(
                 "a", {{"tags", QStringList()}, {"due", QString()}},
                 {{"tags", QStringList({"home"})}, {"due", QStringLiteral("2024-07-01")}})),
             QString());
    keepsMoves("tags and due day");
    QCOMPARE(awaitOperation(state.taskManager().setChecklistItem("a", "- [ ] first", 0, true)),
             QString());
    keepsMoves("checklist");

    // A move keeps every entry as it was written and adds its own after them.
    m_clock->advance(Second);
    QCOMPARE(awaitOperation(state.taskManager().moveTask("a", TaskColumn::Done)), QString());
    const QByteArray kept
        = R"("moves":[{"column":"enlisted","at":"2024-06-14T13:00:00.000","device":"phone"},{"column":"archive"},{"column":"done","at":")";
    QVERIFY(readFile(tasksDir() + "/a.json").contains(kept));
    QCOMPARE(recordedMoves(tasksDir() + "/a.json"), QStringList({"enlisted@-82800", "done@1"}));
}

void TestKanbanState::manualPurgeEmptiesBin()
{
    writeTask(m_workspace, "keep", TaskColumn::Done, Day);
    KanbanState &state = start();
    QSignalSpy changed(&state.board(), &Board::changed);
    QCOMPARE(
        awaitOperation(state.taskManager().manualPurgeDeleted(state.taskManager().binVersions())),
        QString());
    // An empty Bin: nothing changed, so nothing is said.
    QCOMPARE(changed.count(), 0);

    writeTask(m_workspace, "b1", TaskColumn::Deleted, Day, Day);
    writeTask(m_workspace, "b2", TaskColumn::Deleted, 2 * Day);
    KanbanState &again = start();
    QCOMPARE(again.taskManager().deletedCount(), 2);
    QCOMPARE(
        awaitOperation(again.taskManager().manualPurgeDeleted(again.taskManager().binVersions())),
        QString());
    QCOMPARE(again.taskManager().deletedCount(), 0);
    QCOMPARE(QDir(tasksDir()).entryList(QDir::Files), QStringList({"keep.json"}));
}

void TestKanbanState::changesThatWriteNothingHandTheCardOn()
{
    // Changes of one card wait for the write under way. One that then has nothing to write (a
    // move to where the card already is, a purge of a card gone meanwhile) must hand the card
    // on, or the changes after it wait for ever and the card stays "being saved".
    writeTask(m_workspace, "a", TaskColumn::Enlisted, Day);
    writeTask(m_workspace, "b", TaskColumn::Deleted, Day, Day);
    KanbanState &state = start();
    QSemaphore writing;
    QSemaphore mayGoOn;
    StorageService::TestHooks hooks;
    hooks.beforeRename = [&](const QString &key) {
        // Another program removes "b" just as its save is about to land.
        if (key == "b")
            QFile::remove(tasksDir() + "/b.json");
        writing.release();
        mayGoOn.acquire();
    };
    StorageService::setTestHooks(&hooks);
    const OperationResult first(state.taskManager().moveTask("a", TaskColumn::Done));
    QVERIFY(writing.tryAcquire(1, 5000));
    const OperationResult same(state.taskManager().moveTask("a", TaskColumn::Done));
    const OperationResult after(state.taskManager().moveTask("a", TaskColumn::Blocked));
    mayGoOn.release(2);
    for (const OperationResult *result : {&first, &same, &after})
        QCOMPARE(result->wait(5000), QString());
    QCOMPARE(state.taskManager().findTask("a")->column, TaskColumn::Blocked);

    const OperationResult restore(state.taskManager().moveTask("b", TaskColumn::Enlisted));
    QVERIFY(writing.tryAcquire(1, 5000));
    const OperationResult purge(state.taskManager().purgeTask("b"));
    const OperationResult move(state.taskManager().moveTask("b", TaskColumn::Done));
    mayGoOn.release(2);
    QVERIFY(restore.wait(5000) != "timed out");
    QCOMPARE(restore.outcome(), PendingOperation::Outcome::RemovedElsewhere);
    QCOMPARE(purge.wait(5000), QString());
    QVERIFY(move.wait(5000) != "timed out");
    StorageService::setTestHooks(nullptr);
    QVERIFY(!state.taskManager().findTask("b"));
    QTRY_VERIFY(!state.taskManager().isSaving());
}

void TestKanbanState::purgeTakesExactlyWhatWasShown_data()
{
    // What happens between the question and the answer.
    QTest::addColumn<QString>("meanwhile");
    // The files left afterwards, and whether the purge went ahead.
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<bool>("done");

    const QString board = "keep.json";
    QTest::newRow("nothing") << "" << QStringList {"b2.json", "b3.json", board} << true;
    // A sync client brings another entry: it was not counted, so it stays.
    QTest::newRow("an entry arrives")
        << "arrives" << QStringList {"b2.json", "b3.json", "b4.json", board} << true;
    // The entry asked about is now another version: the question no longer describes it.
    QTest::newRow("the shown entry changes")
        << "changes" << QStringList {"b1.json", "b2.json", "b3.json", board} << false;
    QTest::newRow("the shown entry is restored")
        << "restored" << QStringList {"b1.json", "b2.json", "b3.json", board} << false;
}

void TestKanbanState::purgeTakesExactlyWhatWasShown()
{
    // Three tasks in the Bin, a filter that matches one of them: the Bin lists one, and its
    // "Purge All" deletes that one alone, never the two the filter hides.
    QFETCH(QString, meanwhile);
    QFETCH(QStringList, left);
    QFETCH(bool, done);
    writeTask(m_workspace, "keep", TaskColumn::Done, Day);
    for (const QString id : {"b1", "b2", "b3"})
        writeTask(m_workspace, id, TaskColumn::Deleted, Day, Day);
    KanbanState &state = start();
    state.filterManager().setFilterText("b1");
    TaskListModel bin;
    bin.setSource(TaskListModel::Source::Bin);
    bin.setTasks(&state.taskManager());
    bin.setFilter(&state.filterManager());
    QCOMPARE(bin.rowCount(), 1);
    QCOMPARE(bin.total(), 3);
    const QVariantMap shown = bin.shownVersions();
    QCOMPARE(shown.keys(), QStringList({"b1"}));

    if (meanwhile == "arrives") {
        writeTask(m_workspace, "b4", TaskColumn::Deleted, Day, Day);
        state.workspaceManager().checkForChanges();
        QTRY_COMPARE(state.taskManager().deletedCount(), 4);
    } else if (meanwhile == "changes") {
        QCOMPARE(awaitOperation(editTask(state, "b1", "Task b1, renamed", "")), QString());
    } else if (meanwhile == "restored") {
        QCOMPARE(awaitOperation(state.taskManager().moveTask("b1", TaskColumn::Enlisted)),
                 QString());
    }
    const OperationResult purge(state.taskManager().manualPurgeDeleted(shown));
    purge.wait();
    QCOMPARE(purge.outcome(),
             done ? PendingOperation::Outcome::Done : PendingOperation::Outcome::ChangedElsewhere);
    QStringList files = QDir(tasksDir()).entryList(QDir::Files);
    files.sort();
    QCOMPARE(files, left);
    QCOMPARE(state.taskManager().deletedCount(),
             int(left.size()) - (meanwhile == "restored" ? 2 : 1));
}

// Purge and reminder rules ---------------------------------------------------------------------

void TestKanbanState::autoPurgeBoundaries_data()
{
    QTest::addColumn<QString>("now");
    QTest::addColumn<QString>("deletedAt");
    QTest::addColumn<bool>("purged");

    // 30 days of 24 hours, whatever the calendar does.
    QTest::newRow("30 days and 1 second") << "2024-06-15T12:00:00"
                                          << "2024-05-16T11:59:59" << true;
    // The limit itself does not count: an entry goes only once it is more than 30 days old.
    QTest::newRow("exactly 30 days") << "2024-06-15T12:00:00"
                                     << "2024-05-16T12:00:00" << false;
    QTest::newRow("29 days 23 hours") << "2024-06-15T12:00:00"
                                      << "2024-05-16T13:00:00" << false;
    // Across the end of summer time (27 Oct 2024): the wall clock shows an hour less.
    QTest::newRow("30 days across autumn, 1 s more") << "2024-11-15T12:00:00"
                                                     << "2024-10-16T12:59:59" << true;
    // In UTC, 13:00 summer time on 16 October and 12:00 winter time on 15 November are both 11:00,
    // so exactly 30 times 24 hours lie between them.
    QTest::newRow("30 days across autumn, exactly") << "2024-11-15T12:00:00"
                                                    << "2024-10-16T13:00:00" << false;
    // Across the start of summer time (31 Mar 2024).
    QTest::newRow("30 days across spring, 1 s more") << "2024-04-15T12:00:00"
                                                     << "2024-03-16T10:59:59" << true;
    // The other way round: 11:00 winter time and 12:00 summer time are both 10:00 UTC, again
    // exactly 30 days.
    QTest::newRow("30 days across spring, exactly") << "2024-04-15T12:00:00"
                                                    << "2024-03-16T11:00:00" << false;
    // A UTC time from another device against local ones: the instant decides.
    QTest::newRow("UTC, 1 s more") << "2024-06-15T12:00:00"
                                   << "2024-05-16T09:59:59Z" << true;
    // 12:00 in Berlin in June is 10:00 UTC.
    QTest::newRow("UTC, exactly") << "2024-06-15T12:00:00"
                                  << "2024-05-16T10:00:00Z" << false;
    // 15:30 at +05:30 is 10:00 UTC as well, so this is the same instant as in the row before.
    QTest::newRow("offset +05:30") << "2024-06-15T12:00:00"
                                   << "2024-05-16T15:30:00+05:30" << false;
    // Without a time of deletion the age is unknown, and the entry stays however long ago it last
    // moved.
    QTest::newRow("no deletedAt, a year in the Bin") << "2024-06-15T12:00:00"
                                                     << "" << false;
}

void TestKanbanState::autoPurgeBoundaries()
{
    QFETCH(QString, now);
    QFETCH(QString, deletedAt);
    QFETCH(bool, purged);
    m_clock->set(*DateTime::parse(now.toStdString()));

    Task bin = writeTask(m_workspace, "bin", TaskColumn::Deleted, 0);
    // The last move is recent: the purge goes by deletedAt alone.
    bin.lastMovedAt = m_clock->now();
    bin.deletedAt = deletedAt.isEmpty() ? std::nullopt : DateTime::parse(deletedAt.toStdString());
    if (deletedAt.isEmpty())
        bin.lastMovedAt = m_clock->now().addUsecs(-365 * Day);
    saveTask(m_workspace, bin);
    writeTask(m_workspace, "done", TaskColumn::Done, 400 * Day);
    m_prefs->setValue("tv_autoPurgeEnabled", true);
    KanbanState &state = start();
    QCOMPARE(state.taskManager().deletedCount(), purged ? 0 : 1);
    QCOMPARE(QFile::exists(tasksDir() + "/bin.json"), !purged);
    QVERIFY(state.taskManager().findTask("done"));
}

void TestKanbanState::reminderBoundaries_data()
{
    QTest::addColumn<QString>("now");
    QTest::addColumn<TaskColumn>("column");
    QTest::addColumn<QString>("lastMovedAt");
    QTest::addColumn<bool>("reminder");

    // The limit counts here, unlike for the purge: at exactly 72 hours the card is a reminder.
    QTest::newRow("blocked 72 h") << "2024-06-15T12:00:00" << TaskColumn::Blocked
                                  << "2024-06-12T12:00:00" << true;
    QTest::newRow("blocked 71 h 59 min")
        << "2024-06-15T12:00:00" << TaskColumn::Blocked << "2024-06-12T12:01:00" << false;
    QTest::newRow("enlisted 3 days")
        << "2024-06-15T12:00:00" << TaskColumn::Enlisted << "2024-06-12T11:00:00" << true;
    QTest::newRow("in progress 10 days")
        << "2024-06-15T12:00:00" << TaskColumn::InProgress << "2024-06-05T12:00:00" << true;
    // Done cards are finished, and like those in the Bin they give no reminder however old they
    // are.
    QTest::newRow("done 100 days")
        << "2024-06-15T12:00:00" << TaskColumn::Done << "2024-03-07T12:00:00" << false;
    QTest::newRow("deleted 100 days")
        << "2024-06-15T12:00:00" << TaskColumn::Deleted << "2024-03-07T12:00:00" << false;
    // Three wall-clock days across the start of summer time are only 71 hours.
    QTest::newRow("3 calendar days across spring")
        << "2024-04-01T12:00:00" << TaskColumn::Blocked << "2024-03-29T12:00:00" << false;
    // 11:00 winter time on 29 March and 12:00 summer time on 1 April are both 10:00 UTC, exactly
    // 72 hours apart.
    QTest::newRow("72 h across spring")
        << "2024-04-01T12:00:00" << TaskColumn::Blocked << "2024-03-29T11:00:00" << true;
    // And across the end of it, 73 hours.
    QTest::newRow("71 h 59 min across autumn")
        << "2024-10-28T12:00:00" << TaskColumn::Blocked << "2024-10-25T13:01:00" << false;
    // 13:00 summer time and 12:00 winter time are both 11:00 UTC, so four clock readings of "three
    // days" less an hour are still 72 hours.
    QTest::newRow("72 h across autumn")
        << "2024-10-28T12:00:00" << TaskColumn::Blocked << "2024-10-25T13:00:00" << true;
    QTest::newRow("UTC time, 72 h")
        << "2024-06-15T12:00:00" << TaskColumn::Enlisted << "2024-06-12T10:00:00Z" << true;
    // 11:01 at +01:00 is 10:01 UTC, a minute short of 72 hours before 12:00 in Berlin.
    QTest::newRow("offset time, 71 h 59 min")
        << "2024-06-15T12:00:00" << TaskColumn::Enlisted << "2024-06-12T11:01:00+01:00" << false;
}

void TestKanbanState::reminderBoundaries()
{
    QFETCH(QString, now);
    QFETCH(TaskColumn, column);
    QFETCH(QString, lastMovedAt);
    QFETCH(bool, reminder);
    m_clock->set(*DateTime::parse(now.toStdString()));

    Task task = writeTask(m_workspace, "t", column, 0);
    task.lastMovedAt = *DateTime::parse(lastMovedAt.toStdString());
    saveTask(m_workspace, task);
    KanbanState &state = start();
    QCOMPARE(state.reminderManager().reminderCount(), reminder ? 1 : 0);
    QCOMPARE(state.reminderManager().reminders().size(), reminder ? size_t(1) : size_t(0));
}

void TestKanbanState::queriesSortByTheirOwnKeys()
{
    writeTask(m_workspace, "mid", TaskColumn::Blocked, 5 * Day);
    writeTask(m_workspace, "new", TaskColumn::Blocked, 4 * Day);
    writeTask(m_workspace, "old", TaskColumn::Blocked, 6 * Day);
    // The Bin lists by the last move, which for these differs from when they were deleted.
    writeTask(m_workspace, "bin-moved-first", TaskColumn::Deleted, 2 * Day, Hour);
    writeTask(m_workspace, "bin-moved-last", TaskColumn::Deleted, Day, 3 * Day);
    KanbanState &state = start();

    QCOMPARE(keys(state.board().column(TaskColumn::Blocked)), QStringList({"new", "mid", "old"}));
    QCOMPARE(keys(state.reminderManager().reminders()), QStringList({"old", "mid", "new"}));
    QCOMPARE(keys(state.board().column(TaskColumn::Deleted)),
             QStringList({"bin-moved-last", "bin-moved-first"}));
    // The lists are copies: changing one leaves the state alone.
    auto list = state.board().column(TaskColumn::Blocked);
    list.clear();
    QCOMPARE(state.board().column(TaskColumn::Blocked).size(), size_t(3));
}

void TestKanbanState::remindersFollowTheClock()
{
    // In progress 3 days less a minute; the threshold is 3 days.
    writeTask(m_workspace, "nearly", TaskColumn::InProgress, 3 * Day - Minute);
    writeTask(m_workspace, "fresh", TaskColumn::Enlisted, Hour);
    KanbanState &state = start();
    QCOMPARE(state.reminderManager().reminderCount(), 0);
    // The clock wakes at the crossing, not at some later tick.
    QCOMPARE(state.clock().nextTickUsecs(), Now.addUsecs(Minute).usecsSinceEpoch());
    QSignalSpy reminders(&state.reminderManager(), &ReminderManager::remindersChanged);
    QSignalSpy changed(&state.board(), &Board::changed);

    m_clock->advance(Minute);
    state.clock().tick();
    QCOMPARE(reminders.count(), 1);
    QCOMPARE(state.reminderManager().reminderCount(), 1);
    QCOMPARE(keys(state.reminderManager().reminders()), QStringList({"nearly"}));
    // Nothing on the board changed for it.
    QCOMPARE(changed.count(), 0);

    // A tick that changes nothing shown says nothing.
    m_clock->advance(Second);
    state.clock().tick();
    QCOMPARE(reminders.count(), 1);
}

// What is due joins the stale cards: overdue, today and tomorrow, in the working columns; the
// bell counts each card once; the list turns at midnight with nothing else changing.
void TestKanbanState::dueCardsJoinTheRemindersAndTurnAtMidnight()
{
    const auto due = [&](const QString &id, TaskColumn column, qint64 age, const char *day) {
        Task task = writeTask(m_workspace, id, column, age);
        task.setDue(TaskDue::fromText(QString::fromLatin1(day)));
        saveTask(m_workspace, task);
    };
    // Now is 2024-06-15 12:00; the reminder threshold is 3 days.
    due("overdue", TaskColumn::Enlisted, Hour, "2024-06-14");
    due("today", TaskColumn::InProgress, 20 * Day, "2024-06-15"); // stale too
    due("tomorrow", TaskColumn::Blocked, Hour, "2024-06-16");
    due("later", TaskColumn::Enlisted, Hour, "2024-06-17");
    due("finished", TaskColumn::Done, Hour, "2024-06-01");
    due("binned", TaskColumn::Deleted, Hour, "2024-06-01");
    writeTask(m_workspace, "stale", TaskColumn::Enlisted, 10 * Day);
    KanbanState &state = start();
    QCOMPARE(keys(state.reminderManager().dueTasks()),
             QStringList({"overdue", "today", "tomorrow"}));
    QCOMPARE(keys(state.reminderManager().reminders()), QStringList({"today", "stale"}));
    QCOMPARE(state.reminderManager().reminderCount(), 4);
    // What the filtered panel counts: each of the bell's cards once, "today" (due and stale)
    // included; cards the filter matches that are no reminder do not count.
    const ReminderManager &bell = state.reminderManager();
    QCOMPARE(bell.reminderCountMatching(""), 4);
    QCOMPARE(bell.reminderCountMatching("task"), 4);
    QCOMPARE(bell.reminderCountMatching("today"), 1);
    QCOMPARE(bell.reminderCountMatching("later"), 0);
    QCOMPARE(bell.reminderCountMatching("finished"), 0);
    QCOMPARE(bell.reminderCountMatching("stale"), 1);

    QSignalSpy reminders(&state.reminderManager(), &ReminderManager::remindersChanged);
    QSignalSpy changed(&state.board(), &Board::changed);
    // A minute before midnight nothing turns; past it, "later" is due tomorrow.
    m_clock->set(*DateTime::parse("2024-06-15T23:59:00"));
    state.clock().tick();
    QCOMPARE(reminders.count(), 0);
    QVERIFY(state.clock().nextTickUsecs()
            <= DateTime::parse("2024-06-16T00:00:00")->usecsSinceEpoch());
    m_clock->set(*DateTime::parse("2024-06-16T00:00:01"));
    state.clock().tick();
    QCOMPARE(reminders.count(), 1);
    QCOMPARE(keys(state.reminderManager().dueTasks()),
             QStringList({"overdue", "today", "tomorrow", "later"}));
    QCOMPARE(state.reminderManager().reminderCount(), 5);
    QCOMPARE(changed.count(), 0);

    // Finished, a card leaves the list.
    QCOMPARE(awaitOperation(state.taskManager().moveTask("overdue", TaskColumn::Done)), QString());
    QCOMPARE(keys(state.reminderManager().dueTasks()), QStringList({"today", "tomorrow", "later"}));
}

void TestKanbanState::checklistItemTicksOneCharacter()
{
    Task task = writeTask(m_workspace, "list", TaskColumn::Enlisted, Hour);
    task.details = "Steps:\n- [ ] One\n  - [X] Two";
    saveTask(m_workspace, task);
    // With a member of another program's, which stays.
    QByteArray text = readFile(tasksDir() + "/list.json");
    text.insert(text.size() - 1, R"(,"x-other":[1,{"a":null}])");
    writeFile(tasksDir() + "/list.json", text);
    KanbanState &state = start();
    const QString shown = state.taskManager().task("list").details;
    QCOMPARE(state.taskManager().task("list").checklistTotal, 2);
    QCOMPARE(state.taskManager().task("list").checklistDone, 1);

    QCOMPARE(awaitOperation(state.taskManager().setChecklistItem("list", shown, 1, true)),
             QString());
    QByteArray expected = text;
    expected.replace("- [ ] One", "- [x] One");
    QCOMPARE(readFile(tasksDir() + "/list.json"), expected);
    QCOMPARE(state.taskManager().task("list").checklistDone, 2);

    // From details as they were shown before: refused, nothing written.
    const OperationResult stale(state.taskManager().setChecklistItem("list", shown, 2, false));
    stale.wait();
    QCOMPARE(stale.outcome(), PendingOperation::Outcome::ChangedElsewhere);
    QCOMPARE(readFile(tasksDir() + "/list.json"), expected);
    // A line that is no item.
    const OperationResult notAnItem(state.taskManager().setChecklistItem(
        "list", state.taskManager().task("list").details, 0, true));
    notAnItem.wait();
    QCOMPARE(notAnItem.outcome(), PendingOperation::Outcome::InvalidInput);
    QCOMPARE(readFile(tasksDir() + "/list.json"), expected);
}

void TestKanbanState::editSetsAndClearsTheDueDay()
{
    writeTask(m_workspace, "a", TaskColumn::Enlisted, Hour);
    KanbanState &state = start();
    const auto edit = [&](const QString &base, const QString &edited) {
        return awaitOperation(
            state.taskManager().editTask("a", {{"due", base}}, {{"due", edited}}));
    };
    QCOMPARE(edit("", "2024-07-01"), QString());
    QCOMPARE(state.taskManager().task("a").due, QString("2024-07-01"));
    QVERIFY(readFile(tasksDir() + "/a.json").endsWith(R"(,"due":"2024-07-01"})"));
    // Changed elsewhere and here: a conflict, nothing written.
    const QByteArray before = readFile(tasksDir() + "/a.json");
    const OperationResult clash(
        state.taskManager().editTask("a", {{"due", ""}}, {{"due", "2024-08-01"}}));
    clash.wait();
    QCOMPARE(clash.outcome(), PendingOperation::Outcome::Conflict);
    QCOMPARE(readFile(tasksDir() + "/a.json"), before);
    QCOMPARE(edit("2024-07-01", ""), QString());
    QCOMPARE(state.taskManager().task("a").due, QString());
    QVERIFY(!readFile(tasksDir() + "/a.json").contains("due"));
}

// Failures ---------------------------------------------------------------------------------------

void TestKanbanState::failedChangeLeavesMemoryAndFiles_data()
{
    // Every change that cannot reach the disk: reported with the system's reason, nothing in
    // memory changed, no notification, and no task file touched.
    QTest::addColumn<QString>("change");
    // Create, move and edit fail on a disk that accepts no more data. The two purges fail because
    // the file was changed by someone else.
    QTest::newRow("create") << "create";
    QTest::newRow("move") << "move";
    QTest::newRow("edit") << "edit";
    QTest::newRow("purge") << "purge";
    QTest::newRow("purge the Bin") << "bin";
}

void TestKanbanState::failedChangeLeavesMemoryAndFiles()
{
    QFETCH(QString, change);
    writeTask(m_workspace, "a", TaskColumn::InProgress, Day);
    writeTask(m_workspace, "binned", TaskColumn::Deleted, Day, Day);
    KanbanState &state = start();
    const QStringList files = QDir(tasksDir()).entryList(QDir::Files | QDir::Hidden);
    const QByteArray before = readFile(tasksDir() + "/a.json");
    QSignalSpy changed(&state.board(), &Board::changed);
    QSignalSpy saveFailed(&state.operations(), &Operations::failureReported);

    QString error;
    if (change == "purge" || change == "bin") {
        // Another program rewrote the entry's file: it is not deleted.
        writeFile(tasksDir() + "/binned.json",
                  readFile(tasksDir() + "/binned.json").replace("Task binned", "Changed"));
        error = awaitOperation(change == "purge" ? state.taskManager().purgeTask("binned")
                                                 : state.taskManager().manualPurgeDeleted(
                                                     state.taskManager().binVersions()));
    } else {
        FileSizeLimit full(16); // the disk "fills up"
        if (change == "create")
            error = awaitOperation(state.taskManager().createTask("Lost?", "", TaskColumn::Done));
        else if (change == "move")
            error = awaitOperation(state.taskManager().moveTask("a", TaskColumn::Done));
        else
            error = awaitOperation(editTask(state, "a", "Changed", "Changed too"));
    }

    QVERIFY(!error.isEmpty());
    QCOMPARE(saveFailed.count(), 1);
    QCOMPARE(saveFailed.first().at(2).toString(), error);
    const auto task = state.taskManager().findTask("a");
    QCOMPARE(task->column, TaskColumn::InProgress);
    QCOMPARE(task->lastMovedAt, Now.addUsecs(-Day));
    QCOMPARE(task->title, "Task a");
    QVERIFY(!task->doneAt);
    if (change == "purge" || change == "bin") {
        // The file changed elsewhere is read again: the board shows what is on disk.
        QTRY_COMPARE(state.taskManager().task("binned").title, "Changed");
        QCOMPARE(state.board().tasks().size(), size_t(2));
    } else {
        QCOMPARE(changed.count(), 0);
        QCOMPARE(state.board().tasks().size(), size_t(2));
    }
    QCOMPARE(readFile(tasksDir() + "/a.json"), before);
    QCOMPARE(QDir(tasksDir()).entryList(QDir::Files | QDir::Hidden), files);
}

void TestKanbanState::failedBinPurgeStopsAtFailure()
{
    writeTask(m_workspace, "first", TaskColumn::Deleted, Day, Day);
    writeTask(m_workspace, "stuck", TaskColumn::Deleted, Day, Day);
    writeTask(m_workspace, "last", TaskColumn::Deleted, Day, Day);
    KanbanState &state = start();
    // Another program rewrites one entry: the purge stops there.
    writeFile(tasksDir() + "/stuck.json",
              readFile(tasksDir() + "/stuck.json").replace("Task stuck", "Rewritten"));

    // The loop follows the order of `tasks`; what came before "stuck" is purged.
    const QStringList order = keys(state.board().tasks());
    const qsizetype stuckAt = order.indexOf("stuck");
    QSignalSpy saveFailed(&state.operations(), &Operations::failureReported);
    QVERIFY(
        !awaitOperation(state.taskManager().manualPurgeDeleted(state.taskManager().binVersions()))
             .isEmpty());
    QCOMPARE(saveFailed.count(), 1);
    QTRY_COMPARE(state.taskManager().task("stuck").title, "Rewritten");
    QCOMPARE(state.taskManager().deletedCount(), int(order.size() - stuckAt));
    for (qsizetype i = 0; i < order.size(); ++i) {
        const bool purged = i < stuckAt;
        QCOMPARE(!state.taskManager().findTask(order[i]), purged);
        QCOMPARE(QFile::exists(tasksDir() + '/' + order[i] + ".json"), !purged);
    }
}

// An application without a display is enough here; its event loop carries the ends of the
// operations and the signals.
QTEST_GUILESS_MAIN(TestKanbanState)
#include "tst_kanban_state.moc"

// Routines -------------------------------------------------------------------------------------

namespace {

// The task files of a folder, by name.
QStringList taskFiles(const QString &tasksDir)
{
    return QDir(tasksDir).entryList({"*.json"}, QDir::Files, QDir::Name);
}

} // namespace

void TestKanbanState::recurringCardComesBackOnce()
{
    Task card = writeTask(m_workspace, "water", TaskColumn::InProgress, Day);
    card.details = "- [x] balcony";
    card.setDue(QDate(2024, 6, 14));
    card.setRepeat(RepeatRule::fromJson(R"({"every":2,"unit":"day"})"));
    saveTask(m_workspace, card);
    const QByteArray before = readFile(tasksDir() + "/water.json");
    KanbanState &state = start();
    TaskManager &tasks = state.taskManager();
    const QString nextKey = TaskEdits::nextOccurrenceId("water");

    QCOMPARE(awaitOperation(tasks.moveTask("water", TaskColumn::Done)), QString());
    QCOMPARE(taskFiles(tasksDir()), QStringList({nextKey + ".json", "water.json"}));
    const TaskData next = tasks.task(nextKey);
    QCOMPARE(next.column, int(TaskColumn::Enlisted));
    // Due the 14th, every 2 days, finished on the 15th: the 16th.
    QCOMPARE(next.due, "2024-06-16");
    QCOMPARE(next.details, "- [ ] balcony");
    QVERIFY(next.repeats);
    QCOMPARE(tasks.task("water").column, int(TaskColumn::Done));

    // One undo takes back both, and says so; redo brings both again.
    const OperationResult undone(state.undoManager().undo());
    QCOMPARE(undone.wait(), QString());
    // Quotes made after: moc stumbles on escaped quotes beside a comma in a macro's arguments.
    const QString said = QStringLiteral("Undid move of “Task water” to Done, with its next card")
                             .replace(u'“', u'"')
                             .replace(u'”', u'"');
    QCOMPARE(undone.result(), said);
    QCOMPARE(taskFiles(tasksDir()), QStringList({"water.json"}));
    QCOMPARE(readFile(tasksDir() + "/water.json"), before);
    QVERIFY(!tasks.findTask(nextKey));
    QCOMPARE(awaitOperation(state.undoManager().redo()), QString());
    QCOMPARE(taskFiles(tasksDir()), QStringList({nextKey + ".json", "water.json"}));

    // Out of Done and back in: no second next occurrence, and the first is left alone.
    const QByteArray nextFile = readFile(tasksDir() + '/' + nextKey + ".json");
    QCOMPARE(awaitOperation(tasks.moveTask("water", TaskColumn::InProgress)), QString());
    QCOMPARE(awaitOperation(tasks.moveTask("water", TaskColumn::Done)), QString());
    QCOMPARE(taskFiles(tasksDir()).size(), 2);
    QCOMPARE(readFile(tasksDir() + '/' + nextKey + ".json"), nextFile);
    // Even once that one sits in the Bin.
    QCOMPARE(awaitOperation(tasks.moveTask("water", TaskColumn::InProgress)), QString());
    QCOMPARE(awaitOperation(tasks.moveTask(nextKey, TaskColumn::Deleted)), QString());
    QCOMPARE(awaitOperation(tasks.moveTask("water", TaskColumn::Done)), QString());
    QCOMPARE(taskFiles(tasksDir()).size(), 2);

    // Made in Done with a rule (the editor's + on Done): its next occurrence comes at once.
    const OperationResult madeDone(
        tasks.createTask("Stretch", "", TaskColumn::Done, {}, "", 0, {{"unit", "day"}}));
    QCOMPARE(madeDone.wait(), QString());
    const TaskData stretchNext = tasks.task(TaskEdits::nextOccurrenceId(madeDone.result()));
    QCOMPARE(stretchNext.title, "Stretch");
    QCOMPARE(stretchNext.due, "2024-06-16");
    QCOMPARE(awaitOperation(state.undoManager().undo()), QString());
    QVERIFY(!tasks.findTask(madeDone.result()));
    QVERIFY(!tasks.findTask(TaskEdits::nextOccurrenceId(madeDone.result())));

    // The next occurrence recurs in turn: finished, it brings its own.
    QCOMPARE(awaitOperation(tasks.moveTask(nextKey, TaskColumn::Done)), QString());
    QCOMPARE(taskFiles(tasksDir()).size(), 3);
    QVERIFY(tasks.findTask(TaskEdits::nextOccurrenceId(nextKey)));
}

void TestKanbanState::recurringFinishOnTwoDevices()
{
    Task card = writeTask(m_workspace, "rent", TaskColumn::Enlisted, Day);
    card.setDue(QDate(2024, 6, 15));
    card.setRepeat(RepeatRule::fromJson(R"({"unit":"month","day":15})"));
    saveTask(m_workspace, card);
    KanbanState &state = start();
    TaskManager &tasks = state.taskManager();
    const QString nextKey = TaskEdits::nextOccurrenceId("rent");

    // The other device finished it first: its next occurrence arrives before the finished card
    // does. Finishing it here makes no second one.
    Task theirs = *TaskEdits::nextOccurrence(
        [&] {
            Task done = card;
            done.moveTo(TaskColumn::Done);
            return done;
        }(),
        QDate(2024, 6, 15));
    saveTask(m_workspace, theirs);
    const QByteArray theirFile = readFile(tasksDir() + '/' + nextKey + ".json");
    state.workspaceManager().checkForChanges();
    QTRY_VERIFY(tasks.findTask(nextKey));
    QCOMPARE(awaitOperation(tasks.moveTask("rent", TaskColumn::Done)), QString());
    QCOMPARE(taskFiles(tasksDir()), QStringList({nextKey + ".json", "rent.json"}));
    QCOMPARE(readFile(tasksDir() + '/' + nextKey + ".json"), theirFile);

    // Both devices finished it unseen by each other: the sync client keeps the second as a
    // conflict copy of the same id, which the board shows as such.
    QFile::copy(tasksDir() + '/' + nextKey + ".json",
                tasksDir() + '/' + nextKey + " (conflicted copy).json");
    state.workspaceManager().checkForChanges();
    QTRY_VERIFY(tasks.findTask(nextKey + " (conflicted copy)"));
    QVERIFY(tasks.task(nextKey).conflicted);
    QVERIFY(tasks.task(nextKey + " (conflicted copy)").conflicted);
}

void TestKanbanState::duplicateCopiesTheFieldsNotTheMoves()
{
    Task card = writeTask(m_workspace, "a", TaskColumn::Blocked, Day);
    card.details = "Notes";
    card.setTags({"home"});
    card.setDue(QDate(2024, 7, 1));
    card.setPriority(TaskPriority::Medium);
    card.setRepeat(RepeatRule::fromJson(R"({"unit":"week"})"));
    saveTask(m_workspace, card);
    const QByteArray original = readFile(tasksDir() + "/a.json");
    KanbanState &state = start();
    const OperationResult copied(state.taskManager().duplicateTask("a"));
    QCOMPARE(copied.wait(), QString());
    const TaskData copy = state.taskManager().task(copied.result());
    QVERIFY(copy.key != "a");
    QCOMPARE(copy.title, "Task a");
    QCOMPARE(copy.details, "Notes");
    QCOMPARE(copy.tags, QStringList {"home"});
    QCOMPARE(copy.due, "2024-07-01");
    QCOMPARE(copy.priority, int(TaskPriority::Medium));
    QCOMPARE(copy.repeat(), RepeatRule::fromJson(R"({"unit":"week"})")->toMap());
    QCOMPARE(copy.column, int(TaskColumn::Blocked));
    // Its moves begin now: made, then put where the original is.
    QCOMPARE(copy.createdAt, Now.toQDateTime());
    QCOMPARE(recordedMoves(tasksDir() + '/' + copied.result() + ".json"),
             QStringList({"enlisted@0", "blocked@0"}));
    QCOMPARE(readFile(tasksDir() + "/a.json"), original);
    // One undo takes the copy away.
    QCOMPARE(awaitOperation(state.undoManager().undo()), QString());
    QCOMPARE(taskFiles(tasksDir()), QStringList({"a.json"}));
}

void TestKanbanState::priorityIsSetAndUndone()
{
    writeTask(m_workspace, "a", TaskColumn::Enlisted, Day);
    const QByteArray before = readFile(tasksDir() + "/a.json");
    KanbanState &state = start();
    QCOMPARE(awaitOperation(state.taskManager().setPriority("a", TaskPriority::High)), QString());
    QVERIFY(readFile(tasksDir() + "/a.json").endsWith(R"(,"priority":"high"})"));
    QCOMPARE(state.taskManager().task("a").priority, int(TaskPriority::High));
    // The editor's field goes through the same merge as the others.
    const TaskData shown = state.taskManager().task("a");
    QCOMPARE(awaitOperation(state.taskManager().editTask("a", {{"priority", shown.priority}},
                                                         {{"priority", int(TaskPriority::Low)}})),
             QString());
    QCOMPARE(state.taskManager().task("a").priority, int(TaskPriority::Low));
    QCOMPARE(awaitOperation(state.undoManager().undo()), QString());
    QCOMPARE(awaitOperation(state.undoManager().undo()), QString());
    QCOMPARE(readFile(tasksDir() + "/a.json"), before);
}

void TestKanbanState::archivedCardsLeaveTheColumnsButNotTheFolder()
{
    writeTask(m_workspace, "done", TaskColumn::Done, Day);
    writeTask(m_workspace, "open", TaskColumn::Enlisted, Day);
    // An archived card another tool put in the Bin long ago: the automatic purge leaves what is
    // archived alone.
    Task old = writeTask(m_workspace, "old", TaskColumn::Deleted, 400 * Day, 400 * Day);
    old.setArchived(Now.addUsecs(-300 * Day));
    saveTask(m_workspace, old);
    m_prefs->setValue("tv_autoPurgeEnabled", true);
    m_prefs->setValue("tv_autoPurgeDays", 30);
    KanbanState &state = start();
    TaskManager &tasks = state.taskManager();
    QCOMPARE(keys(state.board().column(TaskColumn::Done)), QStringList({"done"}));
    QCOMPARE(keys(state.board().archive()), QStringList({"old"}));
    QCOMPARE(tasks.archivedCount(), 1);

    QSignalSpy counted(&tasks, &TaskManager::archivedCountChanged);
    QCOMPARE(awaitOperation(tasks.archiveTask("done")), QString());
    QCOMPARE(counted.count(), 1);
    QCOMPARE(keys(state.board().archive()), QStringList({"done", "old"}));
    QVERIFY(state.board().column(TaskColumn::Done).empty());
    QVERIFY(readFile(tasksDir() + "/done.json").contains(R"("column":"done")"));
    QVERIFY(readFile(tasksDir() + "/done.json").contains(R"("archivedAt":")"));
    // Only what is in Done is archived.
    const OperationResult refused(tasks.archiveTask("open"));
    QVERIFY(!refused.wait().isEmpty());
    QCOMPARE(refused.outcome(), PendingOperation::Outcome::ChangedElsewhere);
    QVERIFY(!tasks.task("open").archived);

    // Restored to a column: out of the Archive, its mark gone.
    QCOMPARE(awaitOperation(tasks.moveTask("old", TaskColumn::Enlisted)), QString());
    QCOMPARE(keys(state.board().archive()), QStringList({"done"}));
    QVERIFY(!readFile(tasksDir() + "/old.json").contains("archivedAt"));
    // Restored to Done, where it was: the same.
    QCOMPARE(awaitOperation(tasks.moveTask("done", TaskColumn::Done)), QString());
    QCOMPARE(keys(state.board().column(TaskColumn::Done)), QStringList({"done"}));
    QVERIFY(state.board().archive().empty());
    // The Archive's list with the filter.
    QCOMPARE(awaitOperation(tasks.archiveTask("done")), QString());
    TaskListModel list;
    list.setTasks(&tasks);
    list.setSource(TaskListModel::Source::Archive);
    QCOMPARE(list.rowCount(), 1);
    state.filterManager().setFilterText("nothing like it");
    list.setFilter(&state.filterManager());
    QCOMPARE(list.rowCount(), 0);
    QCOMPARE(list.total(), 1);
}

void TestKanbanState::oldDoneCardsAreArchivedWhenAskedFor()
{
    writeTask(m_workspace, "recent", TaskColumn::Done, 2 * Day);
    writeTask(m_workspace, "old", TaskColumn::Done, 40 * Day);
    writeTask(m_workspace, "open", TaskColumn::Enlisted, 90 * Day);
    const QByteArray recentFile = readFile(tasksDir() + "/recent.json");
    // Off (the default): nothing is archived.
    KanbanState &state = start();
    state.drain(2000);
    QVERIFY(state.board().archive().empty());

    // Turned on with 30 days: the card done 40 days ago goes at once, nothing else.
    AppSettings settings = state.settingsManager().settings();
    settings.autoArchiveEnabled = true;
    settings.autoArchiveDays = 30;
    QCOMPARE(awaitOperation(state.settingsManager().updateSettings(settings)), QString());
    QTRY_COMPARE(keys(state.board().archive()), QStringList({"old"}));
    QCOMPARE(readFile(tasksDir() + "/recent.json"), recentFile);
    QVERIFY(readFile(tasksDir() + "/old.json").contains("archivedAt"));
    // One step to undo.
    QCOMPARE(awaitOperation(state.undoManager().undo()), QString());
    QVERIFY(!readFile(tasksDir() + "/old.json").contains("archivedAt"));

    // At the next start, the setting still on, as soon as the board is read: "old" again, and
    // not "recent", done 12 days ago by then.
    m_clock->advance(10 * Day);
    KanbanState &again = start();
    QTRY_COMPARE(keys(again.board().archive()), QStringList({"old"}));
    QVERIFY(again.board().column(TaskColumn::Enlisted).size() == 1);
}

void TestKanbanState::importIsOneStepToUndo()
{
    writeTask(m_workspace, "kept", TaskColumn::Enlisted, Day);
    const QByteArray kept = readFile(tasksDir() + "/kept.json");
    KanbanState &state = start();
    const auto plan
        = BoardImport::readMarkdown("## Doing\n- [ ] One\n  note\n## Done\n- [x] Two\n");
    QCOMPARE(plan.cards.size(), size_t(2));
    const OperationResult imported(state.taskManager().importCards(plan.cards, "board.md"));
    QCOMPARE(imported.wait(), QString());
    QCOMPARE(imported.result(), "2");
    QCOMPARE(taskFiles(tasksDir()).size(), 3);
    QCOMPARE(state.board().count(TaskColumn::InProgress), 1);
    QCOMPARE(state.board().column(TaskColumn::InProgress).front()->details, "note");
    QCOMPARE(state.board().count(TaskColumn::Done), 1);
    QCOMPARE(readFile(tasksDir() + "/kept.json"), kept);
    // Undone at once: every card it made, and nothing else.
    QCOMPARE(awaitOperation(state.undoManager().undo()), QString());
    QCOMPARE(taskFiles(tasksDir()), QStringList({"kept.json"}));
    QCOMPARE(readFile(tasksDir() + "/kept.json"), kept);
}
