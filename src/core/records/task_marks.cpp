// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "task_marks.h"

#include <QCoreApplication>
#include <nlohmann/json.hpp>

namespace {

// Gives the member's text, or none when it is absent or holds another JSON type, so both marks
// read a number or null as unset.
std::optional<std::string> stringValue(const FileMembers *members, std::string_view key)
{
    const auto raw = FileMembers::topValue(members, key);
    if (!raw)
        return std::nullopt;
    // With exceptions turned off, malformed text gives a discarded value, which fails the string
    // check below instead of throwing.
    const nlohmann::json value = nlohmann::json::parse(*raw, nullptr, false);
    if (!value.is_string())
        return std::nullopt;
    return value.get<std::string>();
}

// Turns low into "low" with its JSON quotes. Empty text gives no value, which is how None reaches
// withTopValue.
std::optional<std::string> quoted(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    return nlohmann::json(text.toStdString()).dump();
}

} // namespace

TaskPriority::Level TaskPriority::read(const FileMembers *members)
{
    const auto text = stringValue(members, Key);
    return text ? fromText(QString::fromStdString(*text)) : None;
}

std::shared_ptr<const FileMembers>
TaskPriority::write(const std::shared_ptr<const FileMembers> &members, Level level)
{
    return FileMembers::withTopValue(members, Key, quoted(toText(level)));
}

// These words go into the file and are matched by the filter, so they must stay untranslated.
QString TaskPriority::toText(Level level)
{
    switch (level) {
    case Low:
        return QStringLiteral("low");
    case Medium:
        return QStringLiteral("medium");
    case High:
        return QStringLiteral("high");
    case None:
        break;
    }
    return {};
}

TaskPriority::Level TaskPriority::fromText(QStringView text)
{
    // Comparing with toText keeps reading and writing in step. The match is exact: "High" gives
    // None.
    for (Level level : {Low, Medium, High}) {
        if (text == toText(level))
            return level;
    }
    return None;
}

// Translated for display, so it must not be used as the stored value.
QString TaskPriority::label(Level level)
{
    switch (level) {
    case Low:
        return QCoreApplication::translate("TaskPriority", "Low");
    case Medium:
        return QCoreApplication::translate("TaskPriority", "Medium");
    case High:
        return QCoreApplication::translate("TaskPriority", "High");
    case None:
        break;
    }
    return QCoreApplication::translate("TaskPriority", "None");
}

std::optional<DateTime> TaskArchive::read(const FileMembers *members)
{
    const auto text = stringValue(members, Key);
    // A string that does not parse as a time reads the same as no member.
    return text ? DateTime::parse(*text) : std::nullopt;
}

std::shared_ptr<const FileMembers>
TaskArchive::write(const std::shared_ptr<const FileMembers> &members, std::optional<DateTime> at)
{
    return FileMembers::withTopValue(
        members, Key, at ? std::optional(nlohmann::json(at->toIsoString()).dump()) : std::nullopt);
}
