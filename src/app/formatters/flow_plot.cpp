// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "flow_plot.h"

#include "flow/flow_model.h"

#include <QDateTime>
#include <QPolygonF>
#include <QSet>
#include <cmath>

namespace {

// Works out where the marks of the flow charts stand in a plot of a given size, and which mark is
// near a point. Heights go through yOf and times through xOfTime, both clamped to the plot.
// Drawing and searching share one point function per chart, so a found index belongs to the dot
// seen there, provided the same width, height and yMax are passed to both. niceMax gives that
// yMax, steps divides it and ticks lists the values. The order below stacks the flow bands from
// the bottom up; flowBand sums along it.
constexpr std::array<TaskColumn, 5> StackOrder
    = {TaskColumn::Deleted, TaskColumn::Done, TaskColumn::Blocked, TaskColumn::InProgress,
       TaskColumn::Enlisted};

// Pixels count downwards, so 0 lies at the full height and yMax at 0: with a height of 200 and a
// yMax of 20, the value 5 stands at 150. Values above the scale stay on the top edge, and a scale
// of zero puts everything on the base line.
double yOf(double value, double height, double yMax)
{
    if (yMax <= 0)
        return height;
    return std::clamp(height - value / yMax * height, 0.0, height);
}

// Times before or after the period land on the left or right edge instead of outside the plot, and
// an empty period puts all of them at 0.
double xOfTime(const FlowFigures &figures, qint64 usecs, double width)
{
    const double span = double(figures.periodEnd - figures.periodStart);
    if (span <= 0)
        return 0;
    return std::clamp(double(usecs - figures.periodStart) / span * width, 0.0, width);
}

// A dot: an octagon, closed.
QPolygonF dot(QPointF centre, double radius)
{
    QPolygonF polygon;
    polygon.reserve(9);
    // Nine points for eight corners: the remainder makes the last angle the very same as the
    // first, so the outline closes exactly, without a rounding gap.
    for (int i = 0; i <= 8; ++i) {
        const double angle = (i % 8) * M_PI / 4 + M_PI / 8;
        polygon << centre + QPointF(std::cos(angle) * radius, std::sin(angle) * radius);
    }
    return polygon;
}

// Dots at these points in a plot of this size, each pixel drawn once: a board of a million
// cards puts hundreds of thousands of dots on a few thousand pixels. The pixels drawn are kept
// as a bitmap of the plot (points beyond it, which a rounding can put there, in a set).
QVariant dots(const std::vector<QPointF> &points, double radius, double width, double height)
{
    return QVariant::fromValue(FlowPlot::distinctDots(points, radius, width, height));
}

} // namespace

// Points count as the same when their centres round to the same pixel; the first one is kept, at
// its unrounded place. The result can be shorter than the input, so a shape's position in it is
// not the index of a card.
QList<QPolygonF> FlowPlot::distinctDots(const std::vector<QPointF> &points, double radius,
                                        double width, double height)
{
    QList<QPolygonF> shapes;
    // One more than the size, since a point on the far edge rounds to the width itself: a width of
    // 100 needs columns 0 to 100. The upper limit of 16384 a side bounds the memory of the bitmap;
    // points past it go to the set.
    const qint64 columns = std::clamp<qint64>(qint64(std::ceil(width)) + 1, 1, 1 << 14);
    const qint64 rows = std::clamp<qint64>(qint64(std::ceil(height)) + 1, 1, 1 << 14);
    std::vector<bool> inside(size_t(columns * rows));
    QSet<qint64> outside;
    for (const QPointF &point : points) {
        const qint64 x = std::lround(point.x());
        const qint64 y = std::lround(point.y());
        if (x >= 0 && x < columns && y >= 0 && y < rows) {
            // A std::vector<bool> hands out a proxy, so the assignment to `pixel` below marks the
            // bitmap itself although this is no reference.
            auto pixel = inside[size_t(y * columns + x)];
            if (pixel)
                continue;
            pixel = true;
        } else {
            // x goes in the upper half and y in the lower. The mask is needed for a negative y,
            // whose sign bits would otherwise overwrite x.
            const qint64 key = (x << 32) ^ (y & 0xffffffff);
            if (outside.contains(key))
                continue;
            outside.insert(key);
        }
        shapes << dot(point, radius);
    }
    return shapes;
}

