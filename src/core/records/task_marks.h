// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "date_time.h"
#include "file_members.h"

#include <QString>
#include <memory>
#include <optional>

// A task's priority: the optional "priority" member of its file, "low", "medium" or "high".
// Absent (or anything else, which stays in the file as written) is no priority.
class TaskPriority
{
public:
    enum Level : quint8 { None = 0, Low, Medium, High };
    static constexpr std::string_view Key = "priority";

    static Level read(const FileMembers *members);
    static std::shared_ptr<const FileMembers>
    write(const std::shared_ptr<const FileMembers> &members, Level level);

    // "low", "medium", "high"; empty for None. And back: None for anything else.
    static QString toText(Level level);
    static Level fromText(QStringView text);
    // As the user reads it: "Low", "Medium", "High"; "None".
    static QString label(Level level);
};

// A task taken off the board into the Archive: the optional "archivedAt" member of its file, the
// time it was archived (the task file format's timestamp). The task keeps its column (Done):
// a copy of the program that does not know the member shows it there.
class TaskArchive
{
public:
    static constexpr std::string_view Key = "archivedAt";

    // When these members say the task was archived; none when they do not (or not readably).
    static std::optional<DateTime> read(const FileMembers *members);
    static std::shared_ptr<const FileMembers>
    write(const std::shared_ptr<const FileMembers> &members, std::optional<DateTime> at);
};
