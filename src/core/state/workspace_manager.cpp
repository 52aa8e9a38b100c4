// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "workspace_manager.h"

#include "bin_purge.h"
#include "services/app_support_directory.h"
#include "services/disk_queue.h"
#include "services/storage_service.h"

#include <QDir>
#include <QUrl>

using Outcome = PendingOperation::Outcome;

WorkspaceManager::WorkspaceManager(BoardOperations &board, FolderSync &folderSync,
                                   SettingsManager &settings,
                                   std::shared_ptr<const AppSupportDirectory> appSupport,
                                   QObject *parent)
    : QObject(parent)
    , m_ops(board)
    , m_folderSync(folderSync)
    , m_settings(settings)
    , m_appSupport(std::move(appSupport))
{
    connect(&m_folderSync, &FolderSync::unreadableFound, this, &WorkspaceManager::setUnreadable);
    connect(&m_folderSync, &FolderSync::watchingChanged, this,
            &WorkspaceManager::folderWatchedChanged);
    connect(&m_settings, &SettingsManager::recentWorkspacesChanged, this,
            &WorkspaceManager::recentChanged);
    m_folderSync.setPausedWhile([this] { return isBusy(); });
}

WorkspaceManager::~WorkspaceManager()
{
    m_ops.writer().setWorkspace(nullptr);
    m_folderSync.setWorkspace(nullptr);
}

QString WorkspaceManager::workspacePath() const
{
    return m_workspace ? m_workspace->folder() : QString();
}

bool WorkspaceManager::drainStep(int ms)
{
    return !m_workspace || m_workspace->drain(ms);
}

void WorkspaceManager::recentChanged()
{
    m_recent.setFolders(m_settings.settings().recentWorkspaces);
    emit recentWorkspacesChanged();
    checkRecentWorkspaces();
}

