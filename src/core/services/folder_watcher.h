#pragma once

#include <QObject>
#include <QString>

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
    explicit FolderWatcher(const QString &workspace, QObject *parent = nullptr);
    ~FolderWatcher() override;

    // Whether the platform accepted the watch (not on every file system it does).
    bool isWatching() const { return m_watching; }

signals:
    void somethingChanged();

private:
    void watchTasksFolder();
    void readEvents();

    QString m_workspace;
    QString m_tasks;
    bool m_watching = false;
#ifdef Q_OS_LINUX
    int m_fd = -1;
    int m_workspaceWatch = -1;
    int m_tasksWatch = -1;
    QSocketNotifier *m_notifier = nullptr;
#else
    QFileSystemWatcher *m_watcher = nullptr;
#endif
};
