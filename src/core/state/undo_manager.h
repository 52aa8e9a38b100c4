// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board_operations.h"
#include "file_restorer.h"

#include <QObject>

// Undo and redo of this run's actions (create, edit, move, purge, emptying the Bin, a
// conflict's resolution). Each puts the task files back byte for byte, and only where they are
// still as that action left them: a file another program changed since is never overwritten,
// and the operation then ends with ChangedElsewhere or RemovedElsewhere, dropping that step.
class UndoManager : public QObject
{
    Q_OBJECT
    // Whether there is an action of this run to take back, or one taken back to do again.
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY historyChanged)
    Q_PROPERTY(bool canRedo READ canRedo NOTIFY historyChanged)
    // Which action an undo takes back now (0: none): a view offering to undo one action offers
    // it only while it is still the next.
    Q_PROPERTY(int undoStep READ undoStep NOTIFY historyChanged)

public:
    UndoManager(BoardOperations &board, FileRestorer &restorer, QObject *parent = nullptr);

    // The result, when done, is what the message line says ("Undid move of "Plan" to Done").
    Q_INVOKABLE PendingOperation *undo() { return replay(true); }
    Q_INVOKABLE PendingOperation *redo() { return replay(false); }
    bool canUndo() const { return history().nextUndo() != nullptr; }
    bool canRedo() const { return history().nextRedo() != nullptr; }
    int undoStep() const { return int(history().undoId()); }
    const UndoHistory &history() const { return m_ops.history(); }

signals:
    // What undo or redo would do changed.
    void historyChanged();
    // An undo or redo is on disk: the cards it brought back or changed, by key (what the
    // keyboard goes back to).
    void replayed(const QStringList &keys);

private:
    PendingOperation *replay(bool backwards);

    BoardOperations &m_ops;
    FileRestorer &m_restorer;
};
