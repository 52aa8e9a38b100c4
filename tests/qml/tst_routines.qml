// SPDX-FileCopyrightText: 2027 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtTest
import Trevik
import TrevikTest

// Sorting a column, a card's priority, a copy, the Archive and a card that comes back, each
// through the home screen as the user reaches it: the column's header, the card's menu, the
// keys and the editor.
TestCase {
    id: testCase

    name: "Routines"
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

    function initTestCase() {
        TestSupport.setNow("2024-06-15T09:00:00")
        WorkspaceManager.initialize()
        tryCompare(WorkspaceManager, "isLoaded", true)
    }

    function init() {
        TestSupport.clearTasks()
        TestSupport.writeTask("e1", "Banana", "", "enlisted", 10)
        TestSupport.writeTask("e2", "apple", "", "enlisted", 20)
        TestSupport.writeTask("e3", "Cherry", "", "enlisted", 30)
        TestSupport.writeTask("p1", "Progress one", "", "inProgress", 15)
        TestSupport.writeTask("d1", "Finished", "", "done", 40)
        compare(TestSupport.await(WorkspaceManager.setWorkspace(TestSupport.workspace)), "")
        home = createTemporaryObject(homeComponent, testCase)
        waitForRendering(home)
        tryVerify(() => column("enlisted").count === 3)
    }

    function cleanup() {
        FilterManager.filterText = ""
        for (let c = 0; c < 4; ++c)
            TestSupport.await(SettingsManager.setColumnOrder(c, "moved"))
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

    function titles(key) {
        return cards(key).map(card => card.task.title)
    }

    function card(key, taskKey) {
        return cards(key).find(c => c && c.taskKey === taskKey)
    }

    function focused() {
        return testCase.Window.activeFocusItem
    }

    function openMenu(item, name) {
        mouseClick(item, 40, 20, Qt.RightButton)
        tryVerify(() => findChild(item, "cardMenu") !== null && findChild(item, "cardMenu").opened)
        return findChild(item, "cardMenu")
    }

    function menuEntry(menu, name) {
        for (let i = 0; i < menu.count; ++i) {
            const entry = menu.itemAt(i)
            if (entry && entry.objectName === name)
                return entry
        }
        return null
    }

    function sortMenu(columnKey) {
        mouseClick(findChild(column(columnKey), "sortButton"))
        let menu = null
        tryVerify(() => {
            menu = findChild(findChild(column(columnKey), "sortButton"), "sortMenu")
            return menu !== null && menu.opened
        })
        return menu
    }

    function test_sortFromTheHeader() {
        compare(titles("enlisted"), ["Banana", "apple", "Cherry"])
        const menu = sortMenu("enlisted")
        // The entries in order, the one in force ticked, and the keys on it; then the column's
        // PDF.
        compare(menu.count, 7)
        compare(menu.itemAt(6).objectName, "columnPdfItem")
        verify(menuEntry(menu, "sortBy-moved").chosen)
        compare(menu.currentIndex, 0)
        mouseClick(menuEntry(menu, "sortBy-title"))
        tryCompare(menu, "opened", false)
        tryCompare(column("enlisted").list.itemAtIndex(0).task, "title", "apple")
        compare(titles("enlisted"), ["apple", "Banana", "Cherry"])
        // Kept in the settings, for this column alone.
        tryCompare(SettingsManager.settings.columnOrders, "length", 4)
        compare(SettingsManager.settings.columnOrders[0], "title")
        compare(TestSupport.preference("tv_columnOrders"), "title,moved,moved,moved")
        compare(titles("inProgress"), ["Progress one"])

        // The keys walk the shown order.
        findChild(column("enlisted"), "addButton").forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Tab)
        compare(focused().taskKey, "e2")
        keyClick(Qt.Key_Down)
        compare(focused().taskKey, "e1")

        // A card brought in (a drop, a key) lands where its title puts it.
        compare(TestSupport.await(TaskManager.moveTask("p1", TaskColumn.Enlisted)), "")
        tryCompare(column("enlisted"), "count", 4)
        compare(titles("enlisted"), ["apple", "Banana", "Cherry", "Progress one"])
        // An edit of the title moves the card to its new place.
        const shown = TaskManager.task("e3")
        compare(TestSupport.await(TaskManager.editTask("e3", {title: shown.title}, {title: "Avocado"})), "")
        tryCompare(column("enlisted").list.itemAtIndex(1).task, "title", "Avocado")

        // Due date: the soonest first, cards without a day after.
        compare(TestSupport.await(TaskManager.editTask("e1", {due: ""}, {due: "2024-06-20"})), "")
        compare(TestSupport.await(TaskManager.editTask("p1", {due: ""}, {due: "2024-06-17"})), "")
        mouseClick(menuEntry(sortMenu("enlisted"), "sortBy-due"))
        tryCompare(column("enlisted").list.itemAtIndex(0).task, "title", "Progress one")
        compare(titles("enlisted").slice(0, 2), ["Progress one", "Banana"])
        compare(findChild(column("enlisted"), "sortButton").Accessible.description, "Due date")
    }

    function test_priorityFromTheCardMenu() {
        const menu = openMenu(card("enlisted", "e3"))
        let entry = null
        for (let i = 0; i < menu.count; ++i) {
            if (menu.itemAt(i).subMenu && menu.itemAt(i).subMenu.objectName === "priorityMenu")
                entry = menu.itemAt(i)
        }
        verify(entry, "the Priority entry")
        compare(entry.text, "Priority")
        mouseClick(entry)
        const levels = entry.subMenu
        tryCompare(levels, "opened", true)
        // The four levels, high first, the card's own (none) ticked.
        compare(levels.count, 4)
        compare(levels.itemAt(0).text, "High")
        verify(levels.itemAt(3).chosen)
        mouseClick(levels.itemAt(0))
        tryVerify(() => TestSupport.readTask("e3").priority === "high")
        const marked = card("enlisted", "e3")
        tryVerify(() => findChild(marked, "cardPriority") !== null && findChild(marked, "cardPriority").visible)
        compare(findChild(marked, "cardPriority").text, "High")
        verify(marked.Accessible.description.indexOf("High priority.") >= 0, marked.Accessible.description)
        // Undo takes it back.
        TaskActions.undo()
        tryVerify(() => TestSupport.readTask("e3").priority === undefined)

        // The filter's !high word: only the high ones, in every column.
        compare(TestSupport.await(TaskManager.setPriority("e1", 3)), "")
        compare(TestSupport.await(TaskManager.setPriority("p1", 2)), "")
        FilterManager.filterText = "!high"
        tryCompare(column("enlisted"), "count", 1)
        compare(column("inProgress").count, 0)
        FilterManager.filterText = "!med"
        tryCompare(column("inProgress"), "count", 1)
        compare(column("enlisted").count, 0)
    }

    function test_duplicateWithTheKeysOpensTheCopy() {
        compare(TestSupport.await(TaskManager.setPriority("p1", 1)), "")
        findChild(column("inProgress"), "addButton").forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Tab)
        compare(focused().taskKey, "p1")
        const before = TestSupport.taskFileCount()
        keyClick(Qt.Key_D, Qt.ControlModifier)
        tryVerify(() => home.editor !== null && home.editor.opened)
        compare(TestSupport.taskFileCount(), before + 1)
        const copyKey = home.editor.editor.taskKey
        verify(copyKey !== "p1" && copyKey !== "")
        compare(home.editor.editor.task.title, "Progress one")
        compare(home.editor.editor.task.priority, 1)
        compare(home.editor.editor.task.column, TaskColumn.InProgress)
        keyClick(Qt.Key_Escape)
        tryVerify(() => home.editor === null)
        tryCompare(column("inProgress"), "count", 2)
        // From the menu too.
        const menu = openMenu(card("inProgress", "p1"))
        mouseClick(menuEntry(menu, "duplicateItem"))
        tryVerify(() => home.editor !== null && home.editor.opened)
        compare(TestSupport.taskFileCount(), before + 2)
        keyClick(Qt.Key_Escape)
    }

    function test_archiveAndBackAgain() {
        // Only a Done card's menu offers it.
        verify(menuEntry(openMenu(card("enlisted", "e1")), "archiveItem") === null)
        keyClick(Qt.Key_Escape)
        const menu = openMenu(card("done", "d1"))
        const archiveItem = menuEntry(menu, "archiveItem")
        verify(archiveItem, "Archive in a Done card's menu")
        compare(archiveItem.text, "Archive")
        mouseClick(archiveItem)
        tryCompare(column("done"), "count", 0)
        compare(TestSupport.readTask("d1").column, "done")
        verify(TestSupport.readTask("d1").archivedAt !== undefined)
        compare(TaskManager.archivedCount, 1)

        // The Done column's menu opens the Archive, which the filter searches too.
        const doneMenu = sortMenu("done")
        const open = menuEntry(doneMenu, "openArchiveItem")
        compare(open.text, "Archive (1)")
        mouseClick(open)
        tryVerify(() => home.archiveDialog !== null && home.archiveDialog.opened)
        const archive = home.archiveDialog
        const list = findChild(archive.contentItem, "archiveList")
        tryCompare(list, "count", 1)
        compare(findChild(archive.contentItem, "dialogSubtitle").text, "1 archived card")
        FilterManager.filterText = "nothing like it"
        tryCompare(list, "count", 0)
        compare(findChild(archive.contentItem, "dialogSubtitle").text, "0 of 1 archived card shown")
        FilterManager.filterText = ""
        tryCompare(list, "count", 1)

        // Back to a column: out of the Archive, its mark gone.
        tryVerify(() => list.itemAtIndex(0) !== null)
        waitForItemPolished(list)
        const row = list.itemAtIndex(0)
        mouseClick(findChild(row, "archiveRestoreButton"))
        const restore = row.restoreMenu
        tryCompare(restore, "opened", true)
        compare(restore.itemAt(0).objectName, "archiveRestoreTo-enlisted")
        mouseClick(restore.itemAt(0))
        tryCompare(list, "count", 0)
        tryVerify(() => TestSupport.readTask("d1").archivedAt === undefined)
        compare(TestSupport.readTask("d1").column, "enlisted")
        verify(findChild(archive.contentItem, "emptyArchive").visible)
    }

    // Clicks a control of the editor once it is scrolled into view (the keyboard's focus takes
    // the editor's body there).
    function press(dialog, name) {
        const target = findChild(dialog.contentItem, name)
        verify(target && target.visible, name)
        target.forceActiveFocus(Qt.TabFocusReason)
        waitForItemPolished(dialog.contentItem)
        wait(50)
        mouseClick(target)
    }

    function test_aRecurringCardComesBackWhenFinishedByKey() {
        // The rule set in the editor, said in words as it is made.
        Navigator.openEditor("p1", TaskColumn.InProgress)
        tryVerify(() => home.editor !== null && home.editor.opened)
        const dialog = home.editor
        mouseClick(findChild(dialog.contentItem, "editButton"))
        tryVerify(() => dialog.editor.editing)
        tryVerify(() => findChild(dialog.contentItem, "repeatWeeks").visible)
        press(dialog, "repeatWeeks")
        press(dialog, "repeatDay1")
        compare(findChild(dialog.contentItem, "repeatWords").text, "Every week on Monday, from the due day")
        press(dialog, "repeatMoreOften")
        compare(findChild(dialog.contentItem, "repeatWords").text, "Every 2 weeks on Monday, from the due day")
        press(dialog, "priorityHigh")
        press(dialog, "saveButton")
        tryVerify(() => home.editor === null)
        tryVerify(() => TestSupport.readTask("p1").priority === "high")
        verify(findChild(card("inProgress", "p1"), "cardRepeats").visible)

        // Finished with the keys: the next one waits in Enlisted, due on the next Monday but one.
        findChild(column("inProgress"), "addButton").forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Tab)
        compare(focused().taskKey, "p1")
        const before = TestSupport.taskFileCount()
        keyClick(Qt.Key_Right, Qt.ControlModifier)
        tryVerify(() => TestSupport.readTask("p1").column === "done")
        tryCompare(column("enlisted"), "count", 4)
        compare(TestSupport.taskFileCount(), before + 1)
        const next = cards("enlisted").find(c => c.task.title === "Progress one")
        verify(next)
        // Saturday the 15th, no due day: from the finish, the Monday of the week after next.
        compare(next.task.due, "2024-06-24")
        verify(next.task.repeats)
        compare(next.task.priority, 3)
        // One undo takes back both.
        TaskActions.undo()
        tryCompare(column("enlisted"), "count", 3)
        tryVerify(() => TestSupport.readTask("p1").column === "inProgress")
        compare(TestSupport.taskFileCount(), before)
    }
}
