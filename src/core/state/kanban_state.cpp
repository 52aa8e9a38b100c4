#include "kanban_state.h"

#include "services/app_support_directory.h"
#include "services/clock.h"
#include "services/disk_queue.h"
#include "services/preference_store.h"
#include "services/storage_error.h"
#include "services/storage_service.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

KanbanState *s_instance = nullptr;

bool movedLater(const KanbanState::TaskPtr &a, const KanbanState::TaskPtr &b)
{
    return a->lastMovedAt > b->lastMovedAt;
}

const QString StillLoading = QStringLiteral("The workspace is still loading");
const QString Superseded = QStringLiteral("Another workspace was chosen meanwhile");

QString noSuchTask(const QString &key)
{
    return QStringLiteral("No task with the key \"%1\"").arg(key);
}

// What keeps a folder from being a workspace, or nothing. A folder the user chose must exist
// and be writable; it is never created (it may be a synced drive that is not mounted).
std::optional<QString> unusableFolder(const QString &path, bool mustBeWritable)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat st;
    if (::stat(native.constData(), &st) != 0)
        return StorageError(path, errno).message();
    if (!S_ISDIR(st.st_mode))
        return StorageError(path, ENOTDIR).message();
    if (mustBeWritable && ::access(native.constData(), W_OK | X_OK) != 0)
        return StorageError(path, errno).message();
    return std::nullopt;
}

// What deleting the files of Bin entries came to: the keys purged, in order, and the failure
// that stopped it, if one did.
struct Purged
{
    std::vector<QString> keys;
    QString error;
    // The entry whose file another program changed, which is then read again.
    QString changedElsewhere;
};

// Deletes the files of these Bin entries in order, up to the first that fails.
Purged purgeFiles(const StorageService &storage, const std::vector<Task> &entries)
{
    Purged purged;
    for (const Task &entry : entries) {
        try {
            storage.deleteTaskFile(entry.key, entry.stamp);
        } catch (const ChangedElsewhereError &error) {
            purged.error = error.message();
            purged.changedElsewhere = entry.key;
            break;
        } catch (const StorageError &error) {
            purged.error = error.message();
            break;
        }
        purged.keys.push_back(entry.key);
    }
    return purged;
}

} // namespace

struct KanbanState::Workspace
{
    quint64 id = 0;
    std::shared_ptr<const StorageService> storage;
    std::unique_ptr<DiskQueue> queue;
};

struct KanbanState::LoadResult
{
    QString folder;
    std::shared_ptr<const StorageService> storage;
    std::vector<Task> tasks;
    // The workspace could not be read: there is nothing to take over.
    QString error;
    // The automatic purge stopped at a file it could not delete.
    QString purgeError;
    std::unique_ptr<DiskQueue> queue;
};

// Which folder a load reads: the preferred one if it can be used, else the fallback (the
// default folder), if there is one.
struct KanbanState::LoadRequest
{
    std::optional<QString> preferred;
    QString fallback;
    // The preferred folder was chosen just now: it must be usable, there is no fallback.
    bool chosen = false;
    // Bin entries deleted before this are purged after loading.
    std::optional<DateTime> purgeBefore;
};

KanbanState::KanbanState(std::shared_ptr<PreferenceStore> preferences,
                         std::shared_ptr<const AppSupportDirectory> appSupport, QObject *parent)
    : QObject(parent)
    , m_preferences(std::move(preferences))
    , m_appSupport(std::move(appSupport))
    , m_preferenceQueue(std::make_unique<DiskQueue>())
{
}

KanbanState::~KanbanState()
{
    if (s_instance == this)
        s_instance = nullptr;
}

void KanbanState::setInstance(KanbanState *state)
{
    s_instance = state;
}

KanbanState *KanbanState::instance()
{
    return s_instance;
}

QString KanbanState::workspacePath() const
{
    return m_workspace ? m_workspace->storage->basePath() : QString();
}

