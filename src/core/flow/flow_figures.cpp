// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "flow_figures.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <thread>

namespace {

// Microseconds in 24 hours, the divisor that turns a span into days. It serves the free functions
// here only: inside FlowFigures's own members the name Day means the nested struct. Calendar days
// are not stepped with it, as a local day can be 23 or 25 hours long when the clocks change.
constexpr qint64 Day = DateTime::UsecsPerDay;

QDate dateOf(qint64 usecs)
{
    const CivilTime civil = DateTime::fromUsecsSinceEpoch(usecs).civil();
    return QDate(int(civil.year), civil.month, civil.day);
}

// The instant a local calendar day begins.
qint64 startOf(const QDate &day)
{
    CivilTime civil;
    civil.year = day.year();
    civil.month = day.month();
    civil.day = day.day();
    const auto start = DateTime::fromCivil(civil, false);
    return start ? start->usecsSinceEpoch() : 0;
}

// What one thread works out from its share of the cards; shares are added up afterwards.
struct Share
{
    // The vectors are sized for the whole period up front, so count() can write by index and the
    // shares can be added up slot by slot.
    explicit Share(size_t dayCount, size_t weekCount)
        : finished(weekCount, 0)
    {
        // One slot more than there are days: a stay that lasts through the last sample takes its
        // -1 there, so count() needs no special case for it.
        for (auto &column : change)
            column.assign(dayCount + 1, 0);
    }

    std::vector<int> finished;
    std::vector<FlowFigures::Finish> cycleTimes;
    int finishedWithoutStart = 0;
    std::vector<FlowFigures::Finish> finishesWithoutStart;
    std::vector<FlowFigures::Ageing> ageing;
    // Per column, how the count changes at each day's sample (summed up in the end).
    std::array<std::vector<int>, 5> change;
    // The lowest value leaves the result alone when shares are merged with max, also for a share
    // that got no cards.
    qint64 exactFrom = std::numeric_limits<qint64>::min();
};

// The period's calendar, worked out once.
struct Calendar
{
    // Where each day of the period begins, and the next day after today.
    std::vector<qint64> dayStarts;
    // The moment each day is counted at: its end, or now for today.
    std::vector<qint64> samples;
    qint64 now = 0;

