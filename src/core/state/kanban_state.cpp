// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kanban_state.h"

#include "models/details_text.h"
#include "models/lone_surrogates.h"
#include "models/task_due.h"
#include "models/task_tags.h"

#include "services/app_support_directory.h"
#include "models/clock.h"
#include "services/disk_queue.h"
#include "services/storage_service.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSet>
#include <QUrl>

namespace {

KanbanState *s_instance = nullptr;

QString stillLoading()
{
    return KanbanState::tr("The workspace is still loading");
}

QString superseded()
{
    return KanbanState::tr("Another workspace was chosen meanwhile");
}

QString noSuchTask(const QString &key)
{
    return KanbanState::tr("No task with the key \"%1\"").arg(key);
}

QString notAbsolute(const QString &path)
{
    return KanbanState::tr("A workspace folder must be given by its full path: \"%1\"").arg(path);
}

// A task's title as an action's name quotes it: its first line, shortened.
QString quoted(const QString &title)
{
    constexpr qsizetype Longest = 40;
    QString line = title.section(QLatin1Char('\n'), 0, 0).trimmed();
    if (line.size() > Longest) {
        qsizetype cut = Longest - 1;
        if (line.at(cut - 1).isHighSurrogate())
            --cut;
        line = line.left(cut).trimmed() + QChar(0x2026);
    }
    return QLatin1Char('"') + line + QLatin1Char('"');
}

bool isWorking(TaskColumn column)
{
    return column != TaskColumn::Done && column != TaskColumn::Deleted;
}

} // namespace

KanbanState::KanbanState(std::shared_ptr<PreferenceStore> preferences,
                         std::shared_ptr<const AppSupportDirectory> appSupport, QObject *parent)
    : QObject(parent)
    , m_appSupport(std::move(appSupport))
    , m_settingsStore(std::move(preferences))
    , m_writer(m_board, m_operations)
    , m_folderSync(m_board, m_writer)
    , m_conflicts(m_board, m_writer, m_operations)
    , m_restorer(m_board, m_writer)
{
    connect(&m_history, &UndoHistory::changed, this, &KanbanState::historyChanged);
    connect(&m_operations, &Operations::finished, this, &KanbanState::finished);
    connect(&m_operations, &Operations::failureReported, this, &KanbanState::failureReported);
    connect(&m_board, &Board::changed, this, &KanbanState::boardChanged);
    connect(&m_clock, &BoardClock::ticked, this, &KanbanState::timeChanged);
    connect(&m_writer, &TaskWriter::savingChanged, this, &KanbanState::savingChanged);
    connect(&m_writer, &TaskWriter::changedOnDisk, this, &KanbanState::changedOnDisk);
    connect(&m_folderSync, &FolderSync::changedOnDisk, this, &KanbanState::changedOnDisk);
    connect(&m_folderSync, &FolderSync::unreadableFound, this, &KanbanState::setUnreadable);
    connect(&m_folderSync, &FolderSync::watchingChanged, this, &KanbanState::folderWatchedChanged);
    m_folderSync.setPausedWhile([this] { return isBusy(); });
}

KanbanState::~KanbanState()
{
    if (s_instance == this)
        s_instance = nullptr;
    m_writer.setWorkspace(nullptr);
    m_folderSync.setWorkspace(nullptr);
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
    return m_workspace ? m_workspace->folder() : QString();
}

bool KanbanState::drain(int ms)
{
    // A change waiting behind a write of the same task starts only once that write's result is
    // handed back here: results are taken in until nothing is left, or the time is up.
    QElapsedTimer elapsed;
    elapsed.start();
    for (;;) {
        const int left = int(ms - elapsed.elapsed());
        const int step = std::clamp(left, 0, 20);
        bool idle = m_settingsStore.drain(step);
        if (m_workspace)
            idle = m_workspace->drain(step) && idle;
        idle = DiskQueue::drainRetired(step) && idle;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (idle && !m_writer.hasUnwrittenChanges())
            return true;
        if (left <= 0)
            return false;
    }
}

// Operations ----------------------------------------------------------------------------------

bool KanbanState::refuseWhileLoading(PendingOperation *operation)
{
    if (!isBusy() && m_workspace)
        return false;
    m_operations.finishLater(operation, Outcome::StillLoading, stillLoading());
    return true;
}

bool KanbanState::refuseWhileSaving(PendingOperation *operation, const TaskList &tasks)
{
    for (const TaskPtr &task : tasks) {
        if (m_writer.isWriting(task.get())) {
            m_operations.finishLater(
                operation, Outcome::Busy,
                tr("\"%1\" is still being saved; try again in a moment").arg(task->title));
            return true;
        }
    }
    return false;
}

KanbanState::TaskPtr KanbanState::taskFor(PendingOperation *operation, const QString &key)
{
    if (refuseWhileLoading(operation))
        return nullptr;
    TaskPtr task = m_board.find(key);
    if (!task)
        m_operations.finishLater(operation, Outcome::NotFound, noSuchTask(key));
    return task;
}

