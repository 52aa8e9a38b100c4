// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtTest
import Trevik
import TrevikTest

// The Bin, opened from the home screen's button and driven with the mouse and the keyboard, on
// the real board state over a temporary workspace.
TestCase {
    id: testCase

    name: "Bin"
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
        id: saveFailed

        target: Operations
        signalName: "failureReported"
    }

    property HomeScreen home: null

    function initTestCase() {
        TestSupport.setNow("2024-06-15T09:00:00")
        WorkspaceManager.initialize()
        tryCompare(WorkspaceManager, "isLoaded", true)
    }

    function cleanup() {
        FilterManager.filterText = ""
    }

    // A workspace of exactly these Bin entries and one working task.
    function reload(entries) {
        TestSupport.clearTasks()
        TestSupport.writeTask("keep", "Working task", "", "inProgress", 60)
        for (const entry of entries)
            TestSupport.writeTask(entry.key, entry.title, entry.details ?? "", "deleted",
                                  entry.age ?? 60, entry.deletedAge ?? -2)
        compare(TestSupport.await(WorkspaceManager.setWorkspace(TestSupport.workspace)), "")
    }

    function openBin() {
        home = createTemporaryObject(homeComponent, testCase)
        waitForRendering(home)
        mouseClick(findChild(home, "binButton"))
        tryVerify(() => home.binDialog !== null && home.binDialog.opened)
        return home.binDialog
    }

    function items(bin) {
        const list = findChild(bin.contentItem, "binList")
        const result = []
        for (let i = 0; i < list.count; ++i)
            result.push(list.itemAtIndex(i))
        return result
    }

    function item(bin, title) {
        return items(bin).find(row => row && row.task.title === title)
    }

    function clickIn(bin, name, row) {
        const target = findChild(row ?? bin.contentItem, name)
        verify(target && target.visible, name)
        waitForItemPolished(bin.contentItem)
        mouseClick(target)
        return target
    }

    function test_countTextListAndEmptyState() {
        reload([{key: "b1", title: "Older", details: "Some notes", age: 600, deletedAge: 120},
                {key: "b2", title: "Newer", age: 30, deletedAge: 3000}])
        const bin = openBin()
        compare(findChild(bin.contentItem, "dialogTitle").text, "Bin")
        compare(findChild(bin.contentItem, "dialogSubtitle").text, "2 deleted tasks")
        verify(findChild(bin.contentItem, "purgeAllButton").visible)
        verify(!findChild(bin.contentItem, "emptyBin").visible)
        // Newest move first; the age is that of the deletion.
        tryCompare(findChild(bin.contentItem, "binList"), "count", 2)
        compare(items(bin).map(row => row.task.title), ["Newer", "Older"])
        compare(findChild(item(bin, "Older"), "binAge").text, "Deleted 2h ago")
        compare(findChild(item(bin, "Newer"), "binAge").text, "Deleted 2d ago")
        verify(findChild(item(bin, "Older"), "binDetails").visible)
        verify(!findChild(item(bin, "Newer"), "binDetails").visible)

        compare(TestSupport.await(TaskManager.purgeTask("b2")), "")
        compare(findChild(bin.contentItem, "dialogSubtitle").text, "1 deleted task")
        compare(TestSupport.await(TaskManager.purgeTask("b1")), "")
        compare(findChild(bin.contentItem, "dialogSubtitle").text, "Empty")
        verify(!findChild(bin.contentItem, "purgeAllButton").visible)
        verify(findChild(bin.contentItem, "emptyBin").visible)
        verify(bin.opened)
        mouseClick(findChild(bin.contentItem, "closeButton"))
        tryVerify(() => home.binDialog === null)
    }

    // An entry shows its tags as its card did (three, then how many more); one without tags
    // shows none.
    function test_entriesShowTheirTags() {
        reload([{key: "b1", title: "Tagged"}, {key: "b2", title: "Plain"}])
        TestSupport.rewriteTagsOutside("b1", ["home", "errands", "car", "later"])
        compare(TestSupport.await(WorkspaceManager.setWorkspace(TestSupport.workspace)), "")
        const bin = openBin()
        tryVerify(() => item(bin, "Tagged") !== undefined && item(bin, "Plain") !== undefined)
        const tags = findChild(item(bin, "Tagged"), "binTags")
        verify(tags !== null && tags.visible)
        const shown = []
        for (let i = 0; i < tags.children.length; ++i) {
            if (tags.children[i].tag !== undefined && tags.children[i].visible)
                shown.push(tags.children[i].tag)
        }
        compare(shown, ["home", "errands", "car"])
        compare(findChild(tags, "moreTags").text, "+1")
        verify(!findChild(item(bin, "Plain"), "binTags").visible)
        bin.close()
    }

    function test_ageFromLastMoveWithoutDeletedAt() {
        reload([{key: "no-deleted-at", title: "Old entry", age: 3 * 24 * 60, deletedAge: -1}])
        const bin = openBin()
        tryVerify(() => item(bin, "Old entry") !== undefined)
        compare(findChild(item(bin, "Old entry"), "binAge").text, "Deleted 3d ago")
        bin.close()
    }

    // Rows leaving take nothing from under the pointer: the dialog keeps its top edge and its
    // place across, so the next row's buttons are where the last ones were.
    function test_theDialogKeepsItsPlaceAsRowsLeave() {
        reload([{key: "a", title: "First", age: 30}, {key: "b", title: "Second", age: 40},
                {key: "c", title: "Third", age: 50}])
        const bin = openBin()
        tryCompare(findChild(bin.contentItem, "binList"), "count", 3)
        waitForItemPolished(bin.contentItem)
        const top = bin.y
        const left = bin.x
        const height = bin.height
        const row = item(bin, "First")
        const restore = clickIn(bin, "restoreButton", row)
        tryCompare(restore.menu, "opened", true)
        mouseClick(restore.menu.itemAt(0))
        tryCompare(findChild(bin.contentItem, "binList"), "count", 2)
        waitForItemPolished(bin.contentItem)
        tryVerify(() => bin.height < height)
        compare(bin.y, top)
        compare(bin.x, left)
        bin.close()
    }

    // Escape on the purge question: the keyboard is back on the Purge button it came from, with
    // its ring.
    function test_escapeFromThePurgeQuestionGivesTheRingBack() {
        reload([{key: "a", title: "First"}])
        const bin = openBin()
        tryVerify(() => item(bin, "First") !== undefined)
        const purge = findChild(item(bin, "First"), "purgeButton")
        purge.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Space)
        tryVerify(() => bin.confirmation !== null && bin.confirmation.opened)
        keyClick(Qt.Key_Escape)
        tryVerify(() => bin.confirmation === null || !bin.confirmation.opened)
        verify(bin.opened)
        tryVerify(() => purge.activeFocus)
        tryVerify(() => purge.visualFocus)
        verify(TestSupport.fileExists("a"))
        bin.close()
    }

    function test_restoreToEachColumn_data() {
        return [
            {tag: "Enlisted", column: TaskColumn.Enlisted, key: "enlisted"},
            {tag: "In Progress", column: TaskColumn.InProgress, key: "inProgress"},
            {tag: "Done", column: TaskColumn.Done, key: "done"},
            {tag: "Blocked", column: TaskColumn.Blocked, key: "blocked"},
        ]
    }

    function test_restoreToEachColumn(data) {
        reload([{key: "r", title: "Bring me back"}, {key: "b1", title: "Stays"}])
        const bin = openBin()
        tryVerify(() => item(bin, "Bring me back") !== undefined)
        const row = item(bin, "Bring me back")
        const restore = clickIn(bin, "restoreButton", row)
        const menu = restore.menu
        tryCompare(menu, "opened", true)
        // The four working columns, in order; never the Bin.
        compare(menu.count, 4)
        compare([0, 1, 2, 3].map(i => menu.itemAt(i).text), ["Enlisted", "In Progress", "Done", "Blocked"])
        mouseClick(menu.itemAt(data.column))
        tryCompare(findChild(bin.contentItem, "binList"), "count", 1)
        compare(TestSupport.readTask("r").column, data.key)
        compare(TaskManager.task("r").column, data.column)
        compare(findChild(bin.contentItem, "dialogSubtitle").text, "1 deleted task")
        verify(bin.opened)
        compare(TaskManager.deletedCount, 1)
        bin.close()
    }

    function test_purgeOneAsksFirst_data() {
        return [
            {tag: "cancel", answer: "cancelButton", purged: false},
            {tag: "click outside", answer: "outside", purged: false},
            {tag: "escape", answer: "escape", purged: false},
            {tag: "delete", answer: "confirmButton", purged: true},
        ]
    }

    function test_purgeOneAsksFirst(data) {
        reload([{key: "b1", title: "Purge me"}, {key: "b2", title: "Not me"}])
        const bin = openBin()
        tryVerify(() => item(bin, "Purge me") !== undefined)
        clickIn(bin, "purgeButton", item(bin, "Purge me"))
        const question = bin.confirmation
        tryCompare(question, "opened", true)
        compare(findChild(question.contentItem, "confirmTitle").text, "Delete permanently?")
        compare(findChild(question.contentItem, "confirmText").text, "\"Purge me\" will be deleted from the disk. Undo can bring it back until Trevik closes or another workspace opens.")
        compare(findChild(question.contentItem, "confirmButton").text, "Delete")
        if (data.answer === "outside")
            mouseClick(testCase, 20, 780)
        else if (data.answer === "escape")
            keyClick(Qt.Key_Escape)
        else
            mouseClick(findChild(question.contentItem, data.answer))
        tryVerify(() => bin.confirmation === null)
        if (data.purged)
            tryVerify(() => !TestSupport.fileExists("b1"))
        else
            wait(100)
        compare(TestSupport.fileExists("b1"), !data.purged)
        compare(TaskManager.task("b1").isValid, !data.purged)
        verify(TestSupport.fileExists("b2"))
        // Answering the question never closes the Bin.
        verify(bin.opened)
        bin.close()
    }

    function test_purgeAll() {
        reload([{key: "b1", title: "One"}, {key: "b2", title: "Two"}, {key: "b3", title: "Three"}])
        const bin = openBin()
        clickIn(bin, "purgeAllButton")
        const question = bin.confirmation
        tryCompare(question, "opened", true)
        compare(findChild(question.contentItem, "confirmTitle").text, "Purge everything?")
        compare(findChild(question.contentItem, "confirmText").text,
                "All 3 tasks in the Bin will be deleted from the disk. Undo can bring them back until Trevik closes or another workspace opens.")
        compare(findChild(question.contentItem, "confirmButton").text, "Purge All")
        mouseClick(findChild(question.contentItem, "confirmButton"))
        tryCompare(TaskManager, "deletedCount", 0)
        compare(TestSupport.taskFileCount(), 1)
        verify(TestSupport.fileExists("keep"))
        verify(findChild(bin.contentItem, "emptyBin").visible)
        verify(!findChild(bin.contentItem, "purgeAllButton").visible)
        verify(bin.opened)
        bin.close()
    }

    function test_purgeAllWithAFilterTakesOnlyWhatItShows() {
        reload([{key: "b1", title: "Invoice for March"}, {key: "b2", title: "Two"},
                {key: "b3", title: "Three"}])
        FilterManager.filterText = "invoice"
        const bin = openBin()
        tryCompare(findChild(bin.contentItem, "binList"), "count", 1)
        compare(findChild(bin.contentItem, "dialogSubtitle").text, "1 of 3 deleted tasks shown")
        compare(clickIn(bin, "purgeAllButton").text, "Purge Shown")
        const question = bin.confirmation
        tryCompare(question, "opened", true)
        compare(findChild(question.contentItem, "confirmTitle").text, "Purge the tasks shown?")
        compare(findChild(question.contentItem, "confirmText").text,
                "The task the filter shows will be deleted from the disk. Undo can bring it back until Trevik closes or another workspace opens. "
                + "2 tasks hidden by the filter stay in the Bin.")
        // A sync client brings another matching entry while the question is open: not counted,
        // so not deleted.
        TestSupport.writeTask("b4", "Invoice for April", "", "deleted", 60, -2)
        WorkspaceManager.checkForChanges()
        tryCompare(TaskManager, "deletedCount", 4)
        mouseClick(findChild(question.contentItem, "confirmButton"))
        tryCompare(TaskManager, "deletedCount", 3)
        verify(!TestSupport.fileExists("b1"))
        for (const key of ["b2", "b3", "b4", "keep"])
            verify(TestSupport.fileExists(key), key)
        compare(findChild(bin.contentItem, "dialogSubtitle").text, "1 of 3 deleted tasks shown")
        FilterManager.filterText = ""
        compare(findChild(bin.contentItem, "dialogSubtitle").text, "3 deleted tasks")
        compare(findChild(bin.contentItem, "purgeAllButton").text, "Purge All")
        bin.close()
    }

    function test_titleWithQuotesInPurgeQuestion() {
        reload([{key: "quoted", title: "Say \"hi\" to \"Ann\""}])
        const bin = openBin()
        tryVerify(() => item(bin, "Say \"hi\" to \"Ann\"") !== undefined)
        clickIn(bin, "purgeButton", item(bin, "Say \"hi\" to \"Ann\""))
        tryCompare(bin.confirmation, "opened", true)
        compare(findChild(bin.confirmation.contentItem, "confirmText").text,
                "\"Say \"hi\" to \"Ann\"\" will be deleted from the disk. Undo can bring it back until Trevik closes or another workspace opens.")
        keyClick(Qt.Key_Escape)
        tryVerify(() => bin.confirmation === null)
        bin.close()
    }

    function test_failedRestoreAndPurgeAreReportedAndChangeNothing() {
        reload([{key: "b1", title: "Restore fails"}, {key: "b2", title: "Purge fails"}])
        const bin = openBin()
        tryCompare(findChild(bin.contentItem, "binList"), "count", 2)
        saveFailed.clear()

        TestSupport.setDiskFull(true)
        const restore = clickIn(bin, "restoreButton", item(bin, "Restore fails"))
        tryCompare(restore.menu, "opened", true)
        mouseClick(restore.menu.itemAt(2))
        tryCompare(restore.menu, "visible", false)
        tryCompare(saveFailed, "count", 1)
        TestSupport.setDiskFull(false)
        compare(TestSupport.readTask("b1").column, "deleted")
        compare(findChild(bin.contentItem, "binList").count, 2)

        // Another program rewrites the entry while its purge is being asked about: the question
        // is withdrawn, nothing is deleted and the row shows the new text.
        clickIn(bin, "purgeButton", item(bin, "Purge fails"))
        tryCompare(bin.confirmation, "opened", true)
        TestSupport.rewriteTitleOutside("b2", "Purge fails, rewritten")
        tryVerify(() => bin.confirmation === null)
        tryVerify(() => item(bin, "Purge fails, rewritten") !== undefined)
        verify(TestSupport.fileExists("b2"))
        compare(findChild(bin.contentItem, "binList").count, 2)
        compare(saveFailed.count, 1)
        verify(bin.opened)
        bin.close()
    }

    function test_keyboardAlone() {
        reload([{key: "b1", title: "By keyboard"}])
        home = createTemporaryObject(homeComponent, testCase)
        waitForRendering(home)
        findChild(home, "binButton").forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Space)
        tryVerify(() => home.binDialog !== null && home.binDialog.opened)
        const bin = home.binDialog
        tryVerify(() => item(bin, "By keyboard") !== undefined)
        // Opened from the keyboard: the first row's Restore has the keys, and shows it.
        const restore = findChild(item(bin, "By keyboard"), "restoreButton")
        tryVerify(() => restore.activeFocus)
        verify(restore.visualFocus)
        keyClick(Qt.Key_Space)
        tryCompare(restore.menu, "opened", true)
        // Escape closes the menu alone, and the keyboard is back on the chip; the Bin stays.
        keyClick(Qt.Key_Escape)
        tryCompare(restore.menu, "visible", false)
        verify(bin.opened)
        tryVerify(() => restore.activeFocus)
        verify(restore.visualFocus)
        keyClick(Qt.Key_Space)
        tryCompare(restore.menu, "opened", true)
        // The menu takes the keyboard on its first entry, so that a screen reader hears it open.
        compare(restore.menu.currentIndex, 0)
        verify(restore.menu.itemAt(0).activeFocus)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Return)
        tryCompare(TaskManager, "deletedCount", 0)
        compare(TestSupport.readTask("b1").column, "inProgress")
        // The row went with the keyboard's focus; the Bin gives it to its close cross, and Escape
        // closes it.
        tryVerify(() => findChild(bin.contentItem, "closeButton").activeFocus)
        keyClick(Qt.Key_Escape)
        tryVerify(() => home.binDialog === null)
    }
}