    // The day of the period an instant falls on; -1 when outside it.
    int dayOf(qint64 usecs) const
    {
        // The period is half open. The last entry of dayStarts is the beginning of tomorrow, so an
        // instant exactly there is already outside.
        if (usecs < dayStarts.front() || usecs >= dayStarts.back())
            return -1;
        // upper_bound finds the first day that begins after the instant, and the day before that
        // one holds it. With days beginning at 0, 100 and 200, both 100 and 150 find the entry 200
        // (index 2) and give day 1.
        return int(std::upper_bound(dayStarts.begin(), dayStarts.end(), usecs) - dayStarts.begin())
            - 1;
    }
};

// Adds one card to a thread's share: its last finish, its age if it is being worked on, and its
// stays in the columns. It writes to nothing but `share`, which is what lets compute() run it on
// several threads without a lock.
void count(const FlowCard &card, const Calendar &calendar, Share &share)
{
    const CardPath path = CardPath::of(card);
    // Every card's path has to be exact, so the latest of their moments counts.
    share.exactFrom = std::max(share.exactFrom, path.exactFrom);

    // Walk the steps: when the card was started and finished, as it stands at the end.
    constexpr qint64 Never = std::numeric_limits<qint64>::min();
    qint64 started = Never;
    qint64 finished = Never;
    // The start that belongs to the last finish. It is read only while `finished` is set, so the
    // steps that undo a finish need not clear it.
    qint64 startOfFinish = Never;
    std::optional<TaskColumn> previous;
    for (const ColumnMove &step : path.steps) {
        const qint64 at = step.at.usecsSinceEpoch();
        switch (step.column) {
        case TaskColumn::Enlisted:
            // Back to the waiting list: when it is taken up again, it starts anew.
            started = Never;
            finished = Never;
            break;
        case TaskColumn::InProgress:
            // Only the first entry since Enlisted is the start; a return from Blocked or from Done
            // keeps it. In Progress on day 1, Done on day 3, In Progress on day 4 and Done on day
            // 6 gives one finish with a cycle time of 5 days.
            if (started == Never)
                started = at;
            finished = Never;
            break;
        case TaskColumn::Blocked:
            // Blocked undoes a finish but is no start: a card going from Enlisted through Blocked
            // to Done has no cycle time.
            finished = Never;
            break;
        case TaskColumn::Done:
            // Back from the Bin to Done is the same finish as before the Bin.
            if (!(previous == TaskColumn::Deleted && finished != Never)) {
                // Also reached from the Bin when the card was not finished before it went there;
                // that is a first finish at this step's time.
                finished = at;
                startOfFinish = started;
            }
            break;
        case TaskColumn::Deleted:
            // The Bin changes neither moment. A card binned from Done still counts as finished,
            // one binned from In Progress does not, and one taken back to In Progress keeps its
            // earlier start.
            break;
        }
        previous = step.column;
    }
    if (finished != Never) {
        // Only the last finish is looked at: a card finished within the period, reopened and not
        // finished again counts nowhere.
        const int day = calendar.dayOf(finished);
        if (day >= 0) {
            // Day 0 is the first day of a week, so whole sevens are weeks: days 0 to 6 fall in
            // week 0, and day 9 in week 1.
            ++share.finished[size_t(day / 7)];
            if (startOfFinish != Never) {
                // A fraction of days is kept: 36 hours from start to finish are 1.5.
                share.cycleTimes.push_back({card.key, card.title, card.column, finished,
                                            double(finished - startOfFinish) / Day});
            } else {
                ++share.finishedWithoutStart;
                share.finishesWithoutStart.push_back(
                    {card.key, card.title, card.column, finished, -1});
            }
        }
    }

    if (card.column == TaskColumn::InProgress || card.column == TaskColumn::Blocked) {
        // A move stamped later than `now` would give a negative age; it counts as 0.
        const qint64 age = std::max<qint64>(0, calendar.now - card.lastMovedAt);
        share.ageing.push_back({card.key, card.title, card.column, double(age) / Day,
                                FlowFigures::spreadOf(card.key)});
    }

    // Each stay in a column covers the samples from its start up to the next step.
    const auto &samples = calendar.samples;
    // Only the two ends of a stay are noted, +1 at its first sample and -1 at the first sample
    // after it; compute() sums them up. A card that enters on day 1 and leaves during day 3 puts
    // +1 at 1 and -1 at 3, and so counts on days 1 and 2.
    for (size_t i = 0; i < path.steps.size(); ++i) {
        const qint64 from = path.steps[i].at.usecsSinceEpoch();
        const auto first = std::lower_bound(samples.begin(), samples.end(), from);
        const auto last = i + 1 < path.steps.size()
            ? std::lower_bound(first, samples.end(), path.steps[i + 1].at.usecsSinceEpoch())
            : samples.end();
        // A stay that begins and ends between two samples shows on no day: a card moved twice in
        // one day counts only where it was at the day's end. Steps after the last sample end here
        // too.
        if (first >= last)
            continue;
        // The column's enum value is the index, here and in the counts of FlowFigures::Day, so the
        // enum's order and these arrays go together.
        auto &change = share.change[size_t(path.steps[i].column)];
        ++change[size_t(first - samples.begin())];
        --change[size_t(last - samples.begin())];
    }
}

QString csvText(const QString &text)
{
    QString cell = text;
    // A spreadsheet would run a cell starting like this as a formula.
    if (!cell.isEmpty() && QStringLiteral("=+-@\t\r").contains(cell.front()))
        cell.prepend(u'\'');
    // Inside a quoted cell a quote is written twice: say "hi" becomes "say ""hi""". Commas and
    // line breaks need nothing more than the quotes around the cell.
    cell.replace(u'"', QStringLiteral("\"\""));
    return u'"' + cell + u'"';
}

QString csvDays(double days)
{
    // QString::number writes a point whatever the locale, so the decimals cannot be taken for
    // another comma-separated field.
    return QString::number(days, 'f', 1);
}

QString isoDay(const QDate &day)
{
    return day.toString(Qt::ISODate);
}

} // namespace

QDate FlowFigures::weekStart(const QDate &day, Qt::DayOfWeek firstDayOfWeek)
{
    // Adding 7 keeps the left side of % from going negative. For a Wednesday (3) in weeks starting
    // on Sunday (7), (3 - 7 + 7) % 7 is 3, three days back.
    return day.addDays(-((day.dayOfWeek() - int(firstDayOfWeek) + 7) % 7));
}

std::optional<double> FlowFigures::percentile(const std::vector<double> &sorted, double p)
{
    if (sorted.empty())
        return std::nullopt;
    // The rank counts from 1. For 10 values and p = 85, 8.5 rounds up to 9, the ninth value, at
    // index 8. The clamp below makes p = 0 the first value instead of index -1.
    const auto rank = qint64(std::ceil(p / 100.0 * double(sorted.size())));
    return sorted[size_t(std::clamp<qint64>(rank, 1, qint64(sorted.size())) - 1)];
}

