// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "conflict_manager.h"

#include "task_data.h"
#include "task_edits.h"

#include <algorithm>

using Kind = PendingOperation::Kind;
using Outcome = PendingOperation::Outcome;

// Settles cards that share one id across several files by keeping all of them, keeping one, or
// merging two. Each action begins an operation, finds its cards by key, checks them, records a
// name for undo and hands the work to the resolver. Every path returns the operation, whose
// outcome tells how it ended. Deleting and merging also take `seen`, the version of each copy by
// key as the user was shown it, and go no further if the group no longer matches.
ConflictManager::ConflictManager(BoardOperations &board, ConflictResolver &resolver,
                                 QObject *parent)
    : QObject(parent)
    , m_ops(board)
    , m_resolver(resolver)
{
}

QStringList ConflictManager::conflictingKeys(const QString &key) const
{
    QStringList keys;
    const Board &board = m_ops.board();
    const TaskPtr task = board.find(key);
    if (!task || !board.isConflicted(*task))
        return keys;
    for (const TaskPtr &other : board.conflictGroup(task->id)) {
        if (other != task)
            keys << other->key;
    }
    // conflictGroup puts the file named after the id first; here the order is by key alone.
    keys.sort();
    return keys;
}

PendingOperation *ConflictManager::keepBothCopies(const QString &key)
{
    PendingOperation *operation = m_ops.begin(Kind::ResolveConflict);
    const TaskPtr task = m_ops.taskFor(operation, key);
    // A null task means taskFor has already set the operation to finish, and the short circuit
    // keeps the id from being read. The whole group is checked, not just this card.
    if (!task || m_ops.refuseWhileSaving(operation, m_ops.board().conflictGroup(task->id)))
        return operation;
    m_ops.record(operation,
                 tr("keeping both copies of %1").arg(BoardOperations::quoted(task->title)));
    m_resolver.keepBoth(operation, task);
    return operation;
}

PendingOperation *ConflictManager::keepOnlyCopy(const QString &key, const QVariantMap &seen)
{
    PendingOperation *operation = m_ops.begin(Kind::ResolveConflict);
    // The steps of taskFor are done by hand because a missing card ends here as RemovedElsewhere,
    // not NotFound.
    if (m_ops.refuseWhileLoading(operation))
        return operation;
    const TaskPtr task = m_ops.board().find(key);
    if (!task) {
        m_ops.operations().finishLater(operation, Outcome::RemovedElsewhere,
                                       TaskWriter::keptRemovedMessage());
        return operation;
    }
    // Exactly the cards the user was asked about, each as it was then.
    const TaskList group = m_ops.board().conflictGroup(task->id);
    if (!asSeen(group, seen)) {
        m_ops.operations().finishLater(
            operation, Outcome::ChangedElsewhere,
            tr("The copies of \"%1\" changed while you were asked, so no copy was deleted.")
                .arg(task->title));
        return operation;
    }
    if (m_ops.refuseWhileSaving(operation, group))
        return operation;
    // Copies by value: a task on the board is rewritten in place, so these keep the content that
    // was just compared with what the user saw.
    std::vector<Task> files;
    for (const TaskPtr &other : group)
        if (other != task)
            files.push_back(*other);
    m_ops.record(operation, tr("keeping one copy of %1").arg(BoardOperations::quoted(task->title)));
    m_resolver.keepOnly(operation, task, std::move(files));
    return operation;
}

bool ConflictManager::asSeen(const TaskList &group, const QVariantMap &seen)
{
    // The sizes must match as well, or a vanished copy would go unnoticed: with a, b and c seen
    // and only a and b left, each member would still pass.
    return qsizetype(group.size()) == seen.size()
        && std::all_of(group.begin(), group.end(), [&](const TaskPtr &member) {
               return seen.value(member->key).toString() == TaskData::versionOf(member->stamp);
           });
}

TaskData ConflictManager::mergedCopies(const QString &key, const QString &otherKey,
                                       const QVariantMap &choices) const
{
    const TaskPtr kept = m_ops.board().find(key);
    const TaskPtr other = m_ops.board().find(otherKey);
    // Only cards that share an id can be merged; otherwise the caller gets a default TaskData.
    if (!kept || !other || kept->id != other->id)
        return TaskData();
    return TaskData(
        TaskEdits::mergeCopies(*kept, *other, TaskEdits::CopyChoices::fromMap(choices)));
}

PendingOperation *ConflictManager::mergeCopies(const QString &key, const QString &otherKey,
                                               const QVariantMap &seen, const QVariantMap &choices)
{
    PendingOperation *operation = m_ops.begin(Kind::ResolveConflict);
    if (m_ops.refuseWhileLoading(operation))
        return operation;
    const TaskPtr kept = m_ops.board().find(key);
    const TaskPtr other = m_ops.board().find(otherKey);
    // The whole group is compared although two cards are merged, so a change to a third copy, or a
    // new one, also stops the merge.
    if (!kept || !other || kept->id != other->id
        || !asSeen(m_ops.board().conflictGroup(kept->id), seen)) {
        m_ops.operations().finishLater(
            operation, Outcome::ChangedElsewhere,
            tr("The copies changed while you were merging them, so nothing was changed."));
        return operation;
    }
    // Only these two are handed to the resolver, so a write under way on another copy does not
    // hold up the merge.
    if (m_ops.refuseWhileSaving(operation, {kept, other}))
        return operation;
    m_ops.record(operation,
                 tr("merging of the copies of %1").arg(BoardOperations::quoted(kept->title)));
    // The merge is worked out again from the cards as they stand, by the same function
    // mergedCopies uses, so the caller passes choices and not a finished task.
    m_resolver.merge(
        operation, kept, other,
        TaskEdits::mergeCopies(*kept, *other, TaskEdits::CopyChoices::fromMap(choices)));
    return operation;
}
