// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "task_writer.h"

#include "operations.h"
#include "services/logging.h"
#include "services/storage_error.h"
#include "services/storage_service.h"
#include "workspace.h"

#include <QCoreApplication>
#include <QTimer>

namespace {

// Writes, deletes and re-reads task files, then brings the board into line with what is on disk. A
// change waits in its task's queue in m_writing until the task is idle. The file work is posted to
// the workspace as a function that captures no `this`; a second function takes its result, updates
// the board, releases the task and sees to the operation's outcome. Writes carry the stamp the
// file is expected to have, and a mismatch on a task of the board leads to a re-read instead of an
// overwrite.
struct Written
{
    FileStamp stamp;
    QString error;
    bool changedElsewhere = false;
    // The file as it was and as written, for an operation that is recorded.
    std::optional<FileChange> change;
    // The file was written, but its earlier contents could not be read at the expected stamp, so
    // there is no change to record.
    bool recordLost = false;
};

// What deleting the files of some cards came to: the keys gone, in order, and the failure that
// stopped it, if one did.
struct Purged
{
    std::vector<QString> keys;
    QString error;
    // The card whose file another program changed, which is then read again.
    QString changedElsewhere;
    // The files deleted, as they were, for an operation that is recorded.
    std::vector<FileChange> changes;
    bool recordLost = false;
    // The card that had to stay was not on disk as the board has it: nothing was deleted.
    bool keptChanged = false;
};

} // namespace

TaskWriter::TaskWriter(Board &board, Operations &operations, QObject *parent)
    : QObject(parent)
    , m_board(board)
    , m_operations(operations)
{
}

// The operations below use m_workspace without testing it, so one has to be set before the first
// of them starts.
void TaskWriter::setWorkspace(Workspace *workspace)
{
    m_workspace = workspace;
}

// The id is noted when work is posted. A result that comes back after the workspace was switched
// or cleared must not reach the board, which may hold other tasks by then.
bool TaskWriter::isCurrent(quint64 workspaceId) const
{
    return m_workspace && m_workspace->id() == workspaceId;
}

// False when the file is gone or no longer has the expected stamp. For a new file (a stamp that
// does not exist) it is true with `before` left empty, which the FileChange then carries as "no
// file before".
bool TaskWriter::readBefore(const StorageService &storage, const QString &key,
                            const FileStamp &expected, std::optional<std::string> &before)
{
    if (!expected.exists())
        return true;
    std::optional<StorageService::TaskBytes> bytes = storage.readTaskBytes(key);
    if (!bytes || bytes->stamp != expected)
        return false;
    before = std::move(bytes->content);
    return true;
}

QString TaskWriter::changedElsewhereMessage(const QString &title)
{
    return QCoreApplication::translate(
               "TaskWriter",
               "\"%1\" was changed by another program (a sync client, another "
               "device), so this change was not made. The board now shows the task "
               "as it is on disk.")
        .arg(title);
}

QString TaskWriter::keptRemovedMessage()
{
    return QCoreApplication::translate("TaskWriter",
                                       "The copy to keep was removed by another program (a sync "
                                       "client, another device), so no copy was deleted.");
}

QString TaskWriter::removedElsewhereMessage(const QString &title)
{
    return QCoreApplication::translate(
               "TaskWriter",
               "\"%1\" was removed by another program (a sync client, another "
               "device), so this change was not made.")
        .arg(title);
}

void TaskWriter::writeStarted()
{
    ++m_writesRunning;
    updateSaving();
}

void TaskWriter::writeEnded()
{
    --m_writesRunning;
    // Left to the next turn of the event loop: the handler that called this may still start
    // another write, and `saving` would otherwise go off and on again in between.
    QTimer::singleShot(0, this, &TaskWriter::updateSaving);
}

void TaskWriter::updateSaving()
{
    if (hasUnwrittenChanges() == m_saving)
        return;
    m_saving = !m_saving;
    emit savingChanged();
}

