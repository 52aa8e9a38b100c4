// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "task.h"

#include <optional>
#include <string_view>

// Reads a task file's bytes into a Task without building a JSON tree: the parser streams its
// events into the few members the task needs (several times faster than decoding the whole
// object, which matters when a workspace holds 100,000 files), and Task::fromFields applies
// the reading rules to them.
class TaskFileReader
{
public:
    static std::optional<Task> read(std::string_view content);
    // The general JSON parser alone. `read` gives the same for every input, reading the plain
    // files most workspaces hold without it; tests compare the two.
    static std::optional<Task> readWithParser(std::string_view content);

private:
    // A file the parser refused for escapes of lone surrogates alone, read with U+FFFD in their
    // place; its title and details are kept as written for writing back (FileMembers).
    static std::optional<Task> readWithLoneSurrogates(std::string_view content);
};
