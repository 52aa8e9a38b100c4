// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDate>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class FlowModel;

// The words of the Flow page: dates on the charts' axes, lengths of time, each chart's summary
// in a sentence, and each chart's numbers as text for screen readers (its text alternative).
class FlowFormat : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit FlowFormat(QObject *parent = nullptr);

    // "7 Dec", under the charts.
    Q_INVOKABLE static QString shortDay(const QDate &day);
    // "Mon, 7 Dec 2026".
    Q_INVOKABLE static QString longDay(const QDate &day);
    // A period from one day to another: "13 Jul to 4 Jan" within a year, with the years where
    // it spans two ("13 Jul 2026 to 4 Jan 2027").
    Q_INVOKABLE static QString period(const QDate &first, const QDate &last);
    // A length of time given in days: "5 hours" below a day, else "3.5 days" (one decimal),
    // "1 day".
    Q_INVOKABLE static QString days(double days);
    // A whole number of days, rounded up: "within 3 days" in the percentile sentence.
    Q_INVOKABLE static QString wholeDays(double days);
    // A scale's value: "12", "2.5".
    Q_INVOKABLE static QString number(double value);

    // Each chart's summary of what it shows now.
    Q_INVOKABLE static QString throughputSummary(FlowModel *model);
    Q_INVOKABLE static QString cycleSummary(FlowModel *model);
    Q_INVOKABLE static QString ageingSummary(FlowModel *model);
    Q_INVOKABLE static QString flowSummary(FlowModel *model);
    // The note shown when some cards' moves were not on record for the whole period.
    Q_INVOKABLE static QString completeNote(FlowModel *model);

    // Each chart's numbers, for screen readers.
    Q_INVOKABLE static QString throughputNumbers(FlowModel *model);
    Q_INVOKABLE static QString cycleNumbers(FlowModel *model);
    Q_INVOKABLE static QString ageingNumbers(FlowModel *model);
    Q_INVOKABLE static QString flowNumbers(FlowModel *model);

    // One bar, one dot: what a tooltip and a screen reader say of it.
    Q_INVOKABLE static QString weekBar(const QDate &start, int finished);
    Q_INVOKABLE static QString cycleDot(FlowModel *model, int index);
    Q_INVOKABLE static QString ageingDot(FlowModel *model, int index);
    // "7 Dec: Enlisted 5, In Progress 2, Done 10, Blocked 1, Bin 3".
    Q_INVOKABLE static QString flowDayText(FlowModel *model, int index);
};
