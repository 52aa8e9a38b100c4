// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "flow_figures.h"
#include "state/board.h"
#include "state/board_clock.h"
#include "state/filter_manager.h"
#include "state/task_manager.h"

#include <QDate>
#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariantMap>
#include <memory>

// The flow charts' figures for a board, worked out away from the
// user-interface thread: when the Flow page opens, when the period changes, a moment after the
// board changes (another change in that moment waits for it), and as the days go by. Only the
// cards' few fields the charts need are copied on the user-interface thread.
class FlowModel : public QObject
{
    Q_OBJECT
    // The board whose cards the charts count, and the clock that says what "now" is.
    Q_PROPERTY(TaskManager *tasks READ tasks WRITE setTasks NOTIFY tasksChanged)
    Q_PROPERTY(BoardClock *clock READ clock WRITE setClock NOTIFY clockChanged)
    // With a filter, the charts count only the cards it shows (the quick filter, a "#tag"); an
    // empty filter counts them all.
    Q_PROPERTY(FilterManager *filter READ filter WRITE setFilter NOTIFY filterChanged)
    // How many weeks the charts show: 4, 12 or 26.
    Q_PROPERTY(int weeks READ weeks WRITE setWeeks NOTIFY weeksChanged)
    // The day weeks start on (Qt.Monday … Qt.Sunday); the system locale's by default.
    Q_PROPERTY(
        int firstDayOfWeek READ firstDayOfWeek WRITE setFirstDayOfWeek NOTIFY firstDayOfWeekChanged)
    // Whether the figures follow the board; a page out of sight has nothing worked out for it.
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)
    // The figures are being worked out.
    Q_PROPERTY(bool busy READ isBusy NOTIFY busyChanged)
    // There are figures to show (the first ones are in).
    Q_PROPERTY(bool ready READ isReady NOTIFY figuresChanged)
    // Counts the figures worked out: what a view computes from the figures depends on it.
    Q_PROPERTY(int revision READ revision NOTIFY figuresChanged)

    Q_PROPERTY(QDate firstDay READ firstDay NOTIFY figuresChanged)
    Q_PROPERTY(QDate today READ today NOTIFY figuresChanged)
    // The first day from which every card's moves are on record, when that is within the
    // period; an invalid date when they are for all of it.
    Q_PROPERTY(QDate completeFrom READ completeFrom NOTIFY figuresChanged)

    Q_PROPERTY(QVariantList weekStarts READ weekStarts NOTIFY figuresChanged)
    Q_PROPERTY(QList<int> finishedPerWeek READ finishedPerWeek NOTIFY figuresChanged)
    Q_PROPERTY(int finishedTotal READ finishedTotal NOTIFY figuresChanged)

    Q_PROPERTY(int cycleCount READ cycleCount NOTIFY figuresChanged)
    // In days; -1 when no card has a cycle time.
    Q_PROPERTY(double cycleP50 READ cycleP50 NOTIFY figuresChanged)
    Q_PROPERTY(double cycleP85 READ cycleP85 NOTIFY figuresChanged)
    Q_PROPERTY(double cycleMax READ cycleMax NOTIFY figuresChanged)
    Q_PROPERTY(int finishedWithoutStart READ finishedWithoutStart NOTIFY figuresChanged)

    Q_PROPERTY(int ageingCount READ ageingCount NOTIFY figuresChanged)
    Q_PROPERTY(double ageingMax READ ageingMax NOTIFY figuresChanged)

    Q_PROPERTY(int dayCount READ dayCount NOTIFY figuresChanged)
    // The most cards on the board (all five columns) on any day of the period.
    Q_PROPERTY(int flowMax READ flowMax NOTIFY figuresChanged)

