// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "file_members.h"

#include <QDate>
#include <memory>
#include <optional>

// The day a task is due: the optional "due" member of its file, a calendar day as "YYYY-MM-DD"
// in the user's own time (no time of day, no zone: a card due on the 3rd is due on the 3rd
// wherever the user is). It is kept among the members this program does not otherwise read, so
// the member keeps its place, and a value that is not such a day stays in the file as it was
// (and the card shows no date).
class TaskDue
{
public:
    // The day these members give; none without a readable one.
    static std::optional<QDate> read(const FileMembers *members);
    // The members with this day in place of the one they give: the member's value replaced
    // where it stands, or added after the other members, or removed (none).
    static std::shared_ptr<const FileMembers>
    write(const std::shared_ptr<const FileMembers> &members, std::optional<QDate> due);

    // "2024-06-15" and back; none for anything else (other shapes, days that do not exist).
    static QString toText(const QDate &day);
    static std::optional<QDate> fromText(QStringView text);
};
