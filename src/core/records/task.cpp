// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "task.h"

#include "clock.h"
#include "lone_surrogates.h"
#include "repeat_rule.h"
#include "search_text.h"
#include "task_due.h"
#include "task_file_fields.h"
#include "task_moves.h"
#include "task_tags.h"

#include <QUuid>
#include <nlohmann/json.hpp>

using nlohmann::ordered_json;

namespace {

QString toQString(const std::string &text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

std::string toStdString(const QString &text)
{
    // A lone surrogate has no UTF-8 form (Qt would write '?'): it is written as U+FFFD, as shown.
    const QByteArray utf8 = LoneSurrogates::cleaned(text).toUtf8();
    return std::string(utf8.constData(), size_t(utf8.size()));
}

// A text member as the file wrote it, while the task's text is the one shown for it.
const std::string *writtenLiteral(const std::optional<FileMembers::WrittenText> &written,
                                  const std::string &text)
{
    return written && written->shown == text ? &written->literal : nullptr;
}

// Puts the literal in the place of the placeholder the text member was dumped with.
void putLiteral(std::string &text, std::string_view key, std::string_view placeholder,
                const std::string &literal)
{
    const std::string member = ',' + ordered_json(std::string(key)).dump() + ':';
    const std::string value = ordered_json(std::string(placeholder)).dump();
    const size_t at = text.find(member + value);
    if (at != std::string::npos)
        text.replace(at + member.size(), value.size(), literal);
}

ordered_json timestampJson(const std::optional<DateTime> &value)
{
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
    const DateTime now = Clock::current().now();
    Task task;
    task.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    task.title = LoneSurrogates::cleaned(title);
    task.details = LoneSurrogates::cleaned(details);
    task.column = TaskColumn::Enlisted;
    task.createdAt = now;
    task.lastMovedAt = now;
    task.enlistedAt = now;
    task.unknown = TaskMoves::append(nullptr, TaskColumn::Enlisted, now);
    task.key = task.id;
    task.refreshFromTexts();
    return task;
}

void Task::refreshFromTexts()
{
    searchText = SearchText::ofTask(title, details, tags);
    checklist = DetailsText::count(details);
}

void Task::setDue(std::optional<QDate> next)
{
    due = next;
    unknown = TaskDue::write(unknown, due);
}

void Task::setPriority(TaskPriority::Level level)
{
    priority = level;
    unknown = TaskPriority::write(unknown, level);
}

void Task::setRepeat(const std::optional<RepeatRule> &rule)
{
    repeats = rule.has_value();
    unknown = RepeatRule::write(unknown, rule);
}

void Task::setArchived(std::optional<DateTime> at)
{
    archived = at.has_value();
    unknown = TaskArchive::write(unknown, at);
}

void Task::readMarks()
{
    priority = TaskPriority::read(unknown.get());
    repeats = RepeatRule::read(unknown.get()).has_value();
    archived = TaskArchive::read(unknown.get()).has_value();
}

void Task::setTags(const QStringList &next)
{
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
        const TaskFileFields::Value &value = fields.timestamps[2 + size_t(column)];
        if (isAbsentOrNull(value))
            continue;
        if (value.kind != Kind::String)
            return std::nullopt;
        task.enteredAt(column) = DateTime::parse(value.text);
    }
    return task;
}

void Task::moveTo(TaskColumn target)
{
    const DateTime now = Clock::current().now();
    column = target;
    lastMovedAt = now;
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

    // A title or details the file wrote with a lone surrogate goes back as written while it is
    // the text shown: dumped as a placeholder (control characters, which no key holds
    // unescaped), then put in its place.
    static constexpr std::string_view Placeholder = "\x01trevik-written\x01";
    const std::string titleText = toStdString(title);
    const std::string detailsText = toStdString(details);
    const std::string *titleLiteral = unknown ? writtenLiteral(unknown->title, titleText) : nullptr;
    const std::string *detailsLiteral
        = unknown ? writtenLiteral(unknown->details, detailsText) : nullptr;

    ordered_json object = ordered_json::object();
    object["id"] = toStdString(id);
    object["title"] = titleLiteral ? std::string(Placeholder) : titleText;
    object["details"] = detailsLiteral ? std::string(Placeholder) : detailsText;
    object["column"] = std::string(TaskColumnLabel::key(column));
    object["metadata"] = std::move(metadata);
    // Compact, characters as themselves; only '"', '\' and control codes are escaped.
    std::string text = object.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
    if (titleLiteral)
        putLiteral(text, "title", Placeholder, *titleLiteral);
    if (detailsLiteral)
        putLiteral(text, "details", Placeholder, *detailsLiteral);
    if (!unknown || unknown->empty())
        return text;
    // The members this program does not read go after the known ones, as they were written:
    // inside "metadata" (the last member, so the text ends with its "}" and the object's).
    text.resize(text.size() - 2);
    text.reserve(text.size() + unknown->metadata.size() + unknown->top.size() + 2);
    text += unknown->metadata;
    text += '}';
    text += unknown->top;
    text += '}';
    return text;
}

std::optional<DateTime> &Task::enteredAt(TaskColumn c)
{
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
    return const_cast<Task *>(this)->enteredAt(c);
}