// Makes an empty queue if there is none and leaves an existing one as it is. Holds are not
// counted, so holding a task twice still takes one release.
void TaskWriter::hold(const TaskPtr &task)
{
    m_writing[task.get()];
}

// Lets the next waiting change run, or frees the task. With A and B waiting, A is taken and the
// entry stays for B, so a change C arriving now queues behind B; the release after A takes B and
// erases the entry.
void TaskWriter::release(const TaskPtr &task)
{
    const auto writing = m_writing.find(task.get());
    if (writing == m_writing.end())
        return;
    // The next change waiting for this task starts from what is now on disk.
    std::function<void()> next;
    if (!writing->second.empty()) {
        // Moved out first, because erasing the entry destroys the queue it came from.
        next = std::move(writing->second.front());
        writing->second.pop_front();
    }
    if (writing->second.empty())
        m_writing.erase(writing);
    // "Saving" may end here: the last change of a card can end without a write of its own.
    QTimer::singleShot(0, this, &TaskWriter::updateSaving);
    // Last, since the change may hold or release this same task and so alter m_writing.
    if (next)
        next();
}

// Runs the change before returning if the task is idle; otherwise it queues, and changes run in
// the order they came.
void TaskWriter::whenIdle(const TaskPtr &task, std::function<void()> change)
{
    const auto writing = m_writing.find(task.get());
    if (writing == m_writing.end()) {
        change();
        return;
    }
    writing->second.push_back(std::move(change));
}

// With no board object there is nothing to hold or re-read, so a name already taken that the
// storage reports as a conflict ends as DiskError.
void TaskWriter::create(PendingOperation *operation, Task task)
{
    write(operation, nullptr, std::move(task), {});
}

// `build` is called when the change's turn comes, not when it is asked for, so it sees the result
// of the changes queued before it. With `retry` it is called once more if the file turns out to
// have been changed by another program.
void TaskWriter::change(PendingOperation *operation, const TaskPtr &task, Build build, bool retry)
{
    whenIdle(task, [this, operation, task, build = std::move(build), retry] {
        // A change that writes nothing hands the task on to the next one waiting, as a write
        // does once it is done; else those would wait for ever.
        // Removed meanwhile (another program took its file away).
        if (!m_board.contains(task)) {
            release(task);
            m_operations.finishLater(operation, Outcome::RemovedElsewhere,
                                     removedElsewhereMessage(task->title));
            return;
        }
        Built built = build(*task);
        if (!built.next) {
            // If the change ran at once the task has no entry, and this does nothing.
            release(task);
            m_operations.finishLater(operation, built.outcome, built.message);
            return;
        }
        write(operation, task, std::move(*built.next), retry ? build : Build());
    });
}

