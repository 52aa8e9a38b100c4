// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "records/file_members.h"
#include "records/task_moves.h"

#include <QString>
#include <array>
#include <limits>
#include <memory>
#include <vector>

class Task;

// What the flow charts need of one card, copied off the board on the user-interface thread so
// that the figures can be worked out on another (the board's tasks change in place there).
struct FlowCard
{
    static constexpr qint64 None = std::numeric_limits<qint64>::min();

    QString key;
    QString title;
    TaskColumn column = TaskColumn::Enlisted;
    qint64 createdAt = 0;
    qint64 lastMovedAt = 0;
    // When it last entered each column (microseconds since 1970), None where it never did.
    std::array<qint64, 5> entered = {None, None, None, None, None};
    // The file's members this program does not otherwise read: the moves are among them.
    std::shared_ptr<const FileMembers> members;

    static FlowCard of(const Task &task);

    friend bool operator==(const FlowCard &, const FlowCard &) = default;
};

// A card's way through the columns: each column it entered and when, oldest first, no two
// steps in a row in the same column. Where its file records its moves (TaskMoves) they are
// taken as they are; what they do not cover (a card made before moves were recorded, or moved
// by a copy of the program that does not record them) comes from the column times, which keep
// only the last entry into each column.
struct CardPath
{
    std::vector<ColumnMove> steps;
    // From when the steps are known move by move: the earliest time at all when the recorded
    // moves go back to the card's creation and nothing after them is missing.
    qint64 exactFrom = std::numeric_limits<qint64>::min();

    static CardPath of(const FlowCard &card);

    bool isComplete() const { return exactFrom == std::numeric_limits<qint64>::min(); }
    // How long the card has spent in each column up to `nowUsecs`, in microseconds.
    std::array<qint64, 5> timeIn(qint64 nowUsecs) const;
};