bool KanbanState::drain(int ms)
{
    bool done = m_preferenceQueue->drain(ms);
    if (m_workspace)
        done = m_workspace->queue->drain(ms) && done;
    return done;
}

// Operations ----------------------------------------------------------------------------------

PendingOperation *KanbanState::begin(Operation operation)
{
    return new PendingOperation(operation, this);
}

void KanbanState::finish(PendingOperation *operation, const QString &error, bool report,
                         const QString &result)
{
    if (report && !error.isEmpty())
        emit saveFailed(error);
    const Operation kind = operation->kind();
    operation->finish(error, result);
    emit finished(kind, error);
}

void KanbanState::finishLater(PendingOperation *operation, const QString &error, bool report)
{
    QTimer::singleShot(0, operation,
                       [this, operation, error, report] { finish(operation, error, report); });
}

bool KanbanState::refuseWhileLoading(PendingOperation *operation)
{
    if (!isBusy() && m_workspace)
        return false;
    finishLater(operation, StillLoading, true);
    return true;
}

// Start-up and workspace ----------------------------------------------------------------------

PendingOperation *KanbanState::initialize()
{
    PendingOperation *operation = begin(Operation::Initialize);
    if (m_isLoaded) {
        finishLater(operation, QString(), false);
        return operation;
    }
    setStartupError(QString(), QString());
    const quint64 ticket = startLoad(operation);

    struct Stored
    {
        AppSettings settings;
        bool chosen = false;
        QString error;
    };
    auto preferences = m_preferences;
    m_preferenceQueue->post(
        [preferences]() -> Stored {
            Stored stored;
            try {
                if (!preferences)
                    throw PreferenceError("The preference store is not available");
                stored.settings = AppSettings::load(*preferences);
                stored.chosen = AppSettings::workspaceChosen(*preferences);
            } catch (const std::exception &error) {
                stored.error = QString::fromStdString(error.what());
            }
            return stored;
        },
        [this, operation, ticket](Stored stored) {
            if (ticket != m_loadTicket)
                return;
            if (!stored.error.isEmpty()) {
                markSettingsRead();
                setStartupError(stored.error, QString());
                endLoad(ticket);
                finish(operation, stored.error, false);
                return;
            }
            // The theme follows at once, so that the board is not first drawn in another one.
            m_settings = stored.settings;
            if (m_settings.themeMode != m_notifiedThemeMode) {
                m_notifiedThemeMode = m_settings.themeMode;
                emit themeModeChanged();
            }
            markSettingsRead();
            if (!stored.chosen)
                m_needsWorkspaceChoice = true;

            LoadRequest request;
            request.fallback = defaultFolder();
            if (m_settings.workspaceDir && QDir::isAbsolutePath(*m_settings.workspaceDir))
                request.preferred = m_settings.workspaceDir;
            if (m_settings.autoPurgeEnabled)
                request.purgeBefore = purgeCutOff(m_settings);
            if (request.fallback.isEmpty() && !request.preferred) {
                const QString error
                    = QStringLiteral("The application-support folder could not be determined");
                setStartupError(error, QString());
                endLoad(ticket);
                finish(operation, error, false);
                return;
            }
            // What the loading view names while it waits.
            setStartupError(QString(), request.preferred.value_or(request.fallback));
            loadWorkspace(ticket, request, [this, operation, ticket](LoadResult &&result) {
                if (!result.error.isEmpty()) {
                    setStartupError(result.error, result.folder);
                    endLoad(ticket);
                    finish(operation, result.error, false);
                    return;
                }
                const QString purgeError = result.purgeError;
                adopt(std::move(result));
                m_isLoaded = true;
                endLoad(ticket);
                notify();
                // A purge that cannot delete a file does not keep the board from opening: the
                // entries it could not purge stay, and the failure is reported like any other.
                if (!purgeError.isEmpty())
                    emit saveFailed(purgeError);
                finish(operation, QString(), false);
            });
        });
    return operation;
}

QString KanbanState::defaultFolder() const
{
    const QString support = m_appSupport ? m_appSupport->path() : QString();
    return support.isEmpty() ? QString() : support + QDir::separator() + QStringLiteral("Trevik");
}

