// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

pragma Singleton

import QtQuick
import Trevik

// What can be done to a task from anywhere on the board: the card's menu, the keys and the
// editor all go through these, so each action reads and is announced the same everywhere.
// Announcements go to the message line, which screen readers read out.
QtObject {
    // Opens the task in the editor (in view mode).
    function open(taskKey, column) {
        Navigator.openEditor(taskKey, column)
    }

    // Moves the task to another column; once written, says so and runs `then`.
    function move(taskKey, column, then) {
        const title = TextBlocks.preview(TaskManager.task(taskKey).title, 0)
        const pending = TaskManager.moveTask(taskKey, column)
        pending.finished.connect(() => {
            if (!pending.succeeded)
                return
            if (column === TaskColumn.Deleted)
                Messages.showUndoable(qsTr("\"%1\" moved to the Bin").arg(title), pending)
            else
                Messages.show(qsTr("\"%2\" moved to %1").arg(ColumnStyle.label(column)).arg(title))
            if (then)
                then()
        })
        return pending
    }

    function moveToBin(taskKey) {
        return move(taskKey, TaskColumn.Deleted)
    }

    // A copy of the card beside it (card menu, Ctrl+D), opened in the editor once written.
    function duplicate(taskKey) {
        const source = TaskManager.task(taskKey)
        const pending = TaskManager.duplicateTask(taskKey)
        pending.finished.connect(() => {
            if (!pending.succeeded)
                return
            Messages.showUndoable(qsTr("Copy of \"%1\" made").arg(TextBlocks.preview(source.title, 0)), pending)
            open(pending.result, source.column)
        })
        return pending
    }

    // TaskPriority's level, 0 (none) to 3 (high).
    function setPriority(taskKey, level) {
        const title = TextBlocks.preview(TaskManager.task(taskKey).title, 0)
        const pending = TaskManager.setPriority(taskKey, level)
        pending.finished.connect(() => {
            if (pending.succeeded && pending.undoStep !== 0)
                Messages.showUndoable([qsTr("\"%1\" has no priority now"), qsTr("\"%1\" is low priority now"),
                                       qsTr("\"%1\" is medium priority now"), qsTr("\"%1\" is high priority now")][level].arg(title),
                                      pending)
        })
        return pending
    }

    // A Done card into the Archive (off the board, its file kept).
    function archive(taskKey) {
        const title = TextBlocks.preview(TaskManager.task(taskKey).title, 0)
        const pending = TaskManager.archiveTask(taskKey)
        pending.finished.connect(() => {
            if (pending.succeeded)
                Messages.showUndoable(qsTr("\"%1\" archived").arg(title), pending)
        })
        return pending
    }

    // Deletes a Bin entry's file for good; once done, says so with an Undo button.
    function purge(taskKey) {
        const title = TextBlocks.preview(TaskManager.task(taskKey).title, 0)
        const pending = TaskManager.purgeTask(taskKey)
        pending.finished.connect(() => {
            if (pending.succeeded)
                Messages.showUndoable(qsTr("\"%1\" deleted permanently").arg(title), pending)
        })
        return pending
    }

    // Deletes for good the files of the Bin entries the user was asked about (`shown`: key to
    // version, as TaskListModel.shownVersions or TaskManager.binVersions give them); the same.
    function emptyBin(shown) {
        const pending = TaskManager.manualPurgeDeleted(shown)
        pending.finished.connect(() => {
            if (pending.succeeded && pending.undoStep !== 0)
                Messages.showUndoable(qsTr("Bin emptied"), pending)
        })
        return pending
    }

    // Takes back the last action on the board (Ctrl+Z, the message line's Undo), or does again
    // the last one taken back; says which. Why one cannot be reaches the message line through
    // Operations.failureReported.
    function undo() {
        return _replay(UndoManager.undo())
    }

    function redo() {
        return _replay(UndoManager.redo())
    }

    function _replay(pending) {
        pending.finished.connect(() => {
            if (pending.succeeded)
                Messages.show(pending.result)
        })
        return pending
    }
}