namespace {

// Where a card of the ageing chart stands across its column's half: by its key, the same
// place every time the program runs (FNV-1a over the key; Qt's own hashing is seeded anew in
// every process).
QPointF ageingPointOf(const FlowFigures::Ageing &card, double width, double height, double yMax)
{
    const double band = width / 2;
    const double left = card.column == TaskColumn::Blocked ? band : 0;
    // With a spread between 0 and 1 the dots keep to the middle three fifths of their half, clear
    // of its borders: at a width of 400, a Blocked card with spread 0.5 stands at 200 + 200 * 0.5
    // = 300.
    const double x = left + band * (0.2 + 0.6 * card.spread);
    return {x, yOf(card.days, height, yMax)};
}

QPointF cyclePointOf(const FlowFigures &figures, const FlowFigures::Finish &finish, double width,
                     double height, double yMax)
{
    return {xOfTime(figures, finish.finishedAt, width), yOf(finish.days, height, yMax)};
}

// The index of the point nearest to (x, y) within `reach`, -1 for none.
template<typename Points>
int nearest(size_t count, const Points &pointOf, double x, double y, double reach)
{
    int found = -1;
    double best = reach * reach;
    for (size_t i = 0; i < count; ++i) {
        const QPointF point = pointOf(i);
        const double dx = point.x() - x;
        const double dy = point.y() - y;
        const double distance = dx * dx + dy * dy;
        // Squared distances are compared, which gives the same order without a root. A point
        // exactly at `reach` still counts, and of two equally near the later index wins.
        if (distance <= best) {
            best = distance;
            found = int(i);
        }
    }
    return found;
}

} // namespace

FlowPlot::FlowPlot(QObject *parent)
    : QObject(parent)
{
}

// Gives the top of a scale, never below `minimum`; when both are zero or less it is 1, so that yOf
// has something to divide by.
double FlowPlot::niceMax(double value, double minimum)
{
    const double target = std::max(value, minimum);
    if (target <= 0)
        return 1;
    if (target <= 10) {
        // Small scales end on whole numbers, as they often count cards or days: 0.3 gives 1, 6.5
        // gives 8.
        for (double step : {1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 8.0, 10.0}) {
            if (target <= step)
                return step;
        }
    }
    // The first round number at or above the data: the plot is filled, not a fifth of it.
    const double power = std::pow(10.0, std::floor(std::log10(target)));
    // 130 has the power 100; 1 and 1.2 fall short and 1.5 gives 150. The tolerance keeps a value
    // that is already round from moving up a step through a floating-point error.
    for (double step : {1.0, 1.2, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 8.0, 10.0}) {
        if (target <= step * power + 1e-9)
            return step * power;
    }
    return 10 * power;
}

namespace {

// A step a scale's lines can be read at: 1, 2, 2.5, 3 or 5 times a power of ten, whole.
bool niceStep(double step)
{
    if (step < 1 || std::abs(step - std::round(step)) > 1e-9)
        return false;
    // The nudge helps exact powers of ten: should the logarithm of 1000 come out just under 3, the
    // floor would be 2 and the mantissa 10, which is not in the list.
    const double power = std::pow(10.0, std::floor(std::log10(step) + 1e-12));
    const double mantissa = step / power;
    for (double nice : {1.0, 2.0, 2.5, 3.0, 5.0}) {
        if (std::abs(mantissa - nice) < 1e-9)
            return true;
    }
    return false;
}

} // namespace

// Tries the finest division first and takes the first with readable steps: 150 gives 5 steps of
// 30; 120 fails at 24 and gives 4 of 30. Up to 10 any whole step will do, so 8 gives 4 steps of 2.
int FlowPlot::steps(double max)
{
    for (int count : {5, 4, 3, 2}) {
        const double step = max / count;
        if (max > 10 ? niceStep(step) : step >= 1 && std::abs(step - std::round(step)) < 1e-9)
            return count;
    }
    // A scale of 1 gets just its two ends, since halves would not be whole.
    return max >= 1 ? 1 : 2;
}

QVariantList FlowPlot::ticks(double max, int steps)
{
    QVariantList values;
    steps = std::max(1, steps);
    // Both ends are included, so there is one value more than steps: 150 in 5 steps gives 0, 30,
    // 60, 90, 120 and 150.
    for (int i = 0; i <= steps; ++i)
        values << max * i / steps;
    return values;
}

QVariant FlowPlot::cycleDots(FlowModel *model, double width, double height, double yMax,
                             double radius)
{
    if (!model)
        return {};
    const FlowFigures &figures = model->figures();
    std::vector<QPointF> points;
    points.reserve(figures.cycleTimes.size());
    for (const FlowFigures::Finish &finish : figures.cycleTimes)
        points.push_back(cyclePointOf(figures, finish, width, height, yMax));
    return dots(points, radius, width, height);
}

