// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "time_format.h"

#include "records/date_time.h"
#include "records/ui_locale.h"

#include <QCoreApplication>

namespace {

// Monday is 0 and Sunday 6; only the date of `c` counts. The result of fromCivil is used
// unchecked, so the date must be one that exists.
qint64 weekdayIndex(const CivilTime &c)
{
    // 1970-01-01 was a Thursday (index 3 with Monday first).
    const auto date = DateTime::fromCivil({c.year, c.month, c.day}, true);
    const qint64 days = date->usecsSinceEpoch() / DateTime::UsecsPerDay; // exact at midnight UTC
    // The remainder keeps the sign of the dividend, so days before 1970 need the second step: day
    // -4, a Sunday, gives -1 and then 6.
    return ((days + 3) % 7 + 7) % 7;
}

} // namespace

TimeFormat::TimeFormat(QObject *parent)
    : QObject(parent)
{
}

namespace {

// QDateTime counts milliseconds, so the result is a multiple of 1000.
qint64 usecsOf(const QDateTime &time)
{
    return time.toMSecsSinceEpoch() * 1000;
}

CivilTime civilOf(const QDateTime &time)
{
    return DateTime::fromUsecsSinceEpoch(usecsOf(time)).civil();
}

} // namespace

QString TimeFormat::age(const QDateTime &time, const QDateTime &now)
{
    return ageSince(usecsOf(time), usecsOf(now));
}

QDateTime TimeFormat::ageChangesAt(const QDateTime &time, const QDateTime &now)
{
    if (!time.isValid() || !now.isValid())
        return QDateTime();
    // Nothing is lost in the division, as ageChangesAtUsecs() returns whole milliseconds.
    return QDateTime::fromMSecsSinceEpoch(ageChangesAtUsecs(usecsOf(time), usecsOf(now)) / 1000);
}

QString TimeFormat::ageSince(qint64 usecs, qint64 nowUsecs)
{
    return ageOfUsecs(nowUsecs - usecs);
}

qint64 TimeFormat::ageChangesAtUsecs(qint64 usecs, qint64 nowUsecs)
{
    // On a whole millisecond, at or after the change.
    const qint64 at = nowUsecs + nextAgeChangeUsecs(nowUsecs - usecs);
    // Rounded up, since rounding down could name an instant at which the old label still holds:
    // 1,000,001 becomes 1,001,000, while 1,000,000 stays.
    return (at + 999) / 1000 * 1000;
}

qint64 TimeFormat::nextAgeChangeUsecs(qint64 usecsAgo)
{
    // The label counts whole units of its own size: it changes when the next one is complete.
    constexpr qint64 Minute = 60 * DateTime::UsecsPerSecond;
    constexpr qint64 Hour = 60 * Minute;
    constexpr qint64 Day = DateTime::UsecsPerDay;
    // A time still ahead reads "just now"; the next instant to look at is when it is reached, and
    // from there the minutes count.
    if (usecsAgo < 0)
        return -usecsAgo;
    // These limits must stay in step with those in ageOfUsecs(), or the label would change at
    // other moments than the ones announced here.
    const qint64 unit = usecsAgo < Hour ? Minute
        : usecsAgo < Day                ? Hour
        : usecsAgo < 7 * Day            ? Day
        : usecsAgo < 30 * Day           ? 7 * Day
                                        : 30 * Day;
    // From 28 days on, the next change may be the switch to months at 30 days.
    const qint64 next = (usecsAgo / unit + 1) * unit;
    // At 29 days the next whole week would be day 35, so the cap at 30 leaves 1 day to wait. At 45
    // days the next multiple is 60, which leaves 15.
    return (usecsAgo < 30 * Day ? std::min(next, 30 * Day) : next) - usecsAgo;
}

