// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board.h"
#include "operations.h"
#include "task_writer.h"
#include "undo_history.h"

#include <QCoreApplication>
#include <functional>

// What every operation on the board goes through, whichever face it came from: the parts it
// works with, and the checks each begins with.
class BoardOperations
{
    Q_DECLARE_TR_FUNCTIONS(BoardOperations)

public:
    using Kind = PendingOperation::Kind;
    using Outcome = PendingOperation::Outcome;

    // `open`: whether a workspace is open and none is loading (board operations wait for it).
    BoardOperations(Operations &operations, Board &board, TaskWriter &writer, UndoHistory &history,
                    std::function<bool()> open);

    PendingOperation *begin(Kind kind) { return m_operations.begin(kind); }
    // Refuses the operation while a workspace is loading or none is open; true when it did.
    bool refuseWhileLoading(PendingOperation *operation);
    // Refuses an operation on these cards while a change of one of them is being written.
    bool refuseWhileSaving(PendingOperation *operation, const TaskList &tasks);
    // The task an operation acts on; none (and the operation finishing with the reason) while a
    // workspace loads or when no card has this key.
    TaskPtr taskFor(PendingOperation *operation, const QString &key);
    // Names an action the user can take back and has the history follow it.
    void record(PendingOperation *operation, const QString &name);

    // A task's title as an action's name quotes it: its first line, shortened.
    static QString quoted(const QString &title);
    static QString stillLoading();

    Operations &operations() { return m_operations; }
    Board &board() { return m_board; }
    const Board &board() const { return m_board; }
    TaskWriter &writer() { return m_writer; }
    const TaskWriter &writer() const { return m_writer; }
    UndoHistory &history() { return m_history; }
    const UndoHistory &history() const { return m_history; }

private:
    Operations &m_operations;
    Board &m_board;
    TaskWriter &m_writer;
    UndoHistory &m_history;
    std::function<bool()> m_open;
};
