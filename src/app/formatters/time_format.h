// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The texts the screens make from the time: relative ages, timeline times, the greeting and
// the date line. Views pass the board clock's time (BoardClock.now), so that their bindings are
// worked out again when it ticks.
class TimeFormat : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit TimeFormat(QObject *parent = nullptr);

    // "just now", "5m ago", "3h ago", "yesterday", "4d ago", "2w ago", "13mo ago".
    Q_INVOKABLE static QString age(const QDateTime &time, const QDateTime &now);
    static QString ageOfUsecs(qint64 usecsAgo);
    // When the age of `time` next reads differently, seen from `now`.
    Q_INVOKABLE static QDateTime ageChangesAt(const QDateTime &time, const QDateTime &now);
    // The same two from microseconds since the epoch (TaskData.lastMovedUsecs,
    // BoardClock.nowUsecs), for the views that show many: a date crossing into QML and back costs
    // two looks at the time zone, each time a binding reads it.
    Q_INVOKABLE static QString ageSince(qint64 usecs, qint64 nowUsecs);
    Q_INVOKABLE static qint64 ageChangesAtUsecs(qint64 usecs, qint64 nowUsecs);
    static qint64 nextAgeChangeUsecs(qint64 usecsAgo);
    // "5 Mar 2025  09:07": local time, two spaces before the time.
    Q_INVOKABLE static QString timestamp(const QDateTime &time);
    // A time of day given in minutes after midnight, on the 24-hour clock: "09:00".
    Q_INVOKABLE static QString timeOfDay(int minutes);
    // The next quarter hour after `minutes` (direction 1) or before it (-1), round the clock.
    Q_INVOKABLE static int stepTimeOfDay(int minutes, int direction);
    // "Good Morning" before noon, "Good Afternoon" until 17:00, then "Good Evening".
    static QString greeting(const QDateTime &now);
    static QString greetingForHour(int hour);
    // The greeting line: greeting, then ", name!" or just "!".
    Q_INVOKABLE static QString greetingLine(const QString &userName, const QDateTime &now);
    // Whole days from a time to now, the fraction dropped: 5 days 23 hours are 5.
    Q_INVOKABLE static int wholeDaysSince(const QDateTime &time, const QDateTime &now);
    // "Tue, 5 Mar 2024".
    Q_INVOKABLE static QString dateLabel(const QDateTime &now);
};
