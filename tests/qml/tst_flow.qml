// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtTest
import Trevik
import TrevikTest

// The Flow page, opened from the top bar in the real shell, over cards whose moves the board
// state itself recorded: its figures, the period, a card opened from its dot with the mouse and
// with the keys, each chart's numbers copied, the board's changes followed, and the charts one
// under the other in a narrow window.
TestCase {
    id: testCase

    name: "Flow"
    when: windowShown
    visible: true
    width: 1280
    height: 800

    Component {
        id: shellComponent

        AppShell {
            anchors.fill: parent
        }
    }

    property AppShell shell: null
    // The cards' keys by title.
    property var keys: ({})

    function initTestCase() {
        TestSupport.setNow("2024-06-03T09:00:00")
        WorkspaceManager.initialize()
        tryCompare(WorkspaceManager, "isLoaded", true)
    }

    function init() {
        shell = null
        testCase.width = 1280
        TestSupport.clearTasks()
        compare(TestSupport.await(WorkspaceManager.setWorkspace(TestSupport.workspace)), "")
        // Made on Monday 3 June; Alpha finished in two days; now is Wednesday 12 June.
        TestSupport.setNow("2024-06-03T09:00:00")
        keys = {}
        for (const title of ["Alpha", "Beta", "Gamma", "<b>Delta</b>"]) {
            compare(TestSupport.await(TaskManager.createTask(title, "", TaskColumn.Enlisted)), "")
            keys[title] = TestSupport.taskIdByTitle(title)
        }
        const move = (title, column, when) => {
            TestSupport.setNow(when)
            compare(TestSupport.await(TaskManager.moveTask(keys[title], column)), "")
        }
        move("Alpha", TaskColumn.InProgress, "2024-06-04T09:00:00")
        move("Beta", TaskColumn.InProgress, "2024-06-04T09:00:00")
        move("<b>Delta</b>", TaskColumn.InProgress, "2024-06-05T09:00:00")
        move("Alpha", TaskColumn.Done, "2024-06-06T09:00:00")
        move("Beta", TaskColumn.Blocked, "2024-06-10T09:00:00")
        move("Gamma", TaskColumn.InProgress, "2024-06-11T09:00:00")
        TestSupport.setNow("2024-06-12T09:00:00")
    }

    function openFlow() {
        if (!shell)
            shell = createTemporaryObject(shellComponent, testCase)
        tryVerify(() => findChild(shell, "homeScreen") !== null)
        const home = findChild(shell, "homeScreen")
        tryCompare(shell.stack, "busy", false)
        waitForItemPolished(home)
        mouseClick(findChild(home, "flowButton"))
        tryVerify(() => findChild(shell, "flowScreen") !== null)
        const page = findChild(shell, "flowScreen")
        tryCompare(shell.stack, "busy", false)
        page.flow.firstDayOfWeek = Qt.Monday
        tryCompare(page.flow, "ready", true)
        tryCompare(page.flow, "busy", false)
        waitForItemPolished(page)
        return page
    }

    // Scrolls the page until the item is in view, as a user would.
    function showItem(page, item) {
        const scroller = findChild(page, "flowScroller")
        const top = item.mapToItem(scroller.contentItem, 0, 0).y
        scroller.contentY = Math.max(0, Math.min(scroller.contentHeight - scroller.height, top - 20))
        waitForItemPolished(page)
    }

    // Where a card's dot is on the ageing chart, in the picker over it.
    function ageingDot(page, index) {
        const chart = findChild(page, "ageingChart")
        const picker = findChild(page, "ageingPicker")
        return FlowPlot.ageingPoint(page.flow, index, picker.width, picker.height, chart.yMax)
    }

    function test_1_opens_from_the_top_bar_and_goes_back() {
        const page = openFlow()
        for (const name of ["throughputCard", "cycleTimeCard", "ageingCard", "cumulativeFlowCard"])
            verify(findChild(page, name).visible, name)
        compare(findChild(page, "pageHeaderTitle").text, "Flow")
        keyClick(Qt.Key_Escape)
        tryVerify(() => findChild(shell, "flowScreen") === null && shell.stack.depth === 1)
        // And with the back arrow.
        const again = openFlow()
        mouseClick(findChild(again, "backButton"))
        tryVerify(() => findChild(shell, "flowScreen") === null && shell.stack.depth === 1)
    }

    function test_2_figures_of_the_board() {
        const page = openFlow()
        const flow = page.flow
        compare(flow.weeks, 12)
        compare(flow.weekStarts.length, 12)
        compare(FlowFormat.longDay(flow.today), "Wed, 12 Jun 2024")
        compare(FlowFormat.longDay(flow.firstDay), "Mon, 25 Mar 2024")
        // Alpha finished on Thursday 6 June, in the week before this one.
        compare(flow.finishedPerWeek[10], 1)
        compare(flow.finishedTotal, 1)
        compare(flow.cycleCount, 1)
        compare(flow.cycleP50, 2)
        compare(flow.cycleP85, 2)
        compare(flow.cycleCard(0).title, "Alpha")
        // Oldest first: Delta seven days in progress, Beta two days blocked, Gamma one day.
        compare(flow.ageingCount, 3)
        compare([0, 1, 2].map(i => flow.ageingCard(i).title), ["<b>Delta</b>", "Beta", "Gamma"])
        compare(flow.ageingCard(1).column, TaskColumn.Blocked)
        compare(flow.ageingCard(0).days, 7)
        // Today: Enlisted, In Progress, Done, Blocked, Bin.
        compare(flow.flowDay(flow.dayCount - 1).counts, [0, 2, 1, 1, 0])
        // Every move is on record.
        compare(FlowFormat.completeNote(flow), "")
        verify(!findChild(page, "completeNote").visible)
    }

    function test_3_the_period_is_chosen_with_the_mouse_and_the_keys() {
        const page = openFlow()
        mouseClick(findChild(page, "period4"))
        compare(page.flow.weeks, 4)
        tryCompare(page.flow, "busy", false)
        compare(page.flow.weekStarts.length, 4)
        compare(FlowFormat.longDay(page.flow.firstDay), "Mon, 20 May 2024")
        const choice = findChild(page, "period4")
        choice.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Right)
        compare(page.flow.weeks, 12)
        keyClick(Qt.Key_Right)
        compare(page.flow.weeks, 26)
        tryCompare(page.flow, "busy", false)
        compare(page.flow.weekStarts.length, 26)
        verify(findChild(page, "period26").activeFocus)
    }

    function test_4_a_dot_shows_its_card_and_opens_it() {
        const page = openFlow()
        const picker = findChild(page, "ageingPicker")
        showItem(page, picker)
        const dot = ageingDot(page, 0)
        mouseMove(picker, dot.x, dot.y)
        const tip = findChild(picker, "markTip")
        tryVerify(() => tip.visible)
        // The title as it was typed, never read as markup.
        compare(tip.text, "\u201c<b>Delta</b>\u201d, In Progress for 7 days")
        compare(tip.contentItem.textFormat, Text.PlainText)
        mouseClick(picker, dot.x, dot.y)
        tryVerify(() => page.dialogs.editor !== null && page.dialogs.editor.opened)
        compare(page.dialogs.editor.taskKey, keys["<b>Delta</b>"])
        // Its timeline says how long it spent in each column: two days waiting, a week at work.
        const editor = page.dialogs.editor
        tryVerify(() => findChild(editor.contentItem, "timeInColumn") !== null)
        const spent = []
        const collect = item => {
            if (item.objectName === "timeInColumn" && item.visible)
                spent.push(item.text)
            for (let i = 0; i < item.children.length; ++i)
                collect(item.children[i])
        }
        collect(editor.contentItem)
        compare(spent, ["2 days in all", "7 days in all"])
        // Beside the dots, nothing opens.
        page.dialogs.editor.close()
        tryVerify(() => page.dialogs.editor === null || !page.dialogs.editor.visible)
        mouseClick(picker, 2, 2)
        wait(50)
        verify(page.dialogs.editor === null || !page.dialogs.editor.visible)
    }

    // A week's bar, clicked or with Enter on it, lists that week's cards; one opens in the
    // editor.
    function test_4b_a_weeks_bar_lists_its_cards() {
        const page = openFlow()
        const picker = findChild(page, "throughputPicker")
        const chart = findChild(page, "throughputChart")
        showItem(page, picker)
        // Alpha's week, the one before this one, by the mouse.
        mouseClick(picker, (10 + 0.5) * chart.slot, picker.height - 5)
        let dialog = null
        tryVerify(() => (dialog = page.dialogs.weekDialog) !== null && dialog.opened)
        compare(dialog.title, "Finished in the week of Mon, 3 Jun 2024")
        const rows = []
        tryVerify(() => {
            rows.length = 0
            const walk = item => {
                for (let i = 0; i < item.children.length; ++i) {
                    if (item.children[i].objectName === "weekCard")
                        rows.push(item.children[i])
                    walk(item.children[i])
                }
            }
            walk(dialog.contentItem)
            return rows.length === 1
        })
        compare(rows[0].Accessible.name, "Alpha, Done · finished 6 Jun · 2 days in progress")
        rows[0].forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Return)
        tryVerify(() => page.dialogs.editor !== null && page.dialogs.editor.opened)
        compare(page.dialogs.editor.taskKey, keys["Alpha"])
        page.dialogs.editor.close()
        tryVerify(() => page.dialogs.editor === null)
        // This week's, by the keys: none finished.
        picker.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_End)
        keyClick(Qt.Key_Return)
        tryVerify(() => (dialog = page.dialogs.weekDialog) !== null && dialog.opened)
        verify(findChild(dialog.contentItem, "noWeekCards").visible)
        keyClick(Qt.Key_Escape)
        tryVerify(() => page.dialogs.weekDialog === null)
    }

    // With the board's filter on, the page can count only the cards it shows: per tag, or per
    // words.
    function test_4c_the_filtered_cards_alone() {
        compare(TestSupport.await(TaskManager.editTask(keys["Gamma"], {tags: []}, {tags: ["ops"]})), "")
        compare(TestSupport.await(TaskManager.editTask(keys["Alpha"], {tags: []}, {tags: ["ops"]})), "")
        FilterManager.filterText = "#ops"
        const page = openFlow()
        const chip = findChild(page, "filteredOnlyChip")
        verify(chip.visible)
        compare(chip.text, "Only cards matching \u201c#ops\u201d")
        compare(page.flow.ageingCount, 3)
        mouseClick(chip)
        tryCompare(page.flow, "ageingCount", 1)
        tryCompare(page.flow, "busy", false)
        compare(page.flow.ageingCard(0).title, "Gamma")
        compare(page.flow.finishedTotal, 1)
        compare(page.flow.flowDay(page.flow.dayCount - 1).counts, [0, 1, 1, 0, 0])
        // Another filter: followed.
        FilterManager.filterText = "Beta"
        tryVerify(() => page.flow.ageingCount === 1 && page.flow.ageingCard(0).title === "Beta")
        tryCompare(page.flow, "finishedTotal", 0)
        // Back to every card.
        mouseClick(chip)
        tryCompare(page.flow, "ageingCount", 3)
        FilterManager.filterText = ""
        verify(!chip.visible)
    }

    // The "85 %" rule's name never covers a card's dot: Beta, blocked for as long as 85 % of
    // finished cards took, sits where the name is, and is drawn over it.
    function test_4d_a_rules_name_never_covers_a_dot() {
        const page = openFlow()
        const picker = findChild(page, "ageingPicker")
        showItem(page, picker)
        waitForRendering(page)
        const dot = ageingDot(page, 1)
        compare(page.flow.ageingCard(1).title, "Beta")
        // The window as drawn, where the dot is in it.
        const at = picker.mapToItem(shell, dot.x, dot.y)
        const image = grabImage(shell)
        const drawn = image.pixel(Math.round(at.x), Math.round(at.y))
        const blocked = ColumnStyle.color(TaskColumn.Blocked)
        // The dot's own colour (drawn at 90 % over the lane's wash), not the name's background.
        verify(Math.abs(drawn.r - blocked.r) < 0.12 && Math.abs(drawn.g - blocked.g) < 0.12
               && Math.abs(drawn.b - blocked.b) < 0.12, "drawn " + drawn + ", the dot is " + blocked)
    }

    function test_5_the_keys_go_from_dot_to_dot() {
        const page = openFlow()
        const picker = findChild(page, "ageingPicker")
        picker.forceActiveFocus(Qt.TabFocusReason)
        compare(picker.current, 0)
        compare(picker.Accessible.name, "\u201c<b>Delta</b>\u201d, In Progress for 7 days")
        verify(picker.Accessible.description.includes("3 cards in progress or blocked"))
        verify(findChild(picker, "markRing").visible)
        keyClick(Qt.Key_Right)
        compare(picker.Accessible.name, "\u201cBeta\u201d, Blocked for 2 days")
        keyClick(Qt.Key_End)
        compare(picker.current, 2)
        keyClick(Qt.Key_Right)
        compare(picker.current, 2, "stays on the last")
        keyClick(Qt.Key_Home)
        keyClick(Qt.Key_Right)
        keyClick(Qt.Key_Return)
        tryVerify(() => page.dialogs.editor !== null && page.dialogs.editor.opened)
        compare(page.dialogs.editor.taskKey, keys["Beta"])
        keyClick(Qt.Key_Escape)
        tryVerify(() => page.dialogs.editor === null || !page.dialogs.editor.visible)
        // The keys are back on the chart they opened it from.
        tryVerify(() => picker.activeFocus)

        // The weeks' bars: one at a time, with what each says; nothing to open.
        const bars = findChild(page, "throughputPicker")
        bars.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_End)
        keyClick(Qt.Key_Left)
        compare(bars.Accessible.name, "Week of 3 Jun: 1 finished")
        keyClick(Qt.Key_Return)
        wait(50)
        verify(page.dialogs.editor === null || !page.dialogs.editor.visible)
    }

    function test_6_each_chart_copies_its_numbers() {
        const page = openFlow()
        const charts = [["throughputCard", FlowModel.Throughput], ["cycleTimeCard", FlowModel.CycleTime],
                        ["ageingCard", FlowModel.Ageing], ["cumulativeFlowCard", FlowModel.CumulativeFlow]]
        for (const [name, chart] of charts) {
            const card = findChild(page, name)
            showItem(page, card)
            const button = findChild(card, "copyCsvButton")
            mouseClick(button)
            compare(TestSupport.clipboardText(), page.flow.csv(chart), name)
            compare(button.text, "Copied!")
        }
        verify(TestSupport.clipboardText().startsWith("Day,"))
        compare(page.flow.csv(FlowModel.CycleTime), "Finished,Days,Title\n2024-06-06,2.0,\"Alpha\"\n")
    }

    function test_7_the_board_changing_is_followed() {
        const page = openFlow()
        const revision = page.flow.revision
        compare(TestSupport.await(TaskManager.moveTask(keys["Gamma"], TaskColumn.Done)), "")
        tryCompare(page.flow, "finishedTotal", 2)
        verify(page.flow.revision > revision)
        compare(page.flow.ageingCount, 2)
        compare(findChild(page, "ageingPicker").count, 2)
        // A card from before moves were recorded: the page says from when they all are.
        TestSupport.writeTask("old", "From an older copy", "", "inProgress", 60 * 24 * 3)
        compare(TestSupport.await(WorkspaceManager.setWorkspace(TestSupport.workspace)), "")
        tryVerify(() => findChild(page, "completeNote").visible)
        compare(FlowFormat.longDay(page.flow.completeFrom), "Sun, 9 Jun 2024")
        compare(findChild(page, "completeNote").text,
                "Every move is on record from Sun, 9 Jun 2024. Before that, some cards count from "
                + "the last time they entered each column.")
    }

    function test_8_narrow_window_stacks_the_charts() {
        // Below 560 pixels the top bar offers Flow in its menu, and every button still fits.
        testCase.width = 480
        shell = createTemporaryObject(shellComponent, testCase)
        tryVerify(() => findChild(shell, "homeScreen") !== null)
        tryCompare(shell.stack, "busy", false)
        const bar = findChild(shell, "topBar")
        waitForItemPolished(bar)
        verify(!findChild(bar, "flowButton").visible)
        const more = findChild(bar, "moreButton")
        verify(more.mapToItem(bar, more.width, 0).x <= bar.width)
        mouseClick(more)
        const menu = findChild(more, "moreMenu")
        tryCompare(menu, "opened", true)
        mouseClick(findChild(menu, "moreFlow"))
        tryVerify(() => findChild(shell, "flowScreen") !== null)
        tryCompare(shell.stack, "busy", false)
        const page = findChild(shell, "flowScreen")
        tryCompare(page.flow, "ready", true)
        waitForItemPolished(page)
        // One chart under the other, each as wide as the window allows.
        const first = findChild(page, "throughputCard")
        const second = findChild(page, "cycleTimeCard")
        compare(first.x, second.x)
        verify(second.y >= first.y + first.height)
        verify(first.width <= page.width)
        // The wheel scrolls the page with a mark's name under the pointer too.
        const picker = findChild(page, "ageingPicker")
        showItem(page, picker)
        const scroller = findChild(page, "flowScroller")
        const dot = ageingDot(page, 0)
        mouseMove(picker, dot.x, dot.y)
        const tip = findChild(picker, "markTip")
        tryVerify(() => tip.visible)
        // Its name is drawn in the page: nothing over the chart takes the wheel.
        verify(!(tip instanceof Popup))
        const before = scroller.contentY
        verify(before > 0)
        mouseWheel(picker, dot.x, dot.y, 0, 120)
        tryVerify(() => scroller.contentY < before)

        // From 560 pixels on it is a button of the bar.
        keyClick(Qt.Key_Escape)
        tryVerify(() => findChild(shell, "flowScreen") === null && shell.stack.depth === 1)
        testCase.width = 560
        waitForItemPolished(bar)
        verify(findChild(bar, "flowButton").visible)
        verify(more.mapToItem(bar, more.width, 0).x <= bar.width)
        // And the menu has no entry for it, shown or not: the keys go through what it shows.
        mouseClick(more)
        tryCompare(menu, "opened", true)
        compare(menu.count, 3)
        compare(menu.itemAt(0).text, "Help")
        keyClick(Qt.Key_Escape)
        tryCompare(menu, "visible", false)
    }
}
