// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "flow_model.h"

#include <QLocale>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>

namespace {

// Ages are shown in days: worked out again at least this often while the page is open.
constexpr qint64 AgesRefreshUsecs = 3600 * DateTime::UsecsPerSecond;

QDateTime viewTime(qint64 usecs)
{
    return DateTime::fromUsecsSinceEpoch(usecs).toQDateTime();
}

} // namespace

// Every cause for new figures ends in refresh(), directly or through one of two timers: m_settle
// after changes to the board, m_soon for what is set on this object. The watcher brings the result
// back to finished() on this object's thread.
FlowModel::FlowModel(QObject *parent)
    : QObject(parent)
    , m_firstDayOfWeek(QLocale::system().firstDayOfWeek())
{
    // Starting a running timer begins its interval again, so a burst of board changes leads to one
    // refresh, SettleMs after the last of them.
    m_settle.setSingleShot(true);
    m_settle.setInterval(SettleMs);
    connect(&m_settle, &QTimer::timeout, this, &FlowModel::refresh);
    // The properties a view sets as it is made (the state, whether it is shown) lead to one
    // refresh once they are all set.
    m_soon.setSingleShot(true);
    // Zero means as soon as control is back in the event loop, after the setters called in a row.
    m_soon.setInterval(0);
    connect(&m_soon, &QTimer::timeout, this, &FlowModel::refresh);
    connect(&m_watcher, &QFutureWatcher<std::shared_ptr<const FlowFigures>>::finished, this,
            &FlowModel::finished);
}

FlowModel::~FlowModel()
{
    // The work holds copies only; it ends by itself, but not after this object.
    m_watcher.waitForFinished();
}

void FlowModel::setTasks(TaskManager *tasks)
{
    if (m_tasks == tasks)
        return;
    // The old board must not go on causing refreshes. On a connection never made this does
    // nothing.
    disconnect(m_boardConnection);
    m_tasks = tasks;
    if (m_tasks)
        m_boardConnection
            = connect(&m_tasks->board(), &Board::changed, this, &FlowModel::boardChanged);
    emit tasksChanged();
    // While inactive nothing is worked out; setActive() starts a refresh when the page is shown,
    // which picks up whatever was set in between.
    if (m_active)
        m_soon.start();
}

void FlowModel::setClock(BoardClock *clock)
{
    if (m_clock == clock)
        return;
    disconnect(m_clockConnection);
    m_clock = clock;
    if (m_clock)
        m_clockConnection = connect(m_clock, &BoardClock::ticked, this, &FlowModel::clockTicked);
    emit clockChanged();
    if (m_active)
        m_soon.start();
}

void FlowModel::setWeeks(int weeks)
{
    // Clamped before the comparison, so asking for 200 when 104 is already set changes nothing and
    // emits nothing.
    weeks = std::clamp(weeks, 1, 104);
    if (m_weeks == weeks)
        return;
    m_weeks = weeks;
    emit weeksChanged();
    if (m_active)
        refresh();
}

void FlowModel::setFirstDayOfWeek(int day)
{
    // A day outside Monday (1) to Sunday (7) is ignored, not clamped.
    if (day < Qt::Monday || day > Qt::Sunday || day == int(m_firstDayOfWeek))
        return;
    m_firstDayOfWeek = Qt::DayOfWeek(day);
    emit firstDayOfWeekChanged();
    if (m_active)
        refresh();
}

void FlowModel::setFilter(FilterManager *filter)
{
    if (m_filter == filter)
        return;
    // The slot is a lambda and cannot be named here, so every connection from the old filter to
    // this object is cut.
    if (m_filter)
        disconnect(m_filter, nullptr, this, nullptr);
    m_filter = filter;
    if (m_filter)
        connect(m_filter, &FilterManager::filterChanged, this, [this] {
            // m_counting is the filter the latest run was started with; a signal that leaves the
            // filter equal to it needs no new figures.
            if (m_active && !(m_filter->filter() == m_counting))
                m_soon.start();
        });
    emit filterChanged();
    if (m_active)
        m_soon.start();
}

