// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dot_field.h"

#include <QPainter>

DotField::DotField(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    // Painted again only when the dots or the size change, into a texture the scene reuses.
    setRenderTarget(QQuickPaintedItem::Image);
}

void DotField::setColor(const QColor &color)
{
    if (m_color == color)
        return;
    m_color = color;
    emit colorChanged();
    update();
}

void DotField::setPaths(const QVariant &paths)
{
    // As FlowPlot hands them over; through JavaScript, a list of polygons or of point lists.
    if (paths.canConvert<QList<QPolygonF>>()
        && paths.metaType() == QMetaType::fromType<QList<QPolygonF>>()) {
        m_paths = paths.value<QList<QPolygonF>>();
    } else {
        m_paths.clear();
        const QVariantList list = paths.toList();
        m_paths.reserve(list.size());
        for (const QVariant &entry : list) {
            if (entry.metaType() == QMetaType::fromType<QPolygonF>()) {
                m_paths << entry.value<QPolygonF>();
                continue;
            }
            QPolygonF polygon;
            for (const QVariant &point : entry.toList())
                polygon << point.toPointF();
            m_paths << polygon;
        }
    }
    emit pathsChanged();
    update();
}

void DotField::paint(QPainter *painter)
{
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_color);
    painter->setRenderHint(QPainter::Antialiasing, true);
    for (const QPolygonF &dot : std::as_const(m_paths))
        painter->drawConvexPolygon(dot);
}
