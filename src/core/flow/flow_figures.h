// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "records/card_path.h"

#include <QDate>
#include <QString>
#include <array>
#include <optional>
#include <vector>

// How work flowed over the last weeks, worked out from every card's path (CardPath):
//  - finished per week: a card is finished when it enters Done, and counts once, in the week of
//    its last finish; moved back to a working column it is not finished (until it enters Done
//    again), while going to the Bin after Done, or back from the Bin to Done, keeps its finish;
//  - cycle time of the cards finished in the period: from their first move into In Progress
//    (since they last sat in Enlisted) to their finish, in days of 24 hours; a card that never
//    passed In Progress is finished but has no cycle time;
//  - ageing work: each card in In Progress or Blocked, by how long it has been there;
//  - cumulative flow: how many cards were in each column at the end of each day.
// Days and weeks are the user's local calendar days; a week starts on the locale's first day.
class FlowFigures
{
public:
    struct Options
    {
        qint64 nowUsecs = 0;
        // How many weeks are shown: this week and the ones before it.
        int weeks = 12;
        Qt::DayOfWeek firstDayOfWeek = Qt::Monday;
    };

    struct Week
    {
        QDate start;
        int finished = 0;
    };

    struct Finish
    {
        QString key;
        QString title;
        // Where the card is now (Done, or the Bin).
        TaskColumn column = TaskColumn::Done;
        qint64 finishedAt = 0;
        double days = 0;
    };

    struct Ageing
    {
        QString key;
        QString title;
        TaskColumn column = TaskColumn::InProgress;
        double days = 0;
        // Where across its column's band the card's mark goes, 0 to 1: the same for the same
        // card every time (from its key), worked out here rather than at every drawing.
        double spread = 0.5;
    };
    // The place across the band for a card with this key.
    static double spreadOf(const QString &key);

    struct Day
    {
        QDate day;
        // Cards in each column at the end of the day (at the moment worked out, for today).
        std::array<int, 5> counts = {};
    };

    static FlowFigures compute(const std::vector<FlowCard> &cards, const Options &options);

    // The period: its first day and the day it was worked out on (today).
    QDate firstDay;
    QDate today;
    // Where the period's first day begins, and where today ends.
    qint64 periodStart = 0;
    qint64 periodEnd = 0;
    qint64 now = 0;
    std::vector<Week> weeks;
    // The period's finishes with a cycle time, earliest first.
    std::vector<Finish> cycleTimes;
    // Cards finished in the period that never passed In Progress (no cycle time: days -1),
    // earliest first.
    int finishedWithoutStart = 0;
    std::vector<Finish> finishesWithoutStart;
    // The 50th and 85th percentile of the cycle times (nearest rank), the shortest and the
    // longest; none without any.
    std::optional<double> cycleP50;
    std::optional<double> cycleP85;
    std::optional<double> cycleShortest;
    std::optional<double> cycleLongest;
    // Oldest first.
    std::vector<Ageing> ageing;
    std::vector<Day> days;
    // The first day from which every card's path is known move by move, when that is after the
    // period's first day; before it some cards count from their column times.
    std::optional<QDate> completeFrom;

    int finishedTotal() const;
    // The cards finished in the period's week `week` (0: the first), earliest first; those
    // without a cycle time have days -1.
    std::vector<Finish> finishedInWeek(int week) const;

    // The numbers of each chart as comma-separated values, a header line first, lines ending in
    // "\n". Dates as YYYY-MM-DD, days with one decimal. Titles are quoted; one that a spreadsheet
    // would take for a formula (=, +, -, @ first) gets a ' before it.
    QString throughputCsv() const;
    QString cycleTimeCsv() const;
    QString ageingCsv() const;
    QString cumulativeFlowCsv() const;

    // The nearest-rank percentile (0 to 100) of values sorted ascending; none when empty.
    static std::optional<double> percentile(const std::vector<double> &sorted, double p);
    // The first day of the week `day` is in.
    static QDate weekStart(const QDate &day, Qt::DayOfWeek firstDayOfWeek);
};
