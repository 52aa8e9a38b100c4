/*
 * Turns times into the short English texts the screens show. Each text that depends on the present
 * reads Clock::current(), and the arithmetic is done in microseconds, so millisecond QDateTime
 * values are scaled on the way in and out. The age and greeting texts each have a variant that
 * takes the elapsed time or hour directly and reads no clock.
 */
#include "time_format.h"

#include "models/date_time.h"
#include "services/clock.h"

namespace {

constexpr const char *MonthNames[]
    = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr const char *WeekdayNames[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

qint64 weekdayIndex(const CivilTime &c)
{
    // 1970-01-01 was a Thursday (index 3 with Monday first).
    const auto date = DateTime::fromCivil({c.year, c.month, c.day}, true);
    const qint64 days = date->usecsSinceEpoch() / DateTime::UsecsPerDay; // exact at midnight UTC
    // The second +7 and %7 keep dates before 1970 in 0 to 6, since C++ remainders can be negative:
    // 28 December 1969 is day -4, (-4 + 3) % 7 is -1, and -1 + 7 gives 6, Sunday.
    return ((days + 3) % 7 + 7) % 7;
}

} // namespace

TimeFormat::TimeFormat(QObject *parent)
    : QObject(parent)
{
}

QString TimeFormat::age(const QDateTime &time)
{
    const qint64 nowUsecs = Clock::current().now().usecsSinceEpoch();
    return ageOfUsecs(nowUsecs - time.toMSecsSinceEpoch() * 1000);
}

QString TimeFormat::ageOfUsecs(qint64 usecs)
{
    constexpr qint64 Minute = 60 * DateTime::UsecsPerSecond;
    // Division truncates toward zero, so a time in the future gives zero or less and reads "just
    // now".
    const qint64 minutes = usecs / Minute;
    if (minutes < 1)
        return QStringLiteral("just now");
    const qint64 hours = usecs / (60 * Minute);
    if (hours < 1)
        return QStringLiteral("%1m ago").arg(minutes);
    const qint64 days = usecs / DateTime::UsecsPerDay;
    if (days < 1)
        return QStringLiteral("%1h ago").arg(hours);
    // Counts elapsed time, not calendar dates: 24 hours up to just under 48.
    if (days == 1)
        return QStringLiteral("yesterday");
    if (days < 7)
        return QStringLiteral("%1d ago").arg(days);
    // Weeks and 30-day months round down: 29 days are "4w ago", 30 are "1mo ago" and 400 are "13mo
    // ago".
    if (days < 30)
        return QStringLiteral("%1w ago").arg(days / 7);
    return QStringLiteral("%1mo ago").arg(days / 30);
}

int TimeFormat::wholeDaysSince(const QDateTime &time)
{
    const qint64 usecs = Clock::current().now().usecsSinceEpoch() - time.toMSecsSinceEpoch() * 1000;
    // A time less than a day ahead gives 0, and one further ahead a negative count.
    return int(usecs / DateTime::UsecsPerDay);
}

QString TimeFormat::timestamp(const QDateTime &time)
{
    const CivilTime c = DateTime::fromUsecsSinceEpoch(time.toMSecsSinceEpoch() * 1000).civil();
    return QStringLiteral("%1 %2 %3  %4:%5")
        .arg(c.day)
        .arg(QLatin1String(MonthNames[c.month - 1]))
        .arg(c.year)
        .arg(c.hour, 2, 10, QLatin1Char('0'))
        .arg(c.minute, 2, 10, QLatin1Char('0'));
}

QString TimeFormat::greeting()
{
    return greetingForHour(Clock::current().now().civil().hour);
}

QString TimeFormat::greetingForHour(int hour)
{
    if (hour < 12)
        return QStringLiteral("Good Morning");
    if (hour < 17)
        return QStringLiteral("Good Afternoon");
    return QStringLiteral("Good Evening");
}

QString TimeFormat::greetingLine(const QString &userName)
{
    const QString name = userName.trimmed();
    return name.isEmpty() ? greeting() + u'!' : greeting() + QStringLiteral(", ") + name + u'!';
}

QString TimeFormat::dateLabel()
{
    // One reading of the clock serves the weekday and the date, so they cannot disagree around
    // midnight.
    const CivilTime c = Clock::current().now().civil();
    return QStringLiteral("%1, %2 %3 %4")
        .arg(QLatin1String(WeekdayNames[weekdayIndex(c)]))
        .arg(c.day)
        .arg(QLatin1String(MonthNames[c.month - 1]))
        .arg(c.year);
}

QDateTime TimeFormat::now()
{
    return QDateTime::fromMSecsSinceEpoch(Clock::current().now().usecsSinceEpoch() / 1000);
}
