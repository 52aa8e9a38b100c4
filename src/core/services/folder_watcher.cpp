// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "folder_watcher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <utility>

#ifdef Q_OS_LINUX
#include <QSocketNotifier>
#include <cerrno>
#include <cstring>
#include <sys/inotify.h>
#include <unistd.h>
#else
#include <QFileSystemWatcher>
#endif

#ifdef Q_OS_LINUX
namespace {

// Past this many names, one look at the whole folder is cheaper than keeping them.
constexpr size_t MaxNamedChanges = 20'000;

// Adding the same folder again returns the watch it has; a new folder gets a new one. Task files
// written in place (IN_CLOSE_WRITE) as well as added, removed and renamed.
int addTasksWatch(int fd, const QString &tasks)
{
    return ::inotify_add_watch(fd, QFile::encodeName(tasks).constData(),
                               IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_CLOSE_WRITE
                                   | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR
                                   | IN_DONT_FOLLOW);
}

} // namespace
#endif

namespace {

QString tasksFolderOf(const QString &workspace)
{
    return workspace + QDir::separator() + QStringLiteral("tasks");
}

} // namespace

FolderWatcher::Watch::Watch(const QString &workspace)
{
    // As on a file system that reports nothing, or with the system's watches used up.
    if (qEnvironmentVariableIsSet("TREVIK_NO_FOLDER_WATCH"))
        return;
#ifdef Q_OS_LINUX
    m_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_fd < 0)
        return;
    // The workspace: for the "tasks" folder coming, going or being replaced.
    m_workspaceWatch
        = ::inotify_add_watch(m_fd, QFile::encodeName(workspace).constData(),
                              IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_ONLYDIR);
    m_tasksWatch = addTasksWatch(m_fd, tasksFolderOf(workspace));
#else
    Q_UNUSED(workspace);
#endif
}

FolderWatcher::Watch::Watch(Watch &&other) noexcept
    : m_fd(std::exchange(other.m_fd, -1))
    , m_workspaceWatch(other.m_workspaceWatch)
    , m_tasksWatch(other.m_tasksWatch)
{
}

FolderWatcher::Watch &FolderWatcher::Watch::operator=(Watch &&other) noexcept
{
    if (this != &other) {
        std::swap(m_fd, other.m_fd);
        std::swap(m_workspaceWatch, other.m_workspaceWatch);
        std::swap(m_tasksWatch, other.m_tasksWatch);
    }
    return *this;
}

FolderWatcher::Watch::~Watch()
{
#ifdef Q_OS_LINUX
    if (m_fd >= 0)
        ::close(m_fd);
#endif
}

FolderWatcher::FolderWatcher(const QString &workspace, QObject *parent)
    : FolderWatcher(workspace, Watch(), parent)
{
}

FolderWatcher::FolderWatcher(const QString &workspace, Watch watch, QObject *parent)
    : QObject(parent)
    , m_workspace(workspace)
    , m_tasks(tasksFolderOf(workspace))
{
#ifdef Q_OS_LINUX
    m_coversLoad = watch.isValid();
    m_watch = watch.isValid() ? std::move(watch) : Watch(workspace);
    if (!m_watch.isValid())
        return;
    m_notifier = new QSocketNotifier(m_watch.m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &FolderWatcher::readEvents);
    // The tasks folder itself must be watched, or be missing with the workspace watched (it is
    // watched from when it appears).
    m_watching = m_watch.m_workspaceWatch >= 0
        && (m_watch.m_tasksWatch >= 0 || !QFileInfo::exists(m_tasks));
#else
    Q_UNUSED(watch);
    m_watcher = new QFileSystemWatcher(this);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, [this](const QString &path) {
        if (path == m_workspace)
            watchTasksFolder();
        m_everything = true;
        emit somethingChanged();
    });
    if (qEnvironmentVariableIsSet("TREVIK_NO_FOLDER_WATCH"))
        return;
    m_watching = m_watcher->addPath(m_workspace);
    watchTasksFolder();
#endif
}

FolderWatcher::~FolderWatcher() = default;

void FolderWatcher::watchTasksFolder()
{
#ifdef Q_OS_LINUX
    const int watch = addTasksWatch(m_watch.m_fd, m_tasks);
    if (watch >= 0)
        m_watch.m_tasksWatch = watch;
#else
    if (QFileInfo(m_tasks).isDir() && !m_watcher->directories().contains(m_tasks))
        m_watcher->addPath(m_tasks);
#endif
}

std::optional<std::vector<std::string>> FolderWatcher::takeChangedFiles()
{
    std::optional<std::vector<std::string>> result;
    if (!m_everything)
        result.emplace(m_changed.begin(), m_changed.end());
    m_changed.clear();
    m_everything = false;
    return result;
}

void FolderWatcher::readEvents()
{
#ifdef Q_OS_LINUX
    alignas(inotify_event) char buffer[16 * 1024];
    bool any = false;
    bool workspaceChanged = false;
    for (;;) {
        const ssize_t n = ::read(m_watch.m_fd, buffer, sizeof buffer);
        if (n <= 0) {
            if (n < 0 && errno == EINTR)
                continue;
            break;
        }
        for (ssize_t offset = 0; offset < n;) {
            const auto *event = reinterpret_cast<const inotify_event *>(buffer + offset);
            offset += ssize_t(sizeof(inotify_event)) + ssize_t(event->len);
            if (event->wd == m_watch.m_workspaceWatch) {
                // Only the "tasks" folder coming or going matters in the workspace itself.
                if (event->len == 0 || std::strcmp(event->name, "tasks") != 0)
                    continue;
                workspaceChanged = true;
            }
            any = true;
            if (event->mask & IN_IGNORED && event->wd == m_watch.m_tasksWatch)
                m_watch.m_tasksWatch = -1;
            if (event->wd == m_watch.m_tasksWatch && event->len > 0) {
                if (!m_everything)
                    m_changed.emplace(event->name);
                if (m_changed.size() > MaxNamedChanges)
                    m_everything = true;
            } else {
                // The queue overflowed, or the folder itself was moved, deleted or replaced.
                m_everything = true;
            }
        }
    }
    if (workspaceChanged || m_watch.m_tasksWatch < 0)
        watchTasksFolder();
    if (any)
        emit somethingChanged();
#endif
}