// `task` is null for a new file. `next` is both what is written and what the board gets, and its
// stamp is the one the file must still have. An empty `retry` means a conflict is reported after
// the re-read.
void TaskWriter::write(PendingOperation *operation, const TaskPtr &task, Task next, Build retry)
{
    if (task)
        hold(task);
    writeStarted();
    const quint64 workspace = m_workspace->id();
    const bool record = operation->isRecorded();
    m_workspace->post(
        [storage = m_workspace->storage(), index = m_workspace->index(), next,
         record]() -> Written {
            Written written;
            try {
                std::string content = next.toJsonString();
                std::optional<std::string> before;
                const bool recorded
                    = record && TaskWriter::readBefore(*storage, next.key, next.stamp, before);
                // Throws ChangedElsewhereError when the file does not match next.stamp. The
                // earlier contents are read before this, as they are gone afterwards.
                written.stamp = storage->writeTaskBytes(next.key, content, next.stamp);
                written.recordLost = record && !recorded;
                if (recorded)
                    written.change = FileChange {next.key, std::move(before), std::move(content)};
                // Known from now on, so the watcher's report of this write reads nothing.
                index->loaded.insert(next.key, written.stamp);
                index->skipped.remove(next.key);
            } catch (const ChangedElsewhereError &error) {
                written.error = error.message();
                written.changedElsewhere = true;
            } catch (const StorageError &error) {
                written.error = error.message();
            }
            return written;
        },
        [this, operation, task, next, retry, workspace](Written written) mutable {
            writeEnded();
            // Even when this is false the file has been written, so the operation still ends with
            // Done; the board is just left alone.
            const bool current = isCurrent(workspace) && (!task || m_board.contains(task));
            if (written.error.isEmpty()) {
                if (written.change)
                    operation->recordChange(std::move(*written.change));
                if (written.recordLost)
                    operation->loseRecord();
                // The stamp of the file just written, so the next change to this task expects that
                // file and not the one before it.
                next.stamp = written.stamp;
                const QString key = next.key;
                if (current) {
                    if (task)
                        m_board.replace(task, std::move(next));
                    else
                        m_board.insert(std::make_shared<Task>(std::move(next)));
                    m_board.commit();
                }
                // After the board has the new contents, because release may at once run a waiting
                // change that builds on them.
                if (task)
                    release(task);
                m_operations.finish(operation, Outcome::Done, QString(), key);
                return;
            }
            // A re-read helps only with a conflict on a task that is still on the board; anything
            // else ends here.
            if (!written.changedElsewhere || !task || !current) {
                qCWarning(lcStorage) << "could not write" << next.key << ":" << written.error;
                if (task)
                    release(task);
                m_operations.finish(operation, Outcome::DiskError, written.error);
                return;
            }
            qCDebug(lcStorage) << next.key << "was changed by another program; not overwritten";
            // Taken before the re-read, which may put another title on the task.
            const QString title = task->title;
            reread(task, [this, operation, task, retry, title](bool present) {
                if (present && retry) {
                    Built built = retry(*task);
                    // The empty Build makes this the one retry: a second conflict is reported
                    // instead of tried again.
                    if (built.next) {
                        // Still held: the new write releases it.
                        write(operation, task, std::move(*built.next), Build());
                        return;
                    }
                    release(task);
                    m_operations.finish(operation, built.outcome, built.message);
                    return;
                }
                release(task);
                m_operations.finish(
                    operation, present ? Outcome::ChangedElsewhere : Outcome::RemovedElsewhere,
                    present ? changedElsewhereMessage(title) : removedElsewhereMessage(title));
            });
        });
}

