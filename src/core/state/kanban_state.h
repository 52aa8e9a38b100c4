// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board.h"
#include "board_clock.h"
#include "board_operations.h"
#include "conflict_manager.h"
#include "conflict_resolver.h"
#include "editor_drafts.h"
#include "file_restorer.h"
#include "filter_manager.h"
#include "folder_sync.h"
#include "operations.h"
#include "reminder_manager.h"
#include "reminder_notices.h"
#include "settings_manager.h"
#include "task_manager.h"
#include "task_writer.h"
#include "undo_history.h"
#include "undo_manager.h"
#include "workspace_manager.h"

#include <memory>

class AppSupportDirectory;
class PreferenceStore;

// Where the board state is put together: it owns the parts and the faces QML is handed, and
// wires them; it does nothing else. The parts have one job each:
//
//   Board            the tasks in memory, the sorted columns and the queries (no disk)
//   Operations       begins and ends every operation, and says which failures people hear of
//   TaskWriter       writes a task's changes one after another, checked against the file
//   FolderSync       brings in what other programs changed in the folder
//   ConflictResolver keeps both copies of a conflict, or one
//   UndoHistory      the actions of this run that can be taken back, file by file
//   FileRestorer     puts recorded versions of files back, checked (undo and redo)
//   BoardClock       the time the screens show
//
// and each face is one job's operations and properties, over those parts:
//
//   WorkspaceManager the folder, start-up, switching, recent folders, unreadable files
//   SettingsManager  the settings in force and saving them
//   TaskManager      create, edit, move, Bin and purge; what a view shows of a task
//   ConflictManager  conflict copies: keep both, keep one
//   UndoManager      undo and redo
//   FilterManager    the quick filter
//   ReminderManager  the stale and due cards the bell counts
//   EditorDrafts     what editors hold unsaved, kept outside the workspace
//   ReminderNotices  the reminders said on the desktop, and what was said
//
// Nothing here waits on the disk: each operation returns a PendingOperation at once and
// finishes with a typed outcome once its work is done. A change becomes part of the board only
// once it is on disk; the board then says which tasks changed (Board::changed), and each
// property has its own notification.
class KanbanState
{
public:
    KanbanState(std::shared_ptr<PreferenceStore> preferences,
                std::shared_ptr<const AppSupportDirectory> appSupport);
    ~KanbanState();
    KanbanState(const KanbanState &) = delete;
    KanbanState &operator=(const KanbanState &) = delete;

    // The instance QML's faces come from; the program entry sets it before the engine loads.
    static void setInstance(KanbanState *state);
    static KanbanState *instance();

    WorkspaceManager &workspaceManager() { return m_workspace; }
    const WorkspaceManager &workspaceManager() const { return m_workspace; }
    SettingsManager &settingsManager() { return m_settings; }
    const SettingsManager &settingsManager() const { return m_settings; }
    TaskManager &taskManager() { return m_tasks; }
    const TaskManager &taskManager() const { return m_tasks; }
    ConflictManager &conflictManager() { return m_conflictFace; }
    const ConflictManager &conflictManager() const { return m_conflictFace; }
    UndoManager &undoManager() { return m_undo; }
    FilterManager &filterManager() { return m_filter; }
    const FilterManager &filterManager() const { return m_filter; }
    ReminderManager &reminderManager() { return m_reminders; }
    const ReminderManager &reminderManager() const { return m_reminders; }
    EditorDrafts &editorDrafts() { return m_drafts; }
    ReminderNotices &reminderNotices() { return m_notices; }
    Operations &operations() { return m_operations; }
    BoardClock &clock() { return m_clock; }
    const Board &board() const { return m_board; }

    // Waits up to `ms` milliseconds for the writes asked for so far, the ones waiting behind
    // others included (the program's exit); whether all were written.
    bool drain(int ms);

private:
    Operations m_operations;
    Board m_board;
    BoardClock m_clock;
    TaskWriter m_writer;
    FolderSync m_folderSync;
    ConflictResolver m_resolver;
    UndoHistory m_history;
    FileRestorer m_restorer;
    BoardOperations m_boardOperations;

    FilterManager m_filter;
    SettingsManager m_settings;
    WorkspaceManager m_workspace;
    TaskManager m_tasks;
    ConflictManager m_conflictFace;
    UndoManager m_undo;
    ReminderManager m_reminders;
    EditorDrafts m_drafts;
    ReminderNotices m_notices;
};
