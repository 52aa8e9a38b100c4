// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtTest
import Trevik
import TrevikTest

// The quick filter on the board: the field and its keys, the columns' counts, the cards the
// keyboard reaches, the Bin and the reminders following the same words.
TestCase {
    id: testCase

    name: "Filter"
    when: windowShown
    visible: true
    width: 1280
    height: 800

    Component {
        id: homeComponent

        HomeScreen {
            width: testCase.width
            height: testCase.height
        }
    }

    property HomeScreen home: null

    function initTestCase() {
        TestSupport.setNow("2024-06-15T09:00:00")
        WorkspaceManager.initialize()
        tryCompare(WorkspaceManager, "isLoaded", true)
    }

    function init() {
        FilterManager.filterText = ""
        TestSupport.clearTasks()
        TestSupport.writeTask("e1", "Renew passport", "Photo first", "enlisted", 10)
        TestSupport.writeTask("e2", "Café with Ana", "", "enlisted", 20)
        TestSupport.writeTask("e3", "Book flights", "passport number needed", "enlisted", 30)
        TestSupport.writeTask("p1", "Tax return", "", "inProgress", 15)
        TestSupport.writeTask("b1", "Old passport scan", "", "deleted", 40)
        compare(TestSupport.await(WorkspaceManager.setWorkspace(TestSupport.workspace)), "")
        home = createTemporaryObject(homeComponent, testCase)
        waitForRendering(home)
        tryVerify(() => column("enlisted").count === 3)
    }

    function cleanup() {
        FilterManager.filterText = ""
    }

    function column(key) {
        return findChild(home, "column-" + key)
    }

    function field() {
        return findChild(home, "filterField")
    }

    function countText(key) {
        return findChild(column(key), "columnCount").text
    }

    function titles(key) {
        const list = findChild(column(key), "taskList")
        // The list lays out the rows that came and went when it is next polished.
        waitForItemPolished(list)
        const found = []
        for (let i = 0; i < list.count; ++i)
            found.push(list.itemAtIndex(i) ? list.itemAtIndex(i).task.title : "?")
        return found
    }

    function type(text) {
        for (const c of text)
            keyClick(c)
    }

    function test_typingFiltersEveryColumnWithCounts() {
        compare(countText("enlisted"), "3")
        field().forceActiveFocus()
        type("PASSPORT")
        tryCompare(column("enlisted"), "count", 2)
        compare(titles("enlisted"), ["Renew passport", "Book flights"])
        compare(countText("enlisted"), "2 / 3")
        compare(countText("inProgress"), "0 / 1")
        // A column with cards but none matching says so.
        const empty = findChild(column("inProgress"), "emptyText")
        verify(empty.visible)
        compare(empty.text, "No matching cards")
        // An empty column stays what it was.
        compare(findChild(column("done"), "emptyText").text, "Drop tasks here")
        // Accents and case do not matter.
        field().text = ""
        FilterManager.filterText = "cafe"
        tryCompare(column("enlisted"), "count", 1)
        compare(titles("enlisted"), ["Café with Ana"])
    }

    function test_clearButtonAndEscape() {
        const cards = findChild(column("enlisted"), "taskList")
        cards.currentIndex = 1
        cards.forceActiveFocus(Qt.TabFocusReason)
        // "/" takes the keyboard to the field; Escape clears it and gives the keyboard back.
        keyClick("/")
        verify(field().activeFocus)
        type("tax")
        tryCompare(FilterManager, "filterText", "tax")
        keyClick(Qt.Key_Escape)
        compare(FilterManager.filterText, "")
        compare(field().text, "")
        verify(cards.activeFocus)
        tryCompare(column("enlisted"), "count", 3)
        // Ctrl+F too; the clear cross empties the field and leaves the keyboard in it.
        keySequence(StandardKey.Find)
        verify(field().activeFocus)
        type("book")
        tryCompare(column("enlisted"), "count", 1)
        // The cross is there while there is text (and made only then).
        const clear = findChild(field(), "clearFilterButton")
        verify(clear.visible)
        mouseClick(clear)
        compare(FilterManager.filterText, "")
        verify(field().activeFocus)
        tryVerify(() => findChild(field(), "clearFilterButton") === null)
    }

    function test_keyboardMovesAmongShownCardsOnly() {
        FilterManager.filterText = "passport"
        tryCompare(column("enlisted"), "count", 2)
        const cards = findChild(column("enlisted"), "taskList")
        cards.currentIndex = 0
        cards.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Down)
        compare(cards.currentItem.task.title, "Book flights")
        keyClick(Qt.Key_Down)
        compare(cards.currentItem.task.title, "Book flights")
        // Right goes to the next column that shows a card... none does: its empty state.
        keyClick(Qt.Key_Right)
        verify(!cards.activeFocus)
    }

    function test_anEditThatStopsMatchingLeavesAsTheEditorCloses() {
        FilterManager.filterText = "passport"
        tryCompare(column("enlisted"), "count", 2)
        compare(TestSupport.await(TaskManager.editTask("e3", {title: "Book flights", details: "passport number needed"},
                                                       {title: "Book flights", details: "number needed"})), "")
        tryCompare(column("enlisted"), "count", 1)
        compare(countText("enlisted"), "1 / 3")
        // A live change from another program counts the same.
        TestSupport.rewriteTitleOutside("e2", "Café with Ana: passport")
        tryCompare(column("enlisted"), "count", 2)
    }

    function test_binAndRemindersFilterToo() {
        FilterManager.filterText = "passport"
        home.openBin()
        tryVerify(() => home.binDialog !== null && home.binDialog.opened)
        tryCompare(findChild(home.binDialog.contentItem, "binList"), "count", 1)
        home.binDialog.close()
        tryVerify(() => home.binDialog === null)
        FilterManager.filterText = "nothing like this"
        home.openBin()
        tryVerify(() => home.binDialog !== null && home.binDialog.opened)
        tryCompare(findChild(home.binDialog.contentItem, "binList"), "count", 0)
        home.binDialog.close()
    }

    // The tag chips shown on the card with this title in a column.
    function chipsOn(key, title) {
        const list = findChild(column(key), "taskList")
        for (let i = 0; i < list.count; ++i) {
            const card = list.itemAtIndex(i)
            if (!card || card.task.title !== title)
                continue
            const flow = findChild(card, "cardTags")
            const chips = []
            for (let j = 0; j < flow.children.length; ++j) {
                if (flow.children[j].tag !== undefined && flow.children[j].visible)
                    chips.push(flow.children[j])
            }
            return {card: card, chips: chips}
        }
        return null
    }

    function test_aTagChipOnACardFiltersByIt() {
        compare(TestSupport.await(TaskManager.editTask("e2", {tags: []},
                                                       {tags: ["to do", "home", "friends", "cafe"]})), "")
        compare(TestSupport.await(TaskManager.editTask("p1", {tags: []}, {tags: ["home"]})), "")
        tryVerify(() => chipsOn("enlisted", "Café with Ana") !== null
                  && chipsOn("enlisted", "Café with Ana").chips.length === 3)
        let shown = chipsOn("enlisted", "Café with Ana")
        // Three chips, then how many more.
        compare(shown.chips.map(c => c.tag), ["to do", "home", "friends"])
        compare(findChild(shown.card, "moreTags").text, "+1")
        // The tag under the pointer is outlined: a click there filters.
        mouseMove(shown.chips[1])
        tryCompare(shown.chips[1], "outlined", true)
        verify(!shown.chips[0].outlined)
        mouseClick(shown.chips[1])
        compare(FilterManager.filterText, "#home")
        compare(field().text, "#home")
        tryCompare(column("enlisted"), "count", 1)
        compare(column("inProgress").count, 1)
        // A tag with a space filters as one word.
        FilterManager.filterText = ""
        tryCompare(column("enlisted"), "count", 3)
        waitForRendering(home)
        shown = chipsOn("enlisted", "Café with Ana")
        mouseClick(shown.chips[0])
        compare(FilterManager.filterText, "#\"to do\"")
        tryCompare(column("enlisted"), "count", 1)
        compare(column("inProgress").count, 0)
    }

    // The keyboard reaches a card's tags: Tab steps through them (ringed, and said), Enter on one
    // filters by it; Tab past the last leaves the card, Shift+Tab comes back through them.
    function test_tabReachesACardsTags() {
        compare(TestSupport.await(TaskManager.editTask("e2", {tags: []}, {tags: ["home", "to do"]})), "")
        tryVerify(() => chipsOn("enlisted", "Café with Ana") !== null
                  && chipsOn("enlisted", "Café with Ana").chips.length === 2)
        const shown = chipsOn("enlisted", "Café with Ana")
        const list = findChild(column("enlisted"), "taskList")
        list.forceActiveFocus(Qt.TabFocusReason)
        while (testCase.Window.activeFocusItem !== shown.card)
            keyClick(Qt.Key_Down)
        const ringed = () => shown.chips.map(chip => chip.ringed)
        compare(ringed(), [false, false])
        keyClick(Qt.Key_Tab)
        verify(shown.card.activeFocus)
        compare(ringed(), [true, false])
        keyClick(Qt.Key_Tab)
        compare(ringed(), [false, true])
        keyClick(Qt.Key_Backtab)
        compare(ringed(), [true, false])
        keyClick(Qt.Key_Tab)
        keyClick(Qt.Key_Return)
        compare(FilterManager.filterText, "#\"to do\"")
        tryCompare(column("enlisted"), "count", 1)
        // Past the last tag, Tab leaves the card.
        FilterManager.filterText = ""
        tryCompare(column("enlisted"), "count", 3)
        list.forceActiveFocus(Qt.TabFocusReason)
        while (testCase.Window.activeFocusItem.task.title !== "Café with Ana")
            keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Tab)
        keyClick(Qt.Key_Tab)
        keyClick(Qt.Key_Tab)
        verify(testCase.Window.activeFocusItem.objectName !== "taskCard"
               || testCase.Window.activeFocusItem.task.title !== "Café with Ana")
    }

    // Typing a "#" word offers the tags in use that fit it; Down and Enter take one, which
    // becomes the whole tag word and filters. A partial "#tag" matches no card by itself: the
    // tag is matched whole, as help says.
    function test_hashOffersTheTagsInUse() {
        compare(TestSupport.await(TaskManager.editTask("e2", {tags: []}, {tags: ["work", "to do"]})), "")
        compare(TestSupport.await(TaskManager.editTask("p1", {tags: []}, {tags: ["workshop"]})), "")
        const input = field()
        input.forceActiveFocus(Qt.TabFocusReason)
        type("#wo")
        let offer = null
        tryVerify(() => (offer = findChild(input, "filterTagSuggestions")) !== null && offer.opened)
        compare(offer.suggestions, ["work", "workshop"])
        tryCompare(column("enlisted"), "count", 0)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Down)
        compare(offer.chosen, 1)
        keyClick(Qt.Key_Up)
        keyClick(Qt.Key_Return)
        compare(input.text, "#work ")
        compare(FilterManager.filterText, "#work ")
        tryCompare(column("enlisted"), "count", 1)
        compare(column("inProgress").count, 0)
        verify(!offer.opened)
        verify(input.activeFocus)
        // A tag with a space is taken quoted; a click takes it too.
        type("#t")
        tryVerify(() => offer.opened)
        compare(offer.suggestions, ["to do"])
        waitForItemPolished(offer.contentItem)
        mouseClick(findChild(offer.contentItem, "filterTagSuggestion"))
        compare(input.text, "#work #\"to do\" ")
        tryCompare(column("enlisted"), "count", 1)
        // Escape lets go of the offer first, then clears the field.
        type("#")
        tryVerify(() => offer.opened)
        keyClick(Qt.Key_Escape)
        verify(!offer.opened)
        verify(input.text !== "")
        keyClick(Qt.Key_Escape)
        compare(input.text, "")
    }

    function test_matchesAnnouncedAfterAPause() {
        const spy = createTemporaryObject(spyComponent, testCase)
        field().forceActiveFocus()
        type("pass")
        tryCompare(spy, "count", 1, 3000)
        compare(spy.signalArguments[0][0], "2 cards match")
        type("zzz")
        tryCompare(spy, "count", 2, 3000)
        compare(spy.signalArguments[1][0], "No matching cards")
    }

    function marksOn(key, title, part) {
        const list = findChild(column(key), "taskList")
        for (let i = 0; i < list.count; ++i) {
            const card = list.itemAtIndex(i)
            if (card && card.task.title === title) {
                // Made only while there are words to mark: the ones in sight.
                const marks = findChild(findChild(card, part), "marks")
                const found = []
                for (let j = 0; marks && j < marks.count; ++j) {
                    if (marks.itemAt(j).visible)
                        found.push(marks.itemAt(j))
                }
                return found
            }
        }
        return null
    }

    function test_foundWordsMarkedOnTheCards() {
        FilterManager.filterText = "pass #home"
        compare(FilterManager.filterWords, ["pass"])
        tryCompare(column("enlisted"), "count", 0)
        FilterManager.filterText = "PASS"
        tryCompare(column("enlisted"), "count", 2)
        waitForRendering(home)
        compare(marksOn("enlisted", "Renew passport", "cardTitle").length, 1)
        compare(marksOn("enlisted", "Renew passport", "cardDetails").length, 0)
        compare(marksOn("enlisted", "Book flights", "cardTitle").length, 0)
        compare(marksOn("enlisted", "Book flights", "cardDetails").length, 1)
        // The text itself stays plain: the marks are drawn behind it.
        const list = findChild(column("enlisted"), "taskList")
        compare(findChild(list.itemAtIndex(0), "cardTitle").textFormat, Text.PlainText)
        FilterManager.filterText = ""
        tryCompare(column("enlisted"), "count", 3)
        compare(marksOn("enlisted", "Renew passport", "cardTitle").length, 0)
    }

    Component {
        id: markedComponent

        MarkedLabel {
            width: 210
            wrapMode: Text.Wrap
            font.pixelSize: 14
        }
    }

    Component {
        id: layoutComponent

        // Where a text field lays out each character, to compare the marks with.
        TextEdit {
            width: 210
            wrapMode: Text.Wrap
            textFormat: TextEdit.PlainText
            font.pixelSize: 14
        }
    }

    function test_marksSitBehindTheFoundWords_data() {
        const text = "Pack the passport & <b>visa</b> before the trip, then meet at the Café: \"the end\""
        return [
            {tag: "every line", text: text, words: ["the", "cafe"], lines: 0,
             found: [/the/g, /Café/g]},
            {tag: "markup is text", text: text, words: ["<b>"], lines: 0, found: [/<b>/g]},
            {tag: "nothing under the ellipsis or past it", text: text, words: ["the"], lines: 1,
             found: [/the/g], onFirstLine: true},
        ]
    }

    function test_marksSitBehindTheFoundWords(data) {
        const label = createTemporaryObject(markedComponent, testCase, {text: data.text, words: data.words})
        if (data.lines > 0)
            label.maximumLineCount = data.lines
        const layout = createTemporaryObject(layoutComponent, testCase, {text: data.text})
        const marks = findChild(label, "marks")
        let starts = []
        for (const pattern of data.found) {
            for (let m = pattern.exec(data.text); m; m = pattern.exec(data.text))
                starts.push([m.index, m.index + m[0].length])
        }
        starts.sort((a, b) => a[0] - b[0])
        const firstLineY = layout.positionToRectangle(0).y
        if (data.onFirstLine) {
            // Those on the first line, the last of them short of the ellipsis.
            starts = starts.filter(([start, end]) => layout.positionToRectangle(end).y === firstLineY
                                   && layout.positionToRectangle(end).x < label.width - 14)
            verify(starts.length > 0 && starts.length < 5)
        }
        compare(marks.count, starts.length)
        for (let i = 0; i < starts.length; ++i) {
            const mark = marks.itemAt(i)
            const begin = layout.positionToRectangle(starts[i][0])
            const end = layout.positionToRectangle(starts[i][1])
            fuzzyCompare(mark.x + AppTheme.spacing.hairline, begin.x, 1.5)
            fuzzyCompare(mark.x + mark.width - AppTheme.spacing.hairline, end.x, 1.5)
            fuzzyCompare(mark.y, begin.y, 1.5)
            // Behind the text: whatever holds the mark lies under the label's own content.
            let holder = mark
            while (holder.parent !== label)
                holder = holder.parent
            verify(holder.z < 0)
        }
    }

    Component {
        id: spyComponent

        SignalSpy {
            target: Messages
            signalName: "announcementRequested"
        }
    }

    // A task made while the filter would hide it is said so, with a button that shows it.
    function test_aNewTaskTheFilterHidesIsSaidSo() {
        const said = createTemporaryObject(messageSpy, testCase)
        FilterManager.filterText = "passport"
        tryCompare(column("enlisted"), "count", 2)
        home.openEditor("", TaskColumn.Enlisted)
        tryVerify(() => home.editor !== null && home.editor.opened)
        tryVerify(() => home.editor.titleField.activeFocus)
        home.editor.titleField.text = "Water the plants"
        mouseClick(findChild(home.editor, "saveButton"))
        tryVerify(() => home.editor === null)
        tryCompare(said, "count", 1)
        compare(said.signalArguments[0][0], "\"Water the plants\" is in Enlisted, hidden by the filter.")
        compare(said.signalArguments[0][2], "Show")
        compare(column("enlisted").count, 2)
        // The button clears the filter: the card is there.
        said.signalArguments[0][3]()
        compare(FilterManager.filterText, "")
        tryCompare(column("enlisted"), "count", 4)

        // One the filter shows says nothing.
        FilterManager.filterText = "plants"
        home.openEditor("", TaskColumn.Enlisted)
        tryVerify(() => home.editor !== null && home.editor.opened)
        tryVerify(() => home.editor.titleField.activeFocus)
        home.editor.titleField.text = "More plants"
        mouseClick(findChild(home.editor, "saveButton"))
        tryVerify(() => home.editor === null)
        tryCompare(column("enlisted"), "count", 2)
        compare(said.count, 1)
    }

    Component {
        id: messageSpy

        SignalSpy {
            target: Messages
            signalName: "requested"
        }
    }
}
