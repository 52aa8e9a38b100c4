// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board.h"
#include "records/app_settings.h"

#include <optional>
#include <vector>

class TaskWriter;

// The automatic purge's rule: which Bin entries are old enough to delete for good.
namespace BinPurge {

// Bin entries deleted before this are old enough to purge with these settings; none when the
// age reaches back before every date-time.
std::optional<DateTime> cutOff(const AppSettings &settings);
// The Bin entries with no write under way deleted before `cutOff`, in the board's order of
// tasks (a purge stops at the first file it cannot delete).
std::vector<Task> entries(const Board &board, const TaskWriter &writer, DateTime cutOff);
// How many entries saving these settings would purge.
int count(const Board &board, const TaskWriter &writer, const AppSettings &settings);

} // namespace BinPurge
