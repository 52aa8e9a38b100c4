#include "kanban_state.h"

#include "services/app_support_directory.h"
#include "services/clock.h"
#include "services/preference_store.h"
#include "services/storage_error.h"
#include "services/storage_service.h"

#include <QDir>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>

namespace {

KanbanState *s_instance = nullptr;

bool movedLater(const KanbanState::TaskPtr &a, const KanbanState::TaskPtr &b)
{
    return a->lastMovedAt > b->lastMovedAt;
}

QString noSuchTask(const QString &id)
{
    return QStringLiteral("No task with the identifier \"%1\"").arg(id);
}

} // namespace

KanbanState::KanbanState(std::shared_ptr<PreferenceStore> preferences,
                         std::shared_ptr<const AppSupportDirectory> appSupport, QObject *parent)
    : QObject(parent)
    , m_preferences(std::move(preferences))
    , m_appSupport(std::move(appSupport))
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

PreferenceStore &KanbanState::preferences() const
{
    // A store that failed to register at start-up makes every settings step fail visibly.
    if (!m_preferences)
        throw PreferenceError("The preference store is not available");
    return *m_preferences;
}

QString KanbanState::workspacePath() const
{
    return m_storage ? m_storage->basePath() : QString();
}

// Start-up ------------------------------------------------------------------------------------

void KanbanState::initialize()
{
    setStartupError(QString(), QString());
    QString folder;
    try {
        m_settings = AppSettings::load(preferences());
        if (!AppSettings::workspaceChosen(preferences()))
            m_needsWorkspaceChoice = true;
        folder = _resolveWorkspaceDir();
    } catch (const std::exception &error) {
        setStartupError(QString::fromStdString(error.what()), folder);
        fail(Operation::Initialize, m_startupError, false);
        return;
    }

    loadInBackground(folder, [this, folder](LoadResult &&result) {
        if (!result.error.isEmpty()) {
            setStartupError(result.error, folder);
            fail(Operation::Initialize, result.error, false);
            return;
        }
        m_storage = std::move(result.storage);
        m_tasks = std::move(result.tasks);
        // A purge that cannot delete a file does not keep the board from opening: the
        // entries it could not purge stay, and the failure is reported like any other.
        const QString purgeError = m_settings.autoPurgeEnabled ? _runAutoPurge().error : QString();
        m_isLoaded = true;
        notify();
        if (!purgeError.isEmpty())
            emit saveFailed(purgeError);
        emit finished(Operation::Initialize, QString());
    });
}

QString KanbanState::_resolveWorkspaceDir() const
{
    if (m_settings.workspaceDir && QFileInfo(*m_settings.workspaceDir).isDir())
        return *m_settings.workspaceDir;
    const QString support = m_appSupport->path();
    if (support.isEmpty())
        throw std::runtime_error("The application-support folder could not be determined");
    return support + QDir::separator() + QStringLiteral("Trevik");
}

void KanbanState::setWorkspace(const QString &path)
{
    switchWorkspace(Operation::SetWorkspace, path);
}

void KanbanState::useDefaultWorkspace()
{
    QString folder;
    try {
        folder = _resolveWorkspaceDir();
    } catch (const std::exception &error) {
        fail(Operation::UseDefaultWorkspace, QString::fromStdString(error.what()), false);
        return;
    }
    switchWorkspace(Operation::UseDefaultWorkspace, folder);
}

void KanbanState::switchWorkspace(Operation operation, const QString &path)
{
    const std::optional<QString> previous = m_settings.workspaceDir;
    m_settings.workspaceDir = path;
    try {
        m_settings.save(preferences());
        AppSettings::markWorkspaceChosen(preferences());
    } catch (const PreferenceError &error) {
        m_settings.workspaceDir = previous;
        fail(operation, QString::fromStdString(error.what()), false);
        return;
    }

    loadInBackground(path, [this, operation, path](LoadResult &&result) {
        if (!result.error.isEmpty()) {
            fail(operation, result.error, false);
            return;
        }
        m_storage = std::move(result.storage);
        m_tasks = std::move(result.tasks);
        m_needsWorkspaceChoice = false;
        notify();
        emit finished(operation, QString());
    });
}

