// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "card_path.h"

#include "records/task.h"

#include <algorithm>

namespace {

bool earlier(const ColumnMove &a, const ColumnMove &b)
{
    return a.at < b.at;
}

DateTime at(qint64 usecs)
{
    return DateTime::fromUsecsSinceEpoch(usecs);
}

// The column times of the card between `after` and `before` (both open), oldest first.
std::vector<ColumnMove> columnTimes(const FlowCard &card, qint64 after, qint64 before)
{
    std::vector<ColumnMove> moves;
    for (TaskColumn column : TaskColumnLabel::all) {
        const qint64 time = card.entered[size_t(column)];
        if (time != FlowCard::None && time > after && time < before)
            moves.push_back({column, at(time)});
    }
    std::stable_sort(moves.begin(), moves.end(), earlier);
    return moves;
}

} // namespace

FlowCard FlowCard::of(const Task &task)
{
    FlowCard card;
    card.key = task.key;
    card.title = task.title;
    card.column = task.column;
    card.createdAt = task.createdAt.usecsSinceEpoch();
    card.lastMovedAt = task.lastMovedAt.usecsSinceEpoch();
    for (TaskColumn column : TaskColumnLabel::all) {
        if (const auto &time = task.enteredAt(column))
            card.entered[size_t(column)] = time->usecsSinceEpoch();
    }
    card.members = task.unknown;
    return card;
}

CardPath CardPath::of(const FlowCard &card)
{
    constexpr qint64 Earliest = std::numeric_limits<qint64>::min();
    constexpr qint64 Latest = std::numeric_limits<qint64>::max();
    CardPath path;
    std::vector<ColumnMove> recorded = TaskMoves::read(card.members.get());
    std::stable_sort(recorded.begin(), recorded.end(), earlier);

    if (recorded.empty()) {
        // Nothing recorded: the column times, each the last entry into its column. Known for
        // certain only from the last move on.
        path.steps = columnTimes(card, Earliest, Latest);
        path.exactFrom = card.lastMovedAt;
    } else {
        const qint64 first = recorded.front().at.usecsSinceEpoch();
        const qint64 last = recorded.back().at.usecsSinceEpoch();
        if (first > card.createdAt) {
            // Recorded only from some move on: before it, the column times.
            path.steps = columnTimes(card, Earliest, first);
            path.exactFrom = first;
        }
        path.steps.insert(path.steps.end(), recorded.begin(), recorded.end());
        // Moves made since by a copy that does not record them.
        const std::vector<ColumnMove> missed = columnTimes(card, last, Latest);
        if (!missed.empty()) {
            path.steps.insert(path.steps.end(), missed.begin(), missed.end());
            path.exactFrom = std::max(path.exactFrom, card.lastMovedAt);
        }
    }

    // Every card starts in Enlisted when it is made, unless its times say where else it began.
    if (path.steps.empty() || path.steps.front().at.usecsSinceEpoch() > card.createdAt)
        path.steps.insert(path.steps.begin(), {TaskColumn::Enlisted, at(card.createdAt)});
    // It ends where it is.
    if (path.steps.back().column != card.column) {
        path.steps.push_back(
            {card.column, at(std::max(card.lastMovedAt, path.steps.back().at.usecsSinceEpoch()))});
        path.exactFrom = std::max(path.exactFrom, card.lastMovedAt);
    }
    // A step into the column the card is already in changes nothing.
    const auto same = [](const ColumnMove &a, const ColumnMove &b) {
        return a.column == b.column;
    };
    path.steps.erase(std::unique(path.steps.begin(), path.steps.end(), same), path.steps.end());
    return path;
}

std::array<qint64, 5> CardPath::timeIn(qint64 nowUsecs) const
{
    std::array<qint64, 5> spent = {};
    for (size_t i = 0; i < steps.size(); ++i) {
        const qint64 from = steps[i].at.usecsSinceEpoch();
        const qint64 to = i + 1 < steps.size() ? steps[i + 1].at.usecsSinceEpoch() : nowUsecs;
        spent[size_t(steps[i].column)] += std::max<qint64>(0, to - from);
    }
    return spent;
}