// Start-up and workspace ----------------------------------------------------------------------

PendingOperation *KanbanState::initialize()
{
    PendingOperation *operation = m_operations.begin(Operation::Initialize);
    if (m_isLoaded) {
        m_operations.finishLater(operation, Outcome::Done);
        return operation;
    }
    setStartupError(QString(), QString());
    startLoad(operation);
    m_settingsStore.load([this, operation](SettingsStore::Stored stored) {
        if (m_busyOperation != operation)
            return;
        if (!stored.error.isEmpty()) {
            markSettingsRead();
            setStartupError(stored.error, QString());
            endLoad();
            m_operations.finish(operation, Outcome::PreferenceError, stored.error);
            return;
        }
        // The theme follows at once, so that the board is not first drawn in another one.
        setSettings(stored.settings);
        markSettingsRead();
        if (!stored.chosen)
            setNeedsWorkspaceChoice(true);

        LoadRequest request;
        request.fallback = defaultFolder();
        if (m_settings.workspaceDir && QDir::isAbsolutePath(*m_settings.workspaceDir)) {
            request.preferred = m_settings.workspaceDir;
            // A folder the user chose that is not there is said, not silently replaced; the
            // default folder, stored by "Use Default", is made by the first save as ever.
            request.strict = stored.chosen
                && QDir::cleanPath(*m_settings.workspaceDir) != QDir::cleanPath(request.fallback);
        }
        if (m_settings.autoPurgeEnabled)
            request.purgeBefore = purgeCutOff(m_settings);
        if (request.fallback.isEmpty() && !request.preferred) {
            const QString error = AppSupportDirectory::unknownMessage();
            setStartupError(error, QString());
            endLoad();
            m_operations.finish(operation, Outcome::FolderUnusable, error);
            return;
        }
        // What the loading view names while it waits.
        setStartupError(QString(), request.preferred.value_or(request.fallback));
        m_loader.load(request, [this, operation](WorkspaceLoader::Result &&result) {
            if (!result.error.isEmpty()) {
                setStartupError(result.error, result.loaded.folder, result.unavailable);
                endLoad();
                m_operations.finish(operation, Outcome::FolderUnusable, result.error);
                return;
            }
            const QString purgeError = result.loaded.purgeError;
            adopt(std::move(result));
            endLoad();
            setStartupError(QString(), QString());
            setLoaded();
            // A purge that cannot delete a file does not keep the board from opening: the
            // entries it could not purge stay, and the failure is reported like any other.
            if (!purgeError.isEmpty())
                m_operations.report(Operation::Initialize, Outcome::DiskError, purgeError);
            m_operations.finish(operation, Outcome::Done);
        });
    });
    return operation;
}

