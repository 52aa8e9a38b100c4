#pragma once

#include "models/app_settings.h"
#include "models/task.h"
#include "pending_operation.h"
#include "task_data.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

class AppSupportDirectory;
class DiskQueue;
class FolderWatcher;
struct FolderIndex;
class PreferenceStore;
class StorageService;

// The one observable board state: every task of the workspace (the Bin included), the settings
// in force and the store of the workspace folder. Its operations are the only way to change the
// board.
//
// Nothing here waits on the disk: file and preference work runs on queues of its own (one for
// the preferences, one per workspace) and each operation returns a PendingOperation at once. A
// change becomes part of the board only once it is on disk: then the state notifies its
// observers (`changed()`, synchronously) and the operation finishes. A failed write changes
// nothing in memory and is reported through `saveFailed()`. Changes of one task are written one
// after another in the order they were asked for.
//
// Tasks are addressed by their key, the name of their file (see Task::key), so that two files
// carrying the same id are two separate cards and a change of one never touches the other's
// file. Such cards are "conflicted" (a sync client's conflict copy, usually) until the user
// keeps both as separate tasks or keeps one.
//
// The board follows its folder: when another program (a sync client) adds, changes, renames or
// removes task files, the state rescans the folder shortly after (reading only the files whose
// stamp changed) and notifies once for the lot. Its own saves are known and never read back.
class KanbanState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isLoaded READ isLoaded NOTIFY changed)
    Q_PROPERTY(bool needsWorkspaceChoice READ needsWorkspaceChoice NOTIFY changed)
    // A workspace is being loaded; board operations wait for it.
    Q_PROPERTY(bool busy READ isBusy NOTIFY busyChanged)
    // Changes are being written.
    Q_PROPERTY(bool saving READ isSaving NOTIFY savingChanged)
    Q_PROPERTY(QString startupError READ startupError NOTIFY startupErrorChanged)
    // The folder start-up failed on, or is reading.
    Q_PROPERTY(QString startupFolder READ startupFolder NOTIFY startupErrorChanged)
    Q_PROPERTY(QString workspacePath READ workspacePath NOTIFY changed)
    Q_PROPERTY(AppSettings settings READ settings NOTIFY changed)
    // The root observes the theme mode alone, through its own signal.
    Q_PROPERTY(ThemeModes::ThemeMode themeMode READ themeMode NOTIFY themeModeChanged)
    // True once the stored settings have been read (or could not be): from then on themeMode is
    // the stored one, so the window can show its first frame in it.
    Q_PROPERTY(bool settingsRead READ settingsRead NOTIFY settingsReadChanged)
    Q_PROPERTY(int deletedCount READ deletedCount NOTIFY changed)
    Q_PROPERTY(int reminderCount READ reminderCount NOTIFY changed)
    // Goes up at every notification: bindings that depend on the clock or on the whole board
    // (ages, greeting, date) read it to be worked out again at each redraw.
    Q_PROPERTY(int revision READ revision NOTIFY changed)

