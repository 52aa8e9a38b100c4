#pragma once

#include "task.h"

#include <optional>
#include <string_view>

// Reads a task file's bytes into a Task without building a JSON tree: the parser streams its
// events into the few members the task needs. Same rules and results as Task::fromJson on the
// decoded object, several times faster, which matters when a workspace holds 100,000 files.
class TaskFileReader
{
public:
    static std::optional<Task> read(std::string_view content);
};
