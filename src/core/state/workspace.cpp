// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "workspace.h"

#include "services/storage_error.h"
#include "services/storage_service.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

// Storage, stamps and watch are moved out of the loaded result, while its board is left for the
// caller to take. The queue parameter is empty once the members are set, so the body goes through
// m_queue.
Workspace::Workspace(quint64 id, Loaded &loaded, std::unique_ptr<DiskQueue> queue, QObject *parent)
    : QObject(parent)
    , m_id(id)
    , m_folder(loaded.folder)
    , m_storage(std::move(loaded.storage))
    , m_queue(std::move(queue))
    , m_index(std::make_shared<FolderIndex>())
{
    // The file index, only ever used on the queue's thread, is built there, first thing.
    m_queue->post(
        [index = m_index, stamps = std::move(loaded.stamps), unreadable = loaded.unreadable] {
            // The job holds its own share of the index, so the index stays alive while the job
            // waits or runs, even if the workspace is gone by then.
            index->loaded.reserve(qsizetype(stamps.size()));
            for (const auto &[key, stamp] : stamps)
                index->loaded.insert(key, stamp);
            // Known as unreadable, with no stamp: the first look at the folder reads them again.
            for (const QString &key : unreadable)
                index->skipped.insert(key, FileStamp());
            return true;
        },
        [](bool) {});
    m_watcher = std::make_unique<FolderWatcher>(m_folder, std::move(loaded.watch));
    connect(m_watcher.get(), &FolderWatcher::somethingChanged, this, &Workspace::folderChanged);
}

Workspace::~Workspace() = default;

// Takes ownership and lets the workspace go on return; null is accepted. The watcher goes first
// and the connections next, so no folder change reaches the old listeners, and the queue is handed
// over separately instead of ending with the workspace.
void Workspace::retire(std::unique_ptr<Workspace> workspace)
{
    if (!workspace)
        return;
    workspace->m_watcher.reset();
    workspace->disconnect();
    DiskQueue::retire(std::move(workspace->m_queue));
}

// The callback of a load under way holds a pointer to this loader, so the load is given up before
// the members go.
WorkspaceLoader::~WorkspaceLoader()
{
    cancel();
}

// The ticket moves on even when no queue is left, so a result already on its way is recognised as
// stale: one that carries 4 is dropped once the ticket is 5.
void WorkspaceLoader::cancel()
{
    if (m_queue)
        DiskQueue::retire(std::move(m_queue));
    ++m_ticket;
}

// Starting a load gives up the one before it, so of several requests in a row only the last can
// reach its callback. The ticket returned is the one this load is known by.
quint64 WorkspaceLoader::load(const LoadRequest &request, Done done)
{
    cancel();
    const quint64 ticket = m_ticket;
    m_queue = std::make_unique<DiskQueue>();
    // The request is copied into the job, and read uses nothing of this loader, so the two threads
    // share no state.
    m_queue->post([request] { return read(request); },
                  [this, ticket, done = std::move(done)](Result result) {
                      // This check must come before m_queue is touched: after a newer load has
                      // begun, m_queue is that load's queue, and a stale result would carry it
                      // off.
                      if (ticket != m_ticket)
                          return;
                      // The queue leaves the loader before the callback runs. If the callback
                      // starts another load, the cancel in it finds nothing to retire, and the
                      // queue goes on with the result.
                      result.queue = std::move(m_queue);
                      done(std::move(result));
                  });
    return ticket;
}