// Deletes the files in order and stops at the first failure; those already deleted stay deleted.
// `kept`, if given, must be on disk just as the board has it, or nothing is deleted. The entries
// must be on the board, and they are held at once, without waiting in their queues.
void TaskWriter::deleteFiles(PendingOperation *operation, std::vector<Task> entries,
                             const TaskPtr &kept)
{
    // The entries' own objects stay busy while their files are deleted.
    std::vector<TaskPtr> objects;
    for (const Task &entry : entries) {
        // `objects` keeps the order of `entries`, which the handler below relies on to match them
        // by index.
        const TaskPtr task = m_board.find(entry.key);
        objects.push_back(task);
        hold(task);
    }
    writeStarted();
    const quint64 workspace = m_workspace->id();
    const bool record = operation->isRecorded();
    m_workspace->post(
        [storage = m_workspace->storage(), index = m_workspace->index(), entries, record,
         keptKey = kept ? kept->key : QString(), keptStamp = kept ? kept->stamp : FileStamp()]() {
            Purged purged;
            if (!keptKey.isEmpty()) {
                std::optional<StorageService::TaskBytes> now;
                try {
                    now = storage->readTaskBytes(keptKey);
                } catch (const StorageError &) {
                }
                // Gone, unreadable or with another stamp: in each case the copy to keep cannot be
                // confirmed.
                if (!now || now->stamp != keptStamp) {
                    purged.keptChanged = true;
                    return purged;
                }
            }
            for (const Task &entry : entries) {
                try {
                    std::optional<std::string> before;
                    const bool recorded = record
                        && TaskWriter::readBefore(*storage, entry.key, entry.stamp, before);
                    storage->deleteTaskFile(entry.key, entry.stamp);
                    // Nothing after the change stands for a deleted file.
                    if (recorded)
                        purged.changes.push_back({entry.key, std::move(before), std::nullopt});
                    else if (record)
                        purged.recordLost = true;
                } catch (const ChangedElsewhereError &error) {
                    purged.error = error.message();
                    purged.changedElsewhere = entry.key;
                    break;
                } catch (const StorageError &error) {
                    purged.error = error.message();
                    break;
                }
                // Reached only once the file is deleted, so the keys are the leading part of
                // `entries` and their count is the index of the one that failed.
                purged.keys.push_back(entry.key);
                index->loaded.remove(entry.key);
            }
            return purged;
        },
        [this, operation, objects, workspace, kept](Purged purged) {
            writeEnded();
            if (purged.keptChanged) {
                for (const TaskPtr &task : objects)
                    release(task);
                keptChangedElsewhere(operation, kept);
                return;
            }
            // Also done when a later file failed, so the record covers the files that did go.
            for (FileChange &change : purged.changes)
                operation->recordChange(std::move(change));
            if (purged.recordLost)
                operation->loseRecord();
            const bool current = isCurrent(workspace);
            TaskPtr changed;
            if (current) {
                // What was deleted before a failure is gone from disk too, so the board shows it.
                std::vector<const Task *> removed;
                for (size_t i = 0; i < purged.keys.size(); ++i)
                    removed.push_back(objects[i].get());
                m_board.remove(removed);
                m_board.commit();
                if (!purged.changedElsewhere.isEmpty()) {
                    // With A, B and C to delete and B changed, keys holds A alone and its size 1
                    // picks B: A leaves the board, B is read again and C stays.
                    const TaskPtr failed = objects[purged.keys.size()];
                    if (m_board.contains(failed))
                        changed = failed;
                }
            }
            for (const TaskPtr &task : objects) {
                // The changed task stays held until its re-read is done.
                if (task != changed)
                    release(task);
            }
            // No conflict to follow up: all were deleted, the disk failed, or the changed task is
            // no longer on this board.
            if (!changed) {
                m_operations.finish(operation,
                                    purged.error.isEmpty() ? Outcome::Done : Outcome::DiskError,
                                    purged.error);
                return;
            }
            const QString title = changed->title;
            reread(changed, [this, operation, changed, title](bool present) {
                release(changed);
                m_operations.finish(
                    operation, present ? Outcome::ChangedElsewhere : Outcome::RemovedElsewhere,
                    present ? changedElsewhereMessage(title) : removedElsewhereMessage(title));
            });
        });
}

