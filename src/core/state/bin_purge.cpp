// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bin_purge.h"

#include "records/clock.h"
#include "task_writer.h"

#include <algorithm>

namespace BinPurge {

// Works out the moment before which Bin entries count as old, then finds or counts the entries
// that lie before it. Both scans pass over a task the writer is busy with and leave the age test
// to Board, so the number shown for some settings follows the same rule as the purge.
std::optional<DateTime> cutOff(const AppSettings &settings)
{
    // An age reaching back before the earliest date-time there can be purges nothing.
    const __int128 cut = __int128(Clock::current().now().usecsSinceEpoch())
        - __int128(settings.autoPurgeDays) * DateTime::UsecsPerDay;
    // Days times microseconds can pass the 64-bit range, so the bound is tested in 128 bits before
    // the value is narrowed.
    if (cut < -__int128(DateTime::MaxAbsUsecs))
        return std::nullopt;
    return DateTime::fromUsecsSinceEpoch(qint64(cut));
}

std::vector<Task> entries(const Board &board, const TaskWriter &writer, DateTime cutOff)
{
    std::vector<Task> found;
    for (const TaskPtr &task : board.tasks()) {
        if (!writer.isWriting(task.get()) && Board::isOldBinEntry(*task, cutOff))
            found.push_back(*task);
    }
    return found;
}

int count(const Board &board, const TaskWriter &writer, const AppSettings &settings)
{
    // cutOff takes the day count as given, so the settings are normalized before it is called.
    const AppSettings normalized = settings.normalized();
    const auto cut = normalized.autoPurgeEnabled ? cutOff(normalized) : std::nullopt;
    if (!cut)
        return 0;
    const TaskList &bin = board.column(TaskColumn::Deleted);
    return int(std::count_if(bin.begin(), bin.end(), [&](const TaskPtr &task) {
        return !writer.isWriting(task.get()) && Board::isOldBinEntry(*task, *cut);
    }));
}

} // namespace BinPurge