PendingOperation *WorkspaceManager::initialize()
{
    PendingOperation *operation = m_ops.begin(PendingOperation::Kind::Initialize);
    if (m_isLoaded) {
        m_ops.operations().finishLater(operation, Outcome::Done);
        return operation;
    }
    setStartupError(QString(), QString());
    startLoad(operation);
    m_settings.store().load([this, operation](SettingsStore::Stored stored) {
        if (m_busyOperation != operation)
            return;
        if (!stored.error.isEmpty()) {
            m_settings.markSettingsRead();
            setStartupError(stored.error, QString());
            endLoad();
            m_ops.operations().finish(operation, Outcome::PreferenceError, stored.error);
            return;
        }
        // The theme follows at once, so that the board is not first drawn in another one.
        m_settings.setSettings(stored.settings);
        m_settings.markSettingsRead();
        if (!stored.chosen)
            setNeedsWorkspaceChoice(true);

        LoadRequest request;
        request.fallback = defaultFolder();
        if (m_settings.settings().workspaceDir
            && QDir::isAbsolutePath(*m_settings.settings().workspaceDir)) {
            request.preferred = m_settings.settings().workspaceDir;
            // A folder the user chose that is not there is said, not silently replaced; the
            // default folder, stored by "Use Default", is made by the first save as ever.
            request.strict = stored.chosen
                && QDir::cleanPath(*m_settings.settings().workspaceDir)
                    != QDir::cleanPath(request.fallback);
        }
        if (m_settings.settings().autoPurgeEnabled)
            request.purgeBefore = BinPurge::cutOff(m_settings.settings());
        if (request.fallback.isEmpty() && !request.preferred) {
            const QString error = AppSupportDirectory::unknownMessage();
            setStartupError(error, QString());
            endLoad();
            m_ops.operations().finish(operation, Outcome::FolderUnusable, error);
            return;
        }
        // What the loading view names while it waits.
        setStartupError(QString(), request.preferred.value_or(request.fallback));
        m_loader.load(request, [this, operation](WorkspaceLoader::Result &&result) {
            if (!result.error.isEmpty()) {
                setStartupError(result.error, result.loaded.folder, result.unavailable);
                endLoad();
                m_ops.operations().finish(operation, Outcome::FolderUnusable, result.error);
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
                m_ops.operations().report(PendingOperation::Kind::Initialize, Outcome::DiskError,
                                          purgeError);
            m_ops.operations().finish(operation, Outcome::Done);
        });
    });
    return operation;
}

QString WorkspaceManager::defaultFolder() const
{
    return m_appSupport ? m_appSupport->defaultWorkspace() : QString();
}

PendingOperation *WorkspaceManager::setWorkspace(const QString &path)
{
    PendingOperation *operation = m_ops.begin(PendingOperation::Kind::SetWorkspace);
    if (path.isEmpty() || !QDir::isAbsolutePath(path)) {
        m_ops.operations().finishLater(operation, Outcome::InvalidInput,
                                       SettingsManager::notAbsolute(path));
        return operation;
    }
    LoadRequest request;
    request.preferred = QDir::cleanPath(path);
    request.chosen = true;
    switchWorkspace(operation, request);
    return operation;
}

PendingOperation *WorkspaceManager::useDefaultWorkspace()
{
    PendingOperation *operation = m_ops.begin(PendingOperation::Kind::UseDefaultWorkspace);
    LoadRequest request;
    request.fallback = defaultFolder();
    // A stored folder that still exists is kept.
    if (m_settings.settings().workspaceDir
        && QDir::isAbsolutePath(*m_settings.settings().workspaceDir))
        request.preferred = m_settings.settings().workspaceDir;
    if (request.fallback.isEmpty() && !request.preferred) {
        m_ops.operations().finishLater(operation, Outcome::FolderUnusable,
                                       AppSupportDirectory::unknownMessage());
        return operation;
    }
    switchWorkspace(operation, request);
    return operation;
}

PendingOperation *WorkspaceManager::useDefaultFolderForNow()
{
    PendingOperation *operation = m_ops.begin(PendingOperation::Kind::UseDefaultWorkspace);
    LoadRequest request;
    request.fallback = defaultFolder();
    if (request.fallback.isEmpty()) {
        m_ops.operations().finishLater(operation, Outcome::FolderUnusable,
                                       AppSupportDirectory::unknownMessage());
        return operation;
    }
    if (m_settings.settings().autoPurgeEnabled)
        request.purgeBefore = BinPurge::cutOff(m_settings.settings());
    startLoad(operation);
    m_loader.load(request, [this, operation](WorkspaceLoader::Result &&result) {
        endLoad();
        if (!result.error.isEmpty()) {
            m_ops.operations().finish(operation, Outcome::FolderUnusable, result.error);
            return;
        }
        // Nothing is stored: the chosen folder stays the workspace to look for next time.
        m_usingDefaultForNow = true;
        adopt(std::move(result));
        setStartupError(QString(), QString());
        setLoaded();
        m_ops.operations().finish(operation, Outcome::Done);
    });
    return operation;
}

void WorkspaceManager::switchWorkspace(PendingOperation *operation, const LoadRequest &request)
{
    // Read first; only a folder that could be read is stored as the workspace.
    startLoad(operation);
    m_loader.load(request, [this, operation](WorkspaceLoader::Result &&loaded) {
        if (!loaded.error.isEmpty()) {
            endLoad();
            m_ops.operations().finish(operation, Outcome::FolderUnusable, loaded.error);
            return;
        }
        AppSettings settings = m_settings.settings();
        settings.workspaceDir = loaded.loaded.folder;
        settings.recentWorkspaces = recentAfterSwitchTo(loaded.loaded.folder);
        auto result = std::make_shared<WorkspaceLoader::Result>(std::move(loaded));
        m_settings.store().save(settings, true, [this, operation, settings, result](QString error) {
            if (m_busyOperation != operation)
                return;
            endLoad();
            if (!error.isEmpty()) {
                m_ops.operations().finish(operation, Outcome::PreferenceError, error);
                return;
            }
            AppSettings next = m_settings.settings();
            next.workspaceDir = settings.workspaceDir;
            next.recentWorkspaces = settings.recentWorkspaces;
            m_settings.setSettings(next);
            m_usingDefaultForNow = false;
            adopt(std::move(*result));
            setNeedsWorkspaceChoice(false);
            // A choice made while start-up still waited on another folder ends start-up.
            setLoaded();
            setStartupError(QString(), QString());
            m_ops.operations().finish(operation, Outcome::Done);
        });
    });
}

QStringList WorkspaceManager::recentAfterSwitchTo(const QString &folder) const
{
    QStringList recent = m_settings.settings().recentWorkspaces;
    // The folder left counts as used, unless it was only the first run's default.
    if (!m_needsWorkspaceChoice)
        recent = AppSettings::recentWith(recent, workspacePath());
    return AppSettings::recentWith(recent, folder);
}

QVariantList WorkspaceManager::recentWorkspaces() const
{
    return m_recent.entries(workspacePath());
}

void WorkspaceManager::checkRecentWorkspaces()
{
    m_recent.check([this] { emit recentWorkspacesChanged(); });
}

PendingOperation *WorkspaceManager::forgetRecentWorkspace(const QString &path)
{
    PendingOperation *operation = m_ops.begin(PendingOperation::Kind::UpdateSettings);
    AppSettings settings = m_settings.settings();
    settings.recentWorkspaces.removeAll(path);
    if (settings.recentWorkspaces == m_settings.settings().recentWorkspaces) {
        m_ops.operations().finishLater(operation, Outcome::Done);
        return operation;
    }
    m_settings.store().save(settings, false, [this, operation, settings](QString error) {
        if (!error.isEmpty()) {
            m_ops.operations().finish(operation, Outcome::PreferenceError, error);
            return;
        }
        AppSettings next = m_settings.settings();
        next.recentWorkspaces = settings.recentWorkspaces;
        m_settings.setSettings(next);
        m_ops.operations().finish(operation, Outcome::Done);
    });
    return operation;
}

void WorkspaceManager::startLoad(PendingOperation *operation)
{
    // A newer load supersedes one still under way: its result is dropped and it ends here.
    if (m_busyOperation && m_busyOperation != operation)
        m_ops.operations().finish(m_busyOperation, Outcome::Superseded,
                                  tr("Another workspace was chosen meanwhile"));
    m_loader.cancel();
    m_busyOperation = operation;
    if (!m_busy) {
        m_busy = true;
        emit busyChanged();
    }
}

void WorkspaceManager::endLoad()
{
    m_busyOperation = nullptr;
    if (m_busy) {
        m_busy = false;
        emit busyChanged();
    }
}

void WorkspaceManager::adopt(WorkspaceLoader::Result &&result)
{
    const QString before = workspacePath();
    const bool forNowBefore = m_usingDefaultForNowNotified;
    m_usingDefaultForNowNotified = m_usingDefaultForNow;
    std::unique_ptr<Workspace> old = std::move(m_workspace);
    m_workspace
        = std::make_unique<Workspace>(++m_workspaceCount, result.loaded, std::move(result.queue));
    m_ops.writer().setWorkspace(m_workspace.get());
    m_folderSync.setWorkspace(m_workspace.get());
    // The old workspace's queue goes on with the writes it was given, then ends its thread;
    // their results find their tasks no longer on the board.
    Workspace::retire(std::move(old));
    // What was done in another folder cannot be taken back in this one.
    m_ops.history().clear();
    m_ops.board().reset(std::move(result.loaded.board));
    m_ops.board().commit();
    setUnreadable(QStringList(result.loaded.unreadable.begin(), result.loaded.unreadable.end()));
    if (workspacePath() != before || forNowBefore != m_usingDefaultForNow)
        emit workspacePathChanged();
    if (workspacePath() != before)
        emit recentWorkspacesChanged();
}

void WorkspaceManager::setUnreadable(const QStringList &keys)
{
    if (keys == m_unreadable)
        return;
    m_unreadable = keys;
    emit unreadableFilesChanged();
}

QStringList WorkspaceManager::unreadableFiles() const
{
    QStringList names;
    names.reserve(m_unreadable.size());
    for (const QString &key : m_unreadable)
        names << key + QStringLiteral(".json");
    return names;
}

QString WorkspaceManager::tasksFolderLink() const
{
    return m_workspace ? QUrl::fromLocalFile(m_workspace->storage()->_tasksDir()).toString()
                       : QString();
}

PendingOperation *WorkspaceManager::describeUnreadable()
{
    PendingOperation *operation = m_ops.begin(PendingOperation::Kind::DescribeUnreadable);
    if (m_ops.refuseWhileLoading(operation))
        return operation;
    QPointer<PendingOperation> pending(operation);
    m_workspace->post(
        [storage = m_workspace->storage(), keys = m_unreadable]() {
            QVariantList described;
            for (const QString &key : keys) {
                QString reason = storage->whyUnreadable(key);
                if (reason.isEmpty())
                    reason = tr("It can be read now: it shows at the next look at the folder.");
                described.append(
                    QVariantMap {{QStringLiteral("name"), key + QStringLiteral(".json")},
                                 {QStringLiteral("reason"), reason}});
            }
            return described;
        },
        [this, pending](QVariantList described) {
            m_unreadableReasons = described;
            emit unreadableReasonsChanged();
            if (pending)
                m_ops.operations().finish(pending, Outcome::Done);
        });
    return operation;
}

void WorkspaceManager::setLoaded()
{
    if (m_isLoaded)
        return;
    m_isLoaded = true;
    emit isLoadedChanged();
}

void WorkspaceManager::setNeedsWorkspaceChoice(bool needs)
{
    if (m_needsWorkspaceChoice == needs)
        return;
    m_needsWorkspaceChoice = needs;
    emit needsWorkspaceChoiceChanged();
}

void WorkspaceManager::setStartupError(const QString &error, const QString &folder,
                                       bool unavailable)
{
    if (m_startupError == error && m_startupFolder == folder && m_startupUnavailable == unavailable)
        return;
    m_startupError = error;
    m_startupFolder = folder;
    m_startupUnavailable = unavailable;
    emit startupErrorChanged();
}

void WorkspaceManager::switchForSettings(PendingOperation *operation, const AppSettings &given)
{
    LoadRequest request;
    request.preferred = given.workspaceDir;
    request.chosen = true;
    if (given.autoPurgeEnabled)
        request.purgeBefore = BinPurge::cutOff(given);
    startLoad(operation);
    m_loader.load(request, [this, operation, given](WorkspaceLoader::Result &&loaded) {
        if (!loaded.error.isEmpty()) {
            endLoad();
            m_ops.operations().finish(operation, Outcome::FolderUnusable, loaded.error);
            return;
        }
        AppSettings settings = given;
        settings.recentWorkspaces = recentAfterSwitchTo(loaded.loaded.folder);
        auto result = std::make_shared<WorkspaceLoader::Result>(std::move(loaded));
        m_settings.store().save(
            settings, false, [this, operation, settings, result](QString error) {
                if (m_busyOperation != operation)
                    return;
                endLoad();
                if (!error.isEmpty()) {
                    m_ops.operations().finish(operation, Outcome::PreferenceError, error);
                    return;
                }
                m_settings.setSettings(settings);
                const QString purgeError = result->loaded.purgeError;
                m_usingDefaultForNow = false;
                adopt(std::move(*result));
                m_ops.operations().finish(operation,
                                          purgeError.isEmpty() ? Outcome::Done : Outcome::DiskError,
                                          purgeError);
            });
    });
}
