// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "records/task_column.h"

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace Ui {

// The columns' keys, labels, accent colours and icons for QML, from the one table in the core.
// Columns are TaskColumn values; one out of range reads as Enlisted.
class ColumnStyle : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The four columns the board shows, in order.
    Q_PROPERTY(QVariantList working READ working CONSTANT)

public:
    explicit ColumnStyle(QObject *parent = nullptr);

    QVariantList working() const;
    Q_INVOKABLE QString key(int column) const;
    Q_INVOKABLE QString label(int column) const;
    Q_INVOKABLE QColor color(int column) const;
    Q_INVOKABLE QString icon(int column) const;
};

} // namespace Ui