std::optional<DateTime> KanbanState::purgeCutOff(const AppSettings &settings)
{
    // An age reaching back before the earliest date-time there can be purges nothing.
    const __int128 cutOff = __int128(Clock::current().now().usecsSinceEpoch())
        - __int128(settings.autoPurgeDays) * DateTime::UsecsPerDay;
    if (cutOff < -__int128(DateTime::MaxAbsUsecs))
        return std::nullopt;
    return DateTime::fromUsecsSinceEpoch(qint64(cutOff));
}

PendingOperation *KanbanState::setWorkspace(const QString &path)
{
    PendingOperation *operation = begin(Operation::SetWorkspace);
    if (path.isEmpty() || !QDir::isAbsolutePath(path)) {
        finishLater(
            operation,
            QStringLiteral("A workspace folder must be given by its full path: \"%1\"").arg(path),
            false);
        return operation;
    }
    LoadRequest request;
    request.preferred = QDir::cleanPath(path);
    request.chosen = true;
    switchWorkspace(operation, request);
    return operation;
}

PendingOperation *KanbanState::useDefaultWorkspace()
{
    PendingOperation *operation = begin(Operation::UseDefaultWorkspace);
    LoadRequest request;
    request.fallback = defaultFolder();
    // A stored folder that still exists is kept.
    if (m_settings.workspaceDir && QDir::isAbsolutePath(*m_settings.workspaceDir))
        request.preferred = m_settings.workspaceDir;
    if (request.fallback.isEmpty() && !request.preferred) {
        finishLater(operation,
                    QStringLiteral("The application-support folder could not be determined"),
                    false);
        return operation;
    }
    switchWorkspace(operation, request);
    return operation;
}

void KanbanState::switchWorkspace(PendingOperation *operation, const LoadRequest &request)
{
    // Read first; only a folder that could be read is stored as the workspace.
    const quint64 ticket = startLoad(operation);
    loadWorkspace(ticket, request, [this, operation, ticket](LoadResult &&loaded) {
        if (!loaded.error.isEmpty()) {
            endLoad(ticket);
            finish(operation, loaded.error, false);
            return;
        }
        AppSettings settings = m_settings;
        settings.workspaceDir = loaded.folder;
        auto preferences = m_preferences;
        auto result = std::make_shared<LoadResult>(std::move(loaded));
        m_preferenceQueue->post(
            [preferences, settings]() -> QString {
                try {
                    if (!preferences)
                        throw PreferenceError("The preference store is not available");
                    settings.save(*preferences);
                    AppSettings::markWorkspaceChosen(*preferences);
                } catch (const std::exception &error) {
                    return QString::fromStdString(error.what());
                }
                return QString();
            },
            [this, operation, ticket, settings, result](QString error) {
                if (ticket != m_loadTicket)
                    return;
                endLoad(ticket);
                if (!error.isEmpty()) {
                    finish(operation, error, false);
                    return;
                }
                m_settings.workspaceDir = settings.workspaceDir;
                adopt(std::move(*result));
                m_needsWorkspaceChoice = false;
                // A choice made while start-up still waited on another folder ends start-up.
                m_isLoaded = true;
                setStartupError(QString(), QString());
                notify();
                finish(operation, QString(), false);
            });
    });
}

