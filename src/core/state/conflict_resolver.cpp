// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "conflict_resolver.h"

#include "operations.h"
#include "task_writer.h"

#include <QUuid>

// Settles cards that share one task id by turning the user's choice into file steps for the task
// writer. Splitting copies apart and merging two into one each build a step list, hand it over as
// one batch, and change the board only in the callback, where new stamps are picked out by step
// position. Keeping a single card passes the operation straight to the writer. Board, writer and
// operations are held by reference, so they must outlive this object and its pending callbacks.
ConflictResolver::ConflictResolver(Board &board, TaskWriter &writer, Operations &operations)
    : m_board(board)
    , m_writer(writer)
    , m_operations(operations)
{
}

void ConflictResolver::keepBoth(PendingOperation *operation, const TaskPtr &task)
{
    const TaskList group = m_board.conflictGroup(task->id);
    // The first card of the group keeps its id and file, so the group must hold at least one card.
    // Of three cards, the last two are the copies.
    const TaskList copies(group.begin() + 1, group.end());
    if (copies.empty()) {
        m_operations.finishLater(operation, PendingOperation::Outcome::Done, QString(), task->key);
        return;
    }
    // Each copy's new file first, then its old file goes: whatever fails, no task is lost, and
    // a failure puts back what was done.
    auto renamed = std::make_shared<std::vector<Task>>();
    std::vector<FileBatch::Step> steps;
    for (const TaskPtr &copy : copies) {
        Task next = *copy;
        next.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        next.key = next.id;
        // The copied stamp describes the old file; the real one is filled in once the new file is
        // written.
        next.stamp = FileStamp();
        steps.push_back({next.key, next.toJsonString(), FileStamp()});
        steps.push_back({copy->key, std::nullopt, copy->stamp});
        renamed->push_back(std::move(next));
    }
    m_writer.writeTogether(operation, copies, std::move(steps),
                           [this, operation, task, copies, renamed](FileBatch::Result &result) {
                               QString resultKey = task->key;
                               for (size_t i = 0; i < copies.size(); ++i) {
                                   Task &next = (*renamed)[i];
                                   // Each copy made two steps, its write at 2 * i and its deletion
                                   // at 2 * i + 1, so for two copies the stamps wanted are at 0
                                   // and 2.
                                   next.stamp = result.stamps[2 * i];
                                   // Compares pointers, not keys: when the card asked about is
                                   // itself a copy, its key changes and the caller must be told
                                   // the new one. Otherwise the result stays the key it had.
                                   if (copies[i] == task)
                                       resultKey = next.key;
                                   if (m_board.contains(copies[i]))
                                       m_board.replace(copies[i], std::move(next));
                                   else
                                       m_board.insert(std::make_shared<Task>(std::move(next)));
                               }
                               m_board.commit();
                               m_operations.finish(operation, PendingOperation::Outcome::Done,
                                                   QString(), resultKey);
                           });
}

void ConflictResolver::merge(PendingOperation *operation, const TaskPtr &kept, const TaskPtr &other,
                             Task merged)
{
    // Taken before `merged` is moved into the callback below.
    const std::string content = merged.toJsonString();
    std::vector<FileBatch::Step> steps {{kept->key, content, kept->stamp},
                                        {other->key, std::nullopt, other->stamp}};
    m_writer.writeTogether(operation, {kept, other}, std::move(steps),
                           [this, operation, kept, other,
                            merged = std::move(merged)](FileBatch::Result &result) mutable {
                               // The write to the kept file is the first step; the second stamp is
                               // only the deletion's default one.
                               merged.stamp = result.stamps.front();
                               // Copied now, because the move into the board below may empty
                               // `merged` before the operation reports the key.
                               const QString key = merged.key;
                               if (m_board.contains(kept))
                                   m_board.replace(kept, std::move(merged));
                               if (m_board.contains(other))
                                   m_board.remove({other.get()});
                               m_board.commit();
                               m_operations.finish(operation, PendingOperation::Outcome::Done,
                                                   QString(), key);
                           });
}

void ConflictResolver::keepOnly(PendingOperation *operation, const TaskPtr &task,
                                std::vector<Task> others)
{
    // The copy kept must be on disk as the user saw it when the others go, or there may be
    // none left.
    m_writer.deleteFiles(operation, std::move(others), task);
}
