// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "records/task_column.h"

#include <QColor>
#include <QObject>
#include <QStringList>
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
    // How a column may be sorted (AppSettings::columnOrderKeys), the default first.
    Q_PROPERTY(QStringList orders READ orders CONSTANT)

public:
    explicit ColumnStyle(QObject *parent = nullptr);

    QVariantList working() const;
    Q_INVOKABLE QString key(int column) const;
    Q_INVOKABLE QString label(int column) const;
    Q_INVOKABLE QColor color(int column) const;
    Q_INVOKABLE QString icon(int column) const;
    QStringList orders() const;
    // "Last moved first", "Due date", "Priority", "Title", "Created".
    Q_INVOKABLE QString orderLabel(const QString &order) const;
};

} // namespace Ui
