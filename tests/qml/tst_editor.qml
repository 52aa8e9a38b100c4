// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtTest
import Trevik
import TrevikTest

TestCase {
    id: testCase

    name: "TaskEditor"
    when: windowShown
    visible: true
    width: 900
    height: 700

    Component {
        id: editorComponent

        TaskEditorDialog {}
    }

    SignalSpy {
        id: messages

        target: Messages
        signalName: "requested"
    }

    SignalSpy {
        id: saveFailed

        target: Operations
        signalName: "failureReported"
    }

    function initTestCase() {
        WorkspaceManager.initialize()
        tryCompare(WorkspaceManager, "isLoaded", true)
    }

    function init() {
        messages.clear()
        saveFailed.clear()
    }

    function open(taskKey, column) {
        const dialog = editorComponent.createObject(testCase, {taskKey: taskKey, column: column})
        dialog.open()
        tryCompare(dialog, "opened", true)
        return dialog
    }

    function button(dialog, name) {
        return findChild(dialog.contentItem, name)
    }

    // Clicks a button of the dialog once its layout has settled after a change of mode.
    function click(dialog, name) {
        const target = button(dialog, name)
        verify(target.visible, name)
        waitForItemPolished(dialog.contentItem)
        wait(20)
        mouseClick(target)
    }

    function timelineRows(dialog) {
        const rows = []
        const body = findChild(dialog.contentItem, "dialogBody")
        function walk(item) {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (child.objectName === "timelineRow" && child.visible)
                    rows.push(child)
                walk(child)
            }
        }
        walk(body)
        return rows.map(row => [row.children[0].text, row.children[1].text])
    }

    function timelineLabels(dialog) {
        return timelineRows(dialog).map(row => row[0])
    }

    function createThroughDialog(column, title, details) {
        const dialog = open("", column)
        dialog.titleField.text = title
        dialog.detailsField.text = details
        const before = TestSupport.taskFileCount()
        click(dialog, "saveButton")
        tryCompare(dialog, "opened", false)
        compare(TestSupport.taskFileCount(), before + 1)
    }

    function taskId(title) {
        return TestSupport.taskIdByTitle(title)
    }

    function test_createInEachColumn_data() {
        return [
            {tag: "Enlisted", column: TaskColumn.Enlisted, key: "enlisted", rows: ["Created", "Enlisted"]},
            {tag: "In Progress", column: TaskColumn.InProgress, key: "inProgress", rows: ["Created", "Enlisted", "In Progress"]},
            {tag: "Done", column: TaskColumn.Done, key: "done", rows: ["Created", "Enlisted", "Done"]},
            {tag: "Blocked", column: TaskColumn.Blocked, key: "blocked", rows: ["Created", "Enlisted", "Blocked"]},
        ]
    }

    function test_createInEachColumn(data) {
        const dialog = open("", data.column)
        verify(dialog.titleField.activeFocus)
        compare(findChild(dialog.contentItem, "dialogTitle").text, "New Task in " + data.tag)
        verify(!button(dialog, "deleteButton").visible)
        dialog.titleField.text = "Task for " + data.tag
        click(dialog, "saveButton")
        tryCompare(dialog, "opened", false)

        const id = taskId("Task for " + data.tag)
        verify(TestSupport.fileExists(id))
        const stored = TestSupport.readTask(id)
        compare(stored.title, "Task for " + data.tag)
        compare(stored.column, data.key)

        const view = open(id, data.column)
        verify(!view.editor.editing)
        compare(timelineLabels(view), data.rows)
        compare(findChild(view.contentItem, "dialogTitle").text, "Task for " + data.tag)
        verify(findChild(view.contentItem, "noDetails").visible)
        view.close()
    }

    function test_savingTrimsBothFields() {
        createThroughDialog(TaskColumn.Enlisted, "  \n Buy  milk \t", "\n  line one\n  line two  \n\n")
        const stored = TestSupport.readTask(taskId("Buy  milk"))
        compare(stored.title, "Buy  milk")
        compare(stored.details, "line one\n  line two")
    }

    function test_emptyTitleIsRefused() {
        const before = TestSupport.taskFileCount()
        const dialog = open("", TaskColumn.Done)
        dialog.titleField.text = "   "
        dialog.detailsField.text = "kept"
        click(dialog, "saveButton")
        compare(messages.count, 1)
        compare(messages.signalArguments[0][0], "Title cannot be empty.")
        verify(dialog.opened)
        verify(dialog.editor.editing)
        compare(dialog.detailsField.text, "kept")
        compare(TestSupport.taskFileCount(), before)
        dialog.close()
    }

    function test_enterInTitleSavesEnterInDetailsAddsLine() {
        const dialog = open("", TaskColumn.Blocked)
        dialog.detailsField.forceActiveFocus()
        keyClick("a")
        keyClick(Qt.Key_Return)
        keyClick("b")
        compare(dialog.detailsField.text, "a\nb")
        verify(dialog.opened)

        dialog.titleField.forceActiveFocus()
        keyClick("T")
        keyClick("o")
        keyClick(Qt.Key_Return)
        tryCompare(dialog, "opened", false)
        const stored = TestSupport.readTask(taskId("To"))
        compare(stored.title, "To")
        compare(stored.details, "a\nb")
    }

    function test_cancel() {
        const before = TestSupport.taskFileCount()
        const dialog = open("", TaskColumn.Enlisted)
        dialog.titleField.text = "Never saved"
        click(dialog, "cancelButton")
        tryCompare(dialog, "opened", false)
        compare(TestSupport.taskFileCount(), before)

        TestSupport.writeTask("c1", "Stored title", "Stored details", "done", 5)
        compare(TestSupport.await(WorkspaceManager.setWorkspace(TestSupport.workspace)), "")
        tryVerify(() => TaskManager.task("c1").title === "Stored title")
        const view = open("c1", TaskColumn.Done)
        click(view, "editButton")
        verify(view.editor.editing)
        view.titleField.text = "Changed"
        view.detailsField.text = "Changed too"
        click(view, "cancelButton")
        verify(view.opened)
        verify(!view.editor.editing)
        compare(findChild(view.contentItem, "detailsView").text, "Stored details")
        click(view, "editButton")
        compare(view.titleField.text, "Stored title")
        compare(view.detailsField.text, "Stored details")
        compare(TestSupport.readTask("c1").title, "Stored title")
        view.close()
    }

    function test_deleteInEditModeKeepsStoredTitle() {
        TestSupport.writeTask("d1", "Keep me", "", "inProgress", 5)
        compare(TestSupport.await(WorkspaceManager.setWorkspace(TestSupport.workspace)), "")
        tryVerify(() => TaskManager.task("d1").title === "Keep me")
        const dialog = open("d1", TaskColumn.InProgress)
        click(dialog, "editButton")
        dialog.titleField.text = "Typed but not saved"
        click(dialog, "deleteButton")
        tryCompare(dialog, "opened", false)
        const stored = TestSupport.readTask("d1")
        compare(stored.column, "deleted")
        compare(stored.title, "Keep me")
        verify(stored.metadata.deletedAt !== null)
    }

    function test_escapeAndCloseButtonDoNotSave() {
        TestSupport.writeTask("e1", "Escape me", "", "enlisted", 5)
        compare(TestSupport.await(WorkspaceManager.setWorkspace(TestSupport.workspace)), "")
        tryVerify(() => TaskManager.task("e1").title === "Escape me")
        const dialog = open("e1", TaskColumn.Enlisted)
        click(dialog, "editButton")
        dialog.titleField.text = "Not saved"
        dialog.titleField.forceActiveFocus()
        keyClick(Qt.Key_Escape)
        tryCompare(dialog, "opened", false)
        compare(TestSupport.readTask("e1").title, "Escape me")

        const again = open("e1", TaskColumn.Enlisted)
        click(again, "closeButton")
        tryCompare(again, "opened", false)
    }

    function test_failedSaveKeepsDialogOpen() {
        const dialog = open("", TaskColumn.Done)
        dialog.titleField.text = "Disk is full"
        const before = TestSupport.taskFileCount()
        TestSupport.setDiskFull(true)
        click(dialog, "saveButton")
        tryCompare(saveFailed, "count", 1)
        TestSupport.setDiskFull(false)
        verify(dialog.opened)
        compare(dialog.titleField.text, "Disk is full")
        compare(TestSupport.taskFileCount(), before)
        dialog.close()
    }

    SignalSpy {
        id: changedOnDisk

        target: TaskManager
        signalName: "changedOnDisk"
    }

    // A workspace holding only this task, and the editor open on it in edit mode.
    function editing(id, title, details) {
        TestSupport.clearTasks()
        TestSupport.writeTask(id, title, details, "inProgress", 5)
        compare(TestSupport.await(WorkspaceManager.setWorkspace(TestSupport.workspace)), "")
        const dialog = open(id, TaskColumn.InProgress)
        click(dialog, "editButton")
        return dialog
    }

    function test_taskChangedOnDiskWhileOpen() {
        TestSupport.writeTask("w1", "As loaded", "", "enlisted", 5)
        compare(TestSupport.await(WorkspaceManager.setWorkspace(TestSupport.workspace)), "")
        tryVerify(() => TaskManager.task("w1").title === "As loaded")
        const dialog = open("w1", TaskColumn.Enlisted)

        // Reading: the new content shows.
        TestSupport.rewriteTitleOutside("w1", "Changed elsewhere")
        tryCompare(dialog, "title", "Changed elsewhere")
        verify(!button(dialog, "editorNotice").visible)

        // Editing: what was typed stays; the header follows the file, and the editor says so
        // and shows the task as it is now.
        click(dialog, "editButton")
        dialog.titleField.text = "Typed here"
        changedOnDisk.clear()
        TestSupport.rewriteTitleOutside("w1", "Changed again")
        tryCompare(changedOnDisk, "count", 1)
        compare(dialog.title, "Changed again")
        verify(dialog.editor.editing)
        compare(dialog.titleField.text, "Typed here")
        tryVerify(() => button(dialog, "editorNotice").visible)
        verify(button(dialog, "theirVersion").visible)
        compare(button(dialog, "theirTitle").text, "Changed again")

        // The title was edited on both sides: nothing is written until the user decides.
        click(dialog, "saveButton")
        tryVerify(() => button(dialog, "keepMineButton").visible)
        compare(TestSupport.readTask("w1").title, "Changed again")
        compare(saveFailed.count, 0)
        verify(dialog.opened)
        compare(dialog.titleField.text, "Typed here")
        verify(!button(dialog, "saveButton").visible)
        click(dialog, "keepMineButton")
        tryCompare(dialog, "opened", false)
        compare(TestSupport.readTask("w1").title, "Typed here")
    }

    function test_editChangesOnlyWhatTheUserChanged() {
        // Another device changes the details while the title is edited here: both stay.
        const dialog = editing("m1", "Plan", "Old notes")
        dialog.titleField.text = "Plan the trip"
        TestSupport.rewriteDetailsOutside("m1", "Notes from the laptop")
        // The untouched field shows what it is now.
        tryCompare(dialog.detailsField, "text", "Notes from the laptop")
        compare(dialog.titleField.text, "Plan the trip")
        click(dialog, "saveButton")
        tryCompare(dialog, "opened", false)
        const file = TestSupport.readTask("m1")
        compare(file.title, "Plan the trip")
        compare(file.details, "Notes from the laptop")
        compare(saveFailed.count, 0)
    }

    function test_conflictKeepTheirs() {
        const dialog = editing("k1", "Ours", "")
        dialog.titleField.text = "Typed title"
        TestSupport.rewriteTitleOutside("k1", "Their title")
        click(dialog, "saveButton")
        tryVerify(() => button(dialog, "keepTheirsButton").visible)
        click(dialog, "keepTheirsButton")
        tryCompare(dialog.editor, "editing", false)
        compare(dialog.title, "Their title")
        compare(TestSupport.readTask("k1").title, "Their title")
        compare(TestSupport.taskFileCount(), 1)
        dialog.close()
    }

    function test_conflictKeepBoth() {
        const dialog = editing("k2", "Ours", "")
        dialog.titleField.text = "Typed title"
        TestSupport.rewriteTitleOutside("k2", "Their title")
        click(dialog, "saveButton")
        tryVerify(() => button(dialog, "keepBothButton").visible)
        click(dialog, "keepBothButton")
        tryCompare(dialog, "opened", false)
        // Theirs lives on as a new task in the same column; this card holds what was typed.
        compare(TestSupport.readTask("k2").title, "Typed title")
        compare(TestSupport.taskFileCount(), 2)
        const copy = TestSupport.taskIdByTitle("Their title")
        verify(copy !== "" && copy !== "k2")
        compare(TestSupport.readTask(copy).column, "inProgress")
    }

    function test_removedWhileEditingKeepsTheText() {
        const dialog = editing("r1", "Will go", "Some notes")
        dialog.titleField.text = "Typed, not saved yet"
        changedOnDisk.clear()
        TestSupport.removeOutside("r1")
        tryCompare(changedOnDisk, "count", 1)
        // The header keeps the task's last title; the text stays; the editor says what happened.
        compare(dialog.title, "Will go")
        compare(dialog.titleField.text, "Typed, not saved yet")
        tryVerify(() => button(dialog, "editorNotice").visible)
        verify(findChild(button(dialog, "editorNotice"), "noticeText").text.indexOf("removed") >= 0)
        verify(!button(dialog, "deleteButton").visible)
        compare(button(dialog, "saveButton").text, "Save as New Task")

        click(dialog, "saveButton")
        tryCompare(dialog, "opened", false)
        const id = TestSupport.taskIdByTitle("Typed, not saved yet")
        verify(id !== "" && id !== "r1")
        compare(TestSupport.readTask(id).column, "inProgress")
        compare(TestSupport.readTask(id).details, "Some notes")
        verify(!TestSupport.fileExists("r1"))
    }

    function test_savedAfterRemovalElsewhere() {
        // The file goes just before Save, before the board has heard of it.
        const dialog = editing("r2", "Gone at save", "")
        dialog.titleField.text = "Still wanted"
        TestSupport.removeOutside("r2")
        click(dialog, "saveButton")
        tryVerify(() => button(dialog, "editorNotice").visible)
        verify(dialog.opened)
        compare(dialog.titleField.text, "Still wanted")
        compare(button(dialog, "saveButton").text, "Save as New Task")
        click(dialog, "saveButton")
        tryCompare(dialog, "opened", false)
        verify(TestSupport.taskIdByTitle("Still wanted") !== "")
    }

    function test_timelineShowsFormattedTimes() {
        TestSupport.setNow("2025-03-05T09:07:44")
        TestSupport.writeTask("t1", "Timed", "", "enlisted", 0)
        compare(TestSupport.await(WorkspaceManager.setWorkspace(TestSupport.workspace)), "")
        tryVerify(() => TaskManager.task("t1").title === "Timed")
        const dialog = open("t1", TaskColumn.Enlisted)
        compare(timelineRows(dialog)[1], ["Enlisted", "5 Mar 2025  09:07"])
        dialog.close()
    }

    function test_hugeTextsOpenAtOnce() {
        // A pasted log: 10 MB of details and a 1 MB title.
        let details = "2024-06-15 12:00:01 worker 7 retried the upload of chunk 1234 after a timeout\n"
        while (details.length < 10 * 1024 * 1024)
            details += details
        details = details.substring(0, 10 * 1024 * 1024)
        let title = "Investigate "
        while (title.length < 1024 * 1024)
            title += title
        title = title.substring(0, 1024 * 1024)
        TestSupport.writeTask("huge", title, details, "enlisted", 5)
        compare(TestSupport.await(WorkspaceManager.setWorkspace(TestSupport.workspace)), "")

        const dialog = open("huge", TaskColumn.Enlisted)
        // The header shows the start of the title only; the details are laid out where they
        // are scrolled to: a few blocks of many.
        verify(findChild(dialog.contentItem, "dialogTitle").text.length <= 400)
        const view = findChild(dialog.contentItem, "longDetailsView")
        verify(view.visible)
        verify(!findChild(dialog.contentItem, "detailsView").visible)
        verify(view.count > 100000)
        let built = 0
        for (let i = 0; i < 200; ++i)
            built += view.itemAtIndex(i) ? 1 : 0
        verify(built > 0 && built < 100, built)
        verify(view.height <= testCase.height)
        // Too long for a text field: not offered for editing; it can still be deleted.
        verify(!button(dialog, "editButton").enabled)
        verify(button(dialog, "deleteButton").enabled)
        dialog.close()
        compare(TestSupport.await(TaskManager.purgeTask("huge")), "")
    }
}
