// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "date_time.h"
#include "file_members.h"
#include "task_column.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// One move of a card: the column it entered, and when.
struct ColumnMove
{
    TaskColumn column = TaskColumn::Enlisted;
    DateTime at;

    friend bool operator==(const ColumnMove &, const ColumnMove &) = default;
};

// A card's moves: the optional "moves" member of its file, an array of
// {"column":"<key>","at":"<date-time>"} objects, oldest first, the last MaxKept of them. Like the
// tags it is kept among the members this program does not otherwise read, so the member keeps
// its place and an entry it cannot read (another shape, more keys, a column it does not know)
// stays in the file as it was written.
class TaskMoves
{
public:
    static constexpr std::string_view Key = "moves";
    static constexpr int MaxKept = 100;

    // The moves these members give that can be read, in the file's order. None without the
    // member, or when its value is not an array.
    static std::vector<ColumnMove> read(const FileMembers *members);
    // The same from the member's value as written.
    static std::vector<ColumnMove> readValue(std::string_view rawValue);

    // The members with one more move at the end, the oldest dropped beyond MaxKept entries; a
    // new member after the others when there was none. A value that is not an array is left as
    // it is: nothing is added to what cannot be read as a list.
    static std::shared_ptr<const FileMembers>
    append(const std::shared_ptr<const FileMembers> &members, TaskColumn column, DateTime at);

    // One entry as written: {"column":"inProgress","at":"2024-03-06T10:00:00.000"}.
    static std::string entryText(TaskColumn column, DateTime at);
};