// Runs the steps as one batch while every task in `involved` is held. On success in the same
// workspace `applied` has to update the board and finish the operation, as nothing here does so.
void TaskWriter::writeTogether(PendingOperation *operation, const TaskList &involved,
                               std::vector<FileBatch::Step> steps,
                               std::function<void(FileBatch::Result &result)> applied)
{
    for (const TaskPtr &task : involved)
        hold(task);
    writeStarted();
    const quint64 workspace = m_workspace->id();
    m_workspace->post(
        [storage = m_workspace->storage(), index = m_workspace->index(), steps = std::move(steps)] {
            return FileBatch::run(*storage, *index, steps);
        },
        [this, operation, involved, workspace,
         applied = std::move(applied)](FileBatch::Result result) {
            writeEnded();
            if (result.ok()) {
                if (operation->isRecorded())
                    for (FileChange &change : result.changes)
                        operation->recordChange(std::move(change));
                for (const TaskPtr &task : involved)
                    release(task);
                if (!isCurrent(workspace)) {
                    m_operations.finish(operation, Outcome::Done);
                    return;
                }
                applied(result);
                return;
            }
            qCWarning(lcStorage) << "a change of several files was not made:" << result.error;
            Outcome outcome
                = result.changedElsewhere ? Outcome::ChangedElsewhere : Outcome::DiskError;
            QString message = result.error;
            // A batch with no tasks involved, such as one of new files, keeps the error text of
            // the batch itself.
            if (result.changedElsewhere && !involved.empty())
                message = changedElsewhereMessage(involved.front()->title);
            TaskList left;
            // Tasks still on the board stay held for the re-read; the others have nothing to
            // refresh and are let go now.
            for (const TaskPtr &task : involved) {
                if (isCurrent(workspace) && m_board.contains(task))
                    left.push_back(task);
                else
                    release(task);
            }
            // The operation finishes after the re-reads, so the board shows the files as they are
            // by the time the outcome is known.
            rereadEach(std::move(left), [this, operation, outcome, message] {
                m_operations.finish(operation, outcome, message);
            });
        });
}

// Re-reads held tasks one after another from the back of the list, releasing each, and calls
// `then` once at the end. For A and B that is B, then A, then `then`; an empty list calls it at
// once.
void TaskWriter::rereadEach(TaskList tasks, std::function<void()> then)
{
    if (tasks.empty()) {
        then();
        return;
    }
    const TaskPtr task = tasks.back();
    tasks.pop_back();
    reread(task, [this, task, tasks = std::move(tasks), then = std::move(then)](bool) mutable {
        release(task);
        rereadEach(std::move(tasks), std::move(then));
    });
}

// Ends a deletion that was called off because of the copy to keep, once the entries to delete have
// been released.
void TaskWriter::keptChangedElsewhere(PendingOperation *operation, const TaskPtr &kept)
{
    const QString title = kept->title;
    auto finish = [this, operation, title](bool present) {
        m_operations.finish(
            operation, present ? Outcome::ChangedElsewhere : Outcome::RemovedElsewhere,
            present ? tr("\"%1\" was changed by another program while you were asked, so no "
                         "copy was deleted.")
                          .arg(title)
                    : keptRemovedMessage());
    };
    // Already off the board, so there is nothing to re-read or hold.
    if (!m_board.contains(kept)) {
        finish(false);
        return;
    }
    reread(kept, [this, kept, finish](bool present) {
        release(kept);
        finish(present);
    });
}

// Loads the task's file again and puts the result on the board, or takes the task off if nothing
// was loaded. It holds the task but does not release it: `then` must do that, or start another
// write that will.
void TaskWriter::reread(const TaskPtr &task, std::function<void(bool present)> then)
{
    const QString key = task->key;
    const quint64 workspace = m_workspace->id();
    hold(task);
    m_workspace->post(
        [storage = m_workspace->storage(), index = m_workspace->index(),
         key]() -> std::optional<Task> {
            std::optional<Task> fresh;
            try {
                fresh = storage->loadTask(key);
            } catch (const StorageError &) {
            }
            // The index follows what was found here, so it holds the same stamp as the task put on
            // the board.
            if (fresh)
                index->loaded.insert(key, fresh->stamp);
            else
                index->loaded.remove(key);
            return fresh;
        },
        [this, task, workspace, key, then = std::move(then)](std::optional<Task> fresh) {
            const bool present = fresh.has_value();
            if (isCurrent(workspace) && m_board.contains(task)) {
                if (fresh)
                    m_board.replace(task, std::move(*fresh));
                else
                    m_board.remove({task.get()});
                m_board.commit();
                // After the commit, so whoever listens finds the board already changed.
                emit changedOnDisk({key});
            }
            // Called even when the workspace was switched or the task left the board, since the
            // caller still has to release the task and finish its operation.
            then(present);
        });
}
