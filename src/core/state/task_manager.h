// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board_operations.h"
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

public:
    using Outcome = PendingOperation::Outcome;

    explicit TaskManager(BoardOperations &board, QObject *parent = nullptr);

    const Board &board() const { return m_ops.board(); }
    bool isSaving() const { return m_ops.writer().isSaving(); }
    int deletedCount() const { return m_ops.board().count(TaskColumn::Deleted); }

    // A new task; its key is the operation's result. `due`: "YYYY-MM-DD", or empty for none.
    Q_INVOKABLE PendingOperation *createTask(const QString &title, const QString &details,
                                             TaskColumns::TaskColumn target,
                                             const QStringList &tags = {},
                                             const QString &due = QString());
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
    Q_INVOKABLE PendingOperation *moveTask(const QString &key, TaskColumns::TaskColumn target);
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

    // What a view shows of the task with this key; not valid when there is none.
    Q_INVOKABLE TaskData task(const QString &key) const;
    TaskData viewOf(const Task &task) const;
    TaskPtr findTask(const QString &key) const { return m_ops.board().find(key); }

signals:
    void savingChanged();
    void deletedCountChanged();
    // Changes made by another program are on the board now (the writer found them, or a look
    // at the folder did).
    void changedOnDisk(const QStringList &keys);

private:
    BoardOperations &m_ops;
    // The tags in use, worked out at the first ask after the board changed: the filter field
    // asks at every key while a "#" word is typed.
    mutable std::optional<QStringList> m_tagsInUse;
    int m_notifiedDeletedCount = 0;
};
