// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "task_column.h"

#include <QCoreApplication>

namespace {

// One constant table, indexed by the enum's value, holds what is stored and shown for a column.
// Lookups from a key or a number go through TaskColumnLabel::all instead, so the enum, that array
// and this table must keep one order.
struct ColumnInfo
{
    std::string_view key;
    const char *label;
    quint32 color;
    const char *icon;
};

// Task files store the keys: change one and fromKey() reads the files already written with it as
// Enlisted.
constexpr std::array<ColumnInfo, 5> columns = {{
    {"enlisted", QT_TRANSLATE_NOOP("TaskColumn", "Enlisted"), 0xFF3B82F6, "inbox"},
    {"inProgress", QT_TRANSLATE_NOOP("TaskColumn", "In Progress"), 0xFFF59E0B,
     "play_circle_outline"},
    {"done", QT_TRANSLATE_NOOP("TaskColumn", "Done"), 0xFF10B981, "check_circle_outline"},
    {"blocked", QT_TRANSLATE_NOOP("TaskColumn", "Blocked"), 0xFFEF4444, "block"},
    {"deleted", QT_TRANSLATE_NOOP("TaskColumn", "Deleted"), 0xFF94A3B8, "delete_outline"},
}};

const ColumnInfo &info(TaskColumn column)
{
    return columns[size_t(column)];
}

} // namespace

namespace TaskColumnLabel {

std::string_view key(TaskColumn column)
{
    return info(column).key;
}

QString label(TaskColumn column)
{
    // Translated at each call, under the same context the table marks its labels with.
    return QCoreApplication::translate("TaskColumn", info(column).label);
}

quint32 color(TaskColumn column)
{
    return info(column).color;
}

QString icon(TaskColumn column)
{
    return QString::fromLatin1(info(column).icon);
}

TaskColumn fromKey(std::string_view key)
{
    for (TaskColumn column : all) {
        if (info(column).key == key)
            return column;
    }
    // An absent or null "column" arrives as empty text and ends here too, so the task still loads.
    return TaskColumn::Enlisted;
}

std::optional<TaskColumn> fromIndex(int index)
{
    // Checked while still signed: as a size_t, -1 would be a huge index.
    if (index < 0 || index >= int(all.size()))
        return std::nullopt;
    return all[size_t(index)];
}

} // namespace TaskColumnLabel
