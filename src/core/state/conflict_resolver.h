// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board.h"

class Operations;
class PendingOperation;
class TaskWriter;

// Resolves conflict copies: two or more files carrying the same task id (a sync client's copy,
// usually), which the board shows as separate cards.
class ConflictResolver
{
public:
    ConflictResolver(Board &board, TaskWriter &writer, Operations &operations);

    // Keeps every card of the group as a task of its own: the copies (files not named after the
    // id) get new ids, each written to its new file before its old file is removed; if any of
    // that fails, what was done is put back and nothing has changed. The
    // operation's result is `task`'s key afterwards.
    void keepBoth(PendingOperation *operation, const TaskPtr &task);
    // Writes `merged` (two copies made one) to `kept`'s file and deletes `other`'s, each as the
    // board has it; both or neither.
    void merge(PendingOperation *operation, const TaskPtr &kept, const TaskPtr &other, Task merged);
    // Keeps `task` and deletes the files of `others`, as they were when the user was asked.
    void keepOnly(PendingOperation *operation, const TaskPtr &task, std::vector<Task> others);

private:
    Board &m_board;
    TaskWriter &m_writer;
    Operations &m_operations;
};