// Sets out the period's calendar, has count() go through the cards on one or more threads, then
// adds up the shares and derives the sorted lists, the percentiles and the daily counts from the
// sums.
FlowFigures FlowFigures::compute(const std::vector<FlowCard> &cards, const Options &options)
{
    FlowFigures figures;
    figures.now = options.nowUsecs;
    figures.today = dateOf(options.nowUsecs);
    // At least one week, so the period has at least today in it and the calendar's vectors are
    // never empty, which dayOf() relies on.
    const int weekCount = std::max(1, options.weeks);
    figures.firstDay
        = weekStart(figures.today, options.firstDayOfWeek).addDays(-7 * (weekCount - 1));

    Calendar calendar;
    calendar.now = options.nowUsecs;
    // Both ends count: from a Monday to the Wednesday after it are 3 days.
    const auto dayCount = size_t(figures.firstDay.daysTo(figures.today) + 1);
    // Runs one past the last day, so that today has an end as well.
    for (size_t i = 0; i <= dayCount; ++i)
        calendar.dayStarts.push_back(startOf(figures.firstDay.addDays(qint64(i))));
    // A day is sampled at its last microsecond. Today's end is still to come, so today is sampled
    // at `now`.
    for (size_t i = 0; i < dayCount; ++i)
        calendar.samples.push_back(std::min(calendar.dayStarts[i + 1] - 1, options.nowUsecs));
    figures.periodStart = calendar.dayStarts.front();
    figures.periodEnd = calendar.dayStarts.back();

    // A large board is shared among a few threads; each card is counted by one of them.
    const size_t threads
        = cards.size() < 20'000 ? 1 : std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 4);
    // A share for each thread; the cards and the calendar are only read meanwhile.
    std::vector<Share> shares(threads, Share(dayCount, size_t(weekCount)));
    const auto work = [&](size_t part) {
        // Each part ends where the next begins, so no card is skipped or counted twice even when
        // the division leaves a rest: 20,002 cards on 4 threads split at 5,000, 10,001 and 15,001.
        const size_t from = cards.size() * part / threads;
        const size_t to = cards.size() * (part + 1) / threads;
        for (size_t i = from; i < to; ++i)
            count(cards[i], calendar, shares[part]);
    };
    std::vector<std::thread> helpers;
    for (size_t part = 1; part < threads; ++part)
        helpers.emplace_back(work, part);
    // The calling thread takes the first part itself. All helpers must be joined before the shares
    // are read below.
    work(0);
    for (std::thread &helper : helpers)
        helper.join();

    std::vector<int> finished(size_t(weekCount), 0);
    std::array<std::vector<int>, 5> change;
    for (auto &column : change)
        column.assign(dayCount + 1, 0);
    qint64 exactFrom = std::numeric_limits<qint64>::min();
    for (Share &share : shares) {
        for (size_t w = 0; w < finished.size(); ++w)
            finished[w] += share.finished[w];
        figures.cycleTimes.insert(figures.cycleTimes.end(),
                                  std::make_move_iterator(share.cycleTimes.begin()),
                                  std::make_move_iterator(share.cycleTimes.end()));
        figures.ageing.insert(figures.ageing.end(), std::make_move_iterator(share.ageing.begin()),
                              std::make_move_iterator(share.ageing.end()));
        figures.finishedWithoutStart += share.finishedWithoutStart;
        figures.finishesWithoutStart.insert(
            figures.finishesWithoutStart.end(),
            std::make_move_iterator(share.finishesWithoutStart.begin()),
            std::make_move_iterator(share.finishesWithoutStart.end()));
        for (size_t c = 0; c < change.size(); ++c) {
            for (size_t d = 0; d <= dayCount; ++d)
                change[c][d] += share.change[c][d];
        }
        exactFrom = std::max(exactFrom, share.exactFrom);
    }

    for (int w = 0; w < weekCount; ++w)
        figures.weeks.push_back({figures.firstDay.addDays(7 * w), finished[size_t(w)]});

    // Equal times go by key, as std::sort does not keep equal elements in their order.
    const auto earliestFirst = [](const Finish &a, const Finish &b) {
        return a.finishedAt != b.finishedAt ? a.finishedAt < b.finishedAt : a.key < b.key;
    };
    std::sort(figures.cycleTimes.begin(), figures.cycleTimes.end(), earliestFirst);
    std::sort(figures.finishesWithoutStart.begin(), figures.finishesWithoutStart.end(),
              earliestFirst);
    // A list of its own: cycleTimes stays in the order of finishing, while percentile() needs the
    // durations ascending.
    std::vector<double> days;
    days.reserve(figures.cycleTimes.size());
    for (const Finish &finish : figures.cycleTimes)
        days.push_back(finish.days);
    std::sort(days.begin(), days.end());
    figures.cycleP50 = percentile(days, 50);
    figures.cycleP85 = percentile(days, 85);
    if (!days.empty()) {
        figures.cycleShortest = days.front();
        figures.cycleLongest = days.back();
    }

    // FlowModel::ageingMax() takes the first entry for the oldest, so this order matters beyond
    // display.
    std::sort(figures.ageing.begin(), figures.ageing.end(), [](const Ageing &a, const Ageing &b) {
        return a.days != b.days ? a.days > b.days : a.key < b.key;
    });

    // The running sum turns changes into counts: +1 at day 1 and -1 at day 3 give 0, 1, 1, 0. The
    // extra last slot is never read.
    std::array<int, 5> running = {};
    for (size_t d = 0; d < dayCount; ++d) {
        Day day;
        day.day = figures.firstDay.addDays(qint64(d));
        for (size_t c = 0; c < running.size(); ++c) {
            running[c] += change[c][d];
            day.counts[c] = running[c];
        }
        figures.days.push_back(day);
    }

    // Stays unset when every path is exact from the period's start on.
    if (exactFrom > figures.periodStart)
        figures.completeFrom = std::min(dateOf(exactFrom), figures.today);
    return figures;
}

