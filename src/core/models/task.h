#pragma once

#include "date_time.h"
#include "task_column.h"

#include <QString>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

// One card of the board. A plain record: the board state owns every Task and screens edit
// title and details in place before asking the state to save.
struct TaskFileFields;

class Task
{
public:
    // A new task in Enlisted with a random version-4 UUID, created and entered now.
    static Task create(const QString &title, const QString &details);
    // Builds a task from a decoded task file; nullopt when the object breaks a reading rule.
    static std::optional<Task> fromJson(const nlohmann::ordered_json &object);
    // The reading rules, applied to a file's members however they were decoded.
    static std::optional<Task> fromFields(const TaskFileFields &fields);

    // Enters the target column now, stamping lastMovedAt and that column's timestamp.
    void moveTo(TaskColumn target);

    nlohmann::ordered_json toJson() const;
    // The exact bytes of the task file: compact UTF-8, no trailing newline.
    std::string toJsonString() const;

    std::optional<DateTime> &enteredAt(TaskColumn column);
    const std::optional<DateTime> &enteredAt(TaskColumn column) const;

    QString id;
    QString title;
    QString details;
    TaskColumn column = TaskColumn::Enlisted;
    DateTime createdAt;
    DateTime lastMovedAt;
    std::optional<DateTime> enlistedAt;
    std::optional<DateTime> inProgressAt;
    std::optional<DateTime> doneAt;
    std::optional<DateTime> blockedAt;
    std::optional<DateTime> deletedAt;
};
