#include "column_labels.h"

ColumnLabels::ColumnLabels(QObject *parent)
    : QObject(parent)
{
}

QVariantList ColumnLabels::working() const
{
    QVariantList columns;
    for (TaskColumn column : TaskColumnLabel::working)
        columns << QVariant::fromValue(column);
    return columns;
}

QString ColumnLabels::key(TaskColumn column) const
{
    return QString::fromLatin1(TaskColumnLabel::key(column));
}

QString ColumnLabels::label(TaskColumn column) const
{
    return TaskColumnLabel::label(column);
}

QColor ColumnLabels::color(TaskColumn column) const
{
    return QColor::fromRgba(TaskColumnLabel::color(column));
}

QString ColumnLabels::icon(TaskColumn column) const
{
    return TaskColumnLabel::icon(column);
}

TaskColumn ColumnLabels::fromKey(const QString &key) const
{
    return TaskColumnLabel::fromKey(key.toStdString());
}
