// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "file_restorer.h"

#include "services/storage_error.h"
#include "services/storage_service.h"
#include "task_writer.h"
#include "workspace.h"

#include <QTimer>

namespace {

// Carries the outcome from the disk job to the callback that updates the board, so the board
// itself is not touched by the job.
struct Restored
{
    FileRestorer::Result result;
    // Every file looked at, as it is now (none: no readable task there).
    std::vector<std::pair<QString, std::optional<Task>>> shown;
};

// Writes a file that comes back beside another at its name: "<key> (restored)", or with a
// number after it, whichever is free first. Its name and stamp.
std::pair<QString, FileStamp> writeBeside(const StorageService &storage, const QString &key,
                                          const std::string &content)
{
    // Tries "<key> (restored)", then "<key> (restored 2)" and so on up to 100. The write itself
    // tests whether a name is free, so no other program can take it between a check and the write.
    for (int n = 1;; ++n) {
        const QString candidate = n == 1 ? key + QStringLiteral(" (restored)")
                                         : key + QStringLiteral(" (restored %1)").arg(n);
        // Ends the search when the longer name is no longer a valid file name, or after a hundred
        // names were taken.
        if (!StorageService::isPlainFileName(candidate) || n > 100)
            throw StorageError(candidate, ENAMETOOLONG);
        try {
            return {candidate, storage.writeTaskBytes(candidate, content, FileStamp())};
        } catch (const ChangedElsewhereError &) {
            // Taken too: the next one.
        }
    }
}

// Puts each file in place, after checking them all; undoes what it did when one fails.
void putInPlace(const StorageService &storage, const std::vector<FileRestorer::Replacement> &files,
                FileRestorer::Result &result)
{
    using Refusal = FileRestorer::Refusal;
    // Holds one stamp per file, at the same index as `files`, so each later write or deletion can
    // demand the version checked here.
    std::vector<FileStamp> found;
    // Where each file goes: its own name, or one beside the file that took it.
    std::vector<QString> keys;
    for (const FileRestorer::Replacement &file : files) {
        keys.push_back(file.key);
        const std::optional<StorageService::TaskBytes> now = storage.readTaskBytes(file.key);
        const bool taken = !file.expected && now;
        if (taken && file.besideIfTaken && file.put) {
            // The empty key marks this file for writeBeside in the second loop.
            keys.back().clear(); // a free name is found when it is written
            found.push_back(FileStamp());
            continue;
        }
        // Compares contents, not stamps: a file rewritten with the same bytes still counts as
        // expected. When no file is expected, there must be none.
        const bool expected
            = now ? file.expected && now->content == *file.expected : !file.expected;
        if (!expected) {
            result.outcome = PendingOperation::Outcome::ChangedElsewhere;
            // No file expected but one found is NameTaken; "A" expected but "B" found is Changed;
            // "A" expected but no file found is Removed. Nothing has been written yet, so
            // returning here leaves the folder as it was.
            result.refusal = !file.expected ? Refusal::NameTaken
                : now                       ? Refusal::Changed
                                            : Refusal::Removed;
            if (result.refusal == Refusal::Removed)
                result.outcome = PendingOperation::Outcome::RemovedElsewhere;
            result.key = file.key;
            return;
        }
        found.push_back(now ? now->stamp : FileStamp());
    }
    // What each file is after its step, for putting it back if a later one fails.
    std::vector<FileStamp> written;
    try {
        for (size_t i = 0; i < files.size(); ++i) {
            const FileRestorer::Replacement &file = files[i];
            if (keys[i].isEmpty()) {
                const auto [key, stamp] = writeBeside(storage, file.key, *file.put);
                keys[i] = key;
                // One stamp is added only after its step succeeded, so the size of `written` is
                // both the number of steps done and the index of the one that failed.
                written.push_back(stamp);
                result.besides.emplace_back(file.key, key);
            } else if (file.put) {
                written.push_back(storage.writeTaskBytes(file.key, *file.put, found[i]));
            } else {
                storage.deleteTaskFile(file.key, found[i]);
                written.push_back(FileStamp());
            }
        }
        return;
    } catch (const ChangedElsewhereError &error) {
        result.outcome = PendingOperation::Outcome::ChangedElsewhere;
        result.refusal = Refusal::Changed;
        // With two stamps in `written`, files[2] is the one that failed.
        result.key = files[written.size()].key;
        result.error = error.message();
    } catch (const StorageError &error) {
        result.outcome = PendingOperation::Outcome::DiskError;
        result.error = error.message();
    }
    // The files written beside others are about to be deleted again, so they must not be reported.
    result.besides.clear();
    // Counts down from the last finished step; with none finished the body does not run.
    for (size_t i = written.size(); i-- > 0;) {
        const FileRestorer::Replacement &file = files[i];
        try {
            // Where a file was expected, its old bytes return, over the new version or to the name
            // the deletion left free. Otherwise the step created a file, which is deleted under
            // keys[i], the name it really got.
            if (file.expected)
                storage.writeTaskBytes(file.key, *file.expected, written[i]);
            else
                storage.deleteTaskFile(keys[i], written[i]);
        } catch (const StorageError &) {
            // Left as it is; the board shows what is there.
        }
    }
}

} // namespace