void KanbanState::updateSettings(const AppSettings &settings)
{
    const std::optional<QString> previousFolder = m_settings.workspaceDir;
    m_settings = settings;
    try {
        m_settings.save(preferences());
    } catch (const PreferenceError &error) {
        fail(Operation::UpdateSettings, QString::fromStdString(error.what()), false);
        return;
    }

    auto finish = [this] {
        const QString purgeError = m_settings.autoPurgeEnabled ? _runAutoPurge().error : QString();
        // The settings are saved either way, so observers hear of them.
        notify();
        if (!purgeError.isEmpty()) {
            fail(Operation::UpdateSettings, purgeError, true);
            return;
        }
        emit finished(Operation::UpdateSettings, QString());
    };

    const std::optional<QString> folder = m_settings.workspaceDir;
    if (!folder || folder == previousFolder) {
        finish();
        return;
    }
    loadInBackground(*folder, [this, folder, finish](LoadResult &&result) {
        if (!result.error.isEmpty()) {
            fail(Operation::UpdateSettings, result.error, false);
            return;
        }
        m_storage = std::move(result.storage);
        m_tasks = std::move(result.tasks);
        finish();
    });
}

void KanbanState::loadInBackground(const QString &folder, Publish publish)
{
    // Reading and decoding run on a pool thread; the result is published back on this thread,
    // where the steps after loading and the one notification happen. A newer load supersedes
    // an older one still running, whose result is then dropped.
    const quint64 ticket = ++m_loadTicket;
    if (m_loadsRunning++ == 0)
        emit busyChanged();

    auto *watcher = new QFutureWatcher<LoadResult>(this);
    connect(watcher, &QFutureWatcher<LoadResult>::finished, this,
            [this, watcher, ticket, publish = std::move(publish)] {
                LoadResult result = watcher->result();
                watcher->deleteLater();
                if (ticket == m_loadTicket)
                    publish(std::move(result));
                if (--m_loadsRunning == 0)
                    emit busyChanged();
            });
    watcher->setFuture(QtConcurrent::run([folder] {
        LoadResult result;
        auto storage = std::make_shared<StorageService>(folder);
        result.storage = storage;
        try {
            std::vector<Task> loaded = storage->loadAllTasks();
            result.tasks.reserve(loaded.size());
            for (Task &task : loaded)
                result.tasks.push_back(std::make_shared<Task>(std::move(task)));
        } catch (const StorageError &error) {
            result.error = QString::fromStdString(error.what());
        }
        return result;
    }));
}

// Board operations ----------------------------------------------------------------------------

QString KanbanState::createTask(const QString &title, const QString &details, TaskColumn target)
{
    auto task = std::make_shared<Task>(Task::create(title, details));
    if (target != TaskColumn::Enlisted)
        task->moveTo(target);
    m_tasks.push_back(task);
    try {
        m_storage->saveTask(*task);
    } catch (const StorageError &error) {
        m_tasks.pop_back();
        fail(Operation::CreateTask, error.reason(), true);
        return QString();
    }
    notify();
    emit finished(Operation::CreateTask, QString());
    return task->id;
}

bool KanbanState::updateTask(const QString &id, const QString &title, const QString &details)
{
    const TaskPtr task = findTask(id);
    if (!task) {
        fail(Operation::UpdateTask, noSuchTask(id), false);
        return false;
    }
    const QString oldTitle = std::exchange(task->title, title);
    const QString oldDetails = std::exchange(task->details, details);
    try {
        m_storage->saveTask(*task);
    } catch (const StorageError &error) {
        task->title = oldTitle;
        task->details = oldDetails;
        fail(Operation::UpdateTask, error.reason(), true);
        return false;
    }
    notify();
    emit finished(Operation::UpdateTask, QString());
    return true;
}

