// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "date_time.h"

#include <QDateTime>
#include <array>
#include <cerrno>
#include <charconv>
#include <ctime>
#include <limits>
#include <optional>
#include <unordered_map>

namespace {

// Converts between instants, counted in microseconds since 1970, and calendar fields or ISO-8601
// text. Reading splits the text into fields, checks them, turns the date into a day count and, for
// local time, subtracts a zone offset that comes from mktime() through two per-thread caches.
// Writing runs the other way: it adds the offset localtime_r() gives for the instant, splits the
// seconds into fields and prints them. Divisions that may meet times before 1970 round down, so
// the remainders stay non-negative.
constexpr qint64 SecondsPerDay = 86'400;
constexpr qint64 MaxAbsUsecs = DateTime::MaxAbsUsecs;

// Rounds toward minus infinity where C++ division truncates toward zero: floorDiv(-1, 86400) is
// -1, the last day before 1970, not 0.
qint64 floorDiv(qint64 a, qint64 b)
{
    const qint64 q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Howard Hinnant's days_from_civil / civil_from_days, proleptic Gregorian.
qint64 daysFromCivil(qint64 y, int m, int d)
{
    // January and February count as the end of the previous year, which puts a leap day last in
    // its year and keeps it out of the month arithmetic.
    y -= m <= 2;
    const qint64 era = floorDiv(y, 400);
    const qint64 yoe = y - era * 400;
    const qint64 doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const qint64 doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01, y is 1969, era 4, yoe 369, doy 306 and doe 135080; 4 * 146097 + 135080 is
    // 719468, so the result is day 0.
    return era * 146'097 + doe - 719'468;
}

void civilFromDays(qint64 z, CivilTime &out)
{
    z += 719'468;
    const qint64 era = floorDiv(z, 146'097);
    const qint64 doe = z - era * 146'097;
    // The corrections take out the leap days before dividing by 365. On the last day of an era,
    // doe 146096, they leave 145999 and so year 399; the plain division would give 400, one too
    // many.
    const qint64 yoe = (doe - doe / 1460 + doe / 36'524 - doe / 146'096) / 365;
    const qint64 doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const qint64 mp = (5 * doy + 2) / 153;
    out.day = int(doy - (153 * mp + 2) / 5 + 1);
    out.month = int(mp < 10 ? mp + 3 : mp - 9);
    out.year = yoe + era * 400 + (out.month <= 2);
}

bool isLeapYear(qint64 y)
{
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// The month indexes the table, so it must be 1 to 12 already; fromCivil() tests it earlier in the
// same condition.
int daysInMonth(qint64 y, int m)
{
    static constexpr std::array<int, 12> days = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeapYear(y) ? 29 : days[m - 1];
}

// Converting local wall-clock time to an instant goes through mktime(), which is slow enough to
// dominate loading a large board. The offset in force only changes at zone transitions, which fall
// on whole hours, so it is cached per wall-clock hour (per thread, since loading runs in several):
// the offset at one wall-clock second, worked out by mktime() and kept for its whole hour.
std::optional<qint64> offsetForHour(qint64 wallSeconds)
{
    thread_local std::unordered_map<qint64, qint64> offsetByHour;
    const qint64 hour = floorDiv(wallSeconds, 3600);
    if (const auto it = offsetByHour.find(hour); it != offsetByHour.end())
        return it->second;

    CivilTime civil;
    civilFromDays(floorDiv(wallSeconds, SecondsPerDay), civil);
    const qint64 secondOfDay = wallSeconds - floorDiv(wallSeconds, SecondsPerDay) * SecondsPerDay;
    std::tm tm {};
    tm.tm_year = int(civil.year - 1900);
    tm.tm_mon = civil.month - 1;
    tm.tm_mday = civil.day;
    tm.tm_hour = int(secondOfDay / 3600);
    tm.tm_min = int(secondOfDay / 60 % 60);
    tm.tm_sec = int(secondOfDay % 60);
    // A negative value leaves it to mktime() to work out whether daylight saving time is in force.
    tm.tm_isdst = -1;
    errno = 0;
    const std::time_t utc = std::mktime(&tm);
    // -1 is also the valid result for one second before 1970, so errno, cleared before the call,
    // tells a failure from that instant.
    if (utc == std::time_t(-1) && errno != 0)
        return std::nullopt;

    // Bounds the memory: a full cache is dropped whole and fills again as hours are asked for.
    if (offsetByHour.size() > 65'536)
        offsetByHour.clear();
    // The offset is wall clock minus UTC, positive east of Greenwich: wall second 7200 that
    // mktime() puts at 3600 gives 3600.
    offsetByHour.emplace(hour, wallSeconds - qint64(utc));
    return wallSeconds - qint64(utc);
}

// Most days have one offset throughout: when the first and the last hour of a day agree, the
// day is cached whole, so that a board whose tasks spread over years asks mktime() twice a day
// rather than once an hour. A day with a transition goes hour by hour.
std::optional<qint64> localWallToUtcSeconds(qint64 wallSeconds)
{
    // Marks a day whose offset changes within it (no offset is this large).
    constexpr qint64 Varies = std::numeric_limits<qint64>::min();
    thread_local std::unordered_map<qint64, qint64> offsetByDay;
    const qint64 day = floorDiv(wallSeconds, SecondsPerDay);
    auto it = offsetByDay.find(day);
    if (it == offsetByDay.end()) {
        const auto first = offsetForHour(day * SecondsPerDay);
        const auto last = offsetForHour(day * SecondsPerDay + 23 * 3600);
        if (offsetByDay.size() > 65'536)
            offsetByDay.clear();
        // A day on which either lookup failed is marked as varying too, so its times go through
        // the hourly lookup, which reports the failure.
        it = offsetByDay.emplace(day, first && last && *first == *last ? *first : Varies).first;
    }
    if (it->second != Varies)
        return wallSeconds - it->second;
    const auto offset = offsetForHour(wallSeconds);
    if (!offset)
        return std::nullopt;
    return wallSeconds - *offset;
}

// Works from the instant, which has just one offset, so it needs no guess about daylight saving.
// An instant localtime_r() cannot convert is treated as having offset 0.
qint64 localOffsetSecondsAt(qint64 utcSeconds)
{
    const std::time_t t = std::time_t(utcSeconds);
    std::tm tm {};
    if (!localtime_r(&t, &tm))
        return 0;
    return tm.tm_gmtoff;
}

// A small cursor over the text for the hand-written reader below.
struct Scanner
{
    std::string_view text;
    size_t pos = 0;

    bool atEnd() const { return pos == text.size(); }
    bool peek(char c) const { return pos < text.size() && text[pos] == c; }
    bool accept(char c)
    {
        if (!peek(c))
            return false;
        ++pos;
        return true;
    }
    bool isDigitAt(size_t i) const { return i < text.size() && text[i] >= '0' && text[i] <= '9'; }
    // Moves on only when both digits are there; otherwise the position and `out` stay as they
    // were, which lets callers treat a field as optional.
    bool twoDigits(int &out)
    {
        if (!isDigitAt(pos) || !isDigitAt(pos + 1))
            return false;
        out = (text[pos] - '0') * 10 + (text[pos + 1] - '0');
        pos += 2;
        return true;
    }
};

// Fields the text leaves out keep their defaults, so a date alone means midnight. Without a zone
// the fields are read as local time.
struct Parsed
{
    CivilTime civil;
    bool hasZone = false;
    qint64 zoneOffsetMinutes = 0;
};

// Everything after the year: [-]MM[-]DD[(T| )HH[[:]mm[[:]ss[(.|,)f+]]][ ?(Z|z|(+|-)HH[[:]mm])]]
bool parseAfterYear(Scanner s, Parsed &p)
{
    s.accept('-');
    if (!s.twoDigits(p.civil.month))
        return false;
    s.accept('-');
    if (!s.twoDigits(p.civil.day))
        return false;
    if (s.atEnd())
        return true;
    if (!s.accept('T') && !s.accept(' '))
        return false;
    if (!s.twoDigits(p.civil.hour))
        return false;

    {
        // Tried on a copy, so a ':' without two digits after it is not consumed; it is then left
        // over and makes the text fail further down.
        Scanner minute = s;
        minute.accept(':');
        if (minute.twoDigits(p.civil.minute)) {
            s = minute;
            Scanner second = s;
            second.accept(':');
            if (second.twoDigits(p.civil.second)) {
                s = second;
                if ((s.peek('.') || s.peek(',')) && s.isDigitAt(s.pos + 1)) {
                    ++s.pos;
                    int digits = 0;
                    int micro = 0;
                    while (s.isDigitAt(s.pos)) {
                        // Digits past the sixth are read but dropped, not rounded: ".1234567"
                        // gives 123456. Shorter fractions are padded below, so ".5" gives 500000.
                        if (digits < 6) {
                            micro = micro * 10 + (s.text[s.pos] - '0');
                            ++digits;
                        }
                        ++s.pos;
                    }
                    for (; digits < 6; ++digits)
                        micro *= 10;
                    p.civil.microsecond = micro;
                }
            }
        }
    }

    if (s.atEnd())
        return true;
    s.accept(' ');
    if (s.accept('Z') || s.accept('z')) {
        p.hasZone = true;
    } else if (s.peek('+') || s.peek('-')) {
        const int sign = s.text[s.pos] == '-' ? -1 : 1;
        ++s.pos;
        int hours = 0;
        int minutes = 0;
        if (!s.twoDigits(hours))
            return false;
        // The zone's minutes are optional: "+05" gives 300 minutes, "-0530" and "-05:30" give
        // -330.
        Scanner zoneMinute = s;
        zoneMinute.accept(':');
        if (zoneMinute.twoDigits(minutes))
            s = zoneMinute;
        if (hours > 23 || minutes > 59)
            return false;
        p.hasZone = true;
        p.zoneOffsetMinutes = sign * (hours * 60 + minutes);
    } else {
        return false;
    }
    return s.atEnd();
}

// Fills the field from the right with leading zeros and returns the position after it. The value
// must not be negative, and digits beyond the width are lost.
char *writeDigits(char *out, qint64 value, int width)
{
    for (int i = width - 1; i >= 0; --i) {
        out[i] = char('0' + value % 10);
        value /= 10;
    }
    return out + width;
}

} // namespace

std::optional<DateTime> DateTime::fromCivil(const CivilTime &c, bool utc)
{
    if (c.month < 1 || c.month > 12 || c.day < 1 || c.day > daysInMonth(c.year, c.month)
        || c.hour < 0 || c.hour > 23 || c.minute < 0 || c.minute > 59 || c.second < 0
        || c.second > 59 || c.microsecond < 0 || c.microsecond >= UsecsPerSecond)
        return std::nullopt;
    // Years beyond this would overflow the arithmetic below; the range check follows.
    if (c.year < -300'000 || c.year > 300'000)
        return std::nullopt;

    // The fields are first counted as if they were UTC; for local time this is the wall-clock
    // second that the offset lookup expects.
    qint64 seconds = daysFromCivil(c.year, c.month, c.day) * SecondsPerDay + c.hour * 3600
        + c.minute * 60 + c.second;
    if (!utc) {
        const auto local = localWallToUtcSeconds(seconds);
        if (!local)
            return std::nullopt;
        seconds = *local;
    }
    // Out of range already, and the microseconds could overflow.
    if (seconds < -(MaxAbsUsecs / UsecsPerSecond) - 1 || seconds > MaxAbsUsecs / UsecsPerSecond + 1)
        return std::nullopt;
    const qint64 usecs = seconds * UsecsPerSecond + c.microsecond;
    if (usecs < -MaxAbsUsecs || usecs > MaxAbsUsecs)
        return std::nullopt;
    return DateTime(usecs, utc);
}

std::optional<DateTime> DateTime::parse(std::string_view text)
{
    Scanner s {text};
    int sign = 1;
    if (s.accept('-'))
        sign = -1;
    else
        s.accept('+');
    size_t run = 0;
    while (run < 6 && s.isDigitAt(s.pos + run))
        ++run;

    // The year takes four to six digits; try the longest first, as a greedy pattern would.
    for (size_t yearDigits = run; yearDigits >= 4; --yearDigits) {
        qint64 year = 0;
        std::from_chars(text.data() + s.pos, text.data() + s.pos + yearDigits, year);
        Parsed p;
        p.civil.year = sign * year;
        Scanner rest = s;
        rest.pos += yearDigits;
        // Only text that does not fit the pattern leads to a shorter year. Once it fits, the
        // outcome stands, even when fromCivil() refuses the fields.
        if (!parseAfterYear(rest, p))
            continue;
        // With a zone the fields are taken as UTC and the offset is then subtracted: 12:00+02:00
        // becomes 10:00 UTC.
        auto value = fromCivil(p.civil, p.hasZone);
        if (value && p.hasZone)
            value = value->addUsecs(-p.zoneOffsetMinutes * 60 * UsecsPerSecond);
        // The zone shift can carry a value past the limits that fromCivil() checked before it.
        if (value && (value->m_usecs < -MaxAbsUsecs || value->m_usecs > MaxAbsUsecs))
            return std::nullopt;
        return value;
    }
    return std::nullopt;
}

CivilTime DateTime::civil() const
{
    // Rounding down keeps the microseconds within 0 to 999999: instant -1 is second -1 with 999999
    // microseconds.
    qint64 seconds = floorDiv(m_usecs, UsecsPerSecond);
    const int micro = int(m_usecs - seconds * UsecsPerSecond);
    if (!m_utc)
        seconds += localOffsetSecondsAt(seconds);
    CivilTime c;
    const qint64 days = floorDiv(seconds, SecondsPerDay);
    civilFromDays(days, c);
    const qint64 secondOfDay = seconds - days * SecondsPerDay;
    c.hour = int(secondOfDay / 3600);
    c.minute = int(secondOfDay / 60 % 60);
    c.second = int(secondOfDay % 60);
    c.microsecond = micro;
    return c;
}

std::string DateTime::toIsoString() const
{
    const CivilTime c = civil();
    // The longest form, a signed six-digit year with microseconds and "Z", takes 30 characters.
    char buffer[40];
    char *out = buffer;
    const qint64 absYear = c.year < 0 ? -c.year : c.year;
    // Years beyond four digits get six digits and a sign even when positive: 12345 is written
    // "+012345".
    if (c.year >= -9999 && c.year <= 9999) {
        if (c.year < 0)
            *out++ = '-';
        out = writeDigits(out, absYear, 4);
    } else {
        *out++ = c.year < 0 ? '-' : '+';
        out = writeDigits(out, absYear, 6);
    }
    *out++ = '-';
    out = writeDigits(out, c.month, 2);
    *out++ = '-';
    out = writeDigits(out, c.day, 2);
    *out++ = 'T';
    out = writeDigits(out, c.hour, 2);
    *out++ = ':';
    out = writeDigits(out, c.minute, 2);
    *out++ = ':';
    out = writeDigits(out, c.second, 2);
    *out++ = '.';
    out = writeDigits(out, c.microsecond / 1000, 3);
    // The last three digits follow the milliseconds directly: 1500 microseconds are written
    // ".001500", while 1000 stop at ".001".
    if (c.microsecond % 1000 != 0)
        out = writeDigits(out, c.microsecond % 1000, 3);
    if (m_utc)
        *out++ = 'Z';
    return std::string(buffer, out);
}

QDateTime DateTime::toQDateTime() const
{
    // Rounds down before 1970 as well, so instant -1 becomes millisecond -1. The UTC flag is not
    // carried over: the result is in local time.
    return QDateTime::fromMSecsSinceEpoch(floorDiv(m_usecs, 1000));
}
