// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "task.h"

#include "search_text.h"
#include "task_due.h"
#include "task_moves.h"
#include "task_tags.h"

#include "services/clock.h"
#include "task_file_fields.h"

#include <QUuid>
#include <nlohmann/json.hpp>

using nlohmann::ordered_json;

namespace {

QString toQString(const std::string &text)
{
    // The size is passed along so that a zero character inside the text does not cut it short.
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

std::string toStdString(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    return std::string(utf8.constData(), size_t(utf8.size()));
}

ordered_json timestampJson(const std::optional<DateTime> &value)
{
    // A column without a time is written as null, not left out; fromFields() reads that back as
    // none.
    return value ? ordered_json(value->toIsoString()) : ordered_json(nullptr);
}

using Kind = TaskFileFields::Kind;

QString toQString(const TaskFileFields::Value &value)
{
    return toQString(value.text);
}

bool isAbsentOrNull(const TaskFileFields::Value &value)
{
    return value.kind == Kind::Absent || value.kind == Kind::Null;
}

// "createdAt" and "lastMovedAt": a string the reader accepts, nothing else.
std::optional<DateTime> requiredTimestamp(const TaskFileFields::Value &value)
{
    if (value.kind != Kind::String)
        return std::nullopt;
    return DateTime::parse(value.text);
}

} // namespace

Task Task::create(const QString &title, const QString &details)
{
    // The clock is read once, so the creation, the last move, the Enlisted time and the recorded
    // move all carry the same instant.
    const DateTime now = Clock::current().now();
    Task task;
    task.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    task.title = title;
    task.details = details;
    task.column = TaskColumn::Enlisted;
    task.createdAt = now;
    task.lastMovedAt = now;
    task.enlistedAt = now;
    task.unknown = TaskMoves::append(nullptr, TaskColumn::Enlisted, now);
    task.key = task.id;
    // Has to follow the title and details, which it reads.
    task.refreshFromTexts();
    return task;
}

void Task::refreshFromTexts()
{
    // Both values are derived, so this must run again after any change to the title, details or
    // tags, or the filter and the checklist count work from old text.
    searchText = SearchText::ofTask(title, details, tags);
    checklist = DetailsText::count(details);
}

void Task::setDue(std::optional<QDate> next)
{
    due = next;
    // The due date is held twice: in `due` and among the raw members in `unknown`. toJsonString()
    // writes only the latter, so a change to `due` alone would not reach the file.
    unknown = TaskDue::write(unknown, due);
}

void Task::setTags(const QStringList &next)
{
    // The cleaned list, not the caller's, goes into the field, the raw members and, through the
    // refresh, the searched text, so the three agree.
    tags = TaskTags::clean(next);
    unknown = TaskTags::write(unknown, tags);
    refreshFromTexts();
}

std::optional<Task> Task::fromFields(const TaskFileFields &fields)
{
    // The rules, in order; the first one broken makes the file unreadable.
    if (!isAbsentOrNull(fields.metadata) && fields.metadata.kind != Kind::Object)
        return std::nullopt;

    Task task;
    if (fields.id.kind != Kind::String)
        return std::nullopt;
    task.id = toQString(fields.id);

    if (fields.title.kind != Kind::String)
        return std::nullopt;
    task.title = toQString(fields.title);

    if (!isAbsentOrNull(fields.details) && fields.details.kind != Kind::String)
        return std::nullopt;
    task.details = toQString(fields.details);

    if (!isAbsentOrNull(fields.column) && fields.column.kind != Kind::String)
        return std::nullopt;
    // An absent or null column has no branch of its own: fromKey() picks the column in that case
    // too.
    task.column = TaskColumnLabel::fromKey(fields.column.text);

    // Without a "metadata" object every timestamp is absent, so the next rule fails.
    const auto createdAt = requiredTimestamp(fields.timestamps[0]);
    if (!createdAt)
        return std::nullopt;
    task.createdAt = *createdAt;
    const auto lastMovedAt = requiredTimestamp(fields.timestamps[1]);
    if (!lastMovedAt)
        return std::nullopt;
    task.lastMovedAt = *lastMovedAt;

    // Column timestamps: absent, null or unreadable text give none; another type fails.
    for (TaskColumn column : TaskColumnLabel::all) {
        // Slots 0 and 1 hold "createdAt" and "lastMovedAt", so a column with the enum value 3 is
        // read from slot 5. toJsonString() indexes TimestampKeys the same way; the enum and that
        // order must change together.
        const TaskFileFields::Value &value = fields.timestamps[2 + size_t(column)];
        if (isAbsentOrNull(value))
            continue;
        if (value.kind != Kind::String)
            return std::nullopt;
        task.enteredAt(column) = DateTime::parse(value.text);
    }
    // Only the fields read above are set: `searchText`, `checklist`, `key`, `due`, `tags` and
    // `unknown` are not filled in here.
    return task;
}

void Task::moveTo(TaskColumn target)
{
    const DateTime now = Clock::current().now();
    column = target;
    lastMovedAt = now;
    // Entering a column again overwrites its earlier time, while the times of the other columns
    // stay. The move is also appended to the record in `unknown`.
    enteredAt(target) = now;
    unknown = TaskMoves::append(unknown, target, now);
}

std::string Task::toJsonString() const
{
    ordered_json metadata = ordered_json::object();
    metadata["createdAt"] = createdAt.toIsoString();
    metadata["lastMovedAt"] = lastMovedAt.toIsoString();
    for (TaskColumn c : TaskColumnLabel::all)
        metadata[TaskFileFields::TimestampKeys[2 + size_t(c)]] = timestampJson(enteredAt(c));

    ordered_json object = ordered_json::object();
    object["id"] = toStdString(id);
    object["title"] = toStdString(title);
    object["details"] = toStdString(details);
    object["column"] = std::string(TaskColumnLabel::key(column));
    // "metadata" must stay the last member added: ordered_json writes members in insertion order,
    // and the code below counts on the text ending in "}}".
    object["metadata"] = std::move(metadata);
    // Compact, characters as themselves; only '"', '\' and control codes are escaped.
    std::string text = object.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
    if (!unknown || unknown->empty())
        return text;
    // The members this program does not read go after the known ones, as they were written:
    // inside "metadata" (the last member, so the text ends with its "}" and the object's).
    text.resize(text.size() - 2);
    // The 2 is for the braces cut off above. Each raw member brings its own leading comma, so with
    // ,"a":1 in `metadata` and ,"b":2 in `top` the text ends in ,"a":1},"b":2}.
    text.reserve(text.size() + unknown->metadata.size() + unknown->top.size() + 2);
    text += unknown->metadata;
    text += '}';
    text += unknown->top;
    text += '}';
    return text;
}

std::optional<DateTime> &Task::enteredAt(TaskColumn c)
{
    // There is no default label, so a compiler that checks switches can point out a column added
    // without a case. Such a column would otherwise share `deletedAt`, the final return.
    switch (c) {
    case TaskColumn::Enlisted:
        return enlistedAt;
    case TaskColumn::InProgress:
        return inProgressAt;
    case TaskColumn::Done:
        return doneAt;
    case TaskColumn::Blocked:
        return blockedAt;
    case TaskColumn::Deleted:
        break;
    }
    return deletedAt;
}

const std::optional<DateTime> &Task::enteredAt(TaskColumn c) const
{
    // The cast relies on the other overload only choosing a field and changing nothing; it keeps
    // the mapping from column to field in one place.
    return const_cast<Task *>(this)->enteredAt(c);
}