FileRestorer::FileRestorer(Board &board, TaskWriter &writer, QObject *parent)
    : QObject(parent)
    , m_board(board)
    , m_writer(writer)
{
}

// Restores run one after another, in the order asked for. The request is stored as a function, and
// next() is called only when idle; otherwise the running restore calls it when it finishes.
void FileRestorer::restore(std::vector<Replacement> files, Done done)
{
    m_waiting.push_back([this, files = std::move(files), done = std::move(done)]() mutable {
        start(std::move(files), std::move(done));
    });
    if (!m_running)
        next();
}

void FileRestorer::next()
{
    if (m_waiting.empty()) {
        m_running = false;
        return;
    }
    m_running = true;
    // Moved out and removed from the queue before it runs, so the queue is already in order if the
    // call adds to it.
    std::function<void()> start = std::move(m_waiting.front());
    m_waiting.pop_front();
    start();
}

// Checks the cards, holds them, runs the file work on the workspace's queue, then brings the board
// in line with what is on disk. Every way out goes through `finish` exactly once, or the queue
// would stop.
void FileRestorer::start(std::vector<Replacement> files, Done done)
{
    const auto finish = [this, done](const Result &result) {
        // The caller hears first, while m_running is still true, so a restore it asks for from
        // `done` is queued rather than started inside this one.
        done(result);
        next();
    };
    Workspace *workspace = m_writer.workspace();
    // The cards these files show must have no change of their own under way.
    TaskList held;
    for (const Replacement &file : files) {
        if (const TaskPtr task = m_board.find(file.key)) {
            // All cards are checked before the first is held, so leaving here has nothing to
            // release.
            if (m_writer.isWriting(task.get())) {
                Result busy;
                busy.outcome = Outcome::Busy;
                busy.key = file.key;
                // Delayed to the event loop so that `done` is not called before restore() has
                // returned to its caller.
                QTimer::singleShot(0, this, [finish, busy] { finish(busy); });
                return;
            }
            held.push_back(task);
        }
    }
    if (!workspace) {
        Result none;
        none.outcome = Outcome::StillLoading;
        QTimer::singleShot(0, this, [finish, none] { finish(none); });
        return;
    }
    for (const TaskPtr &task : held)
        m_writer.hold(task);
    m_writer.writeStarted();
    // Lets the callback tell whether the same workspace is still open when the work ends.
    const quint64 workspaceId = workspace->id();
    workspace->post(
        [storage = workspace->storage(), index = workspace->index(),
         files = std::move(files)]() -> Restored {
            Restored restored;
            putInPlace(*storage, files, restored.result);
            // Known from now on, so the watcher's report of these writes reads nothing more.
            std::vector<QString> keys;
            for (const Replacement &file : files)
                keys.push_back(file.key);
            for (const auto &[key, beside] : restored.result.besides)
                keys.push_back(beside);
            // Runs after failures too, because a refused or undone restore may have found or left
            // files that differ from the board. Names chosen beside others are included.
            for (const QString &key : keys) {
                std::optional<Task> task;
                try {
                    // A file that is missing or cannot be read as a task leaves `task` empty, and
                    // its card is then taken off the board.
                    task = storage->loadTask(key);
                } catch (const StorageError &) {
                }
                if (task) {
                    index->loaded.insert(key, task->stamp);
                    index->skipped.remove(key);
                } else {
                    index->loaded.remove(key);
                }
                restored.shown.emplace_back(key, std::move(task));
            }
            return restored;
        },
        [this, held, workspaceId, finish](Restored restored) {
            // Matches writeStarted above, whichever workspace is open by now.
            m_writer.writeEnded();
            if (m_writer.isCurrent(workspaceId)) {
                std::vector<const Task *> removed;
                for (auto &[key, fresh] : restored.shown) {
                    const TaskPtr task = m_board.find(key);
                    // A card whose stamp already matches the file is left alone. Cards to remove
                    // are collected and go in one call after the loop.
                    if (task && fresh && task->stamp != fresh->stamp)
                        m_board.replace(task, std::move(*fresh));
                    else if (task && !fresh)
                        removed.push_back(task.get());
                    else if (!task && fresh)
                        m_board.insert(std::make_shared<Task>(std::move(*fresh)));
                }
                m_board.remove(removed);
                m_board.commit();
            }
            // Done even when the workspace has changed, so no card stays held.
            for (const TaskPtr &task : held)
                m_writer.release(task);
            // Comes last, since it may start the next restore, which must find this one's cards
            // released and the board up to date.
            finish(restored.result);
        });
}
