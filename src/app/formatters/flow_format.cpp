// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "flow_format.h"

#include "flow/flow_model.h"
#include "records/ui_locale.h"

#include <QCoreApplication>
#include <QStringList>
#include <cmath>

namespace {

// Screen readers read the longest lists only this far; "Copy as CSV" has every number.
constexpr int MostListed = 20;

// The quotation marks are part of the translated text, so that each language can bring its own.
QString quoted(const QString &title)
{
    return QCoreApplication::translate("FlowFormat", "\u201c%1\u201d").arg(title);
}

// Deleted is called "Bin" in these texts; the other columns keep their usual label.
QString columnName(TaskColumn column)
{
    return column == TaskColumn::Deleted ? QCoreApplication::translate("FlowFormat", "Bin")
                                         : TaskColumnLabel::label(column);
}

} // namespace

FlowFormat::FlowFormat(QObject *parent)
    : QObject(parent)
{
}

QString FlowFormat::shortDay(const QDate &day)
{
    return UiLocale::date(day, QStringLiteral("d MMM"));
}

QString FlowFormat::longDay(const QDate &day)
{
    return UiLocale::date(day, QStringLiteral("ddd, d MMM yyyy"));
}

QString FlowFormat::period(const QDate &first, const QDate &last)
{
    // Within one year neither day shows it; across two, both do, so that neither end can be
    // misread.
    if (first.year() == last.year())
        return tr("%1 to %2").arg(shortDay(first), shortDay(last));
    const QString format = QStringLiteral("d MMM yyyy");
    return tr("%1 to %2").arg(UiLocale::date(first, format), UiLocale::date(last, format));
}

QString FlowFormat::number(double value)
{
    // Rounded before the choice of decimals: 2.96 becomes 3 and reads "3", where testing the raw
    // value would give "3.0". 2.54 reads "2.5".
    const double rounded = std::round(value * 10) / 10;
    return UiLocale::current().toString(rounded, 'f', rounded == std::floor(rounded) ? 0 : 1);
}

// Picks the unit by length: minutes below an hour, hours below a day, days with one decimal from
// there on. Each step guards against a rounding that would reach the next unit under the smaller
// one's name.
QString FlowFormat::days(double days)
{
    // A short stay is said as it is: a card made a moment ago has not been there an hour.
    const double minutes = days * 24 * 60;
    if (minutes < 1)
        return tr("under a minute");
    // Cut off, not rounded: 59.9 minutes reads as 59, never as 60.
    if (minutes < 60)
        return tr("%n minute(s)", nullptr, int(minutes));
    if (days < 1) {
        // Hours are rounded, so 0.99 days (23.76 hours) comes to 24 and is said as "1 day" instead
        // of "24 hours".
        const int hours = std::max(1, int(std::lround(days * 24)));
        return hours >= 24 ? tr("1 day") : tr("%n hour(s)", nullptr, hours);
    }
    // The singular is chosen on the rounded value: 1.04 reads "1 day", 1.06 reads "1.1 days".
    const double rounded = std::round(days * 10) / 10;
    if (rounded == 1)
        return tr("1 day");
    return tr("%1 days").arg(number(rounded));
}

QString FlowFormat::wholeDays(double days)
{
    // Rounding up keeps "within" true: 2.1 days are within 3. The small amount taken off keeps a
    // whole number with a trace of floating-point error, such as 3.0000000001, from becoming 4.
    // Zero still reads as one day.
    return tr("%n day(s)", nullptr, std::max(1, int(std::ceil(days - 1e-9))));
}

QString FlowFormat::throughputSummary(FlowModel *model)
{
    if (!model)
        return {};
    const int weeks = int(model->figures().weeks.size());
    const int total = model->finishedTotal();
    if (total == 0)
        return tr("No card finished in the last %n week(s).", nullptr, weeks);
    // Averaged over every week in the figures, those without a finished card too: 10 cards in 4
    // weeks give 2.5.
    const double perWeek = double(total) / std::max(1, weeks);
    // The plural follows the number of cards, the one count `%n` can carry; the weeks go in as
    // plain text.
    return tr("%n card(s) finished in the last %1 weeks, %2 a week on average.", nullptr, total)
        .arg(QString::number(weeks), number(perWeek));
}

QString FlowFormat::cycleSummary(FlowModel *model)
{
    // A missing model and a period without finished cards get the same sentence, which
    // cycleNumbers also relies on when it has no card to list.
    if (!model || model->cycleCount() == 0)
        return tr("No card went from In Progress to Done in this period.");
    return tr("Half finish within %1, 85 % within %2.")
        .arg(wholeDays(model->cycleP50()), wholeDays(model->cycleP85()));
}

QString FlowFormat::ageingSummary(FlowModel *model)
{
    if (!model || model->ageingCount() == 0)
        return tr("No card is in progress or blocked.");
    const int count = model->ageingCount();
    // A negative percentile is taken to mean there is none to compare with, and the sentence ends
    // after the count.
    if (model->cycleP85() < 0)
        return tr("%n card(s) in progress or blocked.", nullptr, count);
    int older = 0;
    // Compared with the exact percentile, not the whole days cycleSummary shows, and a card right
    // at it is not counted as past it.
    for (const FlowFigures::Ageing &card : model->figures().ageing)
        older += card.days > model->cycleP85() ? 1 : 0;
    return tr("%n card(s) in progress or blocked; %1 past the time 85 % of finished cards took.",
              nullptr, count)
        .arg(older);
}

