// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtTest
import Trevik
import TrevikTest

// What the user typed is never thrown away: the editor over the real home screen, driven by the
// mouse and the keys. Drafts kept and brought back, one editor at a time, the editor's own undo
// keys and Enter, and two copies of a task merged.
TestCase {
    id: testCase

    name: "Drafts"
    when: windowShown
    visible: true
    width: 1280
    height: 800

    Component {
        id: homeComponent

        HomeScreen {
            width: 1280
            height: 800
        }
    }

    Component {
        id: messageComponent

        TransientMessage {}
    }

    property HomeScreen home: null

    SignalSpy {
        id: messages

        target: Messages
        signalName: "requested"
    }

    function initTestCase() {
        TestSupport.setNow("2024-06-15T09:00:00")
        WorkspaceManager.initialize()
        tryCompare(WorkspaceManager, "isLoaded", true)
    }

    function init() {
        TestSupport.clearTasks()
        TestSupport.writeTask("e1", "Enlisted one", "Some details", "enlisted", 10)
        TestSupport.writeTask("e2", "Enlisted two", "", "enlisted", 20)
        compare(TestSupport.await(WorkspaceManager.setWorkspace(TestSupport.workspace)), "")
        home = createTemporaryObject(homeComponent, testCase)
        waitForRendering(home)
        tryVerify(() => findChild(home, "column-enlisted").count === 2)
        messages.clear()
    }

    function card(key) {
        const list = findChild(home, "column-enlisted").list
        for (let i = 0; i < list.count; ++i) {
            const item = list.itemAtIndex(i)
            if (item && item.taskKey === key)
                return item
        }
        return undefined
    }

    function lastMessage() {
        return messages.count > 0 ? messages.signalArguments[messages.count - 1] : ["", 0, "", null]
    }

    function openEditing(key) {
        home.openEditor(key, TaskColumn.Enlisted)
        tryVerify(() => home.editor !== null && home.editor.opened)
        const dialog = home.editor
        mouseClick(findChild(dialog, "editButton"))
        tryVerify(() => dialog.titleField.activeFocus)
        return dialog
    }

    function typeText(text) {
        for (const c of text)
            keyClick(c)
    }

    // Closed by a click outside with a title typed: nothing is written, the message line says a
    // draft is kept and its Reopen brings the editor back with it and a note; Discard puts the
    // stored text back.
    function test_clickOutsideKeepsTheDraft() {
        const before = TestSupport.folderBytes()
        const dialog = openEditing("e1")
        keyClick(Qt.Key_End)
        typeText(" and more")
        mouseClick(home, 20, 780)
        tryVerify(() => home.editor === null)
        compare(TestSupport.folderBytes(), before)
        compare(lastMessage()[0], "Your changes to \"Enlisted one and more\" are kept as a draft.")
        compare(lastMessage()[2], "Reopen")

        // The message line's button, by the mouse.
        const line = createTemporaryObject(messageComponent, testCase)
        line.show(lastMessage()[0], 0, lastMessage()[2], lastMessage()[3])
        tryCompare(line, "opened", true)
        mouseClick(findChild(line.contentItem, "messageAction"))
        tryVerify(() => home.editor !== null && home.editor.opened)
        const again = home.editor
        verify(again.editor.editing)
        compare(again.titleField.text, "Enlisted one and more")
        const note = findChild(again.contentItem, "draftNotice")
        verify(note.visible)
        compare(findChild(note, "noticeText").text, "These are your unsaved changes from 15 Jun 2024  09:00.")
        tryVerify(() => again.titleField.activeFocus)

        // Discard: the stored title, and nothing kept.
        waitForItemPolished(again.contentItem)
        mouseClick(findChild(note, "discardDraftButton"))
        compare(again.titleField.text, "Enlisted one")
        verify(!note.visible)
        compare(EditorDrafts.count, 0)
        keyClick(Qt.Key_Escape)
        tryVerify(() => home.editor === null)
        compare(TestSupport.folderBytes(), before)
        compare(EditorDrafts.count, 0)
    }

    // Escape and the close cross keep a new task's draft, Cancel too; "N" in that column
    // brings it back.
    function test_newTaskDraftComesBackInItsColumn() {
        const add = findChild(findChild(home, "column-enlisted"), "addButton")
        // Enter on the column's add button opens it.
        add.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Return)
        tryVerify(() => home.editor !== null && home.editor.opened)
        tryVerify(() => home.editor.titleField.activeFocus)
        typeText("Half a thought")
        keyClick(Qt.Key_Escape)
        tryVerify(() => home.editor === null)
        compare(lastMessage()[0], "Your changes to \"Half a thought\" are kept as a draft.")
        compare(TestSupport.taskFileCount(), 2)

        mouseClick(add)
        tryVerify(() => home.editor !== null && home.editor.opened)
        const dialog = home.editor
        compare(dialog.titleField.text, "Half a thought")
        verify(findChild(dialog.contentItem, "draftNotice").visible)
        waitForItemPolished(dialog.contentItem)
        mouseClick(findChild(dialog, "cancelButton"))
        tryVerify(() => home.editor === null)
        compare(EditorDrafts.count, 1)

        // Saved at last with Enter from the due field.
        mouseClick(add)
        tryVerify(() => home.editor !== null && home.editor.opened)
        home.editor.dueField.input.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Return)
        tryVerify(() => TestSupport.taskIdByTitle("Half a thought") !== "")
        tryVerify(() => home.editor === null)
        compare(EditorDrafts.count, 0)
    }

    // The launcher's "New Task" (and a second `trevik --new-task`) with an editor open that
    // holds changes: that editor comes to the front, no second one stacks, nothing is lost.
    function test_newTaskWithAnEditorThatHoldsChanges() {
        const dialog = openEditing("e1")
        typeText("X")
        Navigator.newTask(TaskColumn.Enlisted)
        Navigator.newTask(TaskColumn.Enlisted)
        compare(home.editor, dialog)
        verify(dialog.opened)
        compare(dialog.titleField.text, "Enlisted oneX")
        verify(dialog.titleField.activeFocus)
        compare(lastMessage()[0], "Save or close the task you are editing first.")
        // Without changes it gives way.
        keyClick(Qt.Key_Z, Qt.ControlModifier)
        compare(dialog.titleField.text, "Enlisted one")
        Navigator.newTask(TaskColumn.Enlisted)
        tryVerify(() => home.editor !== null && home.editor !== dialog && home.editor.isNew)
        home.editor.close()
        tryVerify(() => home.editor === null)
        compare(EditorDrafts.count, 0)
    }

    // Ctrl+Z with the keyboard on the calendar button takes back the editor's last change, not
    // the board's last action (here: the task's creation); no file changes.
    function test_ctrlZInTheEditorLeavesTheBoardAlone() {
        compare(TestSupport.await(TaskManager.createTask("Made just now", "", TaskColumn.Enlisted)), "")
        tryVerify(() => UndoManager.canUndo)
        const made = TestSupport.taskIdByTitle("Made just now")
        tryVerify(() => card(made) !== undefined)
        const dialog = openEditing(made)
        typeText("Re")
        dialog.dueField.input.forceActiveFocus(Qt.TabFocusReason)
        typeText("2024-07-01")
        const calendar = findChild(dialog.dueField, "dueCalendarButton")
        calendar.forceActiveFocus(Qt.TabFocusReason)
        const before = TestSupport.folderBytes()
        keyClick(Qt.Key_Z, Qt.ControlModifier)
        compare(dialog.dueField.input.text, "")
        compare(dialog.titleField.text, "Made just nowRe")
        keyClick(Qt.Key_Z, Qt.ControlModifier)
        compare(dialog.titleField.text, "Made just now")
        keyClick(Qt.Key_Y, Qt.ControlModifier)
        compare(dialog.titleField.text, "Made just nowRe")
        wait(50)
        compare(TestSupport.folderBytes(), before)
        verify(TestSupport.fileExists(made))
        verify(UndoManager.canUndo)
        dialog.close()
    }

    // Enter presses the button the keyboard is on (Space did, Enter did not); Ctrl+Enter in the
    // details saves.
    function test_enterPressesAFocusedButtonAndCtrlEnterSaves() {
        const dialog = openEditing("e1")
        typeText("Y")
        findChild(dialog, "cancelButton").forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Return)
        tryVerify(() => !dialog.editor.editing)
        compare(TestSupport.readTask("e1").title, "Enlisted one")
        findChild(dialog, "editButton").forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Enter)
        tryVerify(() => dialog.editor.editing)
        dialog.detailsField.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_End, Qt.ControlModifier)
        keyClick(Qt.Key_Return)
        typeText("line")
        keyClick(Qt.Key_Return, Qt.ControlModifier)
        tryVerify(() => TestSupport.readTask("e1").details === "Some details\nline")
        tryVerify(() => home.editor === null)
    }

    // Two copies of one task, merged from the card's menu by the mouse: the other copy's title
    // chosen, both copies' tags joined; one file left, and one undo brings both back.
    function test_mergeCopiesByTheMouse() {
        TestSupport.rewriteTagsOutside("e1", ["home"])
        TestSupport.writeConflictCopy("e1", "e1 (conflicted copy)", "Enlisted one, better")
        tryVerify(() => card("e1 (conflicted copy)") !== undefined)
        TestSupport.rewriteTagsOutside("e1 (conflicted copy)", ["work"])
        tryVerify(() => TaskManager.task("e1 (conflicted copy)").tags.length === 1)
        const before = TestSupport.folderBytes()
        const original = card("e1")
        mouseClick(original, 40, 20, Qt.RightButton)
        let menu = null
        tryVerify(() => (menu = findChild(original, "cardMenu")) !== null && menu.opened)
        mouseClick(menu.itemAt(2))
        let dialog = null
        tryVerify(() => (dialog = findChild(testCase.Window.window.contentItem, "mergeCopiesDialog")) !== null && dialog.opened)
        waitForItemPolished(dialog.contentItem)
        const titleChoice = findChild(dialog.contentItem, "titleChoice")
        verify(titleChoice.visible)
        verify(!findChild(dialog.contentItem, "detailsChoice").visible)
        compare(findChild(titleChoice, "keptSide").Accessible.name, "This copy: Enlisted one")
        mouseClick(findChild(titleChoice, "otherSide"))
        compare(dialog.merged.title, "Enlisted one, better")
        compare(dialog.merged.tags, ["home", "work"])
        mouseClick(findChild(dialog, "mergeButton"))
        tryVerify(() => !TestSupport.fileExists("e1 (conflicted copy)"))
        compare(TestSupport.readTask("e1").title, "Enlisted one, better")
        compare(TestSupport.readTask("e1").tags, ["home", "work"])
        tryVerify(() => card("e1 (conflicted copy)") === undefined)
        tryVerify(() => lastMessage()[0] === "The copies of \"Enlisted one, better\" are merged")
        compare(TestSupport.await(UndoManager.undo()), "")
        compare(TestSupport.folderBytes(), before)
    }
}
