// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>
#include <optional>
#include <set>
#include <string>
#include <vector>

class QFileSystemWatcher;
class QSocketNotifier;

// Tells when anything may have changed in a workspace's "tasks" folder: a file added, removed,
// renamed, or written in place, by this program or another (a sync client). It says only that
// something happened; what changed is for a rescan to find. The folder may not exist yet: the
// workspace folder is watched too, and the "tasks" folder is watched from when it appears.
//
// On Linux it uses inotify directly, since Qt's watcher does not report a file written in place
// inside a watched folder; elsewhere Qt's watcher (FSEvents on macOS).
class FolderWatcher : public QObject
{
    Q_OBJECT

public:
    // The platform's watch, begun on any thread: the load's, before it lists the folder, so
    // that no change between the listing and the board's first look escapes. Nothing on
    // platforms where only the watcher itself can watch.
    class Watch
    {
    public:
        Watch() = default;
        explicit Watch(const QString &workspace);
        Watch(Watch &&other) noexcept;
        Watch &operator=(Watch &&other) noexcept;
        ~Watch();

        bool isValid() const { return m_fd >= 0; }

    private:
        friend class FolderWatcher;
        int m_fd = -1;
        int m_workspaceWatch = -1;
        int m_tasksWatch = -1;
    };

    // Begins watching now.
    explicit FolderWatcher(const QString &workspace, QObject *parent = nullptr);
    // Takes over `watch` if it is valid, else begins watching now.
    FolderWatcher(const QString &workspace, Watch watch, QObject *parent = nullptr);
    ~FolderWatcher() override;

    // Whether the watch began before the folder was last listed (see Watch).
    bool coversLoad() const { return m_coversLoad; }

    // Whether the platform accepted the watch (not on every file system it does).
    bool isWatching() const { return m_watching; }

    // The names of the files in the tasks folder reported changed since the last call; nullopt
    // when the report cannot say (events were lost, the folder itself came or went, or the
    // platform reports only that the folder changed), and the whole folder must be looked at.
    std::optional<std::vector<std::string>> takeChangedFiles();

signals:
    void somethingChanged();

private:
    void watchTasksFolder();
    void readEvents();

    QString m_workspace;
    QString m_tasks;
    bool m_watching = false;
    bool m_coversLoad = false;
    std::set<std::string> m_changed;
    bool m_everything = false;
#ifdef Q_OS_LINUX
    Watch m_watch;
    QSocketNotifier *m_notifier = nullptr;
#else
    QFileSystemWatcher *m_watcher = nullptr;
#endif
};
