// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>
#include <compare>
#include <optional>
#include <string>
#include <string_view>

class QDateTime;

// The calendar fields of a date-time, proleptic Gregorian.
struct CivilTime
{
    qint64 year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int microsecond = 0;

    friend bool operator==(const CivilTime &, const CivilTime &) = default;
};

// An instant with microsecond resolution plus a flag that tells whether the value is UTC.
// Values the program makes itself are local wall-clock time; UTC values only come from text
// that carries a zone designator. Comparisons look at the instant alone.
class DateTime
{
public:
    static constexpr qint64 UsecsPerSecond = 1'000'000;
    static constexpr qint64 UsecsPerDay = 86'400 * UsecsPerSecond;
    // The range of instants, as JavaScript and Dart give theirs: 100,000,000 days either side
    // of 1970.
    static constexpr qint64 MaxAbsUsecs = 100'000'000LL * UsecsPerDay;

    constexpr DateTime() = default;

    static DateTime fromUsecsSinceEpoch(qint64 usecs, bool utc = false) { return {usecs, utc}; }
    // Local wall-clock fields (utc false) or UTC fields (utc true); nullopt when out of range.
    static std::optional<DateTime> fromCivil(const CivilTime &civil, bool utc);
    // The ISO-8601 reader of the task file format; nullopt for text it does not accept.
    static std::optional<DateTime> parse(std::string_view text);

    qint64 usecsSinceEpoch() const { return m_usecs; }
    bool isUtc() const { return m_utc; }
    // The fields as the value is written: local wall clock, or UTC for a UTC value.
    CivilTime civil() const;
    DateTime addUsecs(qint64 usecs) const { return {m_usecs + usecs, m_utc}; }
    DateTime toLocal() const { return {m_usecs, false}; }

    // ISO-8601 extended form: milliseconds always, microseconds when non-zero, "Z" for UTC.
    std::string toIsoString() const;
    // The same instant for views, to the millisecond.
    QDateTime toQDateTime() const;

    friend bool operator==(DateTime a, DateTime b) { return a.m_usecs == b.m_usecs; }
    friend std::strong_ordering operator<=>(DateTime a, DateTime b)
    {
        return a.m_usecs <=> b.m_usecs;
    }

private:
    constexpr DateTime(qint64 usecs, bool utc)
        : m_usecs(usecs)
        , m_utc(utc)
    {
    }

    qint64 m_usecs = 0;
    bool m_utc = false;
};