int FlowFigures::finishedTotal() const
{
    int total = 0;
    for (const Week &week : weeks)
        total += week.finished;
    return total;
}

std::vector<FlowFigures::Finish> FlowFigures::finishedInWeek(int week) const
{
    std::vector<Finish> found;
    // A week outside the period has no cards, rather than being an error.
    if (week < 0 || week >= int(weeks.size()))
        return found;
    // The week's local days, as the bars count them.
    const qint64 from = weeks[size_t(week)].start.startOfDay().toMSecsSinceEpoch() * 1000;
    const qint64 to = weeks[size_t(week)].start.addDays(7).startOfDay().toMSecsSinceEpoch() * 1000;
    // count() puts a finish into one of the two lists, never both, so nothing is found twice. Each
    // is sorted by itself, but the two joined are not, hence the sort below.
    for (const auto *list : {&cycleTimes, &finishesWithoutStart})
        for (const Finish &finish : *list)
            if (finish.finishedAt >= from && finish.finishedAt < to)
                found.push_back(finish);
    std::sort(found.begin(), found.end(), [](const Finish &a, const Finish &b) {
        return a.finishedAt != b.finishedAt ? a.finishedAt < b.finishedAt : a.key < b.key;
    });
    return found;
}

QString FlowFigures::throughputCsv() const
{
    QString csv = QCoreApplication::translate("FlowFigures", "Week starting") + u','
        + QCoreApplication::translate("FlowFigures", "Finished") + u'\n';
    for (const Week &week : weeks)
        csv += isoDay(week.start) + u',' + QString::number(week.finished) + u'\n';
    return csv;
}

QString FlowFigures::cycleTimeCsv() const
{
    QString csv = QCoreApplication::translate("FlowFigures", "Finished") + u','
        + QCoreApplication::translate("FlowFigures", "Days") + u','
        + QCoreApplication::translate("FlowFigures", "Title") + u'\n';
    for (const Finish &finish : cycleTimes) {
        csv += isoDay(dateOf(finish.finishedAt)) + u',' + csvDays(finish.days) + u','
            + csvText(finish.title) + u'\n';
    }
    return csv;
}

QString FlowFigures::ageingCsv() const
{
    QString csv = QCoreApplication::translate("FlowFigures", "Column") + u','
        + QCoreApplication::translate("FlowFigures", "Days") + u','
        + QCoreApplication::translate("FlowFigures", "Title") + u'\n';
    for (const Ageing &card : ageing) {
        csv += csvText(TaskColumnLabel::label(card.column)) + u',' + csvDays(card.days) + u','
            + csvText(card.title) + u'\n';
    }
    return csv;
}

QString FlowFigures::cumulativeFlowCsv() const
{
    QString csv = QCoreApplication::translate("FlowFigures", "Day");
    for (TaskColumn column : TaskColumnLabel::working)
        csv += u',' + csvText(TaskColumnLabel::label(column));
    csv += u',' + csvText(QCoreApplication::translate("FlowFigures", "Bin")) + u'\n';
    // The counts are written by position, so the header's order, the working columns and then the
    // Bin, has to match that of Day::counts.
    for (const Day &day : days) {
        csv += isoDay(day.day);
        for (int count : day.counts)
            csv += u',' + QString::number(count);
        csv += u'\n';
    }
    return csv;
}

// The same key gives the same place in every run, which qHash with its per-process seed would not.
// The 32-bit product is meant to wrap around.
double FlowFigures::spreadOf(const QString &key)
{
    // FNV-1a over the key's UTF-16 units.
    quint32 hash = 2166136261u;
    for (const QChar c : key) {
        hash ^= c.unicode();
        hash *= 16777619u;
    }
    // The remainder runs from 0 to 999, so dividing by 999 reaches both 0 and 1.
    return double(hash % 1000) / 999.0;
}
