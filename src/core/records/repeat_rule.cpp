// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "repeat_rule.h"

#include "ui_locale.h"

#include <QCoreApplication>
#include <QLocale>
#include <QVariantList>
#include <array>
#include <nlohmann/json.hpp>

using nlohmann::json;
using nlohmann::ordered_json;

namespace {

// In the order of RepeatRule::Unit: a position here is cast to the enum and back, so the two must
// change together.
constexpr std::array<const char *, 4> UnitKeys = {"day", "week", "month", "year"};
// Monday first: position d is bit d of the weekdays mask and Qt's day of the week d + 1.
constexpr std::array<const char *, 7> DayKeys = {"mon", "tue", "wed", "thu", "fri", "sat", "sun"};

// A day the month lacks becomes its last one: day 31 in February 2027 gives the 28th. LastDay is
// tested first, because as -1 it would win the minimum. The day must not be 0, so callers pass a
// settled rule.
QDate dayIn(int year, int month, int day)
{
    const int last = QDate(year, month, 1).daysInMonth();
    return QDate(year, month, day == RepeatRule::LastDay ? last : std::min(day, last));
}

QDate mondayOf(QDate day)
{
    // Qt numbers Monday 1 to Sunday 7, so a Wednesday (3) goes back 2 days and a Monday stays.
    return day.addDays(1 - day.dayOfWeek());
}

} // namespace

std::optional<RepeatRule> RepeatRule::read(const FileMembers *members)
{
    const auto raw = FileMembers::topValue(members, Key);
    return raw ? fromJson(*raw) : std::nullopt;
}

std::shared_ptr<const FileMembers>
RepeatRule::write(const std::shared_ptr<const FileMembers> &members,
                  const std::optional<RepeatRule> &rule)
{
    return FileMembers::withTopValue(members, Key,
                                     rule ? std::optional(rule->toJson()) : std::nullopt);
}

std::optional<RepeatRule> RepeatRule::fromJson(std::string_view raw)
{
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so ends as no rule.
    const json value = json::parse(raw, nullptr, false);
    if (!value.is_object())
        return std::nullopt;
    // A key of a newer version may change what the rule means: such a rule is not followed.
    for (const auto &[key, member] : value.items()) {
        if (key != "unit" && key != "every" && key != "weekdays" && key != "day" && key != "month"
            && key != "from")
            return std::nullopt;
    }
    RepeatRule rule;
    const auto unit = value.find("unit");
    if (unit == value.end() || !unit->is_string())
        return std::nullopt;
    const auto unitAt = std::find(UnitKeys.begin(), UnitKeys.end(), unit->get<std::string>());
    if (unitAt == UnitKeys.end())
        return std::nullopt;
    rule.unit = Unit(unitAt - UnitKeys.begin());
    if (const auto every = value.find("every"); every != value.end()) {
        // The range is tested on the JSON number before it is narrowed to int, so a huge value
        // cannot wrap into range. A fraction is refused too; a missing member leaves 1.
        if (!every->is_number_integer() || *every < 1 || *every > MaxEvery)
            return std::nullopt;
        rule.every = every->get<int>();
    }
    if (const auto days = value.find("weekdays"); days != value.end()) {
        // A part that does not belong to the unit makes the whole rule unreadable instead of being
        // ignored. The same goes for the day and the month below.
        if (rule.unit != Unit::Week || !days->is_array())
            return std::nullopt;
        for (const json &day : *days) {
            if (!day.is_string())
                return std::nullopt;
            const auto at = std::find(DayKeys.begin(), DayKeys.end(), day.get<std::string>());
            if (at == DayKeys.end())
                return std::nullopt;
            // ["mon","wed"] gives 1 | 4 = 5. A repeated day sets the same bit again, and an empty
            // list leaves 0, the starting day's.
            rule.weekdays |= 1 << (at - DayKeys.begin());
        }
    }
    if (const auto day = value.find("day"); day != value.end()) {
        if (rule.unit != Unit::Month && rule.unit != Unit::Year)
            return std::nullopt;
        // 0 is refused here: in the file, the starting day's is said by leaving the member out.
        if (day->is_string() && day->get<std::string>() == "last")
            rule.day = LastDay;
        else if (day->is_number_integer() && *day >= 1 && *day <= 31)
            rule.day = day->get<int>();
        else
            return std::nullopt;
    }
    if (const auto month = value.find("month"); month != value.end()) {
        if (rule.unit != Unit::Year || !month->is_number_integer() || *month < 1 || *month > 12)
            return std::nullopt;
        rule.month = month->get<int>();
        // A day no year has in that month (30 February) is no rule.
        if (rule.day > QDate(2000, rule.month, 1).daysInMonth())
            return std::nullopt;
    }
    if (const auto from = value.find("from"); from != value.end()) {
        if (*from == "due")
            rule.from = From::Due;
        else if (*from == "done")
            rule.from = From::Done;
        else
            return std::nullopt;
    }
    return rule;
}