QPointF FlowPlot::cyclePoint(FlowModel *model, int index, double width, double height, double yMax)
{
    // The answer for a bad index is (0, 0), which is also a corner of the plot, so a caller has to
    // check the index and not the point.
    if (!model || index < 0 || index >= model->cycleCount())
        return {};
    const FlowFigures &figures = model->figures();
    return cyclePointOf(figures, figures.cycleTimes[size_t(index)], width, height, yMax);
}

int FlowPlot::cycleAt(FlowModel *model, double x, double y, double width, double height,
                      double yMax, double reach)
{
    if (!model)
        return -1;
    // The index found is a position in cycleTimes, the one cyclePoint and FlowFormat::cycleDot
    // take. Every card is searched, also those whose dot was left out as a repeat.
    const FlowFigures &figures = model->figures();
    return nearest(
        figures.cycleTimes.size(),
        [&](size_t i) { return cyclePointOf(figures, figures.cycleTimes[i], width, height, yMax); },
        x, y, reach);
}

QVariant FlowPlot::ageingDots(FlowModel *model, int column, double width, double height,
                              double yMax, double radius)
{
    if (!model)
        return {};
    std::vector<QPointF> points;
    for (const FlowFigures::Ageing &card : model->figures().ageing) {
        // One call draws one column, while ageingAt searches the cards of all columns and returns
        // a position in the full list.
        if (int(card.column) == column)
            points.push_back(ageingPointOf(card, width, height, yMax));
    }
    return dots(points, radius, width, height);
}

QPointF FlowPlot::ageingPoint(FlowModel *model, int index, double width, double height, double yMax)
{
    if (!model || index < 0 || index >= model->ageingCount())
        return {};
    return ageingPointOf(model->figures().ageing[size_t(index)], width, height, yMax);
}

int FlowPlot::ageingAt(FlowModel *model, double x, double y, double width, double height,
                       double yMax, double reach)
{
    if (!model)
        return -1;
    const auto &ageing = model->figures().ageing;
    return nearest(
        ageing.size(), [&](size_t i) { return ageingPointOf(ageing[i], width, height, yMax); }, x,
        y, reach);
}

double FlowPlot::flowX(FlowModel *model, int day, double width)
{
    // With a single day there is no gap to divide by: day 0 stands at the left edge and any later
    // one at the right.
    if (!model || model->dayCount() <= 1)
        return day <= 0 ? 0 : width;
    // The days span one gap fewer than their number: of 29 days on a width of 280, day 7 stands at
    // 7 / 28 * 280 = 70.
    return double(day) / double(model->dayCount() - 1) * width;
}

double FlowPlot::timeX(FlowModel *model, const QDateTime &time, double width)
{
    if (!model)
        return 0;
    // The figures keep microseconds and Qt gives milliseconds, hence the factor.
    return xOfTime(model->figures(), time.toMSecsSinceEpoch() * 1000, width);
}

QVariant FlowPlot::flowBand(FlowModel *model, int column, double width, double height, double yMax)
{
    if (!model || model->dayCount() == 0)
        return QVariant::fromValue(QPolygonF());
    // The place in the stack decides what lies below. A number that is no column in it gives an
    // empty polygon, as a missing model does.
    const auto level = std::find(StackOrder.begin(), StackOrder.end(), TaskColumn(column));
    if (level == StackOrder.end())
        return QVariant::fromValue(QPolygonF());
    const auto &days = model->figures().days;
    // The band lies between the stack below it and that stack with its own cards on top.
    const auto below = [&](const FlowFigures::Day &day) {
        int total = 0;
        for (auto c = StackOrder.begin(); c != level; ++c)
            total += day.counts[size_t(*c)];
        return total;
    };
    // One day alone would be a line without width, so it is used twice, at both edges, and shows
    // as a level band.
    const bool single = days.size() == 1;
    const auto x = [&](size_t i) {
        return single ? (i == 0 ? 0.0 : width) : flowX(model, int(i), width);
    };
    QPolygonF band;
    const size_t points = single ? 2 : days.size();
    for (size_t i = 0; i < points; ++i) {
        const auto &day = days[single ? 0 : i];
        // With 3 cards in Deleted, 10 in Done and 1 in Blocked, the Blocked band runs from 13 to
        // 14. The next band starts from the same sum, so the two meet without a gap.
        band << QPointF(x(i), yOf(below(day) + day.counts[size_t(column)], height, yMax));
    }
    // The lower edge is walked back from right to left, so the outline goes round the band without
    // crossing itself. The index is unsigned, so it is tested before it is lowered and the loop
    // ends after 0.
    for (size_t i = points; i-- > 0;) {
        const auto &day = days[single ? 0 : i];
        band << QPointF(x(i), yOf(below(day), height, yMax));
    }
    band << band.front();
    return QVariant::fromValue(band);
}
