// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// What a card and the editor say of the day a task is due, seen from now (BoardClock.now, so
// that it turns at midnight): "Due today", "Due tomorrow", "Due in 3 days", "Due on Fri, 3 Jan"
// beyond a week, "Overdue 2 days"; and how urgent that is. Finished cards and the Bin's say the
// day alone, with no urgency.
class DueFormat : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    enum Urgency {
        NotDue, // no day, or finished
        Later,
        Soon, // today or tomorrow
        Overdue,
    };
    Q_ENUM(Urgency)

    explicit DueFormat(QObject *parent = nullptr);

    // `due` as "YYYY-MM-DD"; empty for none. `column`: the card's (TaskColumn).
    Q_INVOKABLE static QString label(const QString &due, const QDateTime &now, int column);
    Q_INVOKABLE static int urgency(const QString &due, const QDateTime &now, int column);
    // "Fri, 3 Jan 2025": the day in the editor.
    Q_INVOKABLE static QString day(const QString &due);
    // A typed day in the forms the editor accepts ("2025-01-03", "3.1.2025", "3/1/2025" day
    // first, "3 Jan 2025"), as "YYYY-MM-DD"; empty when it is none of them.
    Q_INVOKABLE static QString parse(const QString &typed);
    // Why a typed text is no day, in words the user can act on: a day the calendar lacks ("February
    // 2027 has only 28 days."), a month that is none, or a form the editor does not read.
    Q_INVOKABLE static QString whyNotADay(const QString &typed);
    // A day of the week (Qt's numbers, Monday 1) in the language shown: "Monday", "Mon".
    Q_INVOKABLE static QString weekdayName(int weekday);
    Q_INVOKABLE static QString shortWeekdayName(int weekday);
};
