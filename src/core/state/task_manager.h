// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board_operations.h"
#include "exchange/board_import.h"
#include "task_data.h"

#include <QObject>
#include <QVariantMap>
#include <optional>

// The tasks' face: making, editing, moving, binning and purging cards, and what a view shows
// of one. Every operation returns a PendingOperation at once and finishes once its change is on
// disk (or was refused), with a typed outcome.
class TaskManager : public QObject
{
    Q_OBJECT
    // Changes are being written.
    Q_PROPERTY(bool saving READ isSaving NOTIFY savingChanged)
    Q_PROPERTY(int deletedCount READ deletedCount NOTIFY deletedCountChanged)
    Q_PROPERTY(int archivedCount READ archivedCount NOTIFY archivedCountChanged)

public:
    using Outcome = PendingOperation::Outcome;

    explicit TaskManager(BoardOperations &board, QObject *parent = nullptr);

    const Board &board() const { return m_ops.board(); }
    bool isSaving() const { return m_ops.writer().isSaving(); }
    int deletedCount() const { return m_ops.board().count(TaskColumn::Deleted); }
    int archivedCount() const { return int(m_ops.board().archive().size()); }

    // A new task; its key is the operation's result. `due`: "YYYY-MM-DD", or empty for none;
    // `priority`: TaskPriority's level; `repeat`: a rule's map (RepeatRule::toMap), or empty.
    Q_INVOKABLE PendingOperation *createTask(const QString &title, const QString &details,
                                             TaskColumns::TaskColumn target,
                                             const QStringList &tags = {},
                                             const QString &due = QString(), int priority = 0,
                                             const QVariantMap &repeat = {});
    // An edit from what the editor showed to what the user made of it, each a map of "title",
    // "details", "tags" (a list) and "due" ("YYYY-MM-DD", or "" for none); a field missing from
    // `edited` is not edited. Only the fields the user changed are written, onto the task as it
    // is then (TaskEdits::merge); a field another program changed too ends it with Conflict,
    // writing nothing.
    Q_INVOKABLE PendingOperation *editTask(const QString &key, const QVariantMap &base,
                                           const QVariantMap &edited);
    // The user's edit and the task as another program left it, both kept: the task as it is now
    // is copied to a new task beside it (under a new id, all it holds kept), and `edited`
    // written over this one. One step to undo; both files are written, or neither. The
    // operation's result is this task's key.
    Q_INVOKABLE PendingOperation *keepBothVersions(const QString &key, const QVariantMap &edited);
    // Ticks or clears the checklist item on this line of the details (counted from 0), as a
    // view shows them (`shownDetails`): only that one character of the file changes
    // (TaskEdits::tick).
    Q_INVOKABLE PendingOperation *setChecklistItem(const QString &key, const QString &shownDetails,
                                                   int line, bool checked);
    // Into another column (or out of the Archive into one). A recurring card that enters Done
    // brings its next occurrence into Enlisted (TaskEdits::nextOccurrence), unless that is
    // already on the board: both files or neither, one step to undo.
    Q_INVOKABLE PendingOperation *moveTask(const QString &key, TaskColumns::TaskColumn target);
    // A new card in the same column with the same title, details, tags, due day, priority and
    // rule, its moves begun afresh; its key is the operation's result.
    Q_INVOKABLE PendingOperation *duplicateTask(const QString &key);
    // TaskPriority's level, 0 (none) to 3 (high).
    Q_INVOKABLE PendingOperation *setPriority(const QString &key, int priority);
    // A Done card into the Archive: off the board, its file kept (see TaskArchive). A card no
    // longer in Done ends it with ChangedElsewhere.
    Q_INVOKABLE PendingOperation *archiveTask(const QString &key);
    // The automatic archive: every Done card that entered Done `days` whole days ago or more,
    // into the Archive, as one change (every file, or none) and one step to undo. Null when
    // there is none, or while the board is busy (it is tried again next time).
    PendingOperation *archiveDoneAfter(int days);
    // Deletes the task's file for good.
    Q_INVOKABLE PendingOperation *purgeTask(const QString &key);
    // Deletes for good exactly the Bin entries the user was asked about, `shown` giving each
    // one's key and version (TaskData::version), as the question counted them: an entry the
    // filter hid or that arrived since is not among them and stays. If any of them changed or
    // left the Bin since, nothing is deleted and the operation ends with ChangedElsewhere.
    Q_INVOKABLE PendingOperation *manualPurgeDeleted(const QVariantMap &shown);
    // Every Bin entry by key and version: what a question about the whole Bin counts.
    Q_INVOKABLE QVariantMap binVersions() const;
    // Every tag on the board, each once (in the case first met), sorted: what the tag fields
    // suggest.
    Q_INVOKABLE QStringList tagsInUse() const;

    // Cards brought in from another tool's export (BoardImport), each a new task through the
    // ordinary checked create: every file, or none, and one step to undo. The operation's
    // result is how many were made.
    PendingOperation *importCards(const std::vector<BoardImport::Card> &cards,
                                  const QString &source);

    // A priority's name as shown ("High"; "None" for 0).
    Q_INVOKABLE static QString priorityLabel(int level)
    {
        return TaskPriority::label(TaskPriority::Level(std::clamp(level, 0, 3)));
    }
    // What a view shows of the task with this key; not valid when there is none.
    Q_INVOKABLE TaskData task(const QString &key) const;
    TaskData viewOf(const Task &task) const;
    TaskPtr findTask(const QString &key) const { return m_ops.board().find(key); }

signals:
    void savingChanged();
    void deletedCountChanged();
    void archivedCountChanged();
    // Changes made by another program are on the board now (the writer found them, or a look
    // at the folder did).
    void changedOnDisk(const QStringList &keys);

private:
    // A recurring card into Done, with its next occurrence: both files, or neither; one step
    // to undo.
    void finishRecurring(PendingOperation *operation, const TaskPtr &task);
    // New tasks written as one change (every file or none: their names must be free), then
    // put on the board; the operation ends with `result`.
    void createTogether(PendingOperation *operation, std::vector<Task> made, const QString &result);

    BoardOperations &m_ops;
    // The tags in use, worked out at the first ask after the board changed: the filter field
    // asks at every key while a "#" word is typed.
    mutable std::optional<QStringList> m_tagsInUse;
    int m_notifiedDeletedCount = 0;
    int m_notifiedArchivedCount = 0;
};