QString FlowFormat::flowSummary(FlowModel *model)
{
    if (!model || model->dayCount() == 0)
        return {};
    const FlowFigures::Day &first = model->figures().days.front();
    const FlowFigures::Day &last = model->figures().days.back();
    // Only Enlisted, In Progress and Blocked count as not yet done. The counts are indexed by the
    // column's enum value, so that order must stay the same in both places.
    const auto working = [](const FlowFigures::Day &day) {
        return day.counts[size_t(TaskColumn::Enlisted)] + day.counts[size_t(TaskColumn::InProgress)]
            + day.counts[size_t(TaskColumn::Blocked)];
    };
    return tr("Cards not yet done: %1 on %2, %3 today.")
        .arg(QString::number(working(first)), shortDay(first.day), QString::number(working(last)));
}

QString FlowFormat::completeNote(FlowModel *model)
{
    if (!model || !model->completeFrom().isValid())
        return {};
    return tr("Every move is on record from %1. Before that, some cards count from the last time "
              "they entered each column.")
        .arg(longDay(model->completeFrom()));
}

QString FlowFormat::weekBar(const QDate &start, int finished)
{
    return tr("Week of %1: %n finished", nullptr, finished).arg(shortDay(start));
}

QString FlowFormat::throughputNumbers(FlowModel *model)
{
    if (!model)
        return {};
    QStringList weeks;
    for (const FlowFigures::Week &week : model->figures().weeks)
        weeks << weekBar(week.start, week.finished);
    return tr("Finished per week. %1.").arg(weeks.join(QStringLiteral("; ")));
}

QString FlowFormat::cycleDot(FlowModel *model, int index)
{
    // An index outside the list gives an empty text, so the -1 that FlowPlot::cycleAt returns for
    // no dot can be passed straight in. ageingDot does the same.
    if (!model || index < 0 || index >= model->cycleCount())
        return {};
    const FlowFigures::Finish &finish = model->figures().cycleTimes[size_t(index)];
    const QDate day = DateTime::fromUsecsSinceEpoch(finish.finishedAt).toQDateTime().date();
    return tr("%1, finished %2, took %3")
        .arg(quoted(finish.title), shortDay(day), days(finish.days));
}

QString FlowFormat::cycleNumbers(FlowModel *model)
{
    if (!model || model->cycleCount() == 0)
        return cycleSummary(model);
    QStringList cards;
    const int count = model->cycleCount();
    // Takes the end of the list, where the latest cards are expected: of 50 cards, indexes 30 to
    // 49 are read; of 8, all from 0. A change to the model's order would make the words below
    // untrue.
    for (int i = std::max(0, count - MostListed); i < count; ++i)
        cards << cycleDot(model, i);
    const double shortest = model->figures().cycleShortest.value_or(0);
    const QString text = tr("%n card(s) finished with a cycle time.", nullptr, count) + u' '
        + cycleSummary(model) + u' '
        + tr("Shortest %1, longest %2.").arg(days(shortest), days(model->cycleMax()));
    // Said only when the list was cut short; otherwise the cards follow the summary directly.
    const QString latest
        = count > MostListed ? tr("The latest %n:", nullptr, MostListed) : QString();
    return text + u' ' + (latest.isEmpty() ? QString() : latest + u' ')
        + cards.join(QStringLiteral("; ")) + u'.';
}

QString FlowFormat::ageingDot(FlowModel *model, int index)
{
    if (!model || index < 0 || index >= model->ageingCount())
        return {};
    const FlowFigures::Ageing &card = model->figures().ageing[size_t(index)];
    return tr("%1, %2 for %3").arg(quoted(card.title), columnName(card.column), days(card.days));
}

QString FlowFormat::ageingNumbers(FlowModel *model)
{
    if (!model || model->ageingCount() == 0)
        return ageingSummary(model);
    QStringList cards;
    // Takes the front of the list, unlike cycleNumbers: here the oldest cards are expected first.
    const int count = std::min(model->ageingCount(), MostListed);
    for (int i = 0; i < count; ++i)
        cards << ageingDot(model, i);
    const QString oldest
        = model->ageingCount() > MostListed ? tr("The oldest %n:", nullptr, MostListed) : QString();
    return ageingSummary(model) + u' ' + (oldest.isEmpty() ? QString() : oldest + u' ')
        + cards.join(QStringLiteral("; ")) + u'.';
}

QString FlowFormat::flowNumbers(FlowModel *model)
{
    if (!model || model->dayCount() == 0)
        return {};
    // The end of each week, and today.
    const auto &days = model->figures().days;
    QStringList lines;
    for (size_t i = 0; i < days.size(); ++i) {
        // With 30 days this picks indexes 6, 13, 20, 27 and 29. The single test with "or" keeps
        // the last day from being listed twice when it also ends a week, as with 28 days.
        if ((i + 1) % 7 == 0 || i + 1 == days.size())
            lines << flowDayText(model, int(i));
    }
    return tr("Cards in each column at the end of each week. %1.")
        .arg(lines.join(QStringLiteral("; ")));
}

QString FlowFormat::flowDayText(FlowModel *model, int index)
{
    if (!model || index < 0 || index >= model->dayCount())
        return {};
    const FlowFigures::Day &day = model->figures().days[size_t(index)];
    QStringList counts;
    // Every column is named, those with no cards too, so each day reads in the same order and
    // length.
    for (TaskColumn column : TaskColumnLabel::all)
        counts << tr("%1 %2").arg(columnName(column), QString::number(day.counts[size_t(column)]));
    return tr("%1: %2").arg(shortDay(day.day), counts.join(QStringLiteral(", ")));
}