QString TimeFormat::ageOfUsecs(qint64 usecs)
{
    constexpr qint64 Minute = 60 * DateTime::UsecsPerSecond;
    // Division drops the fraction, so less than a minute, and also a time ahead of now, comes out
    // below 1. The tests that follow run from the smallest unit up, each relying on the ones
    // before having returned.
    const qint64 minutes = usecs / Minute;
    if (minutes < 1)
        return QCoreApplication::translate("TimeFormat", "just now");
    const qint64 hours = usecs / (60 * Minute);
    if (hours < 1)
        //: Minutes ago, in short: "5m ago".
        return QCoreApplication::translate("TimeFormat", "%1m ago").arg(minutes);
    const qint64 days = usecs / DateTime::UsecsPerDay;
    if (days < 1)
        //: Hours ago, in short: "3h ago".
        return QCoreApplication::translate("TimeFormat", "%1h ago").arg(hours);
    // Counted in spans of 24 hours, not by the calendar: 26 hours ago is "yesterday", 23 hours ago
    // is "23h ago" even across midnight.
    if (days == 1)
        return QCoreApplication::translate("TimeFormat", "yesterday");
    if (days < 7)
        //: Days ago, in short: "4d ago".
        return QCoreApplication::translate("TimeFormat", "%1d ago").arg(days);
    if (days < 30)
        //: Weeks ago, in short: "2w ago".
        return QCoreApplication::translate("TimeFormat", "%1w ago").arg(days / 7);
    //: Months ago, in short: "3mo ago".
    return QCoreApplication::translate("TimeFormat", "%1mo ago").arg(days / 30);
}

int TimeFormat::wholeDaysSince(const QDateTime &time, const QDateTime &now)
{
    // Full spans of 24 hours, not midnights passed: from 23:00 to 01:00 the next day is 0.
    return int((usecsOf(now) - usecsOf(time)) / DateTime::UsecsPerDay);
}

QString TimeFormat::timestamp(const QDateTime &time)
{
    const CivilTime c = civilOf(time);
    return QStringLiteral("%1 %2 %3  %4:%5")
        .arg(c.day)
        .arg(UiLocale::shortMonth(c.month))
        .arg(c.year)
        .arg(c.hour, 2, 10, QLatin1Char('0'))
        .arg(c.minute, 2, 10, QLatin1Char('0'));
}

QString TimeFormat::timeOfDay(int minutes)
{
    // Minutes count from midnight, and both parts are padded to two digits: 545 gives "09:05".
    return QStringLiteral("%1:%2")
        .arg(minutes / 60, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

int TimeFormat::stepTimeOfDay(int minutes, int direction)
{
    constexpr int Step = 15;
    constexpr int Day = 24 * 60;
    // Goes to the next quarter strictly beyond the time, so one off the grid snaps to it first:
    // from 67 (01:07) up is 75 and down is 60, while from 60 down is 45. A direction of 0 steps
    // down.
    const int quarter = direction > 0 ? minutes / Step + 1 : (minutes + Step - 1) / Step - 1;
    // Wraps around midnight: down from 0 gives -15 and so 1425 (23:45), up from 1425 gives 1440
    // and so 0.
    return ((quarter * Step) % Day + Day) % Day;
}

QString TimeFormat::greeting(const QDateTime &now)
{
    return greetingForHour(civilOf(now).hour);
}

QString TimeFormat::greetingForHour(int hour)
{
    // The small hours count as morning: 0 to 11 here, 12 to 16 below, and the evening from 17 on.
    if (hour < 12)
        return QCoreApplication::translate("TimeFormat", "Good Morning");
    if (hour < 17)
        return QCoreApplication::translate("TimeFormat", "Good Afternoon");
    return QCoreApplication::translate("TimeFormat", "Good Evening");
}

QString TimeFormat::greetingLine(const QString &userName, const QDateTime &now)
{
    // A name of nothing but spaces counts as none, so the greeting gets no stray comma.
    const QString name = userName.trimmed();
    const QString greeting = TimeFormat::greeting(now);
    return name.isEmpty() ? greeting + u'!' : greeting + QStringLiteral(", ") + name + u'!';
}

QString TimeFormat::dateLabel(const QDateTime &now)
{
    const CivilTime c = civilOf(now);
    // QLocale numbers the days from 1 for Monday to 7 for Sunday, hence the 1 added to the index.
    return QStringLiteral("%1, %2 %3 %4")
        .arg(UiLocale::current().dayName(int(weekdayIndex(c)) + 1, QLocale::ShortFormat))
        .arg(c.day)
        .arg(UiLocale::shortMonth(c.month))
        .arg(c.year);
}
