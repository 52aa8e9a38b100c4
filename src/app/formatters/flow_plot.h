// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointF>
#include <QPolygonF>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <vector>

class FlowModel;

// Where the flow charts draw their figures, in a plot of the given size (y grows downwards, 0
// at the top; a value of yMax reaches the top): scales with round numbers, the dots of the
// cycle-time and ageing charts (small closed polygons for a Shape's PathMultiline, dots that
// fall on the same pixel drawn once, so that a board of any size draws quickly), the stacked
// bands of the cumulative flow, and which dot is under the pointer.
class FlowPlot : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit FlowPlot(QObject *parent = nullptr);

    // The top of a scale: the smallest of 1, 2, 2.5, 5 times a power of ten (or 3, 4, 6, 8 below
    // 10) at or above `value`, at least `minimum`.
    Q_INVOKABLE static double niceMax(double value, double minimum = 1);
    // The scale's lines from 0 to `max`, `steps` of them above 0.
    Q_INVOKABLE static QVariantList ticks(double max, int steps);
    // How many steps divide `max` (a niceMax) into whole numbers, five where they can: 5 for 50
    // (tens), 4 for 8.
    Q_INVOKABLE static int steps(double max);

    // Dots of this radius at these points of a plot of this size, each pixel drawn once (the
    // charts' dots are drawn from it).
    static QList<QPolygonF> distinctDots(const std::vector<QPointF> &points, double radius,
                                         double width, double height);

    // The cycle-time chart: x the finish within the period, y the days it took.
    Q_INVOKABLE static QVariant cycleDots(FlowModel *model, double width, double height,
                                          double yMax, double radius);
    Q_INVOKABLE static QPointF cyclePoint(FlowModel *model, int index, double width, double height,
                                          double yMax);
    // The finished card nearest to (x, y) within `reach`; -1 for none.
    Q_INVOKABLE static int cycleAt(FlowModel *model, double x, double y, double width,
                                   double height, double yMax, double reach);

    // The ageing chart: In Progress in the left half, Blocked in the right, y the days in it;
    // each dot a little to the side by its key, so that cards of the same age stay apart.
    Q_INVOKABLE static QVariant ageingDots(FlowModel *model, int column, double width,
                                           double height, double yMax, double radius);
    Q_INVOKABLE static QPointF ageingPoint(FlowModel *model, int index, double width, double height,
                                           double yMax);
    Q_INVOKABLE static int ageingAt(FlowModel *model, double x, double y, double width,
                                    double height, double yMax, double reach);

    // The cumulative flow: a column's band, stacked from the bottom as Bin, Done, Blocked, In
    // Progress, Enlisted; a closed polygon, days left to right.
    Q_INVOKABLE static QVariant flowBand(FlowModel *model, int column, double width, double height,
                                         double yMax);
    // The x of a day of the period (0 for its first day) in the cumulative flow.
    Q_INVOKABLE static double flowX(FlowModel *model, int day, double width);
    // The x of an instant (a date-time) in the cycle-time chart.
    Q_INVOKABLE static double timeX(FlowModel *model, const QDateTime &time, double width);
};
