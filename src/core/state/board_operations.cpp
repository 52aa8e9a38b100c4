// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board_operations.h"

// Holds the parts that board operations share and runs the checks that can end one early with an
// outcome and a message. A caller begins an operation and passes it through the checks; once one
// refuses, the operation is already set to finish and the caller only has to return it.
BoardOperations::BoardOperations(Operations &operations, Board &board, TaskWriter &writer,
                                 UndoHistory &history, std::function<bool()> open)
    : m_operations(operations)
    , m_board(board)
    , m_writer(writer)
    , m_history(history)
    , m_open(std::move(open))
{
}

QString BoardOperations::stillLoading()
{
    return tr("The workspace is still loading");
}

bool BoardOperations::refuseWhileLoading(PendingOperation *operation)
{
    if (m_open())
        return false;
    m_operations.finishLater(operation, Outcome::StillLoading, stillLoading());
    return true;
}

bool BoardOperations::refuseWhileSaving(PendingOperation *operation, const TaskList &tasks)
{
    for (const TaskPtr &task : tasks) {
        // The first card found busy settles it, so the operation is finished once and names one
        // title.
        if (m_writer.isWriting(task.get())) {
            m_operations.finishLater(
                operation, Outcome::Busy,
                tr("\"%1\" is still being saved; try again in a moment").arg(task->title));
            return true;
        }
    }
    return false;
}

TaskPtr BoardOperations::taskFor(PendingOperation *operation, const QString &key)
{
    if (refuseWhileLoading(operation))
        return nullptr;
    // Looked up only after the loading check, so a card not loaded yet is not reported as missing.
    TaskPtr task = m_board.find(key);
    if (!task)
        m_operations.finishLater(operation, Outcome::NotFound,
                                 tr("No task with the key \"%1\"").arg(key));
    return task;
}

void BoardOperations::record(PendingOperation *operation, const QString &name)
{
    operation->setUndoName(name);
    m_history.follow(operation);
}

QString BoardOperations::quoted(const QString &title)
{
    constexpr qsizetype Longest = 40;
    QString line = title.section(QLatin1Char('\n'), 0, 0).trimmed();
    if (line.size() > Longest) {
        // Leaves room for the ellipsis: a line of 50 units is cut to 39 and ends at 40. If the
        // last unit kept is the first half of a surrogate pair, the cut moves back to 38 so no
        // half character remains.
        qsizetype cut = Longest - 1;
        if (line.at(cut - 1).isHighSurrogate())
            --cut;
        line = line.left(cut).trimmed() + QChar(0x2026);
    }
    return QLatin1Char('"') + line + QLatin1Char('"');
}
