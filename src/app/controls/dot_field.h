// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QList>
#include <QPolygonF>
#include <QQuickPaintedItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// A chart's dots in one colour: small convex polygons (FlowPlot makes them), painted in one
// pass. A Shape would triangulate tens of thousands of overlapping dots on the user-interface
// thread for seconds; filling each small polygon takes a moment, with every renderer (the
// software one too).
class DotField : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    // The dots, as a list of closed polygons.
    Q_PROPERTY(QVariant paths READ paths WRITE setPaths NOTIFY pathsChanged)
    // How many dots it draws.
    Q_PROPERTY(int count READ count NOTIFY pathsChanged)

public:
    explicit DotField(QQuickItem *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    QVariant paths() const { return QVariant::fromValue(m_paths); }
    void setPaths(const QVariant &paths);
    int count() const { return int(m_paths.size()); }

    void paint(QPainter *painter) override;

signals:
    void colorChanged();
    void pathsChanged();

private:
    QColor m_color;
    QList<QPolygonF> m_paths;
};
