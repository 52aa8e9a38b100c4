// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <optional>
#include <string_view>

namespace TaskColumns {
Q_NAMESPACE

// The board's five columns in their fixed order; the index is the order of every list of them.
enum class TaskColumn {
    Enlisted,
    InProgress,
    Done,
    Blocked,
    Deleted, // the Bin
};
Q_ENUM_NS(TaskColumn)
} // namespace TaskColumns

using TaskColumns::TaskColumn;

// What every view shows for a column: stored key, label, accent colour and icon.
namespace TaskColumnLabel {

inline constexpr std::array<TaskColumn, 5> all
    = {TaskColumn::Enlisted, TaskColumn::InProgress, TaskColumn::Done, TaskColumn::Blocked,
       TaskColumn::Deleted};

// The four columns the board shows; the Bin is not one of them.
inline constexpr std::array<TaskColumn, 4> working
    = {TaskColumn::Enlisted, TaskColumn::InProgress, TaskColumn::Done, TaskColumn::Blocked};

std::string_view key(TaskColumn column);
QString label(TaskColumn column);
// The accent colour, 0xAARRGGBB.
quint32 color(TaskColumn column);
// The name of the column's glyph in the Material icon font.
QString icon(TaskColumn column);
// The column whose key is exactly this text, else Enlisted.
TaskColumn fromKey(std::string_view key);
// The column with this index (0 to 4), if there is one.
std::optional<TaskColumn> fromIndex(int index);

} // namespace TaskColumnLabel
