#pragma once

#include <QDateTime>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The texts the screens make from the clock: relative ages, timeline times, the greeting and
// the date line. "Now" comes from the program's clock, so tests and the screen gallery can fix it.
class TimeFormat : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit TimeFormat(QObject *parent = nullptr);

    // "just now", "5m ago", "3h ago", "yesterday", "4d ago", "2w ago", "13mo ago".
    Q_INVOKABLE static QString age(const QDateTime &time);
    static QString ageOfUsecs(qint64 usecsAgo);
    // "5 Mar 2025  09:07": local time, two spaces before the time.
    Q_INVOKABLE static QString timestamp(const QDateTime &time);
    // "Good Morning" before noon, "Good Afternoon" until 17:00, then "Good Evening".
    Q_INVOKABLE static QString greeting();
    static QString greetingForHour(int hour);
    // The greeting line: greeting, then ", name!" or just "!".
    Q_INVOKABLE static QString greetingLine(const QString &userName);
    // Whole days from a time to now, the fraction dropped: 5 days 23 hours are 5.
    Q_INVOKABLE static int wholeDaysSince(const QDateTime &time);
    // "Tue, 5 Mar 2024".
    Q_INVOKABLE static QString dateLabel();
    // The program's current time, for views that compare against it.
    Q_INVOKABLE static QDateTime now();
};
