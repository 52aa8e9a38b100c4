// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtTest
import Trevik
import TrevikTest

TestCase {
    id: testCase

    name: "Board"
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

    SignalSpy {
        id: editorSpy

        target: Navigator
        signalName: "editorRequested"
    }

    property HomeScreen home: null
    // A copy of the settings to edit, as the settings page keeps one.
    property appSettings draft

    function initTestCase() {
        TestSupport.setNow("2024-06-15T09:00:00")
        TestSupport.writeTask("p1", "Progress one", "Some details", "inProgress", 120)
        TestSupport.writeTask("p2", "Progress two", "", "inProgress", 60)
        TestSupport.writeTask("b1", "Blocked one", "", "blocked", 30)
        TestSupport.writeTask("e1", "Enlisted one", "", "enlisted", 10)
        TestSupport.writeTask("e2", "Enlisted two", "", "enlisted", 20)
        WorkspaceManager.initialize()
        tryCompare(WorkspaceManager, "isLoaded", true)
    }

    function init() {
        editorSpy.clear()
        home = createTemporaryObject(homeComponent, testCase)
        waitForRendering(home)
    }

    function column(key) {
        return findChild(home, "column-" + key)
    }

    function cards(key) {
        const list = column(key).list
        const result = []
        for (let i = 0; i < list.count; ++i)
            result.push(list.itemAtIndex(i))
        return result
    }

    function card(key, taskKey) {
        return cards(key).find(c => c && c.taskKey === taskKey)
    }

    // A button's count badge, made only while it has a count to show (else null).
    function badge(button) {
        return findChild(button, "badge")
    }

    function centerOf(item) {
        return item.mapToItem(home, item.width / 2, item.height / 2)
    }

    // Presses on a card and moves the pointer in steps, as a hand would.
    function startDrag(item) {
        const from = item.mapToItem(home, 30, 20)
        mousePress(home, from.x, from.y)
        for (let i = 1; i <= 3; ++i)
            mouseMove(home, from.x + 4 * i, from.y + 2 * i)
        return from
    }

    function dragTo(point) {
        mouseMove(home, point.x - 10, point.y)
        mouseMove(home, point.x, point.y)
    }

    function test_dragMovesTaskToAnotherColumn() {
        const blockedBefore = column("blocked").count
        const progressBefore = column("inProgress").count
        startDrag(card("inProgress", "p1"))
        tryVerify(() => card("inProgress", "p1")._dragging)
        const feedback = card("inProgress", "p1").feedback
        compare(feedback.width, 240)
        verify(feedback.visible)
        fuzzyCompare(card("inProgress", "p1").children[0].opacity, 0.35, 0.01)

        dragTo(centerOf(column("blocked")))
        tryCompare(column("blocked"), "highlighted", true)
        verify(!column("inProgress").highlighted)
        const target = centerOf(column("blocked"))
        mouseRelease(home, target.x, target.y)

        tryCompare(column("blocked"), "count", blockedBefore + 1)
        compare(column("inProgress").count, progressBefore - 1)
        compare(TestSupport.readTask("p1").column, "blocked")
        tryVerify(() => cards("blocked")[0] && cards("blocked")[0].taskKey === "p1")
        tryCompare(column("blocked"), "highlighted", false)
        compare(findChild(column("blocked"), "columnCount").text, String(blockedBefore + 1))
        // Put it back for the other tests.
        compare(TestSupport.await(TaskManager.moveTask("p1", TaskColumn.InProgress)), "")
    }

    function test_ownColumnRefusesTheCard() {
        const before = TestSupport.readTask("e1").metadata.lastMovedAt
        startDrag(card("enlisted", "e1"))
        dragTo(centerOf(column("enlisted")))
        wait(50)
        verify(!column("enlisted").highlighted)
        const target = centerOf(column("enlisted"))
        mouseRelease(home, target.x, target.y)
        wait(50)
        compare(TestSupport.readTask("e1").metadata.lastMovedAt, before)
        compare(TestSupport.readTask("e1").column, "enlisted")
        verify(!card("enlisted", "e1")._dragging)
    }

    function test_highlightFollowsThePointerAndOutsideDropChangesNothing() {
        startDrag(card("enlisted", "e2"))
        dragTo(centerOf(column("done")))
        tryCompare(column("done"), "highlighted", true)
        dragTo(centerOf(column("blocked")))
        tryCompare(column("blocked"), "highlighted", true)
        tryCompare(column("done"), "highlighted", false)

        // Released over the top bar, outside every column.
        dragTo(Qt.point(400, 30))
        tryCompare(column("blocked"), "highlighted", false)
        mouseRelease(home, 400, 30)
        wait(50)
        compare(TestSupport.readTask("e2").column, "enlisted")
        verify(card("enlisted", "e2") !== undefined)
        for (const key of ["enlisted", "inProgress", "done", "blocked"])
            verify(!column(key).highlighted)
    }

    // The card's menu, made at its first right-click.
    function cardMenu(item) {
        tryVerify(() => findChild(item, "cardMenu") !== null)
        return findChild(item, "cardMenu")
    }

    function test_contextMenu() {
        const item = card("inProgress", "p2")
        mouseClick(item, 40, 20, Qt.RightButton)
        const menu = cardMenu(item)
        tryCompare(menu, "visible", true)
        // Escape closes the menu without a choice; it opens again on the next right-click.
        keyClick(Qt.Key_Escape)
        tryCompare(menu, "visible", false)
        compare(editorSpy.count, 0)
        mouseClick(item, 40, 20, Qt.RightButton)
        tryCompare(menu, "visible", true)
        compare(menu.count, 5)
        compare(menu.itemAt(0).text, "Edit")
        compare(menu.itemAt(1).text, "Duplicate")
        compare(menu.itemAt(2).text, "Priority")
        compare(menu.itemAt(4).text, "Move to Bin")
        menu.itemAt(0).triggered()
        compare(editorSpy.count, 1)
        compare(editorSpy.signalArguments[0][0], "p2")
        tryVerify(() => home.editor !== null && home.editor.opened)
        verify(!home.editor.editor.editing)
        home.editor.close()
        tryVerify(() => home.editor === null || !home.editor.visible)

        const again = card("inProgress", "p2")
        mouseClick(again, 40, 20, Qt.RightButton)
        const menu2 = cardMenu(again)
        tryCompare(menu2, "visible", true)
        const binBefore = TaskManager.deletedCount
        mouseClick(menu2.itemAt(4))
        tryCompare(TaskManager, "deletedCount", binBefore + 1)
        compare(TestSupport.readTask("p2").column, "deleted")
        tryVerify(() => card("inProgress", "p2") === undefined)
        compare(TestSupport.await(TaskManager.moveTask("p2", TaskColumn.InProgress)), "")
    }

    function test_conflictCopyIsMarkedAndResolved() {
        TestSupport.writeConflictCopy("e1", "e1 (conflicted copy)", "Enlisted one, other device")
        tryVerify(() => card("enlisted", "e1 (conflicted copy)") !== undefined)
        const original = card("enlisted", "e1")
        verify(findChild(original, "conflictMark").visible)
        verify(findChild(card("enlisted", "e1 (conflicted copy)"), "conflictMark").visible)
        compare(findChild(card("enlisted", "e2"), "conflictMark"), null)

        mouseClick(original, 40, 20, Qt.RightButton)
        const menu = cardMenu(original)
        tryCompare(menu, "opened", true)
        compare(menu.count, 9)
        compare(menu.itemAt(2).text, "Merge Copies…")
        compare(menu.itemAt(3).text, "Keep Both Copies")
        compare(menu.itemAt(4).text, "Keep Only This One")
        mouseClick(menu.itemAt(4))
        tryCompare(menu, "visible", false)
        let dialog = null
        tryVerify(() => (dialog = findChild(testCase.Window.window.contentItem, "keepOnlyConfirmation")) !== null && dialog.opened)
        compare(findChild(dialog.contentItem, "confirmText").text,
                "The other copy, \"Enlisted one, other device\" (Enlisted), will be deleted from the tasks folder; \"Enlisted one\" is kept. Undo can bring it back until Trevik closes or another workspace opens.")
        // A third copy arrives while the question is open: it no longer says what would be
        // deleted, so it is withdrawn and nothing is deleted.
        TestSupport.writeConflictCopy("e1", "e1 (copy 2)", "A third one")
        tryVerify(() => findChild(testCase.Window.window.contentItem, "keepOnlyConfirmation") === null)
        verify(TestSupport.fileExists("e1 (conflicted copy)"))
        tryVerify(() => card("enlisted", "e1 (copy 2)") !== undefined)
        TestSupport.removeOutside("e1 (copy 2)")
        tryVerify(() => card("enlisted", "e1 (copy 2)") === undefined)

        mouseClick(original, 40, 20, Qt.RightButton)
        tryCompare(menu, "opened", true)
        mouseClick(menu.itemAt(4))
        tryCompare(menu, "visible", false)
        tryVerify(() => (dialog = findChild(testCase.Window.window.contentItem, "keepOnlyConfirmation")) !== null && dialog.opened)
        mouseClick(findChild(dialog.contentItem, "confirmButton"))
        tryVerify(() => !TestSupport.fileExists("e1 (conflicted copy)"))
        verify(TestSupport.fileExists("e1"))
        tryVerify(() => card("enlisted", "e1 (conflicted copy)") === undefined)
        tryVerify(() => findChild(card("enlisted", "e1"), "conflictMark") === null)

        // Resolved, the card's menu is the usual one again.
        tryVerify(() => findChild(testCase.Window.window.contentItem, "keepOnlyConfirmation") === null)
        const again = card("enlisted", "e1")
        mouseClick(again, 40, 20, Qt.RightButton)
        const menu2 = cardMenu(again)
        tryCompare(menu2, "visible", true)
        compare(menu2.count, 5)
        keyClick(Qt.Key_Escape)
        tryCompare(menu2, "visible", false)
    }

    function test_doubleClickOpensSingleClickDoesNot() {
        const item = card("blocked", "b1")
        mouseClick(item, 40, 20)
        wait(300)
        compare(editorSpy.count, 0)
        verify(home.editor === null)

        mouseDoubleClickSequence(item, 40, 20)
        compare(editorSpy.count, 1)
        tryVerify(() => home.editor !== null && home.editor.opened)
        verify(!home.editor.editor.editing)
        compare(home.editor.taskKey, "b1")
        home.editor.close()
    }

    function test_addButtonOpensNewTaskInThatColumn() {
        mouseClick(findChild(column("inProgress"), "addButton"))
        compare(editorSpy.count, 1)
        compare(editorSpy.signalArguments[0][0], "")
        compare(editorSpy.signalArguments[0][1], TaskColumn.InProgress)
        tryVerify(() => home.editor !== null && home.editor.opened)
        verify(home.editor.editor.editing)
        home.editor.close()
    }

    function test_greetingAndDate() {
        compare(findChild(home, "greeting").text, "Good Morning!")
        compare(findChild(home, "dateLine").text, "Sat, 15 Jun 2024")
        draft = SettingsManager.settings
        draft.userName = "  Jorin  "
        compare(TestSupport.await(SettingsManager.updateSettings(draft)), "")
        compare(findChild(home, "greeting").text, "Good Morning, Jorin!")
        draft.userName = ""
        compare(TestSupport.await(SettingsManager.updateSettings(draft)), "")
        compare(SettingsManager.settings.userName, "")
    }

    function test_timeMovesTheBellAgesGreetingAndDate() {
        // In progress 3 days less a minute; the threshold is 3 days.
        TestSupport.writeTask("nearly", "Nearly stale", "", "inProgress", 3 * 24 * 60 - 1)
        compare(TestSupport.await(WorkspaceManager.setWorkspace(TestSupport.workspace)), "")
        const file = JSON.stringify(TestSupport.readTask("nearly"))
        const reminders = findChild(home, "remindersButton")
        tryVerify(() => card("inProgress", "nearly") !== undefined)
        const age = findChild(card("inProgress", "nearly"), "cardAge")
        compare(badge(reminders), null)
        compare(age.text, "2d ago")
        compare(findChild(home, "greeting").text, "Good Morning!")

        // A minute later, with nothing changed on the board: the bell rings.
        TestSupport.setNow("2024-06-15T09:01:00")
        tryVerify(() => badge(reminders) !== null && badge(reminders).visible)
        compare(badge(reminders).label, "1")
        compare(reminders.iconName, "notifications_active")
        compare(age.text, "3d ago")

        // In the evening, then the next morning: the greeting and the date follow.
        TestSupport.setNow("2024-06-15T17:30:00")
        compare(findChild(home, "greeting").text, "Good Evening!")
        TestSupport.setNow("2024-06-16T08:00:00")
        compare(findChild(home, "greeting").text, "Good Morning!")
        compare(findChild(home, "dateLine").text, "Sun, 16 Jun 2024")
        // Only the view changed: the task file is as it was.
        compare(JSON.stringify(TestSupport.readTask("nearly")), file)

        TestSupport.setNow("2024-06-15T09:00:00")
        TestSupport.removeOutside("nearly")
        compare(TestSupport.await(WorkspaceManager.setWorkspace(TestSupport.workspace)), "")
    }

    // Between the minute's ticks, a card's age wakes the clock the moment it next reads
    // differently: moved at 08:59:30, it says "just now" until 09:00:30.
    function test_ageWakesTheClockWhenItChanges() {
        TestSupport.setNow("2024-06-15T08:59:30")
        TestSupport.writeTask("half", "Half a minute", "", "done", 0)
        TestSupport.setNow("2024-06-15T09:00:00")
        compare(TestSupport.await(WorkspaceManager.setWorkspace(TestSupport.workspace)), "")
        tryVerify(() => card("done", "half") !== undefined)
        const age = findChild(card("done", "half"), "cardAge")
        compare(age.text, "just now")
        compare(TestSupport.nextClockTickUsecs(), BoardClock.nowUsecs + 30 * 1000 * 1000)
        TestSupport.setNow("2024-06-15T09:00:30")
        compare(age.text, "1m ago")

        TestSupport.setNow("2024-06-15T09:00:00")
        TestSupport.removeOutside("half")
        compare(TestSupport.await(WorkspaceManager.setWorkspace(TestSupport.workspace)), "")
    }

    function test_badges() {
        const bin = findChild(home, "binButton")
        const reminders = findChild(home, "remindersButton")
        compare(badge(bin) !== null, TaskManager.deletedCount > 0)
        compare(reminders.iconName, "notifications_none")
        compare(badge(reminders), null)

        // Ten stale tasks: "9+".
        for (let i = 0; i < 10; ++i)
            TestSupport.writeTask("stale" + i, "Stale " + i, "", "blocked", 5 * 24 * 60)
        compare(TestSupport.await(WorkspaceManager.setWorkspace(TestSupport.workspace)), "")
        tryCompare(ReminderManager, "reminderCount", 10)
        tryVerify(() => badge(reminders) !== null && badge(reminders).label === "9+")
        verify(badge(reminders).visible)
        compare(reminders.iconName, "notifications_active")
        compare(reminders.iconColor, "#ff9800")

        compare(TestSupport.await(TaskManager.moveTask("stale0", TaskColumn.Deleted)), "")
        compare(badge(reminders).label, "9")
        compare(bin.iconName, "delete")
        compare(badge(bin).label, "1")
        for (let i = 0; i < 10; ++i)
            compare(TestSupport.await(TaskManager.purgeTask("stale" + i)), "")
        compare(badge(reminders), null)
        compare(bin.iconName, "delete_outline")
        compare(badge(bin), null)
    }

    function test_narrowWindowScrollsSideways() {
        home.width = 700
        waitForRendering(home)
        const board = findChild(home, "board")
        verify(board.contentWidth > board.width)
        verify(board.interactive)
        compare(column("blocked").width, 284)
        board.contentX = board.contentWidth - board.width
        compare(column("done").width, 284)
    }

    Component {
        id: logoComponent

        Image {
            property int size

            width: 40
            height: 40
            fillMode: Image.PreserveAspectFit
            sourceSize: Qt.size(size, size)
        }
    }

    // The picture an Image of the top bar's logo shows from this source, in the same place.
    function logoFrom(source, size) {
        const logo = createTemporaryObject(logoComponent, testCase, {size: size, source: source})
        tryCompare(logo, "status", Image.Ready)
        waitForRendering(logo)
        const picture = grabImage(logo)
        logo.destroy()
        return picture
    }

    function test_preparedLogoIsTheFileDecoded_data() {
        // The top bar's size, decoded ahead; another, decoded when asked.
        return [{tag: "prepared", size: 80}, {tag: "other size", size: 56}]
    }

    // The logo decoded ahead is the same picture as the file decoded by Qt Quick itself.
    function test_preparedLogoIsTheFileDecoded(data) {
        const fromFile = logoFrom("qrc:/qt/qml/Trevik/assets/ovlogo.png", data.size)
        const prepared = logoFrom("image://prepared/logo", data.size)
        verify(fromFile.equals(prepared))
        // Not a blank picture: the logo's rounded corner shows what lies behind, its middle not.
        verify(!Qt.colorEqual(fromFile.pixel(0, 0), fromFile.pixel(20, 20)))
    }

    function test_logoFallsBack() {
        const image = findChild(home, "logoImage")
        compare(image.status, Image.Ready)
        // Made only when it is needed.
        compare(findChild(home, "logoFallback"), null)
        TestSupport.expectWarning("Cannot open: qrc:/missing/logo.png")
        ignoreWarning(/Cannot open: qrc:\/missing\/logo.png/)
        image.source = "qrc:/missing/logo.png"
        tryCompare(image, "status", Image.Error)
        verify(findChild(home, "logoFallback").visible)
        compare(findChild(home, "logo").ToolTip.text, "Orvane")
    }

    function test_emptyColumnInvitesDrops() {
        const done = column("done")
        compare(done.count, 0)
        verify(findChild(done, "emptyState").visible)
        compare(findChild(done, "columnCount").text, "0")
    }

    function test_hugeTextsAreCutBeforeLayout() {
        let text = "A very long title pasted by mistake "
        while (text.length < 1024 * 1024)
            text += text
        TestSupport.writeTask("huge-card", text, text + "\n" + text, "done", 1)
        compare(TestSupport.await(WorkspaceManager.setWorkspace(TestSupport.workspace)), "")
        tryVerify(() => card("done", "huge-card") !== undefined)
        const item = card("done", "huge-card")
        // Two lines shown, so a little more than two lines' worth laid out.
        verify(findChild(item, "cardTitle").text.length <= 1202)
        verify(findChild(item, "cardDetails").text.length <= 1202)
        verify(findChild(item, "cardTitle").truncated)
        compare(TestSupport.await(TaskManager.purgeTask("huge-card")), "")
    }
}
