/*
 * Converts QML's column numbers to TaskColumn and forwards each lookup to TaskColumnLabel, holding
 * no data itself.
 */
#include "column_labels.h"

namespace {

TaskColumn fromIndex(int column)
{
    // Numbers from QML are unchecked, so -1 or 9 falls back here instead of reaching the lookups.
    return TaskColumnLabel::fromIndex(column).value_or(TaskColumn::Enlisted);
}

} // namespace

ColumnLabels::ColumnLabels(QObject *parent)
    : QObject(parent)
{
}

QVariantList ColumnLabels::working() const
{
    QVariantList columns;
    for (TaskColumn column : TaskColumnLabel::working)
        columns << int(column);
    return columns;
}

QString ColumnLabels::key(int column) const
{
    return QString::fromLatin1(TaskColumnLabel::key(fromIndex(column)));
}

QString ColumnLabels::label(int column) const
{
    return TaskColumnLabel::label(fromIndex(column));
}

QColor ColumnLabels::color(int column) const
{
    // fromRgba keeps the alpha byte, which QColor's QRgb constructor would ignore.
    return QColor::fromRgba(TaskColumnLabel::color(fromIndex(column)));
}

QString ColumnLabels::icon(int column) const
{
    return TaskColumnLabel::icon(fromIndex(column));
}

int ColumnLabels::fromKey(const QString &key) const
{
    return int(TaskColumnLabel::fromKey(key.toStdString()));
}
