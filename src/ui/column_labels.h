#pragma once

#include "models/task_column.h"

#include <QColor>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// Columns are TaskColumn numbers; one out of range reads as Enlisted.
// The columns' labels, accent colours and icons for QML, from the one table in the core.
class ColumnLabels : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(TaskColumnLabel)
    QML_SINGLETON
    Q_PROPERTY(QVariantList working READ working CONSTANT)

public:
    explicit ColumnLabels(QObject *parent = nullptr);

    QVariantList working() const;
    Q_INVOKABLE QString key(int column) const;
    Q_INVOKABLE QString label(int column) const;
    Q_INVOKABLE QColor color(int column) const;
    Q_INVOKABLE QString icon(int column) const;
    Q_INVOKABLE int fromKey(const QString &key) const;
};
