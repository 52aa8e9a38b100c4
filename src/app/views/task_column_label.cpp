// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "task_column_label.h"

namespace Ui {

namespace {

// Lets QML, which passes columns as plain ints, read the core's column table: each lookup first
// turns its int into a TaskColumn through one helper, then returns the table's answer in a type
// QML can take.
TaskColumn fromIndex(int column)
{
    // The leading :: picks the core's table; without it the name would mean the QML class of this
    // namespace.
    return ::TaskColumnLabel::fromIndex(column).value_or(TaskColumn::Enlisted);
}

} // namespace

TaskColumnLabel::TaskColumnLabel(QObject *parent)
    : QObject(parent)
{
}

QVariantList TaskColumnLabel::working() const
{
    QVariantList columns;
    for (TaskColumn column : ::TaskColumnLabel::working)
        columns << int(column);
    return columns;
}

QString TaskColumnLabel::key(int column) const
{
    return QString::fromLatin1(::TaskColumnLabel::key(fromIndex(column)));
}

QString TaskColumnLabel::label(int column) const
{
    return ::TaskColumnLabel::label(fromIndex(column));
}

QColor TaskColumnLabel::color(int column) const
{
    return QColor::fromRgba(::TaskColumnLabel::color(fromIndex(column)));
}

QString TaskColumnLabel::icon(int column) const
{
    return ::TaskColumnLabel::icon(fromIndex(column));
}

} // namespace Ui
