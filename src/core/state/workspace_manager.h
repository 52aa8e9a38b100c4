// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board_operations.h"
#include "folder_sync.h"
#include "recent_workspaces.h"
#include "settings_manager.h"
#include "workspace.h"

#include <QObject>
#include <QPointer>
#include <memory>

class AppSupportDirectory;

// The workspace's face: which folder the board is of, start-up, switching to another folder,
// the recent folders, and the folder's files that cannot be read. A load makes the manager busy
// from its start to its end; a newer load supersedes an older one, which then ends.
class WorkspaceManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isLoaded READ isLoaded NOTIFY isLoadedChanged)
    Q_PROPERTY(
        bool needsWorkspaceChoice READ needsWorkspaceChoice NOTIFY needsWorkspaceChoiceChanged)
    // A workspace is being loaded; board operations wait for it.
    Q_PROPERTY(bool busy READ isBusy NOTIFY busyChanged)
    Q_PROPERTY(QString startupError READ startupError NOTIFY startupErrorChanged)
    // The folder start-up failed on, or is reading.
    Q_PROPERTY(QString startupFolder READ startupFolder NOTIFY startupErrorChanged)
    // Start-up failed because the workspace folder the user chose is not there (a synced drive
    // not mounted): the default folder can be used for now.
    Q_PROPERTY(
        bool startupFolderUnavailable READ startupFolderUnavailable NOTIFY startupErrorChanged)
    // The folder in force is the default one, used for now in place of the chosen one.
    Q_PROPERTY(bool usingDefaultForNow READ usingDefaultForNow NOTIFY workspacePathChanged)
    Q_PROPERTY(QString workspacePath READ workspacePath NOTIFY workspacePathChanged)
    // The workspace's "tasks" folder, as a link the file manager opens.
    Q_PROPERTY(QString tasksFolderLink READ tasksFolderLink NOTIFY workspacePathChanged)
    // The workspaces used last but the one in use, newest first: {path, gone} each, where
    // `gone` says the folder was not there when last looked at (checkRecentWorkspaces).
    Q_PROPERTY(QVariantList recentWorkspaces READ recentWorkspaces NOTIFY recentWorkspacesChanged)
    // Whether changes other programs make in the folder show as they happen; when not, the
    // folder is looked at every FolderSync::PollMs and when the window becomes active.
    Q_PROPERTY(bool folderWatched READ folderWatched NOTIFY folderWatchedChanged)
    // The task files of the workspace that cannot be read (not JSON, not a task, too large, …),
    // by file name, sorted: the board says so, and never changes or deletes them. A file that
    // becomes readable joins the board at the next look at the folder.
    Q_PROPERTY(QStringList unreadableFiles READ unreadableFiles NOTIFY unreadableFilesChanged)
    // Why each of them cannot be read, as `describeUnreadable` last found: {name, reason} each.
    Q_PROPERTY(
        QVariantList unreadableReasons READ unreadableReasons NOTIFY unreadableReasonsChanged)

public:
    using Outcome = PendingOperation::Outcome;

    WorkspaceManager(BoardOperations &board, FolderSync &folderSync, SettingsManager &settings,
                     std::shared_ptr<const AppSupportDirectory> appSupport,
                     QObject *parent = nullptr);
    ~WorkspaceManager() override;

    bool isLoaded() const { return m_isLoaded; }
    bool needsWorkspaceChoice() const { return m_needsWorkspaceChoice; }
    bool isBusy() const { return m_busy; }
    // A workspace is open and none is loading: board operations can run.
    bool isOpen() const { return !m_busy && m_workspace; }
    QString startupError() const { return m_startupError; }
    QString startupFolder() const { return m_startupFolder; }
    bool startupFolderUnavailable() const { return m_startupUnavailable; }
    bool usingDefaultForNow() const { return m_usingDefaultForNow; }
    QString workspacePath() const;
    QString tasksFolderLink() const;
    QVariantList recentWorkspaces() const;
    bool folderWatched() const { return m_folderSync.isWatching(); }
    QStringList unreadableFiles() const;
    QVariantList unreadableReasons() const { return m_unreadableReasons; }
    // Tests look at an unwatched folder more often.
    void setFolderPollInterval(int ms) { m_folderSync.setPollInterval(ms); }

    // Start-up: settings, workspace folder, tasks, auto-purge. Calling it again after a
    // failure retries.
    Q_INVOKABLE PendingOperation *initialize();
    // Switches to a folder the user chose. It must be an absolute path to an existing folder;
    // it is checked and read before anything is stored.
    Q_INVOKABLE PendingOperation *setWorkspace(const QString &path);
    Q_INVOKABLE PendingOperation *useDefaultWorkspace();
    // Opens the default folder in place of a chosen one that is not there, without storing
    // anything: the next start looks for the chosen folder again.
    Q_INVOKABLE PendingOperation *useDefaultFolderForNow();
    // Looks again at which of the recent workspaces' folders are there (off this thread).
    Q_INVOKABLE void checkRecentWorkspaces();
    // Takes a folder off the recent workspaces, and stores the list.
    Q_INVOKABLE PendingOperation *forgetRecentWorkspace(const QString &path);
    // Looks at the folder for changes made by other programs now, rather than when the watcher
    // next reports one (for instance when the window becomes active again).
    Q_INVOKABLE void checkForChanges() { m_folderSync.checkNow(); }
    // Works out why each file of `unreadableFiles` cannot be read, reading it again off this
    // thread, into `unreadableReasons` (in the same order).
    Q_INVOKABLE PendingOperation *describeUnreadable();

    // Saving settings that name another folder: the folder is read, then the settings stored,
    // then the board is the folder's.
    void switchForSettings(PendingOperation *operation, const AppSettings &settings);
    // Takes in the results of the workspace's queue for up to `ms` milliseconds; whether it had
    // nothing left to do.
    bool drainStep(int ms);

signals:
    void isLoadedChanged();
    void needsWorkspaceChoiceChanged();
    void workspacePathChanged();
    void recentWorkspacesChanged();
    void busyChanged();
    void startupErrorChanged();
    void folderWatchedChanged();
    void unreadableFilesChanged();
    void unreadableReasonsChanged();

private:
    void startLoad(PendingOperation *operation);
    void endLoad();
    void switchWorkspace(PendingOperation *operation, const LoadRequest &request);
    // Makes a loaded workspace the board.
    void adopt(WorkspaceLoader::Result &&result);
    QString defaultFolder() const;
    // The recent workspaces once the board moves from the folder in use to `folder`.
    QStringList recentAfterSwitchTo(const QString &folder) const;
    void recentChanged();
    void setUnreadable(const QStringList &keys);
    void setLoaded();
    void setNeedsWorkspaceChoice(bool needs);
    void setStartupError(const QString &error, const QString &folder, bool unavailable = false);

    BoardOperations &m_ops;
    FolderSync &m_folderSync;
    SettingsManager &m_settings;
    std::shared_ptr<const AppSupportDirectory> m_appSupport;
    RecentWorkspaces m_recent;
    WorkspaceLoader m_loader;
    std::unique_ptr<Workspace> m_workspace;
    quint64 m_workspaceCount = 0;
    bool m_busy = false;
    QPointer<PendingOperation> m_busyOperation;
    bool m_isLoaded = false;
    bool m_needsWorkspaceChoice = false;
    QString m_startupError;
    QString m_startupFolder;
    bool m_startupUnavailable = false;
    bool m_usingDefaultForNow = false;
    bool m_usingDefaultForNowNotified = false;
    // By key.
    QStringList m_unreadable;
    QVariantList m_unreadableReasons;
};