void FlowModel::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    emit activeChanged();
    if (m_active) {
        m_soon.start();
    } else {
        // Only refreshes still waiting are called off. A run already under way goes on to its end
        // and its figures are kept.
        m_settle.stop();
        m_soon.stop();
    }
}

void FlowModel::boardChanged()
{
    // No refresh is lost while inactive, since activating always asks for one.
    if (m_active)
        m_settle.start();
}

void FlowModel::clockTicked()
{
    // Until the first run has ended there are no worked-out figures whose day and age could be
    // compared.
    if (!m_active || !m_tasks || !m_clock || !m_ready)
        return;
    const qint64 now = m_clock->nowUsecs();
    const QDate today = DateTime::fromUsecsSinceEpoch(now).toQDateTime().date();
    // A new day shifts the period and its samples, so it does not wait for the hour to pass.
    if (today != m_figures->today || now - m_figures->now >= AgesRefreshUsecs)
        refresh();
}

// Starts a run: takes hold of the tasks, fixes the filter and options, and lets copySome() do the
// copying and hand the cards to a worker thread. One run goes on at a time; m_busy stays set from
// here until finished().
void FlowModel::refresh()
{
    // This refresh covers whatever the timers were waiting for.
    m_settle.stop();
    m_soon.stop();
    if (!m_tasks || !m_clock)
        return;
    if (m_busy) {
        // However many requests come during a run, one more run follows it, with the values as
        // they are then.
        m_again = true;
        return;
    }
    m_busy = true;
    emit busyChanged();
    // The cards are copied a share at a time, the window drawing in between: on a large board
    // the copy's fresh memory alone takes tens of milliseconds. The tasks are held meanwhile, so
    // one the board lets go of is still there to copy; a change in the middle is followed by
    // another refresh anyway.
    m_copying = m_tasks->board().tasks();
    // The filter and the options are fixed for the whole run, so a change between two shares of
    // the copy cannot mix two settings in one result.
    m_counting = m_filter ? m_filter->filter() : TaskFilter();
    m_cards = std::make_shared<std::vector<FlowCard>>();
    // Room for every task, the most there can be; a filter leaves some of it unused.
    m_cards->reserve(m_copying.size());
    m_options.nowUsecs = m_clock->nowUsecs();
    m_options.weeks = m_weeks;
    m_options.firstDayOfWeek = m_firstDayOfWeek;
    copySome();
}

// Copies up to CopyShare tasks and queues itself for the rest, with m_copied holding the place
// between calls. The call that reaches the end starts the computation.
void FlowModel::copySome()
{
    const size_t end = std::min(m_copied + CopyShare, m_copying.size());
    for (size_t i = m_copied; i < end; ++i)
        if (m_counting.isEmpty() || m_counting.matches(*m_copying[i]))
            m_cards->push_back(FlowCard::of(*m_copying[i]));
    m_copied = end;
    if (end < m_copying.size()) {
        // With `this` as the context, a queued call is dropped if the object is destroyed first.
        QTimer::singleShot(0, this, &FlowModel::copySome);
        return;
    }
    // Lets go of the tasks, now that their cards are copied, and sets the place back for the next
    // run.
    m_copying = {};
    m_copied = 0;
    // The worker owns the cards and has its own copy of the options, so it touches no member of
    // this object. m_cards is empty from here until the next refresh() makes a new one.
    m_watcher.setFuture(QtConcurrent::run([cards = std::move(m_cards), options = m_options] {
        return std::shared_ptr<const FlowFigures>(
            std::make_shared<FlowFigures>(FlowFigures::compute(*cards, options)));
    }));
}

