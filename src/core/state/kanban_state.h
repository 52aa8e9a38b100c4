#pragma once

#include "models/app_settings.h"
#include "models/task.h"
#include "task_data.h"

#include <QFutureWatcher>
#include <QObject>
#include <functional>
#include <memory>
#include <vector>

class AppSupportDirectory;
class PreferenceStore;
class StorageService;

// The one observable board state: every task of the workspace (the Bin included), the settings
// in force and the store of the workspace folder. Its operations are the only way to change the
// board. Each change goes memory, then disk, then one `changed()` notification, delivered
// synchronously. A failed disk step is rolled back in memory, so the board never shows more than
// the disk holds, and is reported through `finished()` and `saveFailed()`.
class KanbanState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isLoaded READ isLoaded NOTIFY changed)
    Q_PROPERTY(bool needsWorkspaceChoice READ needsWorkspaceChoice NOTIFY changed)
    Q_PROPERTY(bool busy READ isBusy NOTIFY busyChanged)
    Q_PROPERTY(QString startupError READ startupError NOTIFY startupErrorChanged)
    Q_PROPERTY(QString startupFolder READ startupFolder NOTIFY startupErrorChanged)
    Q_PROPERTY(QString workspacePath READ workspacePath NOTIFY changed)
    Q_PROPERTY(AppSettings settings READ settings NOTIFY changed)
    // The root observes the theme mode alone, through its own signal.
    Q_PROPERTY(ThemeModes::ThemeMode themeMode READ themeMode NOTIFY themeModeChanged)
    Q_PROPERTY(int deletedCount READ deletedCount NOTIFY changed)
    Q_PROPERTY(int reminderCount READ reminderCount NOTIFY changed)
    // Goes up at every notification: bindings that depend on the clock or on the whole board
    // (ages, greeting, date) read it to be worked out again at each redraw.
    Q_PROPERTY(int revision READ revision NOTIFY changed)

public:
    enum class Operation {
        Initialize,
        SetWorkspace,
        UseDefaultWorkspace,
        UpdateSettings,
        CreateTask,
        UpdateTask,
        MoveTask,
        PurgeTask,
        ManualPurgeDeleted,
    };
    Q_ENUM(Operation)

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
    bool isBusy() const { return m_loadsRunning > 0; }
    QString startupError() const { return m_startupError; }
    QString startupFolder() const { return m_startupFolder; }
    QString workspacePath() const;
    ThemeMode themeMode() const { return m_settings.themeMode; }
    int revision() const { return m_revision; }

    // Start-up: settings, workspace folder, tasks (read off the UI thread), auto-purge, one
    // notification. Returns at once; `finished(Initialize, …)` tells the outcome. Calling it again
    // after a failure retries.
    Q_INVOKABLE void initialize();
    Q_INVOKABLE void setWorkspace(const QString &path);
    Q_INVOKABLE void useDefaultWorkspace();
    // Keeps the given record as the settings in force; reloads when the folder changed.
    Q_INVOKABLE void updateSettings(const AppSettings &settings);

    // Board operations. Each returns whether it succeeded; a failure changes nothing.
    // createTask gives the new task's id, or an empty string on failure.
    Q_INVOKABLE QString createTask(const QString &title, const QString &details,
                                   TaskColumns::TaskColumn target);
    // Sets title and details of the task with this id and saves it.
    Q_INVOKABLE bool updateTask(const QString &id, const QString &title, const QString &details);
    Q_INVOKABLE bool moveTask(const QString &id, TaskColumns::TaskColumn target);
    Q_INVOKABLE bool purgeTask(const QString &id);
    Q_INVOKABLE bool manualPurgeDeleted();

    // Queries: computed afresh from `tasks` at every call.
    TaskPtr findTask(const QString &id) const;
    // What a view shows of the task with this id; not valid when there is none.
    Q_INVOKABLE TaskData task(const QString &id) const;
    TaskList tasksInColumn(TaskColumn column) const;
    TaskList deletedTasks() const;
    int deletedCount() const;
    TaskList reminders() const;
    int reminderCount() const;

signals:
    // The notification: the board changed; observers redraw from the state.
    void changed();
    void themeModeChanged();
    void busyChanged();
    void startupErrorChanged();
    // Every operation ends with this, after its notification; `error` is empty on success.
    void finished(KanbanState::Operation operation, const QString &error);
    // A task file could not be written or deleted; `reason` is the system's wording.
    void saveFailed(const QString &reason);

private:
    struct LoadResult
    {
        std::shared_ptr<const StorageService> storage;
        TaskList tasks;
        QString error;
    };
    using Publish = std::function<void(LoadResult &&)>;
    struct PurgeResult
    {
        int purged = 0;
        QString error; // the reason of the deletion that failed, if one did
    };

    PreferenceStore &preferences() const;
    QString _resolveWorkspaceDir() const;
    // Purges Bin entries deleted more than autoPurgeDays ago. A failed deletion stops it: the
    // entries before it stay purged, the failing one and the rest stay in memory and on disk.
    PurgeResult _runAutoPurge();

    void loadInBackground(const QString &folder, Publish publish);
    void switchWorkspace(Operation operation, const QString &path);
    void notify();
    void fail(Operation operation, const QString &reason, bool storageFailure);
    void setStartupError(const QString &error, const QString &folder);
    // Removes these exact objects, deleting each one's file in turn, up to the first failed
    // deletion, whose task is put back where it was.
    PurgeResult purgeEach(const TaskList &snapshot);

    std::shared_ptr<PreferenceStore> m_preferences;
    std::shared_ptr<const AppSupportDirectory> m_appSupport;
    std::shared_ptr<const StorageService> m_storage;
    TaskList m_tasks;
    AppSettings m_settings;
    bool m_isLoaded = false;
    bool m_needsWorkspaceChoice = false;
    ThemeMode m_notifiedThemeMode = ThemeMode::System;
    int m_revision = 0;
    QString m_startupError;
    QString m_startupFolder;
    int m_loadsRunning = 0;
    quint64 m_loadTicket = 0;
};