public:
    enum Chart { Throughput, CycleTime, Ageing, CumulativeFlow };
    Q_ENUM(Chart)

    // How long after a change of the board the figures are worked out again.
    static constexpr int SettleMs = 300;
    // How many cards are copied at a time before the window may draw again.
    static constexpr size_t CopyShare = 4096;

    explicit FlowModel(QObject *parent = nullptr);
    ~FlowModel() override;

    TaskManager *tasks() const { return m_tasks; }
    FilterManager *filter() const { return m_filter; }
    void setFilter(FilterManager *filter);
    void setTasks(TaskManager *tasks);
    BoardClock *clock() const { return m_clock; }
    void setClock(BoardClock *clock);
    int weeks() const { return m_weeks; }
    void setWeeks(int weeks);
    int firstDayOfWeek() const { return int(m_firstDayOfWeek); }
    void setFirstDayOfWeek(int day);
    bool isActive() const { return m_active; }
    void setActive(bool active);
    bool isBusy() const { return m_busy; }
    bool isReady() const { return m_ready; }
    int revision() const { return m_revision; }

    const FlowFigures &figures() const { return *m_figures; }
    QDate firstDay() const { return m_figures->firstDay; }
    QDate today() const { return m_figures->today; }
    QDate completeFrom() const { return m_figures->completeFrom.value_or(QDate()); }
    QVariantList weekStarts() const;
    QList<int> finishedPerWeek() const;
    int finishedTotal() const { return m_figures->finishedTotal(); }
    int cycleCount() const { return int(m_figures->cycleTimes.size()); }
    double cycleP50() const { return m_figures->cycleP50.value_or(-1); }
    double cycleP85() const { return m_figures->cycleP85.value_or(-1); }
    double cycleMax() const { return m_figures->cycleLongest.value_or(0); }
    int finishedWithoutStart() const { return m_figures->finishedWithoutStart; }
    int ageingCount() const { return int(m_figures->ageing.size()); }
    double ageingMax() const;
    int dayCount() const { return int(m_figures->days.size()); }
    int flowMax() const;

    // One finished card of the cycle-time chart: {key, title, column, finishedAt (a date-time),
    // days}.
    Q_INVOKABLE QVariantMap cycleCard(int index) const;
    // One card of the ageing chart: {key, title, column, days}.
    Q_INVOKABLE QVariantMap ageingCard(int index) const;
    // The cards finished in week `week` of the period (0: the first), earliest first: each
    // "key", "title", "column", "finishedAt" and "days" (its cycle time, -1 when it never
    // passed In Progress).
    Q_INVOKABLE QVariantList weekCards(int week) const;
    // One day of the cumulative flow: {day, counts: [Enlisted, In Progress, Done, Blocked, Bin]}.
    Q_INVOKABLE QVariantMap flowDay(int index) const;
    // The numbers of a chart as comma-separated values.
    Q_INVOKABLE QString csv(Chart chart) const;

    // Works the figures out now (off this thread), whether active or not.
    Q_INVOKABLE void refresh();

signals:
    void tasksChanged();
    void filterChanged();
    void clockChanged();
    void weeksChanged();
    void firstDayOfWeekChanged();
    void activeChanged();
    void busyChanged();
    void figuresChanged();

private:
    void boardChanged();
    void clockTicked();
    void copySome();
    void finished();

    QPointer<TaskManager> m_tasks;
    QPointer<FilterManager> m_filter;
    // The filter the figures in the making count by.
    TaskFilter m_counting;
    // How many of the tasks being copied have been looked at.
    size_t m_copied = 0;
    QPointer<BoardClock> m_clock;
    int m_weeks = 12;
    Qt::DayOfWeek m_firstDayOfWeek;
    bool m_active = true;
    bool m_ready = false;
    int m_revision = 0;
    // From a refresh until its figures are in (the work may have ended on its thread before
    // this thread hears of it).
    bool m_busy = false;
    // Another refresh was asked for while one was under way.
    bool m_again = false;
    // Shared with the thread that worked them out: handed over without a copy (at a million
    // cards they are tens of megabytes).
    std::shared_ptr<const FlowFigures> m_figures = std::make_shared<FlowFigures>();
    // A refresh under way: the tasks still to copy, the cards copied, what to work out.
    TaskList m_copying;
    std::shared_ptr<std::vector<FlowCard>> m_cards;
    FlowFigures::Options m_options;
    QFutureWatcher<std::shared_ptr<const FlowFigures>> m_watcher;
    QTimer m_settle;
    QTimer m_soon;
    QMetaObject::Connection m_boardConnection;
    QMetaObject::Connection m_clockConnection;
};