PendingOperation *KanbanState::updateSettings(const AppSettings &given)
{
    PendingOperation *operation = begin(Operation::UpdateSettings);
    const AppSettings settings = given.normalized();
    if (settings.workspaceDir && !QDir::isAbsolutePath(*settings.workspaceDir)) {
        finishLater(operation,
                    QStringLiteral("A workspace folder must be given by its full path: \"%1\"")
                        .arg(*settings.workspaceDir),
                    false);
        return operation;
    }
    if (refuseWhileLoading(operation))
        return operation;

    auto save = [this, operation, settings](quint64 ticket, std::shared_ptr<LoadResult> loaded) {
        auto preferences = m_preferences;
        m_preferenceQueue->post(
            [preferences, settings]() -> QString {
                try {
                    if (!preferences)
                        throw PreferenceError("The preference store is not available");
                    settings.save(*preferences);
                } catch (const std::exception &error) {
                    return QString::fromStdString(error.what());
                }
                return QString();
            },
            [this, operation, settings, ticket, loaded](QString error) {
                if (loaded && ticket != m_loadTicket)
                    return;
                if (loaded)
                    endLoad(ticket);
                if (!error.isEmpty()) {
                    finish(operation, error, false);
                    return;
                }
                m_settings = settings;
                if (loaded) {
                    const QString purgeError = loaded->purgeError;
                    adopt(std::move(*loaded));
                    notify();
                    finish(operation, purgeError, true);
                    return;
                }
                if (!settings.autoPurgeEnabled) {
                    notify();
                    finish(operation, QString(), false);
                    return;
                }
                // The new settings are in force whatever the purge comes to.
                const auto cutOff = purgeCutOff(settings);
                purgeBin(operation, cutOff ? binSnapshot(cutOff) : std::vector<Task>(),
                         PurgeNotice::Always);
            });
    };

    // A new folder is read before anything is stored; its own auto-purge runs after reading.
    if (settings.workspaceDir && settings.workspaceDir != m_settings.workspaceDir) {
        LoadRequest request;
        request.preferred = settings.workspaceDir;
        request.chosen = true;
        if (settings.autoPurgeEnabled)
            request.purgeBefore = purgeCutOff(settings);
        const quint64 ticket = startLoad(operation);
        loadWorkspace(ticket, request, [this, operation, ticket, save](LoadResult &&loaded) {
            if (!loaded.error.isEmpty()) {
                endLoad(ticket);
                finish(operation, loaded.error, false);
                return;
            }
            save(ticket, std::make_shared<LoadResult>(std::move(loaded)));
        });
        return operation;
    }
    save(0, nullptr);
    return operation;
}

quint64 KanbanState::startLoad(PendingOperation *operation)
{
    // A newer load supersedes one still running: its result is dropped and it ends here.
    if (m_loadQueue)
        m_retired.push_back(std::move(m_loadQueue));
    if (m_loadOperation)
        finish(m_loadOperation, Superseded, false);
    m_loadOperation = operation;
    const bool wasBusy = isBusy();
    m_busyTicket = ++m_loadTicket;
    if (!wasBusy)
        emit busyChanged();
    return m_loadTicket;
}

void KanbanState::endLoad(quint64 ticket)
{
    if (ticket != m_busyTicket)
        return;
    m_busyTicket = 0;
    m_loadOperation = nullptr;
    emit busyChanged();
}

void KanbanState::loadWorkspace(quint64 ticket, const LoadRequest &request,
                                std::function<void(LoadResult &&)> then)
{
    m_loadQueue = std::make_unique<DiskQueue>();
    m_loadQueue->post(
        [request]() -> LoadResult {
            LoadResult result;
            try {
                bool isDefault = false;
                if (request.preferred) {
                    const auto problem = unusableFolder(*request.preferred, request.chosen);
                    if (!problem) {
                        result.folder = *request.preferred;
                    } else if (request.chosen || request.fallback.isEmpty()) {
                        result.folder = *request.preferred;
                        result.error = *problem;
                        return result;
                    }
                }
                if (result.folder.isEmpty()) {
                    result.folder = request.fallback;
                    isDefault = true;
                }
                // Only the default folder may be created, by the first save.
                auto storage = std::make_shared<StorageService>(result.folder, isDefault);
                result.tasks = storage->loadAllTasks();
                result.storage = storage;
                if (request.purgeBefore) {
                    std::vector<Task> old;
                    for (const Task &task : result.tasks) {
                        if (task.column == TaskColumn::Deleted && task.deletedAt
                            && *task.deletedAt < *request.purgeBefore)
                            old.push_back(task);
                    }
                    const Purged purged = purgeFiles(*storage, old);
                    std::erase_if(result.tasks, [&](const Task &task) {
                        return std::find(purged.keys.begin(), purged.keys.end(), task.key)
                            != purged.keys.end();
                    });
                    result.purgeError = purged.error;
                }
            } catch (const StorageError &error) {
                result.error = error.message();
            } catch (const std::exception &error) {
                result.error = QString::fromStdString(error.what());
            }
            return result;
        },
        [this, ticket, then](LoadResult result) {
            if (ticket != m_loadTicket)
                return;
            result.queue = std::move(m_loadQueue);
            then(std::move(result));
        });
}

