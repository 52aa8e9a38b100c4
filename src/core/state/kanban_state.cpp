#include "kanban_state.h"

#include "services/app_support_directory.h"
#include "services/clock.h"
#include "services/disk_queue.h"
#include "services/folder_watcher.h"
#include "services/preference_store.h"
#include "services/storage_error.h"
#include "services/storage_service.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>
#include <QUuid>
#include <algorithm>
#include <array>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <thread>
#include <unordered_set>

namespace {

KanbanState *s_instance = nullptr;

// The order of a column: last moved first; ties by key, so that the order is total and a list
// kept sorted as tasks come and go is the same as one sorted afresh.
bool movedLater(const KanbanState::TaskPtr &a, const KanbanState::TaskPtr &b)
{
    if (a->lastMovedAt != b->lastMovedAt)
        return a->lastMovedAt > b->lastMovedAt;
    return a->key < b->key;
}

size_t columnIndex(TaskColumn column)
{
    return size_t(column);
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
    // What this program knows of the folder's files; used on the queue's thread only.
    std::shared_ptr<FolderIndex> index;
    std::unique_ptr<FolderWatcher> watcher;
};

struct KanbanState::LoadResult
{
    QString folder;
    std::shared_ptr<const StorageService> storage;
    // The board, built on the load's thread: the user-interface thread only takes it over.
    TaskList tasks;
    QHash<QString, TaskPtr> byKey;
    QHash<QString, int> oddIds;
    std::array<TaskList, 5> columns;
    // What the file index starts from; made into it on the queue's thread once the board shows.
    std::vector<std::pair<QString, FileStamp>> stamps;
    // The workspace could not be read: there is nothing to take over.
    QString error;
    // The automatic purge stopped at a file it could not delete.
    QString purgeError;
    std::unique_ptr<DiskQueue> queue;
    // Begun before the folder was listed.
    FolderWatcher::Watch watch;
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
    m_rescanTimer.setSingleShot(true);
    connect(&m_rescanTimer, &QTimer::timeout, this, &KanbanState::rescan);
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

void KanbanState::finishLater(PendingOperation *operation, const QString &error, bool report,
                              const QString &result)
{
    QTimer::singleShot(0, operation, [this, operation, error, report, result] {
        finish(operation, error, report, result);
    });
}

bool KanbanState::refuseWhileSaving(PendingOperation *operation, const TaskList &tasks)
{
    for (const TaskPtr &task : tasks) {
        if (m_writing.contains(task.get())) {
            finishLater(operation,
                        QStringLiteral("\"%1\" is still being saved; try again in a moment")
                            .arg(task->title),
                        true);
            return true;
        }
    }
    return false;
}

KanbanState::TaskPtr KanbanState::taskFor(PendingOperation *operation, const QString &key)
{
    if (refuseWhileLoading(operation))
        return nullptr;
    TaskPtr task = findTask(key);
    if (!task)
        finishLater(operation, noSuchTask(key), false);
    return task;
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
                deleteTaskFiles(operation, cutOff ? binSnapshot(cutOff) : std::vector<Task>(),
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
                result.watch = FolderWatcher::Watch(result.folder);
                result.tasks = storage->loadAllSharedTasks();
                result.storage = storage;
                if (request.purgeBefore) {
                    std::vector<Task> old;
                    for (const TaskPtr &task : result.tasks) {
                        if (task->column == TaskColumn::Deleted && task->deletedAt
                            && *task->deletedAt < *request.purgeBefore)
                            old.push_back(*task);
                    }
                    const Purged purged = purgeFiles(*storage, old);
                    const QSet<QString> gone(purged.keys.begin(), purged.keys.end());
                    std::erase_if(result.tasks,
                                  [&](const TaskPtr &task) { return gone.contains(task->key); });
                    result.purgeError = purged.error;
                }
                buildBoard(result);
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

void KanbanState::buildBoard(LoadResult &result)
{
    const qsizetype count = qsizetype(result.tasks.size());
    // The lookup by key in a second thread, the columns and the rest here.
    std::thread keys([&result, count] {
        result.byKey.reserve(count);
        for (const TaskPtr &task : result.tasks)
            result.byKey.insert(task->key, task);
    });
    result.stamps.reserve(result.tasks.size());
    for (const TaskPtr &task : result.tasks) {
        if (task->key != task->id)
            ++result.oddIds[task->id];
        result.columns[columnIndex(task->column)].push_back(task);
        result.stamps.emplace_back(task->key, task->stamp);
    }
    // Sorted once here, kept sorted from now on.
    for (TaskList &column : result.columns)
        std::sort(column.begin(), column.end(), movedLater);
    keys.join();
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
    // The file index, only ever used on the queue's thread, is built there, first thing.
    m_workspace->index = std::make_shared<FolderIndex>();
    m_workspace->queue->post(
        [index = m_workspace->index, stamps = std::move(result.stamps)] {
            index->loaded.reserve(qsizetype(stamps.size()));
            for (const auto &[key, stamp] : stamps)
                index->loaded.insert(key, stamp);
            return true;
        },
        [](bool) {});
    m_workspace->watcher = std::make_unique<FolderWatcher>(result.folder, std::move(result.watch));
    connect(m_workspace->watcher.get(), &FolderWatcher::somethingChanged, this,
            &KanbanState::scheduleRescan);
    // A watch that could not begin before the listing: what changed in between is found by one
    // full look, once the first frame of the board is long drawn.
    m_rescanTimer.stop();
    m_fullRescan = !m_workspace->watcher->coversLoad();
    if (m_fullRescan) {
        m_firstUnscannedChange.start();
        m_rescanTimer.start(RescanAfterLoadMs);
    }
    m_rescanRunning = false;
    m_rescanAgain = false;
    m_tasks = std::move(result.tasks);
    m_byKey = std::move(result.byKey);
    m_oddIds = std::move(result.oddIds);
    m_columns = std::move(result.columns);
    m_touchedAll = true;
#ifdef __GLIBC__
    // Reading left many freed blocks (file buffers, parser text); hand them back to the system
    // rather than keep the peak of the load for as long as the program runs.
    malloc_trim(0);
#endif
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
    const TaskPtr task = taskFor(operation, key);
    if (!task)
        return operation;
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
    const TaskPtr task = taskFor(operation, key);
    if (!task)
        return operation;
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
    const TaskPtr task = taskFor(operation, key);
    if (!task)
        return operation;
    whenIdle(task, [this, operation, task] {
        if (!onBoard(task)) {
            finishLater(operation, QString(), false);
            return;
        }
        deleteTaskFiles(operation, {*task}, PurgeNotice::IfPurged);
    });
    return operation;
}

PendingOperation *KanbanState::manualPurgeDeleted()
{
    PendingOperation *operation = begin(Operation::ManualPurgeDeleted);
    if (refuseWhileLoading(operation))
        return operation;
    // An empty Bin still notifies.
    deleteTaskFiles(operation, binSnapshot(std::nullopt), PurgeNotice::OnSuccess);
    return operation;
}

void KanbanState::deleteTaskFiles(PendingOperation *operation, std::vector<Task> entries,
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
    auto index = m_workspace->index;
    const quint64 workspace = m_workspace->id;
    m_workspace->queue->post(
        [storage, index, entries]() {
            Purged purged = purgeFiles(*storage, entries);
            for (const QString &key : purged.keys)
                index->loaded.remove(key);
            return purged;
        },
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
            TaskPtr changed;
            for (const TaskPtr &task : objects) {
                if (current && task->key == purged.changedElsewhere)
                    changed = task;
                taskIdle(task.get());
            }
            if (changed) {
                reloadChanged(changed, [this, operation, error = purged.error] {
                    finish(operation, error, true);
                });
                return;
            }
            finish(operation, purged.error, true);
        });
}

// Conflict copies ----------------------------------------------------------------------------

KanbanState::TaskList KanbanState::conflictGroup(const QString &id) const
{
    // Rare (conflict copies): a scan of the board is fine.
    TaskList group;
    for (const TaskPtr &task : m_tasks) {
        if (task->id == id)
            group.push_back(task);
    }
    // The file named after the id keeps it; failing that, the first by name.
    std::sort(group.begin(), group.end(), [&](const TaskPtr &a, const TaskPtr &b) {
        const bool aOwn = a->key == id;
        const bool bOwn = b->key == id;
        return aOwn != bOwn ? aOwn : a->key < b->key;
    });
    return group;
}

PendingOperation *KanbanState::keepBothCopies(const QString &key)
{
    PendingOperation *operation = begin(Operation::ResolveConflict);
    const TaskPtr task = taskFor(operation, key);
    if (!task)
        return operation;
    const TaskList group = conflictGroup(task->id);
    const TaskList copies(group.begin() + 1, group.end());
    if (refuseWhileSaving(operation, group))
        return operation;
    if (copies.empty()) {
        finishLater(operation, QString(), false, key);
        return operation;
    }

    struct Renamed
    {
        std::vector<Task> renamed; // the copies under their new ids, in order
        std::optional<Task> orphan; // a new file written whose old file could not be removed
        QString error;
        bool changedElsewhere = false;
    };
    std::vector<Task> originals;
    for (const TaskPtr &copy : copies) {
        m_writing[copy.get()];
        originals.push_back(*copy);
    }
    writeStarted();
    auto storage = m_workspace->storage;
    auto index = m_workspace->index;
    const quint64 workspace = m_workspace->id;
    m_workspace->queue->post(
        [storage, index, originals]() -> Renamed {
            Renamed result;
            for (const Task &original : originals) {
                Task renamed = original;
                renamed.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
                renamed.key = renamed.id;
                renamed.stamp = FileStamp();
                // The new file first: whatever fails after it, the task is not lost.
                try {
                    renamed.stamp = storage->saveTask(renamed);
                    index->loaded.insert(renamed.key, renamed.stamp);
                } catch (const StorageError &error) {
                    result.error = error.message();
                    break;
                }
                try {
                    storage->deleteTaskFile(original.key, original.stamp);
                    index->loaded.remove(original.key);
                } catch (const StorageError &error) {
                    result.changedElsewhere = dynamic_cast<const ChangedElsewhereError *>(&error);
                    result.error = error.message();
                    result.orphan = std::move(renamed);
                    break;
                }
                result.renamed.push_back(std::move(renamed));
            }
            return result;
        },
        [this, operation, task, copies, workspace](Renamed result) {
            writeEnded();
            QString resultKey = task->key;
            const bool current = workspace == m_workspace->id;
            if (current) {
                for (size_t i = 0; i < result.renamed.size(); ++i) {
                    if (copies[i] == task)
                        resultKey = result.renamed[i].key;
                    if (onBoard(copies[i]))
                        replaceTask(copies[i], std::move(result.renamed[i]));
                }
                if (result.orphan)
                    insertTask(std::make_shared<Task>(std::move(*result.orphan)));
                notify();
            }
            QString error = result.error;
            TaskPtr changed;
            for (size_t i = 0; i < copies.size(); ++i) {
                // The copy whose old file could not be removed shows what is on disk now.
                if (current && !error.isEmpty() && i == result.renamed.size()
                    && onBoard(copies[i])) {
                    if (result.changedElsewhere)
                        error = changedElsewhereMessage(copies[i]->title);
                    changed = copies[i];
                }
                taskIdle(copies[i].get());
            }
            if (changed) {
                reloadChanged(changed, [this, operation, error, resultKey] {
                    finish(operation, error, true, resultKey);
                });
                return;
            }
            finish(operation, error, !error.isEmpty(), resultKey);
        });
    return operation;
}

PendingOperation *KanbanState::keepOnlyCopy(const QString &key)
{
    PendingOperation *operation = begin(Operation::ResolveConflict);
    const TaskPtr task = taskFor(operation, key);
    if (!task)
        return operation;
    TaskList others = conflictGroup(task->id);
    std::erase(others, task);
    if (refuseWhileSaving(operation, others))
        return operation;
    std::vector<Task> files;
    for (const TaskPtr &member : others)
        files.push_back(*member);
    deleteTaskFiles(operation, std::move(files), PurgeNotice::IfPurged);
    return operation;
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
    auto index = m_workspace->index;
    const quint64 workspace = m_workspace->id;
    m_workspace->queue->post(
        [storage, index, next]() -> Written {
            Written written;
            try {
                written.stamp = storage->saveTask(next);
                // Known from now on, so the watcher's report of this write reads nothing.
                index->loaded.insert(next.key, written.stamp);
                index->skipped.remove(next.key);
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
            const bool current = workspace == m_workspace->id && (!task || onBoard(task));
            if (!written.error.isEmpty()) {
                if (task)
                    taskIdle(task.get());
                if (written.changedElsewhere && task && current) {
                    const QString message = changedElsewhereMessage(task->title);
                    reloadChanged(task,
                                  [this, operation, message] { finish(operation, message, true); });
                    return;
                }
                finish(operation, written.error, true);
                return;
            }
            next.stamp = written.stamp;
            const QString key = next.key;
            if (current) {
                if (task)
                    replaceTask(task, std::move(next));
                else
                    insertTask(std::make_shared<Task>(std::move(next)));
                notify();
            }
            if (task)
                taskIdle(task.get());
            finish(operation, QString(), false, key);
        });
}

void KanbanState::reloadChanged(const TaskPtr &task, std::function<void()> then)
{
    auto storage = m_workspace->storage;
    auto index = m_workspace->index;
    const quint64 workspace = m_workspace->id;
    const QString key = task->key;
    m_writing[task.get()];
    m_workspace->queue->post(
        [storage, index, key]() -> std::optional<Task> {
            std::optional<Task> fresh;
            try {
                fresh = storage->loadTask(key);
            } catch (const StorageError &) {
            }
            if (fresh)
                index->loaded.insert(key, fresh->stamp);
            else
                index->loaded.remove(key);
            return fresh;
        },
        [this, task, workspace, then = std::move(then)](std::optional<Task> fresh) {
            if (m_workspace && workspace == m_workspace->id && onBoard(task)) {
                if (fresh)
                    replaceTask(task, std::move(*fresh));
                else
                    removeTasks({task.get()});
                notify();
                emit changedOnDisk();
            }
            taskIdle(task.get());
            if (then)
                then();
        });
}

QString KanbanState::changedElsewhereMessage(const QString &title)
{
    return QStringLiteral("\"%1\" was changed or removed by another program (a sync client, "
                          "another device), so this change was not made. The board now shows "
                          "the task as it is on disk.")
        .arg(title);
}

int KanbanState::idCount(const QString &id) const
{
    // Every card named after its id is the only one with that name; the others are counted.
    const int named = [&] {
        const auto found = m_byKey.constFind(id);
        return found != m_byKey.cend() && (*found)->id == id ? 1 : 0;
    }();
    return named + m_oddIds.value(id);
}

void KanbanState::countId(const Task &task, int delta)
{
    if (task.key == task.id)
        return;
    if ((m_oddIds[task.id] += delta) <= 0)
        m_oddIds.remove(task.id);
}

void KanbanState::noteIdGroup(const QString &id, int countBefore)
{
    if (countBefore > 1 || idCount(id) > 1)
        touchIdGroup(id);
}

void KanbanState::insertTask(TaskPtr task)
{
    const int before = idCount(task->id);
    m_byKey.insert(task->key, task);
    countId(*task, +1);
    placeInColumn(task);
    m_touched.insert(task.get());
    m_tasks.push_back(task);
    noteIdGroup(task->id, before);
}

void KanbanState::replaceTask(const TaskPtr &task, Task next)
{
    const QString oldId = task->id;
    const bool renamed = next.key != task->key || next.id != oldId;
    const int oldBefore = idCount(oldId);
    const int newBefore = idCount(next.id);
    if (renamed)
        countId(*task, -1);
    if (next.key != task->key) {
        m_byKey.remove(task->key);
        m_byKey.insert(next.key, task);
    }
    const bool reordered = next.column != task->column || next.lastMovedAt != task->lastMovedAt
        || next.key != task->key;
    if (reordered)
        takeFromColumn(task);
    *task = std::move(next);
    if (reordered)
        placeInColumn(task);
    if (renamed)
        countId(*task, +1);
    m_touched.insert(task.get());
    if (renamed) {
        noteIdGroup(oldId, oldBefore);
        noteIdGroup(task->id, newBefore);
    }
}

void KanbanState::removeTasks(const std::vector<const Task *> &removed)
{
    if (removed.empty())
        return;
    std::unordered_set<const Task *> gone;
    std::array<bool, std::tuple_size_v<decltype(m_columns)>> columns {};
    std::vector<std::pair<QString, int>> ids;
    for (const Task *task : removed) {
        const auto found = m_byKey.constFind(task->key);
        if (found == m_byKey.cend() || found->get() != task)
            continue;
        ids.emplace_back(task->id, idCount(task->id));
        m_byKey.erase(found);
        countId(*task, -1);
        gone.insert(task);
        columns[columnIndex(task->column)] = true;
        m_touched.insert(task);
    }
    const auto isGone = [&](const TaskPtr &task) {
        return gone.contains(task.get());
    };
    std::erase_if(m_tasks, isGone);
    for (size_t i = 0; i < m_columns.size(); ++i) {
        if (columns[i])
            std::erase_if(m_columns[i], isGone);
    }
    for (const auto &[id, before] : ids)
        noteIdGroup(id, before);
}

void KanbanState::placeInColumn(const TaskPtr &task)
{
    TaskList &list = m_columns[columnIndex(task->column)];
    list.insert(std::upper_bound(list.begin(), list.end(), task, movedLater), task);
}

void KanbanState::takeFromColumn(const TaskPtr &task)
{
    TaskList &list = m_columns[columnIndex(task->column)];
    auto found = std::lower_bound(list.begin(), list.end(), task, movedLater);
    while (found != list.end() && *found != task)
        ++found;
    if (found != list.end())
        list.erase(found);
}

void KanbanState::touchIdGroup(const QString &id)
{
    for (const TaskPtr &task : conflictGroup(id))
        m_touched.insert(task.get());
}

bool KanbanState::wasTouched(const Task *task) const
{
    return m_touchedAll || m_touched.contains(task);
}

bool KanbanState::onBoard(const TaskPtr &task) const
{
    return task && m_byKey.value(task->key) == task;
}

// Rescans ---------------------------------------------------------------------------------------

void KanbanState::scheduleRescan()
{
    // Quiet for a moment first (a sync client writes many files in a row), but never kept
    // waiting longer than the longest delay by a folder that keeps changing.
    if (!m_rescanTimer.isActive()) {
        m_firstUnscannedChange.start();
        m_rescanTimer.start(RescanQuietMs);
    } else if (m_firstUnscannedChange.elapsed() + RescanQuietMs < RescanMaxDelayMs) {
        m_rescanTimer.start(RescanQuietMs);
    }
}

void KanbanState::checkForChanges()
{
    m_rescanTimer.stop();
    m_fullRescan = true;
    rescan();
}

void KanbanState::rescan()
{
    if (!m_workspace)
        return;
    // A load or a workspace change under way reads the folder itself; look again after it.
    if (isBusy()) {
        m_rescanTimer.start(RescanQuietMs);
        return;
    }
    if (m_rescanRunning) {
        m_rescanAgain = true;
        return;
    }
    m_rescanRunning = true;
    struct Scanned
    {
        FolderChanges changes;
        bool failed = false;
    };
    // The files the watcher named, or the whole folder when it cannot name them or a full look
    // was asked for.
    std::optional<std::vector<std::string>> files = m_workspace->watcher->takeChangedFiles();
    if (m_fullRescan)
        files.reset();
    m_fullRescan = false;
    auto storage = m_workspace->storage;
    auto index = m_workspace->index;
    const quint64 workspace = m_workspace->id;
    m_workspace->queue->post(
        [storage, index, files = std::move(files)]() -> Scanned {
            Scanned scanned;
            try {
                // A tasks folder that went away (a synced drive unmounted) is not an empty
                // board: the cards stay until it is back.
                if (!QFileInfo(storage->_tasksDir()).isDir() && !index->loaded.isEmpty()) {
                    scanned.failed = true;
                    return scanned;
                }
                scanned.changes
                    = files ? storage->rescanFiles(*index, *files) : storage->rescan(*index);
            } catch (const StorageError &) {
                scanned.failed = true;
            }
            return scanned;
        },
        [this, workspace](Scanned scanned) {
            if (!m_workspace || workspace != m_workspace->id)
                return;
            m_rescanRunning = false;
            bool applied = false;
            // A card with a change of its own under way is left to it: its write checks the
            // file and reads it again if another program got there first.
            for (Task &fresh : scanned.changes.changed) {
                const TaskPtr task = findTask(fresh.key);
                if (!task) {
                    insertTask(std::make_shared<Task>(std::move(fresh)));
                    applied = true;
                } else if (!m_writing.contains(task.get()) && task->stamp != fresh.stamp) {
                    replaceTask(task, std::move(fresh));
                    applied = true;
                }
            }
            std::vector<const Task *> removed;
            for (const QString &key : scanned.changes.removed) {
                const TaskPtr task = findTask(key);
                if (task && !m_writing.contains(task.get()))
                    removed.push_back(task.get());
            }
            if (!removed.empty()) {
                removeTasks(removed);
                applied = true;
            }
            if (applied) {
                notify();
                emit changedOnDisk();
            }
            if (m_rescanAgain) {
                m_rescanAgain = false;
                scheduleRescan();
            }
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
    // A notification that names no task (settings, a new workspace) may concern any.
    if (m_touched.empty())
        m_touchedAll = true;
    emit changed();
    m_touched.clear();
    m_touchedAll = false;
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
    return m_byKey.value(key);
}

TaskData KanbanState::task(const QString &key) const
{
    const TaskPtr found = findTask(key);
    return found ? viewOf(*found) : TaskData();
}

TaskData KanbanState::viewOf(const Task &task) const
{
    TaskData data(task);
    data.conflicted = isConflicted(task);
    return data;
}

QStringList KanbanState::conflictingKeys(const QString &key) const
{
    QStringList keys;
    const TaskPtr task = findTask(key);
    if (!task || !isConflicted(*task))
        return keys;
    for (const TaskPtr &other : conflictGroup(task->id)) {
        if (other != task)
            keys << other->key;
    }
    keys.sort();
    return keys;
}

const KanbanState::TaskList &KanbanState::tasksInColumn(TaskColumn column) const
{
    return m_columns[columnIndex(column)];
}

const KanbanState::TaskList &KanbanState::deletedTasks() const
{
    return tasksInColumn(TaskColumn::Deleted);
}

bool KanbanState::columnOrder(const TaskPtr &a, const TaskPtr &b)
{
    return movedLater(a, b);
}

int KanbanState::deletedCount() const
{
    return int(m_columns[columnIndex(TaskColumn::Deleted)].size());
}

std::array<std::pair<KanbanState::TaskList::const_iterator, KanbanState::TaskList::const_iterator>,
           3>
KanbanState::staleRanges() const
{
    // Each working column is last moved first, so its stale tasks are one run at its end.
    const qint64 now = Clock::current().now().usecsSinceEpoch();
    const int days = m_settings.reminderDays;
    const auto stale = [&](const TaskPtr &task) {
        return (now - task->lastMovedAt.usecsSinceEpoch()) / DateTime::UsecsPerDay >= days;
    };
    std::array<std::pair<TaskList::const_iterator, TaskList::const_iterator>, 3> ranges;
    size_t i = 0;
    for (TaskColumn column : {TaskColumn::Enlisted, TaskColumn::InProgress, TaskColumn::Blocked}) {
        const TaskList &list = m_columns[columnIndex(column)];
        ranges[i++] = {std::partition_point(list.begin(), list.end(),
                                            [&](const TaskPtr &task) { return !stale(task); }),
                       list.end()};
    }
    return ranges;
}

KanbanState::TaskList KanbanState::reminders() const
{
    // Longest idle first: the stale runs merged from their ends.
    auto ranges = staleRanges();
    TaskList result;
    size_t total = 0;
    for (const auto &[first, last] : ranges)
        total += size_t(last - first);
    result.reserve(total);
    while (result.size() < total) {
        size_t oldest = ranges.size();
        for (size_t i = 0; i < ranges.size(); ++i) {
            if (ranges[i].first == ranges[i].second)
                continue;
            if (oldest == ranges.size()
                || movedLater(*(ranges[oldest].second - 1), *(ranges[i].second - 1)))
                oldest = i;
        }
        result.push_back(*--ranges[oldest].second);
    }
    return result;
}

int KanbanState::reminderCount() const
{
    int count = 0;
    for (const auto &[first, last] : staleRanges())
        count += int(last - first);
    return count;
}
