// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "date_time.h"
#include "file_members.h"

#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <QVariantMap>
#include <memory>
#include <optional>
#include <string>

// How a recurring task comes back once it is finished: the optional "repeat" member of its file,
// an object such as {"every":2,"unit":"week","weekdays":["mon"],"from":"due"}. A member this
// program cannot read stays in the file as written and the task does not recur.
//
// "unit": "day", "week", "month" or "year"; "every": 1 to 999 of them. A week rule may name its
// days ("weekdays", "mon" to "sun"), a month rule its day ("day": 1 to 31, or "last"), a year
// rule its month and day ("month": 1 to 12). What a rule leaves out is the starting day's.
// "from": "due" (counted from the due day; the default) or "done" (from the day it was
// finished). Days are calendar days in the user's own time, like the due day.
class RepeatRule
{
    Q_DECLARE_TR_FUNCTIONS(RepeatRule)

public:
    enum class Unit { Day, Week, Month, Year };
    enum class From { Due, Done };
    static constexpr int LastDay = -1;
    static constexpr int MaxEvery = 999;
    static constexpr std::string_view Key = "repeat";

    Unit unit = Unit::Week;
    int every = 1;
    // Bit (d - 1) for Qt's day of the week d (Monday 1); none: the starting day's.
    int weekdays = 0;
    // A month's or year's day: 1 to 31 (the month's last day where it has fewer), LastDay, or 0
    // for the starting day's.
    int day = 0;
    // A year's month, 1 to 12, or 0 for the starting day's.
    int month = 0;
    From from = From::Due;

    friend bool operator==(const RepeatRule &, const RepeatRule &) = default;

    // The rule these members give; none without a readable one.
    static std::optional<RepeatRule> read(const FileMembers *members);
    static std::shared_ptr<const FileMembers>
    write(const std::shared_ptr<const FileMembers> &members, const std::optional<RepeatRule> &rule);
    static std::optional<RepeatRule> fromJson(std::string_view raw);
    // Compact, the keys in a fixed order, the parts left to the starting day left out.
    std::string toJson() const;

    // For the editor: "unit" ("day"…), "every", "weekdays" (Qt's day numbers), "day", "month",
    // "from" ("due" or "done"). An empty map is no rule; a map out of range gives none.
    QVariantMap toMap() const;
    static std::optional<RepeatRule> fromMap(const QVariantMap &map);

    // A rule as the command line takes it, in English whatever the language: "daily", "weekly",
    // "monthly", "yearly", or "every N days" (weeks, months, years; "every week" for one),
    // counted from the due day; case and spaces aside. None for anything else.
    static std::optional<RepeatRule> fromPhrase(const QString &phrase);

    // The rule as a sentence: "Every 2 weeks on Monday, from the due day".
    QString words() const;

    // The day the next occurrence is due, for a task due on `due` (if it has one) finished on
    // `finishedOn`, made on `today`: the first day after the starting day (the due day, or the
    // day it was finished) that fits the rule, and after today: a card finished late gets one
    // next occurrence, not one for every day it missed.
    QDate nextDue(std::optional<QDate> due, QDate finishedOn, QDate today) const;
    // The rule with what it left to the starting day filled in from it, so that the next
    // occurrence keeps the same days (the 31st stays the 31st after a 30th).
    RepeatRule settledOn(QDate start) const;

private:
    // The first day after `after` that fits the rule counted from `start`.
    QDate firstAfter(QDate after, QDate start) const;
};
