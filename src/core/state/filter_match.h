// SPDX-FileCopyrightText: 2027 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board.h"
#include "records/task_filter.h"

#include <vector>

// The quick filter over a long list, at a key press: the list is cut into one share per core,
// matched on a pool of the filter's own (never behind the Flow page's work) while the calling
// thread takes the first share. Short lists are matched where they are.
namespace FilterMatch {

// Below this many tasks a list is matched on the calling thread alone.
constexpr size_t SharedFrom = 8192;

// For each task of `tasks`, whether it matches.
std::vector<char> each(const TaskFilter &filter, const TaskList &tasks);
// The tasks that match, in their order.
TaskList matching(const TaskFilter &filter, const TaskList &tasks);

} // namespace FilterMatch
