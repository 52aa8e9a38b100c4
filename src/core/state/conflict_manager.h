// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board_operations.h"
#include "conflict_resolver.h"
#include "task_data.h"

#include <QObject>
#include <QVariantMap>

// Conflict copies: cards carrying the same id, such as a sync client's copy beside the
// original. Both ways of resolving one can be taken back.
class ConflictManager : public QObject
{
    Q_OBJECT

public:
    ConflictManager(BoardOperations &board, ConflictResolver &resolver, QObject *parent = nullptr);

    // The other cards carrying this card's id, by key, sorted.
    Q_INVOKABLE QStringList conflictingKeys(const QString &key) const;
    // Keeps every card carrying this card's id, the copies (files not named after the id) under
    // new ids of their own, each written to its new file before its old file is removed. The new
    // key of this card is the operation's result.
    Q_INVOKABLE PendingOperation *keepBothCopies(const QString &key);
    // Keeps this card and deletes the files of the other cards carrying its id: exactly the
    // cards the user was shown, `seen` giving each card's key and version (TaskData::version),
    // this one's included. If any of them changed, went, or another came since, nothing is
    // deleted and the operation ends with ChangedElsewhere (RemovedElsewhere when this card
    // went).
    Q_INVOKABLE PendingOperation *keepOnlyCopy(const QString &key, const QVariantMap &seen);

    // Two copies of one task made one, as Merge Copies would write it (TaskEdits::mergeCopies):
    // `choices` gives "title", "details" and "due" each "kept" (this card's) or "other". Not
    // valid when the two are no longer copies of one task.
    Q_INVOKABLE TaskData mergedCopies(const QString &key, const QString &otherKey,
                                      const QVariantMap &choices) const;
    // Merges two copies of one task into this card's file and deletes the other's: exactly the
    // copies the user saw (`seen`, as for keepOnlyCopy, every card carrying the id), or nothing
    // happens (ChangedElsewhere). One step to undo; both files change, or neither.
    Q_INVOKABLE PendingOperation *mergeCopies(const QString &key, const QString &otherKey,
                                              const QVariantMap &seen, const QVariantMap &choices);

private:
    static bool asSeen(const TaskList &group, const QVariantMap &seen);

    BoardOperations &m_ops;
    ConflictResolver &m_resolver;
};