std::string RepeatRule::toJson() const
{
    // The ordered type keeps the keys as they are inserted; plain json would sort them by name.
    ordered_json object = ordered_json::object();
    object["every"] = every;
    object["unit"] = UnitKeys[size_t(unit)];
    // Parts are written only for the units that use them: fromJson refuses a rule with weekdays on
    // a month, so a leftover value must not reach the file.
    if (unit == Unit::Week && weekdays != 0) {
        ordered_json days = ordered_json::array();
        for (int d = 0; d < 7; ++d) {
            if (weekdays & (1 << d))
                days.push_back(DayKeys[size_t(d)]);
        }
        object["weekdays"] = std::move(days);
    }
    if (unit == Unit::Year && month != 0)
        object["month"] = month;
    if ((unit == Unit::Month || unit == Unit::Year) && day != 0) {
        if (day == LastDay)
            object["day"] = "last";
        else
            object["day"] = day;
    }
    object["from"] = from == From::Due ? "due" : "done";
    return object.dump();
}

// Here the parts left to the starting day stay in as 0 or an empty list, and the last day is -1;
// fromMap takes the same values back.
QVariantMap RepeatRule::toMap() const
{
    QVariantList days;
    for (int d = 0; d < 7; ++d) {
        if (weekdays & (1 << d))
            days << d + 1;
    }
    return {{QStringLiteral("unit"), QString::fromLatin1(UnitKeys[size_t(unit)])},
            {QStringLiteral("every"), every},
            {QStringLiteral("weekdays"), days},
            {QStringLiteral("day"), day},
            {QStringLiteral("month"), month},
            {QStringLiteral("from"),
             from == From::Due ? QStringLiteral("due") : QStringLiteral("done")}};
}

std::optional<RepeatRule> RepeatRule::fromMap(const QVariantMap &map)
{
    const QString unit = map.value(QStringLiteral("unit")).toString();
    const auto unitAt = std::find_if(UnitKeys.begin(), UnitKeys.end(), [&unit](const char *key) {
        return unit == QLatin1String(key);
    });
    if (unitAt == UnitKeys.end())
        return std::nullopt;
    RepeatRule rule;
    rule.unit = Unit(unitAt - UnitKeys.begin());
    // A missing entry counts as 1, but one that is not a number converts to 0 and is refused
    // below.
    rule.every = map.value(QStringLiteral("every"), 1).toInt();
    if (rule.every < 1 || rule.every > MaxEvery)
        return std::nullopt;
    // Only the parts the unit uses are read, so values the map holds for another unit are dropped,
    // where fromJson would refuse them.
    if (rule.unit == Unit::Week) {
        for (const QVariant &day : map.value(QStringLiteral("weekdays")).toList()) {
            const int d = day.toInt();
            if (d < 1 || d > 7)
                return std::nullopt;
            rule.weekdays |= 1 << (d - 1);
        }
    }
    if (rule.unit == Unit::Month || rule.unit == Unit::Year) {
        rule.day = map.value(QStringLiteral("day")).toInt();
        if (rule.day != LastDay && (rule.day < 0 || rule.day > 31))
            return std::nullopt;
    }
    if (rule.unit == Unit::Year) {
        rule.month = map.value(QStringLiteral("month")).toInt();
        // Month 0 must be ruled out before the length is asked for: an invalid date has 0 days in
        // its month, and each day from 1 up would be refused.
        if (rule.month < 0 || rule.month > 12
            || (rule.month != 0 && rule.day > QDate(2000, rule.month, 1).daysInMonth()))
            return std::nullopt;
    }
    // Anything but "done", a missing entry included, counts from the due day.
    rule.from = map.value(QStringLiteral("from")).toString() == QLatin1String("done") ? From::Done
                                                                                      : From::Due;
    return rule;
}

