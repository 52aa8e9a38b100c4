// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "task_due.h"

#include <nlohmann/json.hpp>

namespace {

// Carries the due day between a QDate and the raw JSON text that FileMembers keeps. Reading
// accepts only the shape that writing gives, and writing returns a new set of members, null when
// none are left.
constexpr std::string_view DueKey = "due";

} // namespace

std::optional<QDate> TaskDue::read(const FileMembers *members)
{
    const auto raw = FileMembers::topValue(members, DueKey);
    if (!raw)
        return std::nullopt;
    // Without exceptions, malformed JSON gives a discarded value, which is_string() refuses just
    // as it does a number or null.
    const nlohmann::json value = nlohmann::json::parse(*raw, nullptr, false);
    if (!value.is_string())
        return std::nullopt;
    return fromText(QString::fromStdString(value.get<std::string>()));
}

std::shared_ptr<const FileMembers> TaskDue::write(const std::shared_ptr<const FileMembers> &members,
                                                  std::optional<QDate> due)
{
    // The value goes in as raw JSON, so the quotes are added here.
    return FileMembers::withTopValue(members, DueKey,
                                     due ? std::optional('"' + toText(*due).toStdString() + '"')
                                         : std::nullopt);
}

QString TaskDue::toText(const QDate &day)
{
    return day.toString(Qt::ISODate);
}

std::optional<QDate> TaskDue::fromText(QStringView text)
{
    // Exactly ten characters, digits and dashes where ISO puts them.
    if (text.size() != 10 || text[4] != u'-' || text[7] != u'-')
        return std::nullopt;
    // toInt() alone would accept a sign, reading "+024" as the year 24.
    for (qsizetype i : {0, 1, 2, 3, 5, 6, 8, 9}) {
        if (text[i] < u'0' || text[i] > u'9')
            return std::nullopt;
    }
    const QDate day(text.left(4).toInt(), text.mid(5, 2).toInt(), text.mid(8, 2).toInt());
    // "2023-02-29" has the right shape but is no day.
    if (!day.isValid())
        return std::nullopt;
    return day;
}
