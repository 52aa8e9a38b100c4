// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board.h"
#include "file_batch.h"
#include "pending_operation.h"

#include <QObject>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

class Operations;
class StorageService;
class Workspace;

// Writes the board's changes to the workspace's task files, a task's changes one after another
// in the order they were asked for. A change becomes part of the board only once it is on disk.
// Every write is checked against the file as this program last saw it: when another program
// (a sync client, another device) changed or removed the file, nothing is written, the file is
// read again and the board shows what is there.
class TaskWriter : public QObject
{
    Q_OBJECT

public:
    using Outcome = PendingOperation::Outcome;

    // What a change makes of a task as it is: the next version, or why there is none (Done for
    // "nothing to change").
    struct Built
    {
        std::optional<Task> next;
        Outcome outcome = Outcome::Done;
        QString message;
    };
    using Build = std::function<Built(const Task &current)>;

    TaskWriter(Board &board, Operations &operations, QObject *parent = nullptr);

    // The workspace changes are written to; results for another one find their tasks gone.
    void setWorkspace(Workspace *workspace);
    // Whether a change of this task is being written (or waits for one).
    bool isWriting(const Task *task) const { return m_writing.contains(task); }
    // Whether changes are being written, or wait to be, as last told (savingChanged).
    bool isSaving() const { return m_saving; }
    // Whether any change is being written or waits to be, now.
    bool hasUnwrittenChanges() const { return m_writesRunning > 0 || !m_writing.empty(); }

    // Writes a new task (its file's name must be free), then puts it on the board; the
    // operation's result is its key.
    void create(PendingOperation *operation, Task task);
    // Once the writes of this task under way are over, `build` makes the next version from the
    // task as it is then; that version is written and then shown. With `retry`, a file changed
    // elsewhere is read again and `build` asked once more (an edit merging field by field);
    // otherwise such a change is refused.
    void change(PendingOperation *operation, const TaskPtr &task, Build build, bool retry = false);
    // Deletes the files of these cards in order, up to the first that fails, then takes them off
    // the board. Each must be on the board and not being written. With `kept`, nothing is
    // deleted unless that card's file is, in the same step, still the version the board has (the
    // one copy of a task that stays must be there before the others go).
    void deleteFiles(PendingOperation *operation, std::vector<Task> entries,
                     const TaskPtr &kept = {});

    // Changes several task files as one: every step, or none (FileBatch). The cards `involved`
    // (on the board) are held until it ends. When all is on disk, `applied(result)` shows it on
    // the board and finishes the operation; on a failure the cards involved are read again
    // (another program may have changed one, and a file put back has a new stamp) and the
    // operation ends with it.
    void writeTogether(PendingOperation *operation, const TaskList &involved,
                       std::vector<FileBatch::Step> steps,
                       std::function<void(FileBatch::Result &result)> applied);

    // Runs `change` now, or once the writes of this task already under way are over. A change
    // that then writes nothing must `release` the task, so that the next one waiting runs.
    void whenIdle(const TaskPtr &task, std::function<void()> change);
    // For other parts working on task files (conflict resolution): the task counts as being
    // written until released; changes asked for meanwhile wait.
    void hold(const TaskPtr &task);
    void release(const TaskPtr &task);
    // Reads the task's file again (another program changed it) and shows what is there; then
    // `then(present)` runs, `present` false when the file is gone. The task is held from now
    // on: `then` releases it, or hands it on to another write.
    void reread(const TaskPtr &task, std::function<void(bool present)> then);
    // The card a deletion had to leave was changed or removed by another program: the board
    // shows the file as it is, and the operation ends saying nothing was deleted.
    void keptChangedElsewhere(PendingOperation *operation, const TaskPtr &kept);
    void writeStarted();
    void writeEnded();
    bool isCurrent(quint64 workspaceId) const;
    Workspace *workspace() const { return m_workspace; }

    // On the disk's thread: the bytes of the file a recorded change is about to replace or
    // delete (none for a new task's), read when the file is still the version `expected`. False
    // when they could not be read: a change that goes on anyway cannot be taken back.
    static bool readBefore(const StorageService &storage, const QString &key,
                           const FileStamp &expected, std::optional<std::string> &before);

    static QString changedElsewhereMessage(const QString &title);
    static QString removedElsewhereMessage(const QString &title);
    // "Keep Only This One" found the copy to keep gone: nothing was deleted.
    static QString keptRemovedMessage();

signals:
    void savingChanged();
    // Files changed by another program were read again and the board shows them.
    void changedOnDisk(const QStringList &keys);

private:
    void write(PendingOperation *operation, const TaskPtr &task, Task next, Build retry);
    // Reads these held cards again one after another, releasing each, then runs `then`.
    void rereadEach(TaskList tasks, std::function<void()> then);

    // Tells when saving starts, and when it has ended for good: a change waiting behind a write
    // starts right after it, and the pause between the two is not an end.
    void updateSaving();

    Board &m_board;
    Operations &m_operations;
    Workspace *m_workspace = nullptr;
    int m_writesRunning = 0;
    bool m_saving = false;
    // Tasks with a write under way, with the changes waiting for it.
    std::unordered_map<const Task *, std::deque<std::function<void()>>> m_writing;
};