std::optional<RepeatRule> RepeatRule::fromPhrase(const QString &phrase)
{
    const QStringList words = phrase.simplified().toLower().split(u' ', Qt::SkipEmptyParts);
    // In the order of RepeatRule::Unit, as the position is cast to it.
    static const QStringList Adverbs = {QStringLiteral("daily"), QStringLiteral("weekly"),
                                        QStringLiteral("monthly"), QStringLiteral("yearly")};
    RepeatRule rule;
    if (words.size() == 1 && Adverbs.contains(words[0])) {
        rule.unit = Unit(Adverbs.indexOf(words[0]));
        return rule;
    }
    if (words.size() < 2 || words.size() > 3 || words[0] != QLatin1String("every"))
        return std::nullopt;
    QString unit = words.last();
    if (words.size() == 3) {
        bool ok = false;
        rule.every = words[1].toInt(&ok);
        if (!ok || rule.every < 1 || rule.every > MaxEvery)
            return std::nullopt;
    }
    // The plural is taken off only for a count other than 1: "every 2 weeks" and "every 2 week"
    // both pass, while "every weeks" keeps its s and matches no unit.
    if (unit.endsWith(u's') && rule.every != 1)
        unit.chop(1);
    const auto unitAt = std::find_if(UnitKeys.begin(), UnitKeys.end(), [&unit](const char *key) {
        return unit == QLatin1String(key);
    });
    if (unitAt == UnitKeys.end())
        return std::nullopt;
    rule.unit = Unit(unitAt - UnitKeys.begin());
    return rule;
}

QString RepeatRule::words() const
{
    const QLocale locale = UiLocale::current();
    QString base;
    switch (unit) {
    case Unit::Day:
        base = tr("Every %n day(s)", nullptr, every);
        break;
    case Unit::Week: {
        QStringList names;
        for (int d = 0; d < 7; ++d) {
            if (weekdays & (1 << d))
                names << locale.dayName(d + 1);
        }
        base = names.isEmpty()
            ? tr("Every %n week(s)", nullptr, every)
            : tr("Every %n week(s) on %1", nullptr, every).arg(locale.createSeparatedList(names));
        break;
    }
    case Unit::Month:
        if (day == LastDay)
            base = tr("Every %n month(s) on the last day", nullptr, every);
        else if (day > 0)
            base = tr("Every %n month(s) on day %1", nullptr, every).arg(day);
        else
            base = tr("Every %n month(s)", nullptr, every);
        break;
    case Unit::Year:
        // A year rule names a date only when both month and day are set, since either may still be
        // left to the starting day.
        if (month > 0 && day == LastDay)
            base = tr("Every %n year(s) on the last day of %1", nullptr, every)
                       .arg(locale.standaloneMonthName(month));
        else if (month > 0 && day > 0)
            base = tr("Every %n year(s) on %1", nullptr, every)
                       .arg(UiLocale::date(QDate(2000, month, day), QStringLiteral("d MMMM")));
        else
            base = tr("Every %n year(s)", nullptr, every);
        break;
    }
    return from == From::Due ? tr("%1, from the due day").arg(base)
                             : tr("%1, from the day it is finished").arg(base);
}