void KanbanState::adopt(LoadResult &&result)
{
    // The old workspace's queue goes on with the writes it was given; their results find
    // their tasks no longer on the board.
    if (m_workspace)
        m_retired.push_back(std::move(m_workspace->queue));
    m_workspace = std::make_unique<Workspace>();
    m_workspace->id = ++m_workspaceId;
    m_workspace->storage = std::move(result.storage);
    m_workspace->queue = std::move(result.queue);
    TaskList tasks;
    tasks.reserve(result.tasks.size());
    for (Task &task : result.tasks)
        tasks.push_back(std::make_shared<Task>(std::move(task)));
    m_tasks = std::move(tasks);
}

// Board operations ----------------------------------------------------------------------------

PendingOperation *KanbanState::createTask(const QString &title, const QString &details,
                                          TaskColumn target)
{
    PendingOperation *operation = begin(Operation::CreateTask);
    if (refuseWhileLoading(operation))
        return operation;
    Task task = Task::create(title, details);
    if (target != TaskColumn::Enlisted)
        task.moveTo(target);
    writeTask(operation, nullptr, std::move(task));
    return operation;
}

PendingOperation *KanbanState::updateTask(const QString &key, const QString &title,
                                          const QString &details)
{
    PendingOperation *operation = begin(Operation::UpdateTask);
    if (refuseWhileLoading(operation))
        return operation;
    const TaskPtr task = findTask(key);
    if (!task) {
        finishLater(operation, noSuchTask(key), false);
        return operation;
    }
    whenIdle(task, [this, operation, task, title, details] {
        Task next = *task;
        next.title = title;
        next.details = details;
        writeTask(operation, task, std::move(next));
    });
    return operation;
}

PendingOperation *KanbanState::moveTask(const QString &key, TaskColumn target)
{
    PendingOperation *operation = begin(Operation::MoveTask);
    if (refuseWhileLoading(operation))
        return operation;
    const TaskPtr task = findTask(key);
    if (!task) {
        finishLater(operation, noSuchTask(key), false);
        return operation;
    }
    whenIdle(task, [this, operation, task, target] {
        // Already there: nothing is changed, written or notified.
        if (task->column == target) {
            finishLater(operation, QString(), false);
            return;
        }
        Task next = *task;
        next.moveTo(target);
        writeTask(operation, task, std::move(next));
    });
    return operation;
}

PendingOperation *KanbanState::purgeTask(const QString &key)
{
    PendingOperation *operation = begin(Operation::PurgeTask);
    if (refuseWhileLoading(operation))
        return operation;
    const TaskPtr task = findTask(key);
    if (!task) {
        finishLater(operation, noSuchTask(key), false);
        return operation;
    }
    whenIdle(task, [this, operation, task] {
        if (std::find(m_tasks.begin(), m_tasks.end(), task) == m_tasks.end()) {
            finishLater(operation, QString(), false);
            return;
        }
        purgeBin(operation, {*task}, PurgeNotice::IfPurged);
    });
    return operation;
}

PendingOperation *KanbanState::manualPurgeDeleted()
{
    PendingOperation *operation = begin(Operation::ManualPurgeDeleted);
    if (refuseWhileLoading(operation))
        return operation;
    // An empty Bin still notifies.
    purgeBin(operation, binSnapshot(std::nullopt), PurgeNotice::OnSuccess);
    return operation;
}

