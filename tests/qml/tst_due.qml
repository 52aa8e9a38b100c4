// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtTest
import Trevik
import TrevikTest

// Due days, checklists and web addresses, on the real board state over a temporary workspace:
// what cards, the reminder panel and the editor show, and what ticking a box, following a link
// and setting a day write.
TestCase {
    id: testCase

    name: "Due"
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
        id: messages

        target: Messages
        signalName: "requested"
    }

    // What the window's message line says of a write that was refused.
    SignalSpy {
        id: saveFailed

        target: Operations
        signalName: "failureReported"
    }

    property HomeScreen home: null

    function initTestCase() {
        WorkspaceManager.initialize()
        tryCompare(WorkspaceManager, "isLoaded", true)
    }

    // A task file as another program might write it, with a due day ("" for none).
    function writeTask(id, title, details, column, due, movedAt) {
        const moved = movedAt || "2024-06-14T09:00:00.000"
        const file = {id: id, title: title, details: details, column: column,
                      metadata: {createdAt: "2024-06-01T09:00:00.000", lastMovedAt: moved,
                                 enlistedAt: "2024-06-01T09:00:00.000",
                                 inProgressAt: column === "inProgress" ? moved : null,
                                 doneAt: column === "done" ? moved : null,
                                 blockedAt: column === "blocked" ? moved : null, deletedAt: null}}
        if (due !== "")
            file.due = due
        TestSupport.writePlainFile(TestSupport.workspace + "/tasks/" + id + ".json", JSON.stringify(file))
    }

    function init() {
        TestSupport.setNow("2024-06-15T09:00:00")
        TestSupport.setLinkSchemes(["https", "http"])
        TestSupport.forgetOpenedLinks()
        TestSupport.clearTasks()
        TestSupport.makeFolder(TestSupport.workspace + "/tasks")
        writeTask("over", "Pay the invoice", "", "enlisted", "2024-06-13")
        writeTask("soon", "Pack", "Bring:\n- [x] Passport\n  - [ ] Charger\n- [ ] Snacks", "inProgress", "2024-06-16")
        writeTask("later", "Plan the party", "See https://example.org/plan (the list).", "blocked", "2024-06-17")
        writeTask("far", "Renew the lease", "", "enlisted", "2024-06-30")
        writeTask("done", "Old report", "", "done", "2024-06-01")
        // Stale as well as due: counted once.
        writeTask("stale", "Sort the cellar", "", "enlisted", "2024-06-15", "2024-05-01T09:00:00.000")
        compare(TestSupport.await(WorkspaceManager.setWorkspace(TestSupport.workspace)), "")
        home = createTemporaryObject(homeComponent, testCase)
        waitForRendering(home)
        tryVerify(() => column("enlisted").count === 3)
        messages.clear()
        saveFailed.clear()
    }

    function type(text) {
        for (const c of text)
            keyClick(c)
    }

    function column(key) {
        return findChild(home, "column-" + key)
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

    function dueText(columnKey, taskKey) {
        const badge = findChild(card(columnKey, taskKey), "cardDue")
        return badge && badge.visible ? badge.text : ""
    }

    function openEditor(key, columnValue) {
        home.openEditor(key, columnValue)
        tryVerify(() => home.editor !== null && home.editor.opened)
        waitForItemPolished(home.editor.contentItem)
        return home.editor
    }

    // Escape closes the month without a pick, and the keyboard is back on the calendar button
    // with its ring, as it came.
    function test_escapeFromTheMonthGivesTheRingBack() {
        const editor = openEditor("later", TaskColumn.Blocked)
        mouseClick(findChild(editor, "editButton"))
        tryVerify(() => editor.titleField.activeFocus)
        const calendar = findChild(editor.dueField, "dueCalendarButton")
        calendar.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Return)
        tryVerify(() => editor.dueField.picker !== null && editor.dueField.picker.opened)
        // The month has the keys: Escape is its own.
        tryVerify(() => findChild(editor.dueField.picker.contentItem, "monthGrid").activeFocus)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !editor.dueField.picker.opened)
        verify(editor.opened)
        tryVerify(() => calendar.activeFocus)
        tryVerify(() => findChild(calendar, "focusRing").visible)
        editor.close()
    }

    function test_cardsSayWhenTheyAreDue() {
        compare(dueText("enlisted", "over"), "Overdue 2 days")
        compare(findChild(card("enlisted", "over"), "cardDue").urgency, DueFormat.Overdue)
        compare(dueText("inProgress", "soon"), "Due tomorrow")
        compare(dueText("blocked", "later"), "Due in 2 days")
        compare(findChild(card("blocked", "later"), "cardDue").urgency, DueFormat.Later)
        compare(dueText("enlisted", "far"), "Due on Sun, 30 Jun")
        // Finished: the day alone, not urgent.
        compare(dueText("done", "done"), "Due on Sat, 1 Jun")
        compare(findChild(card("done", "done"), "cardDue").urgency, DueFormat.NotDue)
        // The checklist's progress, and what a screen reader hears of both.
        const soon = card("inProgress", "soon")
        verify(findChild(soon, "cardChecklist").visible)
        verify(soon.Accessible.description.indexOf("Due tomorrow. 1 of 3 checklist items done.") === 0)
        verify(!findChild(card("blocked", "later"), "cardChecklist").visible)
    }

    // The Bin says the day a task was due, with no urgency, as finished cards do.
    function test_binShowsTheDayWithoutUrgency() {
        writeTask("binned", "Old errand", "", "deleted", "2024-06-10")
        compare(TestSupport.await(WorkspaceManager.setWorkspace(TestSupport.workspace)), "")
        home.openBin()
        tryVerify(() => home.binDialog !== null && home.binDialog.opened)
        const list = findChild(home.binDialog.contentItem, "binList")
        tryVerify(() => list.itemAtIndex(0) !== null)
        const badge = findChild(list.itemAtIndex(0), "binDue")
        verify(badge.visible)
        compare(badge.text, "Due on Mon, 10 Jun")
        compare(badge.urgency, DueFormat.NotDue)
        // Not among the reminders.
        compare(ReminderManager.reminderCount, 3)
        home.binDialog.close()
    }

    // Midnight turns the labels and the reminders with no change of the board.
    function test_labelsTurnAtMidnight() {
        TestSupport.setNow("2024-06-15T23:59:00")
        BoardClock.tick()
        compare(dueText("inProgress", "soon"), "Due tomorrow")
        // Due: overdue, today (also stale: counted once), tomorrow.
        compare(ReminderManager.reminderCount, 3)
        TestSupport.setNow("2024-06-16T00:00:30")
        BoardClock.tick()
        compare(dueText("inProgress", "soon"), "Due today")
        compare(dueText("enlisted", "over"), "Overdue 3 days")
        compare(dueText("enlisted", "stale"), "Overdue 1 day")
        compare(dueText("blocked", "later"), "Due tomorrow")
        // "later" joined the reminders.
        compare(ReminderManager.reminderCount, 4)
    }

    function test_reminderPanelShowsDueAboveStale() {
        // Overdue, today and tomorrow; the stale card also due today is in both lists.
        compare(ReminderManager.reminderCount, 3)
        home.openReminders()
        tryVerify(() => home.reminderPanel !== null && home.reminderPanel.opened)
        const panel = home.reminderPanel
        compare(panel.dueCount, 3)
        compare(panel.count, 1)
        // The longer subtitle is said whole, on two lines in the panel's width.
        const subtitle = findChild(panel.contentItem, "reminderSubtitle")
        compare(subtitle.text, "Tasks due soon or stale for 3+ days")
        verify(!subtitle.truncated)
        verify(subtitle.lineCount >= 1)
        const due = findChild(panel.contentItem, "dueList")
        verify(due.visible)
        tryVerify(() => due.itemAtIndex(2) !== null)
        compare([0, 1, 2].map(i => due.itemAtIndex(i).task.key), ["over", "stale", "soon"])
        compare(findChild(due.itemAtIndex(0), "dueLabel").text, "Overdue 2 days")
        verify(findChild(panel.contentItem, "staleSection").visible)
        // The keyboard starts on the first card due.
        verify(due.activeFocus)
        keyClick(Qt.Key_Return)
        tryVerify(() => home.editor !== null && home.editor.opened)
        compare(home.editor.taskKey, "over")
        home.editor.close()
    }

    function test_checklistTicksAndWrites_data() {
        return [{tag: "mouse", keys: false}, {tag: "keyboard", keys: true}]
    }

    function test_checklistTicksAndWrites(data) {
        const editor = openEditor("soon", TaskColumn.InProgress)
        const view = findChild(editor.contentItem, "detailsView")
        let boxes = []
        tryVerify(() => (boxes = findChildren(view, "checklistBox").filter(b => b.visible)).length === 3)
        verify(boxes[0].checked)
        verify(!boxes[1].checked)
        compare(boxes[1].Accessible.name, "Charger")
        if (data.keys) {
            boxes[1].forceActiveFocus(Qt.TabFocusReason)
            verify(findChild(boxes[1], "focusRing").visible)
            keyClick(Qt.Key_Space)
        } else {
            mouseClick(boxes[1])
        }
        tryVerify(() => TaskManager.task("soon").details === "Bring:\n- [x] Passport\n  - [x] Charger\n- [ ] Snacks")
        compare(TestSupport.readTask("soon").details, "Bring:\n- [x] Passport\n  - [x] Charger\n- [ ] Snacks")
        // Taken back with the keys while the task is still open.
        keyClick(Qt.Key_Z, Qt.ControlModifier)
        tryVerify(() => TaskManager.task("soon").details === "Bring:\n- [x] Passport\n  - [ ] Charger\n- [ ] Snacks")
        editor.close()
    }

    // Another program changed the details meanwhile: nothing is written over its change, the
    // box shows the file as it is, and the message line says why.
    function test_checklistTickRefusedWhenChangedElsewhere() {
        const editor = openEditor("soon", TaskColumn.InProgress)
        const view = findChild(editor.contentItem, "detailsView")
        let boxes = []
        tryVerify(() => (boxes = findChildren(view, "checklistBox").filter(b => b.visible)).length === 3)
        const theirs = "Bring:\n- [x] Passport\n  - [ ] Charger\n- [ ] Snacks\n- [ ] Towel"
        TestSupport.rewriteDetailsOutside("soon", theirs)
        mouseClick(boxes[2])
        tryVerify(() => saveFailed.count > 0)
        verify(saveFailed.signalArguments[0][2].indexOf("was changed by another program") >= 0)
        compare(TestSupport.readTask("soon").details, theirs)
        tryVerify(() => TaskManager.task("soon").details === theirs)
        tryVerify(() => (boxes = findChildren(view, "checklistBox").filter(b => b.visible)).length === 4)
        verify(!boxes[2].checked)
        editor.close()
    }

    function findChildren(item, name) {
        const found = []
        function walk(node) {
            if (node.objectName === name)
                found.push(node)
            for (let i = 0; i < node.children.length; ++i)
                walk(node.children[i])
        }
        walk(item)
        return found
    }

    function test_linksOpenWithTheMouseAndTheKeyboard() {
        const editor = openEditor("later", TaskColumn.Blocked)
        const view = findChild(editor.contentItem, "detailsView")
        let stops = []
        tryVerify(() => (stops = findChildren(view, "detailsLink")).length === 1)
        const stop = stops[0]
        compare(stop.Accessible.name, "https://example.org/plan")
        verify(stop.width > 20)
        mouseClick(stop, 5, stop.height / 2)
        tryVerify(() => TestSupport.openedLinks().length === 1)
        compare(TestSupport.openedLinks(), ["https://example.org/plan"])
        TestSupport.forgetOpenedLinks()
        stop.forceActiveFocus(Qt.TabFocusReason)
        verify(findChild(stop, "focusRing").visible)
        keyClick(Qt.Key_Return)
        tryVerify(() => TestSupport.openedLinks().length === 1)
        editor.close()
    }

    // Only web addresses are links; the rest stays text, markup included.
    function test_nothingElseIsALink_data() {
        return [
            {tag: "javascript", details: "javascript:alert(1)"},
            {tag: "file", details: "file:///etc/passwd"},
            {tag: "markup", details: "<a href=\"https://evil.example\">click</a> <b>bold</b>"},
        ]
    }

    function test_nothingElseIsALink(data) {
        writeTask("odd", "Odd", data.details, "enlisted", "")
        compare(TestSupport.await(WorkspaceManager.setWorkspace(TestSupport.workspace)), "")
        const editor = openEditor("odd", TaskColumn.Enlisted)
        const view = findChild(editor.contentItem, "detailsView")
        const links = findChildren(view, "detailsLink")
        if (data.tag === "markup") {
            // The address inside the markup is a link, showing itself; the tags are text.
            compare(links.length, 1)
            compare(links[0].Accessible.name, "https://evil.example")
        } else {
            compare(links.length, 0)
        }
        editor.close()
    }

    function test_dueFieldTypedPickedAndCleared() {
        const editor = openEditor("later", TaskColumn.Blocked)
        mouseClick(findChild(editor, "editButton"))
        tryVerify(() => editor.titleField.activeFocus)
        const input = editor.dueField.input
        compare(input.text, "2024-06-17")
        // Typed in another form, saved as the day.
        input.text = ""
        input.forceActiveFocus(Qt.TabFocusReason)
        type("3.7.2024")
        compare(editor.dueField.due, "2024-07-03")
        compare(findChild(editor.dueField, "dueHint").text, "Wed, 3 Jul 2024")
        // The month, from the keyboard: a week on, then taken.
        keyClick(Qt.Key_Down, Qt.AltModifier)
        tryVerify(() => editor.dueField.picker !== null && editor.dueField.picker.opened)
        // The month's days are drawn with their numbers, July's own and the next's.
        const grid = findChild(editor.dueField.picker.contentItem, "monthGrid")
        verify(findChild(grid, "day-3-6") !== null)
        verify(findChild(grid, "day-31-6") !== null)
        verify(findChild(grid, "day-0-0") === null)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Return)
        tryVerify(() => !editor.dueField.picker.opened)
        compare(input.text, "2024-07-10")
        mouseClick(findChild(editor, "saveButton"))
        tryVerify(() => TestSupport.readTask("later").due === "2024-07-10")

        tryVerify(() => home.editor === null)

        // No day that exists: refused, nothing written.
        const again = openEditor("later", TaskColumn.Blocked)
        mouseClick(findChild(again, "editButton"))
        tryVerify(() => again.titleField.activeFocus)
        again.dueField.input.text = "31.2.2024"
        verify(!again.dueField.valid)
        // In the right form, so the field says what is wrong with the day itself.
        compare(findChild(again.dueField, "dueHint").text, "February 2024 has only 29 days.")
        messages.clear()
        mouseClick(findChild(again, "saveButton"))
        compare(messages.signalArguments[0][0], "The due date cannot be saved: February 2024 has only 29 days.")
        compare(TestSupport.readTask("later").due, "2024-07-10")
        // Cleared: the member goes.
        const clearButton = findChild(again.dueField, "dueClearButton")
        // Clicked where it is drawn, once the form has been laid out again.
        waitForItemPolished(again.contentItem)
        waitForItemPolished(clearButton.parent)
        mouseClick(clearButton)
        compare(again.dueField.input.text, "")
        mouseClick(findChild(again, "saveButton"))
        tryVerify(() => TestSupport.readTask("later").due === undefined)
    }
}
