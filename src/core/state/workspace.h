// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board.h"
#include "records/file_stamp.h"
#include "services/disk_queue.h"
#include "services/folder_watcher.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct FolderIndex;
class StorageService;

// One workspace folder while it is the board's: its store, the queue that does its disk work on
// a thread of its own, what the program knows of its files, and the watch on its folder. Every
// job that touches its files runs on its queue, one after another.
class Workspace : public QObject
{
    Q_OBJECT

public:
    // What reading a workspace folder gives, built on the reading thread.
    struct Loaded
    {
        QString folder;
        std::shared_ptr<const StorageService> storage;
        Board::Contents board;
        // What the file index starts from; made into it on the queue's thread.
        std::vector<std::pair<QString, FileStamp>> stamps;
        // The task files that could not be read, by key, sorted.
        std::vector<QString> unreadable;
        // The automatic purge stopped at a file it could not delete.
        QString purgeError;
        // Begun before the folder was listed.
        FolderWatcher::Watch watch;
    };

    // Takes over the queue the folder was read on.
    Workspace(quint64 id, Loaded &loaded, std::unique_ptr<DiskQueue> queue,
              QObject *parent = nullptr);
    ~Workspace() override;

    quint64 id() const { return m_id; }
    const QString &folder() const { return m_folder; }
    const std::shared_ptr<const StorageService> &storage() const { return m_storage; }
    // Used on the queue's thread only.
    const std::shared_ptr<FolderIndex> &index() const { return m_index; }
    FolderWatcher &watcher() { return *m_watcher; }

    // Runs `job` on the workspace's queue, then `done(result)` here.
    template<typename Job, typename Done> void post(Job job, Done done)
    {
        m_queue->post(std::move(job), std::move(done));
    }
    bool drain(int ms) { return m_queue->drain(ms); }

    // The workspace is no longer the board's: it stops watching, its queue finishes the work it
    // was given (the results still come back, for whoever waits on them) and then ends its
    // thread; the workspace goes with it.
    static void retire(std::unique_ptr<Workspace> workspace);

signals:
    // The watcher saw something change in the folder.
    void folderChanged();

private:
    quint64 m_id;
    QString m_folder;
    std::shared_ptr<const StorageService> m_storage;
    std::unique_ptr<DiskQueue> m_queue;
    std::shared_ptr<FolderIndex> m_index;
    std::unique_ptr<FolderWatcher> m_watcher;
};

// Which folder a load reads: the preferred one if it can be used, else the fallback (the
// default folder), if there is one.
struct LoadRequest
{
    std::optional<QString> preferred;
    QString fallback;
    // The preferred folder was chosen just now: it must be usable, there is no fallback.
    bool chosen = false;
    // The preferred folder is the one the user chose before: when it is not there (a synced
    // drive not mounted), the load says so rather than falling back without a word.
    bool strict = false;
    // Bin entries deleted before this are purged after loading.
    std::optional<DateTime> purgeBefore;
};

// Reads workspace folders, one load at a time: each on a queue of its own, which becomes the
// workspace's queue if the load is taken. A newer load supersedes an older one, whose result
// is then dropped and whose queue is retired.
class WorkspaceLoader
{
public:
    struct Result
    {
        Workspace::Loaded loaded;
        // The folder could not be read; there is nothing to take over.
        QString error;
        // The preferred folder is not there (or not a usable folder).
        bool unavailable = false;
        std::unique_ptr<DiskQueue> queue;
    };
    using Done = std::function<void(Result &&)>;

    WorkspaceLoader() = default;
    ~WorkspaceLoader();
    WorkspaceLoader(const WorkspaceLoader &) = delete;
    WorkspaceLoader &operator=(const WorkspaceLoader &) = delete;

    // Starts reading; `done` runs here with the result unless a newer load was started first.
    // Returns the load's ticket.
    quint64 load(const LoadRequest &request, Done done);
    // Drops the load under way, if any.
    void cancel();
    bool isLoading() const { return m_queue != nullptr; }
    quint64 ticket() const { return m_ticket; }

    // What a folder must be to be a workspace, or why it cannot be one. A folder the user chose
    // must exist and be writable; it is never created (it may be a synced drive not mounted).
    static std::optional<QString> unusableFolder(const QString &path, bool mustBeWritable);

private:
    static Result read(const LoadRequest &request);

    std::unique_ptr<DiskQueue> m_queue;
    quint64 m_ticket = 0;
};
