// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtTest
import Trevik
import TrevikTest

// The board in a window too narrow for it, driven with the mouse and the wheel: cards dragged to
// columns out of view, sideways scrolling, drops into scrolled lists, the top bar at the
// smallest window.
TestCase {
    id: testCase

    name: "BoardScrolling"
    when: windowShown
    visible: true
    width: 1280
    height: 800

    Component {
        id: homeComponent

        HomeScreen {
            width: 700
            height: 800
        }
    }

    // Made without a size, as a page in a stack view is, and sized after.
    Component {
        id: unsizedHomeComponent

        HomeScreen {}
    }

    property HomeScreen home: null

    function initTestCase() {
        TestSupport.setNow("2024-06-15T09:00:00")
        TestSupport.writeTask("e1", "First", "", "enlisted", 10)
        TestSupport.writeTask("e2", "Second", "", "enlisted", 20)
        TestSupport.writeTask("e3", "Third", "", "enlisted", 30)
        for (let i = 0; i < 30; ++i)
            TestSupport.writeTask("b" + i, "Blocked " + i, "Waiting", "blocked", 100 + i)
        WorkspaceManager.initialize()
        tryCompare(WorkspaceManager, "isLoaded", true)
    }

    function init() {
        home = createTemporaryObject(homeComponent, testCase)
        waitForItemPolished(home)
        tryVerify(() => column("enlisted").list.count === 3)
    }

    function board() {
        return findChild(home, "board")
    }

    function end() {
        return board().contentWidth - board().width
    }

    function column(key) {
        return findChild(home, "column-" + key)
    }

    function card(key, taskKey) {
        const list = column(key).list
        for (let i = 0; i < list.count; ++i) {
            const item = list.itemAtIndex(i)
            if (item && item.taskKey === taskKey)
                return item
        }
        return null
    }

    // The card once its list has built it.
    function shownCard(key, taskKey) {
        tryVerify(() => card(key, taskKey) !== null, 2000, taskKey)
        return card(key, taskKey)
    }

    function centerOf(item) {
        return item.mapToItem(home, item.width / 2, item.height / 2)
    }

    // Presses on a card and moves the pointer to `to` in small steps, as a hand would.
    function dragFrom(item, to) {
        const from = item.mapToItem(home, 30, 20)
        mousePress(home, from.x, from.y)
        const steps = 12
        for (let i = 1; i <= steps; ++i) {
            mouseMove(home, from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps)
            wait(5)
        }
    }

    function test_cardHeldAtAnEdgeScrollsTheBoardToColumnsOutOfView() {
        verify(end() > 300)
        verify(centerOf(column("blocked")).x > home.width)
        // Held still near the right edge: the board scrolls on its own, to its end and no further.
        dragFrom(shownCard("enlisted", "e1"), Qt.point(home.width - 6, 300))
        tryVerify(() => board().contentX > 0)
        tryCompare(board(), "contentX", end(), 5000)
        wait(100)
        compare(board().contentX, end())
        // Blocked is now in view and takes the card.
        const target = centerOf(column("blocked"))
        verify(target.x < home.width)
        mouseMove(home, target.x + 10, target.y)
        mouseMove(home, target.x, target.y)
        tryCompare(column("blocked"), "highlighted", true)
        mouseRelease(home, target.x, target.y)
        tryVerify(() => TestSupport.readTask("e1").column === "blocked")
        // The columns passed on the way were never entered.
        const stamps = TestSupport.readTask("e1").metadata
        verify(stamps.blockedAt !== null)
        compare(stamps.inProgressAt, null)
        compare(stamps.doneAt, null)
        compare(TestSupport.await(TaskManager.moveTask("e1", TaskColumn.Enlisted)), "")
    }

    function test_cardHeldAtTheLeftEdgeScrollsBack() {
        board().contentX = end()
        const source = shownCard("blocked", "b0")
        dragFrom(source, Qt.point(3, 300))
        tryCompare(board(), "contentX", 0, 5000)
        // The grabbed point of the card stays under the pointer, beside every column.
        const feedback = source.feedback
        fuzzyCompare(feedback.mapToItem(home, feedback.Drag.hotSpot.x, 0).x, 3, 0.5)
        tryVerify(() => !column("enlisted").highlighted)
        // Let go beside every column: nothing moves.
        mouseRelease(home, 3, 300)
        wait(50)
        compare(TestSupport.readTask("b0").column, "blocked")
    }

    // A board that fits never turns its scroll bar on, not even while it is made: turned off
    // again, the bar fades out over seconds and the window draws frames all that while.
    function test_boardThatFitsNeverShowsItsScrollBar() {
        const wide = createTemporaryObject(unsizedHomeComponent, testCase)
        wide.width = 1280
        wide.height = 800
        waitForItemPolished(wide)
        // Not even made: it would turn on while the page has no width yet, then off again.
        compare(findChild(wide, "boardScrollBar"), null)
        // A window too narrow for the board has it, on.
        wide.width = 700
        waitForItemPolished(wide)
        const bar = findChild(wide, "boardScrollBar")
        compare(bar.policy, ScrollBar.AlwaysOn)
        verify(bar.visible)
        // And it goes off again once the board fits.
        wide.width = 1280
        waitForItemPolished(wide)
        compare(bar.policy, ScrollBar.AlwaysOff)
        verify(!bar.visible)
    }

    function test_wheelScrollsTheBoardSideways() {
        const bar = findChild(home, "boardScrollBar")
        compare(bar.policy, ScrollBar.AlwaysOn)
        verify(bar.visible)
        const header = findChild(column("enlisted"), "columnHeader")
        const overHeader = centerOf(header)

        // A plain wheel off the card lists moves the board sideways, down = right.
        mouseWheel(home, overHeader.x, overHeader.y, 0, -120)
        verify(board().contentX > 0)
        const step = board().contentX
        mouseWheel(home, overHeader.x, overHeader.y, 0, 120)
        compare(board().contentX, 0)

        // Over a card list it scrolls the cards, not the board.
        board().contentX = end()
        const blockedList = column("blocked").list
        const overBlocked = centerOf(blockedList)
        mouseWheel(home, overBlocked.x, overBlocked.y, 0, -120)
        tryVerify(() => blockedList.contentY > blockedList.originY - blockedList.topMargin)
        compare(board().contentX, end())

        // With Shift the wheel moves the board anywhere, lists included.
        mouseWheel(home, overBlocked.x, overBlocked.y, 0, 120, Qt.NoButton, Qt.ShiftModifier)
        compare(board().contentX, end() - step)

        // A sideways wheel (a tilting wheel, a touchpad) is the board's own.
        const before = board().contentX
        mouseWheel(home, overHeader.x, overHeader.y, -120, 0)
        tryVerify(() => board().contentX > before)

        // It stops at the ends.
        for (let i = 0; i < 20; ++i)
            mouseWheel(home, overHeader.x, overHeader.y, 0, -120)
        compare(board().contentX, end())
        for (let i = 0; i < 20; ++i)
            mouseWheel(home, overHeader.x, overHeader.y, 0, 120)
        compare(board().contentX, 0)

        // A board that fits has nothing to scroll and shows no bar.
        home.width = 1280
        waitForItemPolished(home)
        compare(bar.policy, ScrollBar.AlwaysOff)
        mouseWheel(home, overHeader.x, overHeader.y, 0, -120)
        compare(board().contentX, 0)
    }

    function test_droppedCardLandsInView() {
        home.width = 1280
        waitForItemPolished(home)
        const list = column("blocked").list
        waitForItemPolished(list)
        list.positionViewAtEnd()
        tryVerify(() => list.contentY > 500)
        dragFrom(shownCard("enlisted", "e2"), centerOf(list))
        tryCompare(column("blocked"), "highlighted", true)
        const target = centerOf(list)
        mouseRelease(home, target.x, target.y)
        tryVerify(() => TestSupport.readTask("e2").column === "blocked")
        // The card is in the list's visible area.
        tryVerify(() => {
            const dropped = card("blocked", "e2")
            return dropped !== null && dropped.y >= list.contentY - 1
                && dropped.y + dropped.height <= list.contentY + list.height + 1
        })
        compare(TestSupport.await(TaskManager.moveTask("e2", TaskColumn.Enlisted)), "")
    }

    SignalSpy {
        id: changedOnDisk

        target: TaskManager
        signalName: "changedOnDisk"
    }

    function test_reloadKeepsScrollAndFocus() {
        home.width = 700
        waitForItemPolished(home)
        board().contentX = end()
        const list = column("blocked").list
        waitForItemPolished(list)
        list.positionViewAtIndex(20, ListView.Beginning)
        const contentY = list.contentY
        verify(contentY > 300)
        const addButton = findChild(column("blocked"), "addButton")
        addButton.forceActiveFocus(Qt.TabFocusReason)

        // Another program rewrites a card in view and one above it.
        changedOnDisk.clear()
        TestSupport.rewriteTitleOutside("b21", "Blocked 21, from the laptop")
        TestSupport.rewriteTitleOutside("b2", "Blocked 2, from the laptop")
        tryCompare(changedOnDisk, "count", 1)
        tryVerify(() => shownCard("blocked", "b21").task.title === "Blocked 21, from the laptop")
        compare(list.contentY, contentY)
        compare(board().contentX, end())
        verify(addButton.activeFocus)
    }

    function test_topBarKeepsEveryButtonAtTheSmallestWindow() {
        home.width = 480
        waitForItemPolished(home)
        // The top bar lays itself out again for the narrower window.
        const moreButton = findChild(home, "moreButton")
        tryVerify(() => moreButton.visible && moreButton.mapToItem(home, 0, 0).x + moreButton.width <= 480)
        // Flow, help, support and feedback share one menu there; every button fits.
        const names = ["remindersButton", "binButton", "settingsButton", "moreButton"]
        for (const name of names) {
            const button = findChild(home, name)
            verify(button.visible, name)
            const topLeft = button.mapToItem(home, 0, 0)
            verify(topLeft.x >= 0 && topLeft.x + button.width <= 480, name + " at " + topLeft.x)
            compare(button.width, 40)
        }
        for (const name of ["flowButton", "helpButton", "supportButton", "feedbackButton"])
            verify(!findChild(home, name).visible, name)
        const more = findChild(home, "moreButton")
        mouseClick(more)
        const menu = findChild(more, "moreMenu")
        tryCompare(menu, "opened", true)
        compare([0, 1, 2, 3].map(i => menu.itemAt(i).text), ["Flow", "Help", "Support Us", "Send Feedback"])
        keyClick(Qt.Key_Escape)
        tryCompare(menu, "visible", false)
        // The greeting keeps room to be read, and never runs under the buttons.
        const greeting = findChild(home, "greeting")
        tryVerify(() => greeting.implicitWidth <= greeting.width)
        const firstButton = findChild(home, "remindersButton").mapToItem(home, 0, 0).x
        for (const name of ["greeting", "dateLine"]) {
            const text = findChild(home, name)
            verify(text.mapToItem(home, text.width, 0).x <= firstButton, name)
        }
        // The menu's last entry answers a click.
        mouseClick(more)
        tryCompare(menu, "opened", true)
        mouseClick(menu.itemAt(3))
        tryVerify(() => home.feedbackDialog !== null && home.feedbackDialog.opened)
        home.feedbackDialog.close()
    }

    // Every control Tab reaches on the board shows the ring that says so.
    function test_tabShowsAFocusRingOnEachBoardControl() {
        home.width = 1280
        waitForItemPolished(home)
        findChild(home, "feedbackButton").forceActiveFocus(Qt.TabFocusReason)
        const reached = []
        for (let i = 0; i < 14; ++i) {
            keyClick(Qt.Key_Tab)
            const focused = testCase.Window.activeFocusItem
            verify(focused !== null)
            reached.push(focused.objectName)
            if (focused instanceof TextInput) {
                // A field shows the keyboard by its border, as every field does.
                compare(focused.background.border.color, AppTheme.current.fieldBorderFocused)
                continue
            }
            // In a column the keyboard is on one card (its list's current one).
            const ring = findChild(focused, "focusRing")
            verify(ring !== null && ring.visible, focused.objectName)
        }
        verify(reached.indexOf("filterField") >= 0)
        compare(reached.filter(name => name === "addButton").length, 4)
        compare(reached.filter(name => name === "taskCard").length, 2)
        compare(reached.filter(name => name === "emptyState").length, 2)
        verify(reached.indexOf("remindersButton") >= 0)
    }
}