public:
    using Operation = PendingOperation::Kind;
    using TaskPtr = std::shared_ptr<Task>;
    using TaskList = std::vector<TaskPtr>;

    KanbanState(std::shared_ptr<PreferenceStore> preferences,
                std::shared_ptr<const AppSupportDirectory> appSupport, QObject *parent = nullptr);
    ~KanbanState() override;

    // The instance QML uses; the program entry sets it before the engine loads.
    static void setInstance(KanbanState *state);
    static KanbanState *instance();

    const TaskList &tasks() const { return m_tasks; }
    const AppSettings &settings() const { return m_settings; }
    bool isLoaded() const { return m_isLoaded; }
    bool needsWorkspaceChoice() const { return m_needsWorkspaceChoice; }
    bool isBusy() const { return m_busyTicket != 0; }
    bool isSaving() const { return m_writesRunning > 0; }
    QString startupError() const { return m_startupError; }
    QString startupFolder() const { return m_startupFolder; }
    QString workspacePath() const;
    ThemeMode themeMode() const { return m_settings.themeMode; }
    bool settingsRead() const { return m_settingsRead; }
    int revision() const { return m_revision; }

    // Start-up: settings, workspace folder, tasks, auto-purge, one notification. Calling it
    // again after a failure retries.
    Q_INVOKABLE PendingOperation *initialize();
    // Switches to a folder the user chose. It must be an absolute path to an existing folder;
    // it is checked and read before anything is stored.
    Q_INVOKABLE PendingOperation *setWorkspace(const QString &path);
    Q_INVOKABLE PendingOperation *useDefaultWorkspace();
    // Keeps the given record (as `AppSettings::normalized` gives it) as the settings in force;
    // a new folder is checked and read before anything is stored.
    Q_INVOKABLE PendingOperation *updateSettings(const AppSettings &settings);

    // Board operations. The new task's key is the operation's result.
    Q_INVOKABLE PendingOperation *createTask(const QString &title, const QString &details,
                                             TaskColumns::TaskColumn target);
    Q_INVOKABLE PendingOperation *updateTask(const QString &key, const QString &title,
                                             const QString &details);
    Q_INVOKABLE PendingOperation *moveTask(const QString &key, TaskColumns::TaskColumn target);
    Q_INVOKABLE PendingOperation *purgeTask(const QString &key);
    Q_INVOKABLE PendingOperation *manualPurgeDeleted();
    // Conflict copies: keeps every card carrying this card's id, the copies (files not named
    // after the id) under new ids of their own, each written to its new file before its old file
    // is removed. The new key of this card is the operation's result.
    Q_INVOKABLE PendingOperation *keepBothCopies(const QString &key);
    // Keeps this card and deletes the files of the other cards carrying its id.
    Q_INVOKABLE PendingOperation *keepOnlyCopy(const QString &key);

    // Looks at the folder for changes made by other programs now, rather than when the watcher
    // next reports one (for instance when the window becomes active again).
    Q_INVOKABLE void checkForChanges();
    // How long the folder must be quiet before a rescan, and the longest a reported change waits.
    static constexpr int RescanQuietMs = 200;
    static constexpr int RescanMaxDelayMs = 800;
    static constexpr int RescanAfterLoadMs = 1000;

    // Waits up to `ms` milliseconds for the writes asked for so far (the program's exit).
    bool drain(int ms);

    // Queries. The board keeps each column sorted and its tasks by key, so that what every
    // redraw asks costs little at any size.
    TaskPtr findTask(const QString &key) const;
    // Whether another card carries the same id (each is in its own file).
    bool isConflicted(const Task &task) const { return idCount(task.id) > 1; }
    // The other cards carrying this card's id.
    Q_INVOKABLE QStringList conflictingKeys(const QString &key) const;
    // What a view shows of the task with this key; not valid when there is none.
    Q_INVOKABLE TaskData task(const QString &key) const;
    // What a view shows of this task.
    TaskData viewOf(const Task &task) const;
    // The order of a column and of the Bin: last moved first, ties by key.
    static bool columnOrder(const TaskPtr &a, const TaskPtr &b);
    // A column, in that order; kept sorted as tasks change, so free to ask.
    const TaskList &tasksInColumn(TaskColumn column) const;
    const TaskList &deletedTasks() const;
    int deletedCount() const;
    // The tasks idle for the reminder threshold or longer, longest idle first.
    TaskList reminders() const;
    int reminderCount() const;

    // During the `changed` notification: whether this task was added, changed or removed since
    // the one before (always true when the notification may concern every task), so that views
    // need not compare what did not change.
    bool wasTouched(const Task *task) const;
    bool everythingTouched() const { return m_touchedAll; }

signals:
    // The notification: the board changed; observers redraw from the state.
    void changed();
    void themeModeChanged();
    void settingsReadChanged();
    void busyChanged();
    void savingChanged();
    void startupErrorChanged();
    // Every operation ends with this, after its notification; `error` is empty on success.
    void finished(KanbanState::Operation operation, const QString &error);
    // A change could not be made on disk; `reason` says why, in the system's words.
    void saveFailed(const QString &reason);
    // A rescan found changes made by another program and the board now shows them.
    void changedOnDisk();