bool KanbanState::moveTask(const QString &id, TaskColumn target)
{
    const TaskPtr task = findTask(id);
    if (!task) {
        fail(Operation::MoveTask, noSuchTask(id), false);
        return false;
    }
    if (task->column == target) {
        emit finished(Operation::MoveTask, QString());
        return true;
    }
    const Task before = *task;
    task->moveTo(target);
    try {
        m_storage->saveTask(*task);
    } catch (const StorageError &error) {
        *task = before;
        fail(Operation::MoveTask, error.reason(), true);
        return false;
    }
    notify();
    emit finished(Operation::MoveTask, QString());
    return true;
}

bool KanbanState::purgeTask(const QString &id)
{
    // Every object with this id goes; the full list is kept in case the deletion fails.
    TaskList kept;
    kept.reserve(m_tasks.size());
    std::copy_if(m_tasks.begin(), m_tasks.end(), std::back_inserter(kept),
                 [&](const TaskPtr &task) { return task->id != id; });
    TaskList all = std::exchange(m_tasks, std::move(kept));
    try {
        m_storage->deleteTaskFile(id);
    } catch (const StorageError &error) {
        m_tasks = std::move(all);
        fail(Operation::PurgeTask, error.reason(), true);
        return false;
    }
    notify();
    emit finished(Operation::PurgeTask, QString());
    return true;
}

bool KanbanState::manualPurgeDeleted()
{
    TaskList snapshot;
    std::copy_if(m_tasks.begin(), m_tasks.end(), std::back_inserter(snapshot),
                 [](const TaskPtr &task) { return task->column == TaskColumn::Deleted; });
    const PurgeResult result = purgeEach(snapshot);
    // What was purged before a failure is gone from disk as well, so the board shows that too.
    if (result.error.isEmpty() || result.purged > 0)
        notify();
    if (!result.error.isEmpty()) {
        fail(Operation::ManualPurgeDeleted, result.error, true);
        return false;
    }
    emit finished(Operation::ManualPurgeDeleted, QString());
    return true;
}

KanbanState::PurgeResult KanbanState::_runAutoPurge()
{
    const DateTime cutOff = Clock::current().now().addUsecs(-qint64(m_settings.autoPurgeDays)
                                                            * DateTime::UsecsPerDay);
    TaskList snapshot;
    std::copy_if(m_tasks.begin(), m_tasks.end(), std::back_inserter(snapshot),
                 [&](const TaskPtr &task) {
                     return task->column == TaskColumn::Deleted && task->deletedAt
                         && *task->deletedAt < cutOff;
                 });
    return purgeEach(snapshot);
}

KanbanState::PurgeResult KanbanState::purgeEach(const TaskList &snapshot)
{
    PurgeResult result;
    for (const TaskPtr &task : snapshot) {
        const auto it = std::find(m_tasks.begin(), m_tasks.end(), task);
        if (it == m_tasks.end())
            continue;
        const auto index = it - m_tasks.begin();
        m_tasks.erase(it);
        try {
            m_storage->deleteTaskFile(task->id);
        } catch (const StorageError &error) {
            m_tasks.insert(m_tasks.begin() + index, task);
            result.error = error.reason();
            break;
        }
        ++result.purged;
    }
    return result;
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

void KanbanState::fail(Operation operation, const QString &reason, bool storageFailure)
{
    if (storageFailure)
        emit saveFailed(reason);
    emit finished(operation, reason);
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

KanbanState::TaskPtr KanbanState::findTask(const QString &id) const
{
    const auto it = std::find_if(m_tasks.begin(), m_tasks.end(),
                                 [&](const TaskPtr &task) { return task->id == id; });
    return it == m_tasks.end() ? nullptr : *it;
}

TaskData KanbanState::task(const QString &id) const
{
    const TaskPtr found = findTask(id);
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
