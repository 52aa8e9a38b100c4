// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtTest
import Trevik
import TrevikTest

// The reminder panel, opened from the home screen's bell, on the real board state.
TestCase {
    id: testCase

    name: "Reminders"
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
    // A copy of the settings to edit, as the settings page keeps one.
    property appSettings draft

    readonly property int day: 24 * 60

    function initTestCase() {
        TestSupport.setNow("2024-06-15T09:00:00")
        TestSupport.writeTask("blocked-12d", "Blocked long ago", "Waiting on the bank", "blocked", 12 * day)
        TestSupport.writeTask("enlisted-5d23h", "Not started", "", "enlisted", 6 * day - 60)
        TestSupport.writeTask("progress-3d", "Half done", "", "inProgress", 3 * day)
        TestSupport.writeTask("progress-2d23h", "Fresh enough", "", "inProgress", 3 * day - 1)
        TestSupport.writeTask("done-40d", "Finished", "", "done", 40 * day)
        TestSupport.writeTask("bin-40d", "Thrown away", "", "deleted", 40 * day)
        WorkspaceManager.initialize()
        tryCompare(WorkspaceManager, "isLoaded", true)
    }

    function setThreshold(days) {
        draft = SettingsManager.settings
        draft.reminderDays = days
        compare(TestSupport.await(SettingsManager.updateSettings(draft)), "")
    }

    function openPanel() {
        home = createTemporaryObject(homeComponent, testCase)
        waitForRendering(home)
        mouseClick(findChild(home, "remindersButton"))
        tryVerify(() => home.reminderPanel !== null && home.reminderPanel.opened)
        return home.reminderPanel
    }

    function cards(panel) {
        const list = findChild(panel.contentItem, "reminderList")
        const result = []
        for (let i = 0; i < list.count; ++i)
            result.push(list.itemAtIndex(i))
        return result
    }

    function test_listLongestIdleFirst() {
        setThreshold(3)
        const panel = openPanel()
        compare(panel.width, 320)
        compare(panel.height, testCase.height)
        compare(findChild(panel.contentItem, "reminderSubtitle").text, "Tasks stale for 3+ days")
        verify(!findChild(panel.contentItem, "reminderSubtitle").truncated)
        // Never Done or the Bin; 2 days 23 hours is not yet 3 days.
        tryCompare(panel, "count", 3)
        const shown = cards(panel)
        compare(shown.map(c => c.task.key), ["blocked-12d", "enlisted-5d23h", "progress-3d"])
        // Whole days, the fraction dropped: 5 days 23 hours read 5.
        compare(shown.map(c => findChild(c, "idleLabel").text), ["12d idle", "5d idle", "3d idle"])
        verify(findChild(shown[0], "reminderDetails").visible)
        verify(!findChild(shown[1], "reminderDetails").visible)
        verify(!findChild(panel.contentItem, "emptyReminders").visible)
        keyClick(Qt.Key_Escape)
        tryVerify(() => home.reminderPanel === null)
    }

    // With the quick filter on, the panel says how many of the bell's cards it hides rather than
    // "All caught up!", and one click shows them all again.
    function test_aFilteredPanelSaysWhatItHides() {
        setThreshold(3)
        FilterManager.filterText = "bank"
        const panel = openPanel()
        tryCompare(panel, "count", 1)
        compare(cards(panel)[0].task.title, "Blocked long ago")
        // The bell still counts all three.
        compare(ReminderManager.reminderCount, 3)
        compare(panel.hidden, 2)
        const said = findChild(panel.contentItem, "remindersHidden")
        verify(said.visible)
        compare(said.text, "2 reminders hidden by the filter.")
        verify(!findChild(panel.contentItem, "remindersNoMatch").visible)

        // Nothing matches: no card, no "All caught up!".
        FilterManager.filterText = "nothing like this"
        tryCompare(panel, "count", 0)
        verify(!findChild(panel.contentItem, "emptyReminders").visible)
        verify(findChild(panel.contentItem, "remindersNoMatch").visible)
        compare(said.text, "3 reminders hidden by the filter.")

        mouseClick(findChild(panel.contentItem, "remindersClearFilter"))
        compare(FilterManager.filterText, "")
        tryCompare(panel, "count", 3)
        compare(panel.hidden, 0)
        verify(!findChild(panel.contentItem, "remindersFiltered").visible)
        panel.close()
    }

    function test_emptyPanelNamesTheThreshold_data() {
        return [{tag: "30 days", days: 30}, {tag: "one day, still days", days: 1}]
    }

    function test_emptyPanelNamesTheThreshold(data) {
        setThreshold(data.days)
        const panel = openPanel()
        compare(findChild(panel.contentItem, "reminderSubtitle").text,
                "Tasks stale for " + data.days + "+ days")
        if (data.days === 30) {
            compare(panel.count, 0)
            verify(findChild(panel.contentItem, "emptyReminders").visible)
            compare(findChild(panel.contentItem, "emptyRemindersText").text,
                    "No tasks have been sitting idle for 30 or more days.")
        } else {
            compare(panel.count, 4)
        }
        // A click on the board beside the panel closes it.
        mouseClick(testCase, 400, 400)
        tryVerify(() => home.reminderPanel === null)
        setThreshold(3)
    }

    function test_cardOpensTheEditorAndClosesThePanel() {
        setThreshold(3)
        const panel = openPanel()
        tryCompare(panel, "count", 3)
        const card = cards(panel)[1]
        mouseClick(card)
        tryVerify(() => home.reminderPanel === null)
        tryVerify(() => home.editor !== null && home.editor.opened)
        compare(home.editor.taskKey, "enlisted-5d23h")
        compare(home.editor.column, TaskColumn.Enlisted)
        verify(!home.editor.editor.editing)
        home.editor.close()
    }

    function test_keyboardAlone() {
        setThreshold(3)
        const panel = openPanel()
        tryCompare(panel, "count", 3)
        // The keyboard is on the longest idle card as the panel opens; Tab leaves the cards for
        // the close cross and comes back; the arrow keys move between the cards.
        const list = findChild(panel.contentItem, "reminderList")
        tryVerify(() => list.activeFocus)
        compare(list.currentIndex, 0)
        keyClick(Qt.Key_Tab)
        verify(findChild(panel.contentItem, "closeButton").activeFocus)
        keyClick(Qt.Key_Tab)
        tryVerify(() => list.activeFocus)
        keyClick(Qt.Key_Down)
        compare(list.currentIndex, 1)
        verify(cards(panel)[1].keyboardHere)
        keyClick(Qt.Key_Up)
        compare(list.currentIndex, 0)
        keyClick(Qt.Key_Return)
        tryVerify(() => home.reminderPanel === null)
        tryVerify(() => home.editor !== null && home.editor.opened)
        compare(home.editor.taskKey, "blocked-12d")
        keyClick(Qt.Key_Escape)
        tryVerify(() => home.editor === null)
    }

    // Many cards due: the Due list takes up to half the panel and ends after the last card that
    // fits whole, never in the middle of one; its scroll bar shows there are more.
    function test_theDueListEndsAfterAWholeCard() {
        const made = []
        for (let i = 0; i < 12; ++i) {
            const pending = TaskManager.createTask("Due soon " + i, i % 2 ? "Some details" : "",
                                                   TaskColumn.Enlisted, [], "2024-06-16")
            compare(TestSupport.await(pending), "")
            made.push(TestSupport.taskIdByTitle("Due soon " + i))
        }
        const panel = openPanel()
        const due = findChild(panel.contentItem, "dueList")
        tryVerify(() => due.visible && due.count === 12)
        waitForItemPolished(panel.contentItem)
        verify(due.height <= panel.height / 2 + 1)
        const shownEnd = due.height - due.topMargin - due.bottomMargin
        let whole = false
        for (let i = 0; i < due.count; ++i) {
            const card = due.itemAtIndex(i)
            if (card && Math.abs(card.y + card.height - shownEnd) < 1)
                whole = true
        }
        verify(whole, "the list ends at " + shownEnd + ", inside a card")
        verify(due.overflows)
        verify(due.ScrollBar.vertical.policy === ScrollBar.AlwaysOn)
        panel.close()
        // The other tests see the board they were written for.
        for (const key of made)
            compare(TestSupport.await(TaskManager.purgeTask(key)), "")
    }

    function test_cardsAreEvenlyPadded() {
        setThreshold(3)
        const panel = openPanel()
        tryCompare(panel, "count", 3)
        for (const card of cards(panel)) {
            const column = card.contentItem.children[0]
            const top = column.mapToItem(card, 0, 0).y
            const bottom = card.height - top - column.height
            compare(top, bottom)
        }
        panel.close()
    }
}
