// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtTest
import Trevik
import TrevikTest

// The board without a mouse: moving the keyboard between cards and columns, acting on the
// focused card, and what a screen reader finds.
TestCase {
    id: testCase

    name: "Keyboard"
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
        TestSupport.writeTask("e1", "Enlisted one", "", "enlisted", 10)
        TestSupport.writeTask("e2", "Enlisted two", "", "enlisted", 20)
        TestSupport.writeTask("e3", "Enlisted three", "", "enlisted", 30)
        TestSupport.writeTask("p1", "Progress one", "", "inProgress", 15)
        compare(TestSupport.await(WorkspaceManager.setWorkspace(TestSupport.workspace)), "")
        home = createTemporaryObject(homeComponent, testCase)
        waitForRendering(home)
        tryVerify(() => column("enlisted").count === 3)
    }

    function column(key) {
        return findChild(home, "column-" + key)
    }

    function focused() {
        return testCase.Window.activeFocusItem
    }

    // Whether the item shows the ring that says the keyboard is on it (a card makes its ring only
    // while it shows).
    function ringShown(item) {
        const ring = findChild(item, "focusRing")
        return ring !== null && ring.visible
    }

    // The key of the card the keyboard is on, or "" when it is not on a card.
    function focusedKey() {
        const item = focused()
        return item && item.objectName === "taskCard" ? item.taskKey : ""
    }

    function focusColumn(key) {
        findChild(column(key), "addButton").forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Tab)
    }

    function card(columnKey, taskKey) {
        const list = column(columnKey).list
        for (let i = 0; i < list.count; ++i) {
            const item = list.itemAtIndex(i)
            if (item && item.taskKey === taskKey)
                return item
        }
        return null
    }

    function test_theCardUsedWithTheMouseIsTheKeyboards() {
        // The keyboard was on another card before.
        focusColumn("enlisted")
        compare(focusedKey(), "e1")
        // A double-click opens the third card; once the editor closes, the keyboard is on it.
        mouseDoubleClickSequence(card("enlisted", "e3"), 40, 20)
        tryVerify(() => home.editor !== null && home.editor.opened)
        keyClick(Qt.Key_Escape)
        tryVerify(() => home.editor === null)
        tryVerify(() => focusedKey() === "e3")
        // A click alone shows no ring; the keys act on that card, and the ring shows then.
        verify(!ringShown(focused()))
        keyClick(Qt.Key_Right, Qt.ControlModifier)
        tryVerify(() => TestSupport.readTask("e3").column === "inProgress")
        compare(TestSupport.readTask("e1").column, "enlisted")
        tryVerify(() => focusedKey() === "e3")
        verify(ringShown(focused()))

        // A single click is enough: with none on the board before.
        mouseClick(card("enlisted", "e2"), 40, 20)
        keyClick(Qt.Key_Delete)
        tryVerify(() => TestSupport.readTask("e2").column === "deleted")
    }

    function test_arrowsMoveBetweenCardsAndColumns() {
        focusColumn("enlisted")
        compare(focusedKey(), "e1")
        verify(ringShown(focused()))
        keyClick(Qt.Key_Down)
        compare(focusedKey(), "e2")
        keyClick(Qt.Key_End)
        compare(focusedKey(), "e3")
        keyClick(Qt.Key_Down)
        compare(focusedKey(), "e3")
        keyClick(Qt.Key_Home)
        compare(focusedKey(), "e1")

        // Sideways to the nearest card of the next column, then to an empty column's state.
        keyClick(Qt.Key_Right)
        compare(focusedKey(), "p1")
        keyClick(Qt.Key_Right)
        compare(focused().objectName, "emptyState")
        verify(ringShown(focused()))
        keyClick(Qt.Key_Right)
        compare(focused().objectName, "emptyState")
        verify(column("blocked").holdsFocus)
        keyClick(Qt.Key_Right)
        verify(column("blocked").holdsFocus)
        keyClick(Qt.Key_Left)
        keyClick(Qt.Key_Left)
        keyClick(Qt.Key_Left)
        compare(focusedKey(), "e1")
    }

    function test_enterOpensTheCardAndFocusComesBack() {
        focusColumn("enlisted")
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Return)
        tryVerify(() => home.editor !== null && home.editor.opened)
        compare(home.editor.taskKey, "e2")
        verify(!home.editor.editor.editing)
        keyClick(Qt.Key_Escape)
        tryVerify(() => home.editor === null)
        compare(focusedKey(), "e2")

        keyClick(Qt.Key_Space)
        tryVerify(() => home.editor !== null && home.editor.opened)
        compare(home.editor.taskKey, "e2")
        home.editor.close()
        tryVerify(() => home.editor === null)
        compare(focusedKey(), "e2")
    }

    function test_focusComesBackToTheButtonADialogWasOpenedFrom() {
        for (const name of ["binButton", "remindersButton", "helpButton"]) {
            const button = findChild(home, name)
            button.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            tryVerify(() => focused() !== button, 2000, name)
            keyClick(Qt.Key_Escape)
            tryVerify(() => focused() === button, 2000, name)
        }
    }

    function test_ctrlArrowsMoveTheCardAsADropDoes() {
        focusColumn("enlisted")
        compare(focusedKey(), "e1")
        // Not beyond the first working column.
        keyClick(Qt.Key_Left, Qt.ControlModifier)
        wait(50)
        compare(TestSupport.readTask("e1").column, "enlisted")

        TestSupport.setNow("2024-06-15T10:00:00")
        messages.clear()
        keyClick(Qt.Key_Right, Qt.ControlModifier)
        tryVerify(() => TestSupport.readTask("e1").column === "inProgress")
        tryVerify(() => focusedKey() === "e1" && column("inProgress").holdsFocus)
        // Announced on the message line.
        tryCompare(messages, "count", 1)
        compare(messages.signalArguments[0][0], "\"Enlisted one\" moved to In Progress")
        TestSupport.setNow("2024-06-15T10:05:00")
        keyClick(Qt.Key_Right, Qt.ControlModifier)
        tryVerify(() => TestSupport.readTask("e1").column === "done")
        tryVerify(() => focusedKey() === "e1" && column("done").holdsFocus)

        // Written as two drops: each column entered at its own time, the last move the last.
        const stored = TestSupport.readTask("e1")
        verify(stored.metadata.inProgressAt.startsWith("2024-06-15T10:00:00"))
        verify(stored.metadata.doneAt.startsWith("2024-06-15T10:05:00"))
        compare(stored.metadata.lastMovedAt, stored.metadata.doneAt)
        verify(stored.metadata.enlistedAt !== null)
        compare(column("enlisted").count, 2)
        compare(column("done").count, 1)

        // Never into the Bin this way: Blocked is the last.
        keyClick(Qt.Key_Right, Qt.ControlModifier)
        tryVerify(() => TestSupport.readTask("e1").column === "blocked")
        keyClick(Qt.Key_Right, Qt.ControlModifier)
        wait(50)
        compare(TestSupport.readTask("e1").column, "blocked")
    }

    function test_deleteMovesTheCardToTheBin() {
        focusColumn("enlisted")
        keyClick(Qt.Key_Down)
        compare(focusedKey(), "e2")
        messages.clear()
        keyClick(Qt.Key_Delete)
        tryVerify(() => TestSupport.readTask("e2").column === "deleted")
        tryCompare(messages, "count", 1)
        compare(messages.signalArguments[0][0], "\"Enlisted two\" moved to the Bin")
        verify(TestSupport.readTask("e2").metadata.deletedAt !== null)
        tryCompare(column("enlisted"), "count", 2)
        // The keyboard stays in the column.
        tryVerify(() => column("enlisted").holdsFocus && focusedKey() !== "")
    }

    function test_nMakesATaskInTheFocusedColumn() {
        focusColumn("inProgress")
        compare(focusedKey(), "p1")
        keyClick(Qt.Key_N)
        tryVerify(() => home.editor !== null && home.editor.opened)
        verify(home.editor.isNew)
        compare(home.editor.column, TaskColumn.InProgress)
        // Typing in its field is text, not a shortcut.
        keyClick(Qt.Key_N)
        compare(home.editor.titleField.text, "n")
        keyClick(Qt.Key_Escape)
        tryVerify(() => home.editor === null)
        compare(focusedKey(), "p1")

        // From the top bar: Enlisted.
        findChild(home, "helpButton").forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_N)
        tryVerify(() => home.editor !== null && home.editor.opened)
        compare(home.editor.column, TaskColumn.Enlisted)
        home.editor.close()
        tryVerify(() => home.editor === null)
    }

    function test_menuKeyAndShiftF10OpenTheCardMenu() {
        focusColumn("enlisted")
        const card = focused()
        keyClick(Qt.Key_Menu)
        tryVerify(() => findChild(card, "cardMenu") !== null && findChild(card, "cardMenu").opened)
        const menu = findChild(card, "cardMenu")
        keyClick(Qt.Key_Escape)
        tryCompare(menu, "visible", false)
        tryVerify(() => focusedKey() === "e1")
        keyClick(Qt.Key_F10, Qt.ShiftModifier)
        tryCompare(menu, "opened", true)
        // The menu works from the keyboard: down past Duplicate and Priority to "Move to Bin", and
        // Enter.
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Return)
        tryVerify(() => TestSupport.readTask("e1").column === "deleted")
    }

    function test_everyControlHasANameAndRole() {
        const controls = TestSupport.accessibleControls(testCase.Window.window)
        const unnamed = controls.filter(line => line.split("|")[1] === "")
        compare(unnamed, [])
        const names = controls.map(line => line.split("|")[1])
        // Top-bar buttons by their tooltips (with their badges' counts), columns by label and
        // count, cards by title.
        for (const name of ["Reminders, none", "Bin, empty", "Settings", "Add task to Enlisted",
                            "Enlisted, 3 tasks", "In Progress, 1 task", "Done, no tasks"])
            verify(names.indexOf(name) >= 0, name)
        verify(names.some(name => name.startsWith("Enlisted one, Enlisted, moved ")), names.join("; "))
    }
}
