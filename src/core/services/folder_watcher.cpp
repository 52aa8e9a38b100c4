#include "folder_watcher.h"

#include <QDir>
#include <QFile>

#ifdef Q_OS_LINUX
#include <QSocketNotifier>
#include <cerrno>
#include <sys/inotify.h>
#include <unistd.h>
#else
#include <QFileInfo>
#include <QFileSystemWatcher>
#endif

FolderWatcher::FolderWatcher(const QString &workspace, QObject *parent)
    : QObject(parent)
    , m_workspace(workspace)
    , m_tasks(workspace + QDir::separator() + QStringLiteral("tasks"))
{
#ifdef Q_OS_LINUX
    m_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_fd < 0)
        return;
    // The workspace: for the "tasks" folder coming, going or being replaced.
    m_workspaceWatch
        = ::inotify_add_watch(m_fd, QFile::encodeName(m_workspace).constData(),
                              IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_ONLYDIR);
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &FolderWatcher::readEvents);
    watchTasksFolder();
    m_watching = m_workspaceWatch >= 0 || m_tasksWatch >= 0;
#else
    m_watcher = new QFileSystemWatcher(this);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, [this](const QString &path) {
        if (path == m_workspace)
            watchTasksFolder();
        emit somethingChanged();
    });
    m_watching = m_watcher->addPath(m_workspace);
    watchTasksFolder();
#endif
}

FolderWatcher::~FolderWatcher()
{
#ifdef Q_OS_LINUX
    if (m_fd >= 0)
        ::close(m_fd);
#endif
}

void FolderWatcher::watchTasksFolder()
{
#ifdef Q_OS_LINUX
    // Adding the same folder again returns the watch it has; a new folder gets a new one.
    // Written in place (IN_CLOSE_WRITE) as well as added, removed and renamed.
    const int watch = ::inotify_add_watch(m_fd, QFile::encodeName(m_tasks).constData(),
                                          IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO
                                              | IN_CLOSE_WRITE | IN_ATTRIB | IN_DELETE_SELF
                                              | IN_MOVE_SELF | IN_ONLYDIR | IN_DONT_FOLLOW);
    if (watch >= 0)
        m_tasksWatch = watch;
#else
    if (QFileInfo(m_tasks).isDir() && !m_watcher->directories().contains(m_tasks))
        m_watcher->addPath(m_tasks);
#endif
}

void FolderWatcher::readEvents()
{
#ifdef Q_OS_LINUX
    alignas(inotify_event) char buffer[16 * 1024];
    bool any = false;
    bool workspaceChanged = false;
    for (;;) {
        const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
        if (n <= 0) {
            if (n < 0 && errno == EINTR)
                continue;
            break;
        }
        for (ssize_t offset = 0; offset < n;) {
            const auto *event = reinterpret_cast<const inotify_event *>(buffer + offset);
            offset += ssize_t(sizeof(inotify_event)) + ssize_t(event->len);
            any = true;
            if (event->wd == m_workspaceWatch)
                workspaceChanged = true;
            if (event->mask & IN_IGNORED && event->wd == m_tasksWatch)
                m_tasksWatch = -1;
        }
    }
    if (workspaceChanged || m_tasksWatch < 0)
        watchTasksFolder();
    if (any)
        emit somethingChanged();
#endif
}
