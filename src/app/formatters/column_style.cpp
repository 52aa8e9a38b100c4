// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "column_style.h"

#include "records/app_settings.h"

namespace Ui {

namespace {

// Answers QML's questions about columns, which it asks by plain number: fromIndex turns the number
// into a TaskColumn, with Enlisted for one out of range, and TaskColumnLabel gives the answer.
// Nothing is stored here; the sort orders come from AppSettings.
TaskColumn fromIndex(int column)
{
    return ::TaskColumnLabel::fromIndex(column).value_or(TaskColumn::Enlisted);
}

} // namespace

ColumnStyle::ColumnStyle(QObject *parent)
    : QObject(parent)
{
}

QVariantList ColumnStyle::working() const
{
    QVariantList columns;
    for (TaskColumn column : ::TaskColumnLabel::working)
        columns << int(column);
    return columns;
}

QStringList ColumnStyle::orders() const
{
    return AppSettings::columnOrderKeys();
}

QString ColumnStyle::orderLabel(const QString &order) const
{
    if (order == QLatin1String("due"))
        return tr("Due date");
    if (order == QLatin1String("priority"))
        return tr("Priority");
    if (order == QLatin1String("title"))
        return tr("Title");
    if (order == QLatin1String("created"))
        return tr("Created");
    // Also the answer for a key not named above, so a new sort order needs its own branch to get
    // its own label.
    return tr("Last moved first");
}

QString ColumnStyle::key(int column) const
{
    return QString::fromLatin1(::TaskColumnLabel::key(fromIndex(column)));
}

QString ColumnStyle::label(int column) const
{
    return ::TaskColumnLabel::label(fromIndex(column));
}

QColor ColumnStyle::color(int column) const
{
    // fromRgba() keeps the alpha in the value, which QColor's constructor from a QRgb would
    // ignore.
    return QColor::fromRgba(::TaskColumnLabel::color(fromIndex(column)));
}

QString ColumnStyle::icon(int column) const
{
    return ::TaskColumnLabel::icon(fromIndex(column));
}

} // namespace Ui
