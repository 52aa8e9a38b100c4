// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtTest
import Trevik
import TrevikTest

// Undo and redo from the keyboard and the message line's button, on the real board state over a
// temporary workspace: what the keys take back, what they leave alone while typing, and what is
// said.
TestCase {
    id: testCase

    name: "Undo"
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
        TestSupport.writeTask("b1", "Old entry", "", "deleted", 60)
        // A new workspace: no history from the test before.
        compare(TestSupport.await(WorkspaceManager.setWorkspace(TestSupport.workspace)), "")
        verify(!UndoManager.canUndo)
        home = createTemporaryObject(homeComponent, testCase)
        waitForRendering(home)
        tryVerify(() => column("enlisted").count === 2)
        messages.clear()
    }

    function column(key) {
        return findChild(home, "column-" + key)
    }

    function focusedKey() {
        const item = testCase.Window.activeFocusItem
        return item && item.objectName === "taskCard" ? item.taskKey : ""
    }

    function lastMessage() {
        return messages.count > 0 ? messages.signalArguments[messages.count - 1][0] : ""
    }

    // The message line says this (and screen readers hear it as its notification).
    function said(text) {
        tryVerify(() => lastMessage() === text, 5000, "said: " + text + "; last: " + lastMessage())
    }

    function test_deleteThenUndoBringsTheCardBackByteForByte() {
        const before = TestSupport.folderBytes()
        findChild(column("enlisted"), "addButton").forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Tab)
        compare(focusedKey(), "e1")
        keyClick(Qt.Key_Delete)
        tryVerify(() => TestSupport.readTask("e1").column === "deleted")
        tryCompare(column("enlisted"), "count", 1)
        // The keyboard went on to the card left.
        tryVerify(() => focusedKey() === "e2")
        // Said with an Undo button, for this very step.
        compare(lastMessage(), "\"Enlisted one\" moved to the Bin")
        compare(messages.signalArguments[messages.count - 1][1], UndoManager.undoStep)
        verify(UndoManager.undoStep !== 0)

        keyClick(Qt.Key_Z, Qt.ControlModifier)
        tryCompare(column("enlisted"), "count", 2)
        compare(TestSupport.folderBytes(), before)
        said("Undid move of \"Enlisted one\" to the Bin")
        // And back to the card brought back, not the one beside it.
        tryVerify(() => focusedKey() === "e1")

        keyClick(Qt.Key_Z, Qt.ControlModifier | Qt.ShiftModifier)
        tryVerify(() => TestSupport.readTask("e1").column === "deleted")
        said("Redid move of \"Enlisted one\" to the Bin")
        keyClick(Qt.Key_Z, Qt.ControlModifier)
        tryCompare(column("enlisted"), "count", 2)
        keyClick(Qt.Key_Y, Qt.ControlModifier)
        tryVerify(() => TestSupport.readTask("e1").column === "deleted")
        verify(!UndoManager.canRedo)
    }

    // In a text field the keys undo the typing; the board's history and the files are left alone.
    function test_undoKeysInATextFieldUndoTheTyping() {
        compare(TestSupport.await(TaskManager.moveTask("e2", TaskColumn.Done)), "")
        verify(UndoManager.canUndo)
        const before = TestSupport.folderBytes()

        home.openEditor("e1", TaskColumn.Enlisted)
        tryVerify(() => home.editor !== null && home.editor.opened)
        const dialog = home.editor
        mouseClick(findChild(dialog, "editButton"))
        tryVerify(() => dialog.titleField.activeFocus)
        keyClick(Qt.Key_End)
        keySequence("x")
        compare(dialog.titleField.text, "Enlisted onex")
        keyClick(Qt.Key_Z, Qt.ControlModifier)
        compare(dialog.titleField.text, "Enlisted one")
        keyClick(Qt.Key_Y, Qt.ControlModifier)
        keyClick(Qt.Key_Z, Qt.ControlModifier | Qt.ShiftModifier)
        wait(200)
        compare(TestSupport.folderBytes(), before)
        verify(UndoManager.canUndo)
        verify(!UndoManager.canRedo)
        keyClick(Qt.Key_Escape)
    }

    function test_binPurgesOfferUndo_data() {
        return [
            {tag: "one entry", all: false, said: "\"Old entry\" deleted permanently",
             undone: "Undid deletion of \"Old entry\""},
            {tag: "the whole Bin", all: true, said: "Bin emptied",
             undone: "Undid emptying of the Bin"},
        ]
    }

    function test_binPurgesOfferUndo(data) {
        const before = TestSupport.folderBytes()
        mouseClick(findChild(home, "binButton"))
        tryVerify(() => home.binDialog !== null && home.binDialog.opened)
        const bin = home.binDialog
        waitForItemPolished(bin.contentItem)
        if (data.all) {
            mouseClick(findChild(bin.contentItem, "purgeAllButton"))
        } else {
            const list = findChild(bin.contentItem, "binList")
            tryVerify(() => list.itemAtIndex(0) !== null)
            mouseClick(findChild(list.itemAtIndex(0), "purgeButton"))
        }
        tryVerify(() => bin.confirmation !== null && bin.confirmation.opened)
        waitForItemPolished(bin.confirmation.contentItem)
        mouseClick(findChild(bin.confirmation.contentItem, "confirmButton"))
        tryVerify(() => !TestSupport.fileExists("b1"))
        said(data.said)
        const step = messages.signalArguments[messages.count - 1][1]
        verify(step !== 0)

        // The message line's button takes that step back; it shows only while it is the next.
        const line = createTemporaryObject(messageComponent, testCase)
        line.show(data.said, step)
        tryCompare(line, "opened", true)
        const undo = findChild(line.contentItem, "messageUndo")
        verify(undo.visible)
        line.undoRequested.connect(TaskActions.undo)
        mouseClick(undo)
        tryVerify(() => TestSupport.fileExists("b1"))
        compare(TestSupport.folderBytes(), before)
        said(data.undone)
        verify(!undo.visible)
        tryCompare(bin, "count", 1)
        // Redone and undone again from the keys, with the Bin still open over the board.
        keyClick(Qt.Key_Z, Qt.ControlModifier | Qt.ShiftModifier)
        tryVerify(() => !TestSupport.fileExists("b1"))
        said(data.undone.replace("Undid", "Redid"))
        keyClick(Qt.Key_Z, Qt.ControlModifier)
        tryVerify(() => TestSupport.fileExists("b1"))
        compare(TestSupport.folderBytes(), before)
        bin.close()
    }

    // A card changed by another program since it was moved: the undo is refused and says why;
    // the file stays as the other program left it.
    function test_undoRefusedWhenChangedElsewhere() {
        compare(TestSupport.await(TaskManager.moveTask("e2", TaskColumn.Done)), "")
        TestSupport.rewriteTitleOutside("e2", "Renamed on the phone")
        const theirs = TestSupport.folderBytes()
        const pending = UndoManager.undo()
        compare(TestSupport.await(pending).indexOf("Could not undo the move of \"Enlisted two\" to Done: the task was changed by another program"), 0)
        compare(TestSupport.folderBytes(), theirs)
        verify(!UndoManager.canUndo)
    }

    // A message with a button stays while the pointer rests on it or the keyboard is on its
    // button, F6 takes the keyboard there and Escape gives it back, and a screen reader hears
    // the button with the message.
    function test_aMessageWithAButtonWaitsForTheUser() {
        home.forceActiveFocus()
        const returnTo = home.Window.activeFocusItem
        const line = createTemporaryObject(messageComponent, testCase)
        let pressed = 0
        line.show("\"Plan\" is in Done, hidden by the filter.", 0, "Show", () => ++pressed)
        tryCompare(line, "opened", true)
        const timer = findChild(line, "messageTimer")
        const button = findChild(line.contentItem, "messageAction")
        verify(button.visible)
        compare(button.text, "Show")
        compare(timer.interval, AppTheme.motion.actionMessageMs)
        verify(timer.running)
        compare(findChild(line.contentItem, "messageLine").Accessible.name,
                "\"Plan\" is in Done, hidden by the filter. Show: press F6.")

        // The pointer on it: the time stands still; off it, the whole time again.
        mouseMove(line.contentItem, 5, 5)
        tryCompare(timer, "running", false)
        mouseMove(testCase, 1, 1)
        tryCompare(timer, "running", true)

        // The keyboard there and back, and there again to press it.
        line.takeKeyboard()
        verify(button.activeFocus)
        verify(!timer.running)
        keyClick(Qt.Key_Escape)
        verify(!button.activeFocus)
        compare(home.Window.activeFocusItem, returnTo)
        verify(timer.running)
        line.takeKeyboard()
        keyClick(Qt.Key_Return)
        compare(pressed, 1)
        verify(!button.visible)
        compare(home.Window.activeFocusItem, returnTo)

        // A message without a button keeps the short time.
        line.show("Saved.", 0)
        compare(timer.interval, AppTheme.motion.messageMs)
        line.takeKeyboard()
        verify(!button.activeFocus)
    }
}