void KanbanState::purgeBin(PendingOperation *operation, std::vector<Task> entries,
                           PurgeNotice notice)
{
    // The entries' own objects stay busy while their files are deleted.
    std::vector<TaskPtr> objects;
    for (const Task &entry : entries) {
        const TaskPtr task = findTask(entry.key);
        objects.push_back(task);
        m_writing[task.get()];
    }
    writeStarted();
    auto storage = m_workspace->storage;
    const quint64 workspace = m_workspace->id;
    m_workspace->queue->post(
        [storage, entries]() { return purgeFiles(*storage, entries); },
        [this, operation, objects, notice, workspace](Purged purged) {
            writeEnded();
            const bool current = workspace == m_workspace->id;
            if (current) {
                std::vector<const Task *> removed;
                for (size_t i = 0; i < purged.keys.size(); ++i)
                    removed.push_back(objects[i].get());
                removeTasks(removed);
                // What was purged before a failure is gone from disk too, so the board shows it.
                if (!purged.keys.empty() || notice == PurgeNotice::Always
                    || (notice == PurgeNotice::OnSuccess && purged.error.isEmpty()))
                    notify();
            }
            for (const TaskPtr &task : objects) {
                if (current && task->key == purged.changedElsewhere)
                    reloadChanged(task);
                taskIdle(task.get());
            }
            finish(operation, purged.error, true);
        });
}

std::vector<Task> KanbanState::binSnapshot(std::optional<DateTime> deletedBefore) const
{
    std::vector<Task> entries;
    for (const TaskPtr &task : m_tasks) {
        if (task->column != TaskColumn::Deleted || m_writing.contains(task.get()))
            continue;
        if (deletedBefore && (!task->deletedAt || !(*task->deletedAt < *deletedBefore)))
            continue;
        entries.push_back(*task);
    }
    return entries;
}

void KanbanState::whenIdle(const TaskPtr &task, std::function<void()> change)
{
    const auto writing = m_writing.find(task.get());
    if (writing == m_writing.end()) {
        change();
        return;
    }
    writing->second.push_back(std::move(change));
}

void KanbanState::taskIdle(const Task *task)
{
    const auto writing = m_writing.find(task);
    if (writing == m_writing.end())
        return;
    if (writing->second.empty()) {
        m_writing.erase(writing);
        return;
    }
    // The next change waiting for this task starts from what is now on disk.
    std::function<void()> next = std::move(writing->second.front());
    writing->second.pop_front();
    if (writing->second.empty())
        m_writing.erase(writing);
    next();
}

void KanbanState::writeTask(PendingOperation *operation, const TaskPtr &task, Task next)
{
    if (task)
        m_writing[task.get()];
    writeStarted();
    struct Written
    {
        FileStamp stamp;
        QString error;
        bool changedElsewhere = false;
    };
    auto storage = m_workspace->storage;
    const quint64 workspace = m_workspace->id;
    m_workspace->queue->post(
        [storage, next]() -> Written {
            Written written;
            try {
                written.stamp = storage->saveTask(next);
            } catch (const ChangedElsewhereError &error) {
                written.error = error.message();
                written.changedElsewhere = true;
            } catch (const StorageError &error) {
                written.error = error.message();
            }
            return written;
        },
        [this, operation, task, next, workspace](Written written) mutable {
            writeEnded();
            const bool current = workspace == m_workspace->id
                && (!task || std::find(m_tasks.begin(), m_tasks.end(), task) != m_tasks.end());
            if (!written.error.isEmpty()) {
                if (task)
                    taskIdle(task.get());
                if (written.changedElsewhere && task && current) {
                    reloadChanged(task);
                    finish(operation,
                           QStringLiteral("\"%1\" was changed by another program, so this "
                                          "change was not made")
                               .arg(task->title),
                           true);
                    return;
                }
                finish(operation, written.error, true);
                return;
            }
            next.stamp = written.stamp;
            const QString key = next.key;
            if (current) {
                if (task)
                    *task = std::move(next);
                else
                    m_tasks.push_back(std::make_shared<Task>(std::move(next)));
                notify();
            }
            if (task)
                taskIdle(task.get());
            finish(operation, QString(), false, key);
        });
}