// Returns the message to show, or nothing when the folder can be used. The folder itself may be
// reached through a link, since stat follows links; its "tasks" may not, which is why lstat is
// used there.
std::optional<QString> WorkspaceLoader::unusableFolder(const QString &path, bool mustBeWritable)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat st;
    if (::stat(native.constData(), &st) != 0)
        return StorageError(path, errno).message();
    if (!S_ISDIR(st.st_mode))
        return StorageError(path, ENOTDIR).message();
    // Creating a file in a folder takes both write and search permission, so both are asked for.
    if (mustBeWritable && ::access(native.constData(), W_OK | X_OK) != 0)
        return StorageError(path, errno).message();
    // Its "tasks", if there is one, must be a real folder: a file or a link there would only
    // fail at the first save.
    const QString tasks = path + QStringLiteral("/tasks");
    // When lstat fails, as it does with no "tasks" there yet, the folder passes.
    if (::lstat(QFile::encodeName(tasks).constData(), &st) == 0 && !S_ISDIR(st.st_mode)) {
        if (S_ISLNK(st.st_mode))
            return StorageError(
                       tasks,
                       QCoreApplication::translate("StorageService",
                                                   "The tasks folder is a link; Trevik reads "
                                                   "and writes only a real folder inside the "
                                                   "workspace"))
                .message();
        return StorageError(tasks, ENOTDIR).message();
    }
    return std::nullopt;
}

// Runs on the queue's thread and reports failures in the result instead of throwing. The order
// matters: the folder is settled first, then watched, read, purged of old Bin entries, and only
// then turned into stamps and a board.
WorkspaceLoader::Result WorkspaceLoader::read(const LoadRequest &request)
{
    Result result;
    Workspace::Loaded &loaded = result.loaded;
    try {
        bool isDefault = false;
        if (request.preferred) {
            // Writing is required only of a folder that was chosen; any other preferred folder may
            // be read-only.
            const auto problem = unusableFolder(*request.preferred, request.chosen);
            if (!problem) {
                loaded.folder = *request.preferred;
            } else if (request.chosen || request.strict || request.fallback.isEmpty()) {
                // No other folder may stand in here, so the load ends with the failing folder
                // named in the result. Otherwise the folder stays empty and the fallback is taken
                // below.
                loaded.folder = *request.preferred;
                result.error = *problem;
                // Not there at all (a drive not mounted), rather than there but unusable.
                struct stat st;
                result.unavailable
                    = ::stat(QFile::encodeName(*request.preferred).constData(), &st) != 0
                    || !S_ISDIR(st.st_mode);
                return result;
            }
        }
        if (loaded.folder.isEmpty()) {
            loaded.folder = request.fallback;
            isDefault = true;
        }
        // Only the default folder may be created, by the first save.
        auto storage = std::make_shared<StorageService>(loaded.folder, isDefault);
        // The watch begins before the files are read, so that a change made during the reading
        // falls within it.
        loaded.watch = FolderWatcher::Watch(loaded.folder);
        TaskList tasks = storage->loadAllSharedTasks(&loaded.unreadable);
        std::sort(loaded.unreadable.begin(), loaded.unreadable.end());
        loaded.storage = storage;
        if (request.purgeBefore) {
            QSet<QString> gone;
            for (const TaskPtr &task : tasks) {
                if (!Board::isOldBinEntry(*task, *request.purgeBefore))
                    continue;
                try {
                    storage->deleteTaskFile(task->key, task->stamp);
                } catch (const StorageError &error) {
                    // A failed deletion ends the purge but not the load. If the second of three
                    // old entries fails, the first is gone from disk and list, and the other two
                    // stay on the board.
                    loaded.purgeError = error.message();
                    break;
                }
                gone.insert(task->key);
            }
            std::erase_if(tasks, [&](const TaskPtr &task) { return gone.contains(task->key); });
        }
        // Stamps are collected after the purge, so deleted files are not among them, and before
        // the list is moved into the board.
        loaded.stamps.reserve(tasks.size());
        for (const TaskPtr &task : tasks)
            loaded.stamps.emplace_back(task->key, task->stamp);
        loaded.board = Board::build(std::move(tasks));
    } catch (const StorageError &error) {
        // The loaded part may be half filled at this point, so the error has to be checked before
        // it is used.
        result.error = error.message();
    } catch (const std::exception &error) {
        result.error = QString::fromStdString(error.what());
    }
#ifdef __GLIBC__
    // Reading left many freed blocks (file buffers, parser text); hand them back to the system
    // rather than keep the peak of the load for as long as the program runs.
    malloc_trim(0);
#endif
    return result;
}