QString KanbanState::defaultFolder() const
{
    return m_appSupport ? m_appSupport->defaultWorkspace() : QString();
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
    PendingOperation *operation = m_operations.begin(Operation::SetWorkspace);
    if (path.isEmpty() || !QDir::isAbsolutePath(path)) {
        m_operations.finishLater(operation, Outcome::InvalidInput, notAbsolute(path));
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
    PendingOperation *operation = m_operations.begin(Operation::UseDefaultWorkspace);
    LoadRequest request;
    request.fallback = defaultFolder();
    // A stored folder that still exists is kept.
    if (m_settings.workspaceDir && QDir::isAbsolutePath(*m_settings.workspaceDir))
        request.preferred = m_settings.workspaceDir;
    if (request.fallback.isEmpty() && !request.preferred) {
        m_operations.finishLater(operation, Outcome::FolderUnusable,
                                 AppSupportDirectory::unknownMessage());
        return operation;
    }
    switchWorkspace(operation, request);
    return operation;
}

PendingOperation *KanbanState::useDefaultFolderForNow()
{
    PendingOperation *operation = m_operations.begin(Operation::UseDefaultWorkspace);
    LoadRequest request;
    request.fallback = defaultFolder();
    if (request.fallback.isEmpty()) {
        m_operations.finishLater(operation, Outcome::FolderUnusable,
                                 AppSupportDirectory::unknownMessage());
        return operation;
    }
    if (m_settings.autoPurgeEnabled)
        request.purgeBefore = purgeCutOff(m_settings);
    startLoad(operation);
    m_loader.load(request, [this, operation](WorkspaceLoader::Result &&result) {
        endLoad();
        if (!result.error.isEmpty()) {
            m_operations.finish(operation, Outcome::FolderUnusable, result.error);
            return;
        }
        // Nothing is stored: the chosen folder stays the workspace to look for next time.
        m_usingDefaultForNow = true;
        adopt(std::move(result));
        setStartupError(QString(), QString());
        setLoaded();
        m_operations.finish(operation, Outcome::Done);
    });
    return operation;
}

void KanbanState::switchWorkspace(PendingOperation *operation, const LoadRequest &request)
{
    // Read first; only a folder that could be read is stored as the workspace.
    startLoad(operation);
    m_loader.load(request, [this, operation](WorkspaceLoader::Result &&loaded) {
        if (!loaded.error.isEmpty()) {
            endLoad();
            m_operations.finish(operation, Outcome::FolderUnusable, loaded.error);
            return;
        }
        AppSettings settings = m_settings;
        settings.workspaceDir = loaded.loaded.folder;
        settings.recentWorkspaces = recentAfterSwitchTo(loaded.loaded.folder);
        auto result = std::make_shared<WorkspaceLoader::Result>(std::move(loaded));
        m_settingsStore.save(settings, true, [this, operation, settings, result](QString error) {
            if (m_busyOperation != operation)
                return;
            endLoad();
            if (!error.isEmpty()) {
                m_operations.finish(operation, Outcome::PreferenceError, error);
                return;
            }
            AppSettings next = m_settings;
            next.workspaceDir = settings.workspaceDir;
            next.recentWorkspaces = settings.recentWorkspaces;
            setSettings(next);
            m_usingDefaultForNow = false;
            adopt(std::move(*result));
            setNeedsWorkspaceChoice(false);
            // A choice made while start-up still waited on another folder ends start-up.
            setLoaded();
            setStartupError(QString(), QString());
            m_operations.finish(operation, Outcome::Done);
        });
    });
}

PendingOperation *KanbanState::updateSettings(const AppSettings &given)
{
    PendingOperation *operation = m_operations.begin(Operation::UpdateSettings);
    AppSettings settings = given.normalized();
    // The recent workspaces are the board's to keep, whatever copy the page held.
    settings.recentWorkspaces = m_settings.recentWorkspaces;
    if (settings.workspaceDir && !QDir::isAbsolutePath(*settings.workspaceDir)) {
        m_operations.finishLater(operation, Outcome::InvalidInput,
                                 notAbsolute(*settings.workspaceDir));
        return operation;
    }
    if (refuseWhileLoading(operation))
        return operation;

    auto save = [this, operation,
                 given = settings](std::shared_ptr<WorkspaceLoader::Result> loaded) {
        AppSettings settings = given;
        if (loaded)
            settings.recentWorkspaces = recentAfterSwitchTo(loaded->loaded.folder);
        m_settingsStore.save(settings, false, [this, operation, settings, loaded](QString error) {
            if (loaded) {
                if (m_busyOperation != operation)
                    return;
                endLoad();
            }
            if (!error.isEmpty()) {
                m_operations.finish(operation, Outcome::PreferenceError, error);
                return;
            }
            setSettings(settings);
            if (loaded) {
                const QString purgeError = loaded->loaded.purgeError;
                m_usingDefaultForNow = false;
                adopt(std::move(*loaded));
                m_operations.finish(operation,
                                    purgeError.isEmpty() ? Outcome::Done : Outcome::DiskError,
                                    purgeError);
                return;
            }
            if (!settings.autoPurgeEnabled) {
                m_operations.finish(operation, Outcome::Done);
                return;
            }
            // The new settings are in force whatever the purge comes to, and what it deletes
            // can be taken back like a purge by hand.
            const auto cutOff = purgeCutOff(settings);
            record(operation, tr("automatic purge of the Bin"));
            m_writer.deleteFiles(operation,
                                 cutOff ? binSnapshot(cutOff) : std::vector<Task>());
        });
    };

    // A new folder is read before anything is stored; its own auto-purge runs after reading.
    if (settings.workspaceDir && settings.workspaceDir != m_settings.workspaceDir) {
        LoadRequest request;
        request.preferred = settings.workspaceDir;
        request.chosen = true;
        if (settings.autoPurgeEnabled)
            request.purgeBefore = purgeCutOff(settings);
        startLoad(operation);
        m_loader.load(request, [this, operation, save](WorkspaceLoader::Result &&loaded) {
            if (!loaded.error.isEmpty()) {
                endLoad();
                m_operations.finish(operation, Outcome::FolderUnusable, loaded.error);
                return;
            }
            save(std::make_shared<WorkspaceLoader::Result>(std::move(loaded)));
        });
        return operation;
    }
    save(nullptr);
    return operation;
}

QStringList KanbanState::recentAfterSwitchTo(const QString &folder) const
{
    QStringList recent = m_settings.recentWorkspaces;
    // The folder left counts as used, unless it was only the first run's default.
    if (!m_needsWorkspaceChoice)
        recent = AppSettings::recentWith(recent, workspacePath());
    return AppSettings::recentWith(recent, folder);
}

QVariantList KanbanState::recentWorkspaces() const
{
    return m_recent.entries(workspacePath());
}

void KanbanState::checkRecentWorkspaces()
{
    m_recent.check([this] { emit recentWorkspacesChanged(); });
}

PendingOperation *KanbanState::forgetRecentWorkspace(const QString &path)
{
    PendingOperation *operation = m_operations.begin(Operation::UpdateSettings);
    AppSettings settings = m_settings;
    settings.recentWorkspaces.removeAll(path);
    if (settings.recentWorkspaces == m_settings.recentWorkspaces) {
        m_operations.finishLater(operation, Outcome::Done);
        return operation;
    }
    m_settingsStore.save(settings, false, [this, operation, settings](QString error) {
        if (!error.isEmpty()) {
            m_operations.finish(operation, Outcome::PreferenceError, error);
            return;
        }
        AppSettings next = m_settings;
        next.recentWorkspaces = settings.recentWorkspaces;
        setSettings(next);
        m_operations.finish(operation, Outcome::Done);
    });
    return operation;
}

void KanbanState::startLoad(PendingOperation *operation)
{
    // A newer load supersedes one still under way: its result is dropped and it ends here.
    if (m_busyOperation && m_busyOperation != operation)
        m_operations.finish(m_busyOperation, Outcome::Superseded, superseded());
    m_loader.cancel();
    m_busyOperation = operation;
    if (!m_busy) {
        m_busy = true;
        emit busyChanged();
    }
}

void KanbanState::endLoad()
{
    m_busyOperation = nullptr;
    if (m_busy) {
        m_busy = false;
        emit busyChanged();
    }
}

void KanbanState::adopt(WorkspaceLoader::Result &&result)
{
    const QString before = workspacePath();
    const bool forNowBefore = m_usingDefaultForNowNotified;
    m_usingDefaultForNowNotified = m_usingDefaultForNow;
    std::unique_ptr<Workspace> old = std::move(m_workspace);
    m_workspace = std::make_unique<Workspace>(++m_workspaceCount, result.loaded,
                                              std::move(result.queue));
    m_writer.setWorkspace(m_workspace.get());
    m_folderSync.setWorkspace(m_workspace.get());
    // The old workspace's queue goes on with the writes it was given, then ends its thread;
    // their results find their tasks no longer on the board.
    Workspace::retire(std::move(old));
    // What was done in another folder cannot be taken back in this one.
    m_history.clear();
    m_board.reset(std::move(result.loaded.board));
    m_board.commit();
    setUnreadable(QStringList(result.loaded.unreadable.begin(), result.loaded.unreadable.end()));
    if (workspacePath() != before || forNowBefore != m_usingDefaultForNow)
        emit workspacePathChanged();
    if (workspacePath() != before)
        emit recentWorkspacesChanged();
}

// The quick filter ----------------------------------------------------------------------------

void KanbanState::setFilterText(const QString &text)
{
    if (text == m_filterText)
        return;
    m_filterText = text;
    m_filter = TaskFilter(text);
    emit filterChanged();
}

QStringList KanbanState::tagsInUse() const
{
    QHash<QString, QString> byFolded;
    for (const TaskPtr &task : m_board.tasks()) {
        for (const QString &tag : task->tags) {
            const QString folded = tag.toCaseFolded();
            if (!byFolded.contains(folded))
                byFolded.insert(folded, tag);
        }
    }
    QStringList tags = byFolded.values();
    std::sort(tags.begin(), tags.end(), [](const QString &a, const QString &b) {
        return QString::localeAwareCompare(a, b) < 0;
    });
    return tags;
}

// Board operations ----------------------------------------------------------------------------

PendingOperation *KanbanState::createTask(const QString &title, const QString &details,
                                          TaskColumn target, const QStringList &tags,
                                          const QString &due)
{
    PendingOperation *operation = m_operations.begin(Operation::CreateTask);
    if (refuseWhileLoading(operation))
        return operation;
    Task task = Task::create(title, details);
    if (!tags.isEmpty())
        task.setTags(tags);
    if (const auto day = TaskDue::fromText(due))
        task.setDue(day);
    if (target != TaskColumn::Enlisted)
        task.moveTo(target);
    record(operation, tr("creation of %1").arg(quoted(task.title)));
    m_writer.create(operation, std::move(task));
    return operation;
}

PendingOperation *KanbanState::updateTask(const QString &key, const QString &baseTitle,
                                          const QString &baseDetails, const QString &title,
                                          const QString &details)
{
    const TaskPtr task = m_board.find(key);
    const QStringList tags = task ? task->tags : QStringList();
    return updateTaskWithTags(key, baseTitle, baseDetails, tags, title, details, tags);
}

PendingOperation *KanbanState::updateTaskWithTags(const QString &key, const QString &baseTitle,
                                                  const QString &baseDetails,
                                                  const QStringList &baseTags,
                                                  const QString &title, const QString &details,
                                                  const QStringList &editedTags)
{
    return updateTaskFields(key,
                            {{QStringLiteral("title"), baseTitle},
                             {QStringLiteral("details"), baseDetails},
                             {QStringLiteral("tags"), baseTags}},
                            {{QStringLiteral("title"), title},
                             {QStringLiteral("details"), details},
                             {QStringLiteral("tags"), editedTags}});
}

PendingOperation *KanbanState::updateTaskFields(const QString &key, const QVariantMap &base,
                                                const QVariantMap &edited)
{
    PendingOperation *operation = m_operations.begin(Operation::UpdateTask);
    const TaskPtr task = taskFor(operation, key);
    if (!task)
        return operation;
    // One field of the editor: as it showed, as the user left it, and whether it differs.
    struct Field
    {
        QVariant base;
        QVariant edited;
        bool isEdited() const { return edited.isValid() && edited != base; }
    };
    const auto field = [&](const QString &name) { return Field{base.value(name), edited.value(name)}; };
    const Field title = field(QStringLiteral("title"));
    const Field details = field(QStringLiteral("details"));
    Field tags = field(QStringLiteral("tags"));
    if (tags.edited.isValid())
        tags.edited = TaskTags::clean(tags.edited.toStringList());
    if (tags.base.isValid())
        tags.base = tags.base.toStringList();
    const Field due = field(QStringLiteral("due"));
    const auto dueOf = [](const QVariant &text) { return TaskDue::fromText(text.toString()); };
    // Field by field against what the editor showed: a field the user left alone takes
    // whatever it is now; a field both the user and another program changed is theirs to
    // decide.
    const auto merge = [title, details, tags, due, dueOf](const Task &current) {
        TaskWriter::Built built;
        const auto clash = [](const Field &f, const QVariant &now) {
            return f.isEdited() && now != f.base && now != f.edited;
        };
        const QVariant currentDue = current.due ? TaskDue::toText(*current.due) : QString();
        if (clash(title, current.title) || clash(details, current.details)
            || clash(tags, current.tags) || clash(due, currentDue)) {
            built.outcome = Outcome::Conflict;
            built.message = tr("\"%1\" was changed by another program while you "
                               "edited it")
                                .arg(current.title);
            return built;
        }
        Task next = current;
        if (title.isEdited())
            next.title = LoneSurrogates::cleaned(title.edited.toString());
        if (details.isEdited())
            next.details = LoneSurrogates::cleaned(details.edited.toString());
        if (due.isEdited() && currentDue != due.edited)
            next.setDue(dueOf(due.edited));
        // New tags make the searched text anew; new words in the title or details here.
        const QStringList nextTags = tags.edited.toStringList();
        if (tags.isEdited() && current.tags != nextTags)
            next.setTags(nextTags);
        else if (next.title != current.title || next.details != current.details)
            next.refreshFromTexts();
        if (next.title != current.title || next.details != current.details
            || next.tags != current.tags || next.due != current.due)
            built.next = std::move(next);
        return built;
    };
    record(operation, tr("edit of %1").arg(quoted(task->title)));
    m_writer.change(operation, task, merge, true);
    return operation;
}

PendingOperation *KanbanState::setChecklistItem(const QString &key, const QString &shownDetails,
                                                int line, bool checked)
{
    PendingOperation *operation = m_operations.begin(Operation::UpdateTask);
    const TaskPtr task = taskFor(operation, key);
    if (!task)
        return operation;
    const auto items = DetailsText::checklist(shownDetails);
    const auto item = std::find_if(items.begin(), items.end(),
                                   [line](const auto &entry) { return entry.line == line; });
    const QString itemText = item != items.end() ? item->text : QString();
    record(operation,
           (checked ? tr("ticking of %1 in %2") : tr("unticking of %1 in %2"))
               .arg(quoted(itemText), quoted(task->title)));
    m_writer.change(operation, task, [shownDetails, line, checked](const Task &current) {
        TaskWriter::Built built;
        if (current.details != shownDetails) {
            built.outcome = Outcome::ChangedElsewhere;
            built.message = TaskWriter::changedElsewhereMessage(current.title);
            return built;
        }
        const std::optional<QString> details
            = DetailsText::withItemChecked(current.details, line, checked);
        if (!details) {
            built.outcome = Outcome::InvalidInput;
            built.message = tr("That line is no checklist item.");
            return built;
        }
        if (*details != current.details) {
            built.next = current;
            built.next->details = *details;
            built.next->refreshFromTexts();
        }
        return built;
    });
    return operation;
}

PendingOperation *KanbanState::moveTask(const QString &key, TaskColumn target)
{
    PendingOperation *operation = m_operations.begin(Operation::MoveTask);
    const TaskPtr task = taskFor(operation, key);
    if (!task)
        return operation;
    record(operation,
           target == TaskColumn::Deleted
               ? tr("move of %1 to the Bin").arg(quoted(task->title))
               : tr("move of %1 to %2").arg(quoted(task->title), TaskColumnLabel::label(target)));
    m_writer.change(operation, task, [target](const Task &current) {
        TaskWriter::Built built;
        // Already there: nothing is changed or written.
        if (current.column != target) {
            built.next = current;
            built.next->moveTo(target);
        }
        return built;
    });
    return operation;
}

PendingOperation *KanbanState::purgeTask(const QString &key)
{
    PendingOperation *operation = m_operations.begin(Operation::PurgeTask);
    const TaskPtr task = taskFor(operation, key);
    if (!task)
        return operation;
    record(operation, tr("deletion of %1").arg(quoted(task->title)));
    m_writer.whenIdle(task, [this, operation, task] {
        if (!m_board.contains(task)) {
            // Nothing to delete: the next change of this card waiting goes on.
            m_writer.release(task);
            m_operations.finishLater(operation, Outcome::Done);
            return;
        }
        m_writer.deleteFiles(operation, {*task});
    });
    return operation;
}

PendingOperation *KanbanState::manualPurgeDeleted(const QVariantMap &shown)
{
    PendingOperation *operation = m_operations.begin(Operation::ManualPurgeDeleted);
    if (refuseWhileLoading(operation))
        return operation;
    std::vector<Task> entries;
    TaskList tasks;
    for (auto it = shown.begin(); it != shown.end(); ++it) {
        const TaskPtr task = m_board.find(it.key());
        if (!task || task->column != TaskColumn::Deleted
            || TaskData::versionOf(task->stamp) != it.value().toString()) {
            m_operations.finishLater(
                operation, Outcome::ChangedElsewhere,
                tr("The Bin changed while you were asked, so nothing was deleted."));
            return operation;
        }
        tasks.push_back(task);
    }
    if (refuseWhileSaving(operation, tasks))
        return operation;
    // In the board's order of tasks: a purge stops at the first file it cannot delete.
    QSet<const Task *> chosen;
    for (const TaskPtr &task : tasks)
        chosen.insert(task.get());
    for (const TaskPtr &task : m_board.tasks())
        if (chosen.contains(task.get()))
            entries.push_back(*task);
    if (!entries.empty())
        record(operation, tr("emptying of the Bin"));
    m_writer.deleteFiles(operation, std::move(entries));
    return operation;
}

QVariantMap KanbanState::binVersions() const
{
    return TaskData::versionsOf(m_board.column(TaskColumn::Deleted));
}

int KanbanState::autoPurgeCount(const AppSettings &settings) const
{
    const AppSettings normalized = settings.normalized();
    const auto cutOff = normalized.autoPurgeEnabled ? purgeCutOff(normalized) : std::nullopt;
    if (!cutOff)
        return 0;
    const TaskList &bin = m_board.column(TaskColumn::Deleted);
    return int(std::count_if(bin.begin(), bin.end(),
                             [&](const TaskPtr &task) { return inBinSnapshot(*task, cutOff); }));
}

bool KanbanState::inBinSnapshot(const Task &task, std::optional<DateTime> deletedBefore) const
{
    if (task.column != TaskColumn::Deleted || m_writer.isWriting(&task))
        return false;
    return !deletedBefore || (task.deletedAt && *task.deletedAt < *deletedBefore);
}

std::vector<Task> KanbanState::binSnapshot(std::optional<DateTime> deletedBefore) const
{
    // In the board's order of tasks: a purge stops at the first file it cannot delete.
    std::vector<Task> entries;
    for (const TaskPtr &task : m_board.tasks()) {
        if (inBinSnapshot(*task, deletedBefore))
            entries.push_back(*task);
    }
    return entries;
}

PendingOperation *KanbanState::keepBothCopies(const QString &key)
{
    PendingOperation *operation = m_operations.begin(Operation::ResolveConflict);
    const TaskPtr task = taskFor(operation, key);
    if (!task || refuseWhileSaving(operation, m_board.conflictGroup(task->id)))
        return operation;
    record(operation, tr("keeping both copies of %1").arg(quoted(task->title)));
    m_conflicts.keepBoth(operation, task);
    return operation;
}

PendingOperation *KanbanState::keepOnlyCopy(const QString &key, const QVariantMap &seen)
{
    PendingOperation *operation = m_operations.begin(Operation::ResolveConflict);
    if (refuseWhileLoading(operation))
        return operation;
    const TaskPtr task = m_board.find(key);
    if (!task) {
        m_operations.finishLater(operation, Outcome::RemovedElsewhere,
                                 TaskWriter::keptRemovedMessage());
        return operation;
    }
    // Exactly the cards the user was asked about, each as it was then.
    const TaskList group = m_board.conflictGroup(task->id);
    const bool asSeen = qsizetype(group.size()) == seen.size()
        && std::all_of(group.begin(), group.end(), [&](const TaskPtr &member) {
               return seen.value(member->key).toString() == TaskData::versionOf(member->stamp);
           });
    if (!asSeen) {
        m_operations.finishLater(
            operation, Outcome::ChangedElsewhere,
            tr("The copies of \"%1\" changed while you were asked, so no copy was "
               "deleted.")
                .arg(task->title));
        return operation;
    }
    TaskList others = group;
    std::erase(others, task);
    if (refuseWhileSaving(operation, group))
        return operation;
    std::vector<Task> files;
    for (const TaskPtr &other : others)
        files.push_back(*other);
    record(operation, tr("keeping one copy of %1").arg(quoted(task->title)));
    m_conflicts.keepOnly(operation, task, std::move(files));
    return operation;
}

// Undo and redo ---------------------------------------------------------------------------------

void KanbanState::record(PendingOperation *operation, const QString &name)
{
    operation->setUndoName(name);
    m_history.follow(operation);
}

PendingOperation *KanbanState::undo()
{
    return replay(true);
}

PendingOperation *KanbanState::redo()
{
    return replay(false);
}

PendingOperation *KanbanState::replay(bool backwards)
{
    PendingOperation *operation = m_operations.begin(backwards ? Operation::Undo : Operation::Redo);
    if (refuseWhileLoading(operation))
        return operation;
    const UndoHistory::Step *step = backwards ? m_history.nextUndo() : m_history.nextRedo();
    if (!step) {
        m_operations.finishLater(operation, Outcome::NotFound,
                                 backwards ? tr("There is nothing to undo.")
                                           : tr("There is nothing to redo."));
        return operation;
    }
    // Backwards, the files go back from "after" to "before", the last one changed first.
    std::vector<FileRestorer::Replacement> files;
    for (const FileChange &change : step->changes) {
        files.push_back(backwards
                            ? FileRestorer::Replacement {change.key, change.after, change.before}
                            : FileRestorer::Replacement {change.key, change.before, change.after});
        // A purged file taken back whose name another file took since comes back beside it:
        // the others of the step still come back, and nothing is lost.
        files.back().besideIfTaken = backwards && !change.after && change.before;
    }
    if (backwards)
        std::reverse(files.begin(), files.end());
    const quint64 id = step->id;
    const QString name = step->name;
    m_history.begin(id);
    m_restorer.restore(
        std::move(files),
        [this, operation, backwards, id, name](const FileRestorer::Result &result) {
            using Refusal = FileRestorer::Refusal;
            switch (result.outcome) {
            case Outcome::Done: {
                QString said = (backwards ? tr("Undid %1") : tr("Redid %1")).arg(name);
                if (!result.besides.empty()) {
                    // Redone as recorded, it would delete the other file at that name: the step
                    // goes, the ones before it stay.
                    m_history.drop(id);
                    QStringList titles;
                    for (const auto &[key, beside] : result.besides)
                        if (const TaskPtr task = m_board.find(beside))
                            titles << quoted(task->title);
                    said += u' '
                        + tr("%n task(s) came back beside another task file that took the name "
                             "meanwhile, as a copy of its own: %1.",
                             "", int(result.besides.size()))
                              .arg(titles.join(QStringLiteral(", ")));
                } else if (backwards) {
                    m_history.undone(id);
                } else {
                    m_history.redone(id);
                }
                m_operations.finish(operation, Outcome::Done, QString(), said);
                return;
            }
            case Outcome::ChangedElsewhere:
            case Outcome::RemovedElsewhere: {
                // It can never be done again as it was recorded: the steps before it stay.
                m_history.drop(id);
                const QString why = result.refusal == Refusal::NameTaken
                    ? tr("a task file of the same name has appeared since")
                    : result.refusal == Refusal::Removed
                    ? tr("the task was removed by another program (a sync client, "
                         "another device) since")
                    : tr("the task was changed by another program (a sync client, "
                         "another device) since");
                m_operations.finish(operation, result.outcome,
                                    (backwards ? tr("Could not undo the %1: %2.")
                                               : tr("Could not redo the %1: %2."))
                                        .arg(name, why));
                return;
            }
            case Outcome::Busy:
                m_history.failed(id);
                m_operations.finish(
                    operation, Outcome::Busy,
                    (backwards ? tr("Could not undo the %1 yet: the task is still being saved.")
                               : tr("Could not redo the %1 yet: the task is still being saved."))
                        .arg(name));
                return;
            default:
                m_history.failed(id);
                m_operations.finish(
                    operation, result.outcome,
                    (backwards ? tr("Could not undo the %1: %2") : tr("Could not redo the %1: %2"))
                        .arg(name, result.error.isEmpty() ? stillLoading() : result.error));
                return;
            }
        });
    return operation;
}

void KanbanState::checkForChanges()
{
    m_folderSync.checkNow();
}

void KanbanState::setUnreadable(const QStringList &keys)
{
    if (keys == m_unreadable)
        return;
    m_unreadable = keys;
    emit unreadableFilesChanged();
}

QStringList KanbanState::unreadableFiles() const
{
    QStringList names;
    names.reserve(m_unreadable.size());
    for (const QString &key : m_unreadable)
        names << key + QStringLiteral(".json");
    return names;
}

QString KanbanState::tasksFolderLink() const
{
    return m_workspace ? QUrl::fromLocalFile(m_workspace->storage()->_tasksDir()).toString()
                       : QString();
}

PendingOperation *KanbanState::describeUnreadable()
{
    PendingOperation *operation = m_operations.begin(Operation::DescribeUnreadable);
    if (refuseWhileLoading(operation))
        return operation;
    QPointer<PendingOperation> pending(operation);
    m_workspace->post(
        [storage = m_workspace->storage(), keys = m_unreadable]() {
            QVariantList described;
            for (const QString &key : keys) {
                QString reason = storage->whyUnreadable(key);
                if (reason.isEmpty())
                    reason = tr("It can be read now: it shows at the next look at the folder.");
                described.append(QVariantMap {{QStringLiteral("name"), key + QStringLiteral(".json")},
                                              {QStringLiteral("reason"), reason}});
            }
            return described;
        },
        [this, pending](QVariantList described) {
            m_unreadableReasons = described;
            emit unreadableReasonsChanged();
            if (pending)
                m_operations.finish(pending, Outcome::Done);
        });
    return operation;
}

// Notifications -------------------------------------------------------------------------------

void KanbanState::setSettings(const AppSettings &settings)
{
    if (settings == m_settings)
        return;
    const AppSettings before = std::exchange(m_settings, settings);
    emit settingsChanged();
    if (before.themeMode != m_settings.themeMode)
        emit themeModeChanged();
    if (before.reminderDays != m_settings.reminderDays)
        updateReminders(true);
    if (before.recentWorkspaces != m_settings.recentWorkspaces) {
        m_recent.setFolders(m_settings.recentWorkspaces);
        emit recentWorkspacesChanged();
        checkRecentWorkspaces();
    }
}

void KanbanState::setLoaded()
{
    if (m_isLoaded)
        return;
    m_isLoaded = true;
    emit isLoadedChanged();
}

void KanbanState::setNeedsWorkspaceChoice(bool needs)
{
    if (m_needsWorkspaceChoice == needs)
        return;
    m_needsWorkspaceChoice = needs;
    emit needsWorkspaceChoiceChanged();
}

void KanbanState::markSettingsRead()
{
    if (m_settingsRead)
        return;
    m_settingsRead = true;
    emit settingsReadChanged();
}

void KanbanState::setStartupError(const QString &error, const QString &folder, bool unavailable)
{
    if (m_startupError == error && m_startupFolder == folder && m_startupUnavailable == unavailable)
        return;
    m_startupError = error;
    m_startupFolder = folder;
    m_startupUnavailable = unavailable;
    emit startupErrorChanged();
}

void KanbanState::boardChanged(const BoardChange &change)
{
    if (deletedCount() != m_notifiedDeletedCount) {
        m_notifiedDeletedCount = deletedCount();
        emit deletedCountChanged();
    }
    // The stale list can only differ when a task of a working column came, went or changed.
    bool working = change.reset;
    for (const TaskPtr &task : change.inserted)
        working = working || isWorking(task->column);
    for (const BoardChange::Changed &entry : change.changed)
        working = working || entry.reordered || isWorking(entry.task->column);
    for (const TaskPtr &task : change.removed)
        working = working || isWorking(task->column);
    updateReminders(working);
}

void KanbanState::timeChanged()
{
    updateReminders(false);
}

void KanbanState::updateReminders(bool listChanged)
{
    const qint64 now = Clock::current().now().usecsSinceEpoch();
    // Worked out once for the count and the comparison: it looks at every working card.
    const TaskList due = dueTasks();
    const int count = reminderCountWith(due);
    std::vector<const Task *> dueNow;
    dueNow.reserve(due.size());
    for (const TaskPtr &task : due)
        dueNow.push_back(task.get());
    if (listChanged || count != m_notifiedReminderCount || dueNow != m_notifiedDue) {
        m_notifiedReminderCount = count;
        m_notifiedDue = std::move(dueNow);
        emit remindersChanged();
    }
    // The clock wakes the board when the next card crosses the threshold, and at midnight,
    // when what is due changes.
    if (const auto next = m_board.nextReminderAt(now, m_settings.reminderDays))
        m_clock.wakeAtUsecs(*next);
    m_clock.wakeAt(QDateTime(today().addDays(1), QTime(0, 0)));
}

// Queries -------------------------------------------------------------------------------------

TaskData KanbanState::task(const QString &key) const
{
    const TaskPtr found = m_board.find(key);
    return found ? viewOf(*found) : TaskData();
}

TaskData KanbanState::viewOf(const Task &task) const
{
    TaskData data(task);
    data.conflicted = m_board.isConflicted(task);
    return data;
}

QStringList KanbanState::conflictingKeys(const QString &key) const
{
    QStringList keys;
    const TaskPtr task = m_board.find(key);
    if (!task || !m_board.isConflicted(*task))
        return keys;
    for (const TaskPtr &other : m_board.conflictGroup(task->id)) {
        if (other != task)
            keys << other->key;
    }
    keys.sort();
    return keys;
}

KanbanState::TaskList KanbanState::reminders() const
{
    return m_board.reminders(Clock::current().now().usecsSinceEpoch(), m_settings.reminderDays);
}

int KanbanState::reminderCount() const
{
    return reminderCountWith(dueTasks());
}

int KanbanState::reminderCountWith(const TaskList &due) const
{
    const qint64 now = Clock::current().now().usecsSinceEpoch();
    const int days = m_settings.reminderDays;
    // A card both stale and due counts once.
    return m_board.reminderCount(now, days)
        + int(std::count_if(due.begin(), due.end(), [&](const TaskPtr &task) {
               return !Board::isStale(*task, now, days);
           }));
}

QDate KanbanState::today()
{
    return Clock::current().now().toQDateTime().toLocalTime().date();
}

KanbanState::TaskList KanbanState::dueTasks() const
{
    return m_board.dueBy(today().addDays(1));
}