void FlowModel::finished()
{
    m_figures = m_watcher.result();
    m_ready = true;
    ++m_revision;
    // Has to be cleared before refresh() below, which would otherwise only set m_again and start
    // nothing.
    m_busy = false;
    if (m_again) {
        // The figures asked for since are worked out next; busy all along.
        m_again = false;
        refresh();
    }
    // Sent even if another run has just begun: the view shows these figures until the next ones
    // arrive.
    emit figuresChanged();
    // Still busy if refresh() started another run. If it returned early for want of tasks or a
    // clock, the end is told here.
    if (!m_busy)
        emit busyChanged();
}

QVariantList FlowModel::weekStarts() const
{
    QVariantList starts;
    for (const FlowFigures::Week &week : m_figures->weeks)
        starts << week.start;
    return starts;
}

QList<int> FlowModel::finishedPerWeek() const
{
    QList<int> counts;
    for (const FlowFigures::Week &week : m_figures->weeks)
        counts << week.finished;
    return counts;
}

double FlowModel::ageingMax() const
{
    // The list is sorted oldest first, so its first entry is the maximum.
    return m_figures->ageing.empty() ? 0 : m_figures->ageing.front().days;
}

// The highest total of any day over all its columns, the Bin included, not the highest single
// column.
int FlowModel::flowMax() const
{
    int most = 0;
    for (const FlowFigures::Day &day : m_figures->days) {
        int total = 0;
        for (int count : day.counts)
            total += count;
        most = std::max(most, total);
    }
    return most;
}

QVariantMap FlowModel::cycleCard(int index) const
{
    // An index outside the list gives an empty map, as in the other lookups by index.
    if (index < 0 || index >= cycleCount())
        return {};
    const FlowFigures::Finish &finish = m_figures->cycleTimes[size_t(index)];
    return {{QStringLiteral("key"), finish.key},
            {QStringLiteral("title"), finish.title},
            {QStringLiteral("column"), int(finish.column)},
            {QStringLiteral("finishedAt"), viewTime(finish.finishedAt)},
            {QStringLiteral("days"), finish.days}};
}

QVariantList FlowModel::weekCards(int week) const
{
    QVariantList cards;
    // A week out of range gives an empty list. Cards that never passed In Progress are included,
    // with days -1.
    for (const FlowFigures::Finish &finish : m_figures->finishedInWeek(week))
        cards << QVariantMap {{QStringLiteral("key"), finish.key},
                              {QStringLiteral("title"), finish.title},
                              {QStringLiteral("column"), int(finish.column)},
                              {QStringLiteral("finishedAt"), viewTime(finish.finishedAt)},
                              {QStringLiteral("days"), finish.days}};
    return cards;
}

QVariantMap FlowModel::ageingCard(int index) const
{
    if (index < 0 || index >= ageingCount())
        return {};
    // Index 0 is the card that has been in its column longest.
    const FlowFigures::Ageing &card = m_figures->ageing[size_t(index)];
    return {{QStringLiteral("key"), card.key},
            {QStringLiteral("title"), card.title},
            {QStringLiteral("column"), int(card.column)},
            {QStringLiteral("days"), card.days}};
}

QVariantMap FlowModel::flowDay(int index) const
{
    if (index < 0 || index >= dayCount())
        return {};
    const FlowFigures::Day &day = m_figures->days[size_t(index)];
    // The counts keep their positions, so a column's enum value finds its count in the list.
    QVariantList counts;
    for (int count : day.counts)
        counts << count;
    return {{QStringLiteral("day"), day.day}, {QStringLiteral("counts"), counts}};
}

QString FlowModel::csv(Chart chart) const
{
    switch (chart) {
    case Throughput:
        return m_figures->throughputCsv();
    case CycleTime:
        return m_figures->cycleTimeCsv();
    case Ageing:
        return m_figures->ageingCsv();
    case CumulativeFlow:
        // Leaves the switch for the return below, which also gives every path through the function
        // a value.
        break;
    }
    return m_figures->cumulativeFlowCsv();
}
