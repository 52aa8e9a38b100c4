// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string>

// The members of a task file that the reading rules look at, each as the JSON gave it: absent,
// null, a string (with its text), an object or anything else. Filled by TaskFileReader straight
// from the file's bytes while parsing.
struct TaskFileFields
{
    enum class Kind { Absent, Null, String, Object, Other };

    struct Value
    {
        Kind kind = Kind::Absent;
        std::string text;
    };

    // Keys of "metadata", in the order the file writes them.
    static constexpr std::array<const char *, 7> TimestampKeys
        = {"createdAt", "lastMovedAt", "enlistedAt", "inProgressAt",
           "doneAt",    "blockedAt",   "deletedAt"};

    Value id;
    Value title;
    Value details;
    Value column;
    Value metadata; // kind only
    std::array<Value, 7> timestamps;
};