RepeatRule RepeatRule::settledOn(QDate start) const
{
    // Works on a copy and fills only parts that are 0, so LastDay and chosen days stay. A monthly
    // rule started on 31 January gets day 31; a weekly one started on a Wednesday gets bit 2, the
    // value 4.
    RepeatRule rule = *this;
    if (rule.unit == Unit::Week && rule.weekdays == 0)
        rule.weekdays = 1 << (start.dayOfWeek() - 1);
    if ((rule.unit == Unit::Month || rule.unit == Unit::Year) && rule.day == 0)
        rule.day = start.day();
    if (rule.unit == Unit::Year && rule.month == 0)
        rule.month = start.month();
    return rule;
}

QDate RepeatRule::firstAfter(QDate after, QDate start) const
{
    // Expects "after" to be no earlier than "start", as nextDue ensures, and "every" to be at
    // least 1, as it divides below. Settling first matters: with no weekday set the week loop
    // would never end, and dayIn needs a real day.
    const RepeatRule rule = settledOn(start);
    switch (unit) {
    case Unit::Day: {
        // The division drops the part step and the 1 goes past it. Every 3 days from 1 March,
        // after 8 March: 7 / 3 + 1 = 3 steps, 10 March. After 7 March, itself a fitting day, the
        // result is 10 March too.
        const qint64 steps = start.daysTo(after) / every + 1;
        return start.addDays(steps * every);
    }
    case Unit::Week: {
        // The weeks that count are every `every`-th from the starting day's week.
        const QDate firstMonday = mondayOf(start);
        for (QDate day = after.addDays(1);; day = day.addDays(1)) {
            const qint64 week = firstMonday.daysTo(mondayOf(day)) / 7;
            if (week % every == 0 && (rule.weekdays & (1 << (day.dayOfWeek() - 1))))
                return day;
            // Past this week's days: straight to the next week that counts.
            if (week % every != 0)
                day = firstMonday.addDays((week / every + 1) * every * 7 - 1);
        }
    }
    case Unit::Month: {
        const int months = (after.year() - start.year()) * 12 + after.month() - start.month();
        // Starts at the last counted month not past that of "after"; its day may still lie ahead.
        // From 10 March with day 20, k = 0 already gives 20 March.
        for (int k = months / every * every;; k += every) {
            // Each month is counted from the first of the starting month, not from the previous
            // result, so a short month does not shift later ones: day 31 gives 28 February, then
            // 31 March.
            const QDate first = QDate(start.year(), start.month(), 1).addMonths(k);
            const QDate day = dayIn(first.year(), first.month(), rule.day);
            if (day > after)
                return day;
        }
    }
    case Unit::Year:
        // Steps as the month case does, in years. A rule for 29 February falls on the 28th in
        // common years and returns to the 29th in leap years, as dayIn starts from the rule's day
        // each time.
        for (int k = (after.year() - start.year()) / every * every;; k += every) {
            const QDate day = dayIn(start.year() + k, rule.month, rule.day);
            if (day > after)
                return day;
        }
    }
    return {};
}

QDate RepeatRule::nextDue(std::optional<QDate> due, QDate finishedOn, QDate today) const
{
    // A task with no due day counts from the day it was finished, even under a rule that counts
    // from the due day.
    const QDate start = from == From::Due && due ? *due : finishedOn;
    // The later of the two days is the limit, but counting still begins at the start, so the
    // rhythm holds. Every 3 days, due 1 March, finished and made on 8 March: 10 March from the due
    // day, 11 March from the finish. A task finished early still moves past its due day.
    return firstAfter(std::max(start, today), start);
}
