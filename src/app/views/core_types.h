// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Registers the core's types with the QML module; the core itself does not depend on QML.

#include "flow/flow_model.h"
#include "models/app_settings.h"
#include "models/task_column.h"
#include "state/kanban_state.h"
#include "state/pending_operation.h"
#include "state/task_data.h"
#include "state/task_list_model.h"
#include "state/task_watcher.h"

#include <QJSEngine>
#include <QtQml/qqml.h>

// The columns as QML sees them: TaskColumn.Enlisted … TaskColumn.Deleted.
namespace TaskColumnsForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(TaskColumns)
QML_NAMED_ELEMENT(TaskColumn)
} // namespace TaskColumnsForeign

// ThemeMode.System, ThemeMode.Light, ThemeMode.Dark.
namespace ThemeModesForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(ThemeModes)
QML_NAMED_ELEMENT(ThemeMode)
} // namespace ThemeModesForeign

// The one board state, made by the program entry; QML never owns it.
struct KanbanStateForeign
{
    Q_GADGET
    QML_FOREIGN(KanbanState)
    QML_NAMED_ELEMENT(KanbanState)
    QML_SINGLETON

public:
    static KanbanState *create(QQmlEngine *, QJSEngine *)
    {
        KanbanState *state = KanbanState::instance();
        Q_ASSERT_X(state, "KanbanState", "the program entry makes the state before QML asks");
        QJSEngine::setObjectOwnership(state, QJSEngine::CppOwnership);
        return state;
    }
};

// The time the screens show: BoardClock.now, which ticks when what they show changes.
struct BoardClockForeign
{
    Q_GADGET
    QML_FOREIGN(BoardClock)
    QML_NAMED_ELEMENT(BoardClock)
    QML_SINGLETON

public:
    static BoardClock *create(QQmlEngine *, QJSEngine *)
    {
        KanbanState *state = KanbanState::instance();
        Q_ASSERT_X(state, "BoardClock", "the program entry makes the state before QML asks");
        QJSEngine::setObjectOwnership(state->clock(), QJSEngine::CppOwnership);
        return state->clock();
    }
};

// Follows one task for a view that shows it.
struct TaskWatcherForeign
{
    Q_GADGET
    QML_FOREIGN(TaskWatcher)
    QML_NAMED_ELEMENT(TaskWatcher)
};

// What a board operation returns: views keep it to learn when the change is on disk.
struct PendingOperationForeign
{
    Q_GADGET
    QML_FOREIGN(PendingOperation)
    QML_NAMED_ELEMENT(PendingOperation)
    QML_UNCREATABLE("Returned by the board state's operations")
};

// The flow charts' figures, for the Flow page.
struct FlowModelForeign
{
    Q_GADGET
    QML_FOREIGN(FlowModel)
    QML_NAMED_ELEMENT(FlowModel)
};

struct TaskListModelForeign
{
    Q_GADGET
    QML_FOREIGN(TaskListModel)
    QML_NAMED_ELEMENT(TaskListModel)
};

struct TaskDataForeign
{
    Q_GADGET
    QML_FOREIGN(TaskData)
    QML_VALUE_TYPE(taskData)
};

struct TimelineEntryForeign
{
    Q_GADGET
    QML_FOREIGN(TimelineEntry)
    QML_VALUE_TYPE(timelineEntry)
};

struct AppSettingsForeign
{
    Q_GADGET
    QML_FOREIGN(AppSettings)
    QML_VALUE_TYPE(appSettings)
};