private:
    struct Workspace;
    struct LoadResult;
    struct LoadRequest;

    PendingOperation *begin(Operation operation);
    void finish(PendingOperation *operation, const QString &error, bool report,
                const QString &result = QString());
    // Finishes on the next turn of the event loop, so that the caller has the operation first.
    void finishLater(PendingOperation *operation, const QString &error, bool report,
                     const QString &result = QString());
    // Refuses board operations while a workspace is loading; true when it did.
    bool refuseWhileLoading(PendingOperation *operation);
    // Refuses an operation on these cards while a change of one of them is being written.
    bool refuseWhileSaving(PendingOperation *operation, const TaskList &tasks);
    // The task an operation acts on; none (and the operation finishing with the reason) while a
    // workspace loads or when no card has this key.
    TaskPtr taskFor(PendingOperation *operation, const QString &key);

    QString defaultFolder() const;
    // Bin entries deleted before this are old enough to purge automatically; none when the age
    // reaches back before every date-time.
    static std::optional<DateTime> purgeCutOff(const AppSettings &settings);
    // A load of a workspace: the state is busy from its start to its end. A newer load
    // supersedes an older one, whose result is then dropped.
    quint64 startLoad(PendingOperation *operation);
    void endLoad(quint64 ticket);
    // Reads a workspace on a disk queue of its own, then runs `then` with the result.
    void loadWorkspace(quint64 ticket, const LoadRequest &request,
                       std::function<void(LoadResult &&)> then);
    void switchWorkspace(PendingOperation *operation, const LoadRequest &request);
    // Makes a loaded workspace the board.
    void adopt(LoadResult &&result);

    // Runs `change` now, or once the writes of this task already under way are over.
    void whenIdle(const TaskPtr &task, std::function<void()> change);
    void taskIdle(const Task *task);
    // Writes `next` as the new version of `task` (a new task when null), then makes it part of
    // the board and notifies.
    void writeTask(PendingOperation *operation, const TaskPtr &task, Task next);
    // When a purge of the Bin notifies: always (the settings changed with it), whenever it
    // succeeded (purging the Bin by hand, also when empty), or when it purged anything.
    enum class PurgeNotice { Always, OnSuccess, IfPurged };
    // Deletes the files of these cards (Bin entries, or the other copies of a conflict), up to
    // the first that fails, then takes them off the board.
    void deleteTaskFiles(PendingOperation *operation, std::vector<Task> entries,
                         PurgeNotice notice);
    // Another program changed the task's file: reads it again, then calls `then` (which may
    // finish the operation that found the change, so that its caller sees the new content).
    void reloadChanged(const TaskPtr &task, std::function<void()> then = {});
    // The cards carrying this id, the one whose file is named after it first.
    TaskList conflictGroup(const QString &id) const;
    // Builds the board's lists and lookups from the loaded tasks, on the load's thread.
    static void buildBoard(LoadResult &result);
    // Every change of the list of tasks goes through these, which keep the lookups by key and
    // by id in step.
    void insertTask(TaskPtr task);
    void replaceTask(const TaskPtr &task, Task next);
    void removeTasks(const std::vector<const Task *> &removed);
    // Keep the columns sorted: a task leaves its column's list before its place changes.
    void placeInColumn(const TaskPtr &task);
    void takeFromColumn(const TaskPtr &task);
    // The cards of this id change with the count of its files (their conflict mark).
    void touchIdGroup(const QString &id);
    // How many cards carry this id.
    int idCount(const QString &id) const;
    void countId(const Task &task, int delta);
    // Marks the cards of this id as changed if it had, or now has, more than one card.
    void noteIdGroup(const QString &id, int countBefore);
    // Where each working column's stale run starts and ends.
    std::array<std::pair<TaskList::const_iterator, TaskList::const_iterator>, 3>
    staleRanges() const;
    bool onBoard(const TaskPtr &task) const;
    // Rescans of the folder: debounced reports of the watcher, one scan at a time.
    void scheduleRescan();
    void rescan();
    // The message for a change that another program's change to the file stopped.
    static QString changedElsewhereMessage(const QString &title);
    // The Bin entries with no write under way; with `deletedBefore`, only those deleted earlier.
    std::vector<Task> binSnapshot(std::optional<DateTime> deletedBefore) const;
    void writeStarted();
    void writeEnded();

    void notify();
    void setStartupError(const QString &error, const QString &folder);
    void markSettingsRead();

    std::shared_ptr<PreferenceStore> m_preferences;
    std::shared_ptr<const AppSupportDirectory> m_appSupport;
    std::unique_ptr<DiskQueue> m_preferenceQueue;
    std::unique_ptr<Workspace> m_workspace;
    quint64 m_workspaceId = 0;
    // Queues of earlier workspaces and superseded loads, finishing what they were given.
    std::vector<std::unique_ptr<DiskQueue>> m_retired;
    std::unique_ptr<DiskQueue> m_loadQueue;
    QPointer<PendingOperation> m_loadOperation;
    quint64 m_loadTicket = 0;
    quint64 m_busyTicket = 0;
    TaskList m_tasks;
    QHash<QString, TaskPtr> m_byKey;
    // By id, how many cards carry it in a file not named after it (usually none at all).
    QHash<QString, int> m_oddIds;
    // Each column's tasks, last moved first, by TaskColumn.
    std::array<TaskList, 5> m_columns;
    // What changed since the last notification.
    QSet<const Task *> m_touched;
    bool m_touchedAll = false;
    QTimer m_rescanTimer;
    QElapsedTimer m_firstUnscannedChange;
    bool m_rescanRunning = false;
    bool m_rescanAgain = false;
    bool m_fullRescan = false;
    AppSettings m_settings;
    bool m_isLoaded = false;
    bool m_needsWorkspaceChoice = false;
    ThemeMode m_notifiedThemeMode = ThemeMode::System;
    bool m_settingsRead = false;
    QString m_startupError;
    QString m_startupFolder;
    int m_writesRunning = 0;
    int m_revision = 0;
    // Tasks with a write under way, with the changes waiting for it.
    std::unordered_map<const Task *, std::deque<std::function<void()>>> m_writing;
};
