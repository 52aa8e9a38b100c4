// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Registers the core's types with the QML module; the core itself does not depend on QML.

#include "flow/flow_model.h"
#include "records/app_settings.h"
#include "records/task_column.h"
#include "state/import_session.h"
#include "state/kanban_state.h"
#include "state/pending_operation.h"
#include "state/task_data.h"
#include "state/task_editor.h"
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

// The faces of the board state, made by the program entry; QML never owns them. Each is one
// job's singleton: a screen reaches a job through its own face only.
template<typename Face, Face &(KanbanState::*Get)()>
Face *stateFace([[maybe_unused]] const char *name)
{
    KanbanState *state = KanbanState::instance();
    Q_ASSERT_X(state, name, "the program entry makes the state before QML asks");
    Face *face = &(state->*Get)();
    QJSEngine::setObjectOwnership(face, QJSEngine::CppOwnership);
    return face;
}

// The folder, start-up, switching, recent folders, unreadable files.
struct WorkspaceManagerForeign
{
    Q_GADGET
    QML_FOREIGN(WorkspaceManager)
    QML_NAMED_ELEMENT(WorkspaceManager)
    QML_SINGLETON

public:
    static WorkspaceManager *create(QQmlEngine *, QJSEngine *)
    {
        return stateFace<WorkspaceManager, &KanbanState::workspaceManager>("WorkspaceManager");
    }
};
// The settings in force; saving them.
struct SettingsManagerForeign
{
    Q_GADGET
    QML_FOREIGN(SettingsManager)
    QML_NAMED_ELEMENT(SettingsManager)
    QML_SINGLETON

public:
    static SettingsManager *create(QQmlEngine *, QJSEngine *)
    {
        return stateFace<SettingsManager, &KanbanState::settingsManager>("SettingsManager");
    }
};
// Create, edit, move, Bin, purge; what a view shows of a task.
struct TaskManagerForeign
{
    Q_GADGET
    QML_FOREIGN(TaskManager)
    QML_NAMED_ELEMENT(TaskManager)
    QML_SINGLETON

public:
    static TaskManager *create(QQmlEngine *, QJSEngine *)
    {
        return stateFace<TaskManager, &KanbanState::taskManager>("TaskManager");
    }
};
// Conflict copies.
struct ConflictManagerForeign
{
    Q_GADGET
    QML_FOREIGN(ConflictManager)
    QML_NAMED_ELEMENT(ConflictManager)
    QML_SINGLETON

public:
    static ConflictManager *create(QQmlEngine *, QJSEngine *)
    {
        return stateFace<ConflictManager, &KanbanState::conflictManager>("ConflictManager");
    }
};
// Undo and redo.
struct UndoManagerForeign
{
    Q_GADGET
    QML_FOREIGN(UndoManager)
    QML_NAMED_ELEMENT(UndoManager)
    QML_SINGLETON

public:
    static UndoManager *create(QQmlEngine *, QJSEngine *)
    {
        return stateFace<UndoManager, &KanbanState::undoManager>("UndoManager");
    }
};
// The quick filter.
struct FilterManagerForeign
{
    Q_GADGET
    QML_FOREIGN(FilterManager)
    QML_NAMED_ELEMENT(FilterManager)
    QML_SINGLETON

public:
    static FilterManager *create(QQmlEngine *, QJSEngine *)
    {
        return stateFace<FilterManager, &KanbanState::filterManager>("FilterManager");
    }
};
// The bell's stale and due cards.
struct ReminderManagerForeign
{
    Q_GADGET
    QML_FOREIGN(ReminderManager)
    QML_NAMED_ELEMENT(ReminderManager)
    QML_SINGLETON

public:
    static ReminderManager *create(QQmlEngine *, QJSEngine *)
    {
        return stateFace<ReminderManager, &KanbanState::reminderManager>("ReminderManager");
    }
};
// Every operation's end, and the failures the message line says.
struct OperationsForeign
{
    Q_GADGET
    QML_FOREIGN(Operations)
    QML_NAMED_ELEMENT(Operations)
    QML_SINGLETON

public:
    static Operations *create(QQmlEngine *, QJSEngine *)
    {
        return stateFace<Operations, &KanbanState::operations>("Operations");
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
        return stateFace<BoardClock, &KanbanState::clock>("BoardClock");
    }
};

// What editors hold unsaved.
struct EditorDraftsForeign
{
    Q_GADGET
    QML_FOREIGN(EditorDrafts)
    QML_NAMED_ELEMENT(EditorDrafts)
    QML_SINGLETON

public:
    static EditorDrafts *create(QQmlEngine *, QJSEngine *)
    {
        return stateFace<EditorDrafts, &KanbanState::editorDrafts>("EditorDrafts");
    }
};

// The reminders said on the desktop.
struct ReminderNoticesForeign
{
    Q_GADGET
    QML_FOREIGN(ReminderNotices)
    QML_NAMED_ELEMENT(ReminderNotices)
    QML_SINGLETON

public:
    static ReminderNotices *create(QQmlEngine *, QJSEngine *)
    {
        return stateFace<ReminderNotices, &KanbanState::reminderNotices>("ReminderNotices");
    }
};

// One import from the window.
struct ImportSessionForeign
{
    Q_GADGET
    QML_FOREIGN(ImportSession)
    QML_NAMED_ELEMENT(ImportSession)
};

// The rules of one open editor.
struct TaskEditorForeign
{
    Q_GADGET
    QML_FOREIGN(TaskEditor)
    QML_NAMED_ELEMENT(TaskEditor)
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
