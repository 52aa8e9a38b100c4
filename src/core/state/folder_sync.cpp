// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "folder_sync.h"

#include "board.h"
#include "services/logging.h"
#include "services/storage_error.h"
#include "services/storage_service.h"
#include "task_writer.h"
#include "workspace.h"

#include <QFileInfo>

FolderSync::FolderSync(Board &board, TaskWriter &writer, QObject *parent)
    : QObject(parent)
    , m_board(board)
    , m_writer(writer)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &FolderSync::rescan);
    m_poll.setInterval(PollMs);
    connect(&m_poll, &QTimer::timeout, this, [this] {
        m_full = true;
        rescan();
    });
}

void FolderSync::setWorkspace(Workspace *workspace)
{
    m_workspace = workspace;
    m_timer.stop();
    m_running = false;
    m_again = false;
    m_full = false;
    m_poll.stop();
    const bool watching = !workspace || workspace->watcher().isWatching();
    if (watching != m_watching) {
        m_watching = watching;
        emit watchingChanged();
    }
    if (!workspace)
        return;
    // A folder that cannot be watched (a file system that reports nothing, the system's watches
    // used up) is looked at now and then instead.
    if (!watching) {
        qCInfo(lcSync) << "the folder cannot be watched; looking at it every" << m_poll.interval()
                       << "ms";
        m_poll.start();
    }
    connect(workspace, &Workspace::folderChanged, this, &FolderSync::schedule);
    // A watch that could not begin before the listing: what changed in between is found by one
    // full look, once the first frame of the board is long drawn.
    if (!workspace->watcher().coversLoad()) {
        m_full = true;
        m_firstUnscannedChange.start();
        m_timer.start(AfterLoadMs);
    }
}

void FolderSync::schedule()
{
    // Quiet for a moment first (a sync client writes many files in a row), but never kept
    // waiting longer than the longest delay by a folder that keeps changing.
    if (!m_timer.isActive()) {
        m_firstUnscannedChange.start();
        m_timer.start(QuietMs);
    } else if (m_firstUnscannedChange.elapsed() + QuietMs < MaxDelayMs) {
        m_timer.start(QuietMs);
    }
}

void FolderSync::checkNow()
{
    m_timer.stop();
    m_full = true;
    rescan();
}

void FolderSync::rescan()
{
    if (!m_workspace)
        return;
    if (m_paused && m_paused()) {
        m_timer.start(QuietMs);
        return;
    }
    if (m_running) {
        m_again = true;
        return;
    }
    m_running = true;
    struct Scanned
    {
        FolderChanges changes;
        bool failed = false;
    };
    // The files the watcher named, or the whole folder when it cannot name them or a full look
    // was asked for.
    std::optional<std::vector<std::string>> files = m_workspace->watcher().takeChangedFiles();
    if (m_full)
        files.reset();
    m_full = false;
    const quint64 workspace = m_workspace->id();
    if (files)
        qCDebug(lcSync) << "looking at" << files->size() << "file(s) the watcher named";
    else
        qCDebug(lcSync) << "looking at the whole tasks folder";
    m_workspace->post(
        [storage = m_workspace->storage(), index = m_workspace->index(),
         files = std::move(files)]() -> Scanned {
            Scanned scanned;
            try {
                // A tasks folder that went away (a synced drive unmounted) is not an empty
                // board: the cards stay until it is back.
                if (!QFileInfo(storage->_tasksDir()).isDir() && !index->loaded.isEmpty()) {
                    scanned.failed = true;
                    return scanned;
                }
                scanned.changes
                    = files ? storage->rescanFiles(*index, *files) : storage->rescan(*index);
            } catch (const StorageError &) {
                scanned.failed = true;
            }
            return scanned;
        },
        [this, workspace](Scanned scanned) {
            if (!m_workspace || m_workspace->id() != workspace)
                return;
            m_running = false;
            if (scanned.failed)
                qCWarning(lcSync) << "the tasks folder could not be read; the board stays as it is";
            qCDebug(lcSync) << "found" << scanned.changes.changed.size() << "new or changed,"
                            << scanned.changes.removed.size() << "removed,"
                            << scanned.changes.unreadable.size() << "unreadable";
            QStringList keys;
            // A card with a change of its own under way is left to it: its write checks the
            // file and reads it again if another program got there first.
            for (Task &fresh : scanned.changes.changed) {
                const TaskPtr task = m_board.find(fresh.key);
                if (!task) {
                    keys << fresh.key;
                    qCDebug(lcSync) << "new:" << fresh.key;
                    m_board.insert(std::make_shared<Task>(std::move(fresh)));
                } else if (!m_writer.isWriting(task.get()) && task->stamp != fresh.stamp) {
                    keys << fresh.key;
                    qCDebug(lcSync) << "changed elsewhere:" << fresh.key;
                    m_board.replace(task, std::move(fresh));
                }
            }
            std::vector<const Task *> removed;
            for (const QString &key : scanned.changes.removed) {
                const TaskPtr task = m_board.find(key);
                if (task && !m_writer.isWriting(task.get())) {
                    keys << key;
                    qCDebug(lcSync) << "removed elsewhere:" << key;
                    removed.push_back(task.get());
                }
            }
            m_board.remove(removed);
            if (!keys.isEmpty()) {
                m_board.commit();
                emit changedOnDisk(keys);
            }
            if (!scanned.failed)
                emit unreadableFound(QStringList(scanned.changes.unreadable.begin(),
                                                 scanned.changes.unreadable.end()));
            if (m_again) {
                m_again = false;
                schedule();
            }
        });
}