void KanbanState::reloadChanged(const TaskPtr &task)
{
    auto storage = m_workspace->storage;
    const quint64 workspace = m_workspace->id;
    const QString key = task->key;
    m_writing[task.get()];
    m_workspace->queue->post(
        [storage, key]() -> std::optional<Task> {
            try {
                return storage->loadTask(key);
            } catch (const StorageError &) {
                return std::nullopt;
            }
        },
        [this, task, workspace](std::optional<Task> fresh) {
            if (workspace == m_workspace->id
                && std::find(m_tasks.begin(), m_tasks.end(), task) != m_tasks.end()) {
                if (fresh)
                    *task = std::move(*fresh);
                else
                    removeTasks({task.get()});
                notify();
            }
            taskIdle(task.get());
        });
}

void KanbanState::removeTasks(const std::vector<const Task *> &removed)
{
    if (removed.empty())
        return;
    std::erase_if(m_tasks, [&](const TaskPtr &task) {
        return std::find(removed.begin(), removed.end(), task.get()) != removed.end();
    });
}

void KanbanState::writeStarted()
{
    if (m_writesRunning++ == 0)
        emit savingChanged();
}

void KanbanState::writeEnded()
{
    if (--m_writesRunning == 0)
        emit savingChanged();
}

void KanbanState::notify()
{
    ++m_revision;
    emit changed();
    if (m_settings.themeMode != m_notifiedThemeMode) {
        m_notifiedThemeMode = m_settings.themeMode;
        emit themeModeChanged();
    }
}

void KanbanState::markSettingsRead()
{
    if (m_settingsRead)
        return;
    m_settingsRead = true;
    emit settingsReadChanged();
}

void KanbanState::setStartupError(const QString &error, const QString &folder)
{
    if (m_startupError == error && m_startupFolder == folder)
        return;
    m_startupError = error;
    m_startupFolder = folder;
    emit startupErrorChanged();
}

// Queries -------------------------------------------------------------------------------------

KanbanState::TaskPtr KanbanState::findTask(const QString &key) const
{
    const auto it = std::find_if(m_tasks.begin(), m_tasks.end(),
                                 [&](const TaskPtr &task) { return task->key == key; });
    return it == m_tasks.end() ? nullptr : *it;
}

TaskData KanbanState::task(const QString &key) const
{
    const TaskPtr found = findTask(key);
    return found ? TaskData(*found) : TaskData();
}

KanbanState::TaskList KanbanState::tasksInColumn(TaskColumn column) const
{
    TaskList result;
    for (const TaskPtr &task : m_tasks) {
        if (task->column == column)
            result.push_back(task);
    }
    std::stable_sort(result.begin(), result.end(), movedLater);
    return result;
}

KanbanState::TaskList KanbanState::deletedTasks() const
{
    return tasksInColumn(TaskColumn::Deleted);
}

int KanbanState::deletedCount() const
{
    return int(std::count_if(m_tasks.begin(), m_tasks.end(), [](const TaskPtr &task) {
        return task->column == TaskColumn::Deleted;
    }));
}

KanbanState::TaskList KanbanState::reminders() const
{
    TaskList result;
    for (const TaskPtr &task : m_tasks) {
        if (task->column == TaskColumn::Done || task->column == TaskColumn::Deleted)
            continue;
        const qint64 elapsed
            = Clock::current().now().usecsSinceEpoch() - task->lastMovedAt.usecsSinceEpoch();
        if (elapsed / DateTime::UsecsPerDay >= m_settings.reminderDays)
            result.push_back(task);
    }
    std::stable_sort(result.begin(), result.end(),
                     [](const TaskPtr &a, const TaskPtr &b) { return movedLater(b, a); });
    return result;
}

int KanbanState::reminderCount() const
{
    return int(reminders().size());
}
