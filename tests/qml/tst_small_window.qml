// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtTest
import Trevik
import TrevikTest

// The smallest window the app allows: every dialog fits or scrolls, and every control Tab
// reaches is in view when it has the keyboard.
TestCase {
    id: testCase

    name: "SmallWindow"
    when: windowShown
    visible: true
    width: 480
    height: 360

    Component {
        id: homeComponent

        HomeScreen {
            width: 480
            height: 360
        }
    }

    Component {
        id: pickerComponent

        WorkspacePickerDialog {}
    }

    property HomeScreen home: null

    function initTestCase() {
        TestSupport.writeTask("s1", "Stale one", "Some details\nand more", "blocked", 10 * 24 * 60)
        TestSupport.writeTask("b1", "Binned", "", "deleted", 60)
        WorkspaceManager.initialize()
        tryCompare(WorkspaceManager, "isLoaded", true)
    }

    function init() {
        home = createTemporaryObject(homeComponent, testCase)
        waitForRendering(home)
    }

    // Tabs through the dialog until the keyboard comes back to where it started, checking that
    // each control it reaches lies inside the window.
    function everyControlInView(popup) {
        waitForItemPolished(popup.contentItem)
        const window = testCase.Window.window
        const seen = []
        for (let i = 0; i < 40; ++i) {
            keyClick(Qt.Key_Tab)
            wait(30)
            const item = window.activeFocusItem
            verify(item !== null)
            if (seen.indexOf(item) >= 0)
                break
            seen.push(item)
            const at = item.mapToItem(testCase, 0, 0)
            verify(at.x >= -1 && at.x + item.width <= testCase.width + 1,
                   (item.objectName || item) + " across at " + at.x)
            verify(at.y >= -1 && at.y + Math.min(item.height, testCase.height) <= testCase.height + 1,
                   (item.objectName || item) + " down at " + at.y)
        }
        verify(seen.length > 1, "Tab reached " + seen.length + " controls")
    }

    function test_dialogs_data() {
        return [
            {tag: "new task", opener: "editor"},
            {tag: "task", opener: "task"},
            {tag: "Bin", opener: "openBin"},
            {tag: "reminders", opener: "openReminders"},
            {tag: "help", opener: "openHelp"},
            {tag: "feedback", opener: "openFeedback"},
        ]
    }

    function test_dialogs(data) {
        if (data.opener === "editor")
            home.openEditor("", TaskColumn.Enlisted)
        else if (data.opener === "task")
            home.openEditor("s1", TaskColumn.Blocked)
        else
            home[data.opener]()
        let popup = null
        tryVerify(() => {
            popup = home.editor ?? home.binDialog ?? home.reminderPanel ?? home.helpDialog ?? home.feedbackDialog
            return popup !== null && popup.opened
        })
        // It fits in the window.
        verify(popup.height <= testCase.height, popup.height)
        verify(popup.width <= testCase.width, popup.width)
        everyControlInView(popup)
        popup.close()
        tryVerify(() => !popup || !popup.visible)
    }

    // The "More" button's tooltip goes once the button is pressed: it does not stay over the
    // menu it opened. Back over the button later, it shows again.
    function test_moreTooltipLeavesWhenTheMenuOpens() {
        let more = null
        tryVerify(() => (more = findChild(home, "moreButton")) !== null && more.visible)
        waitForItemPolished(home)
        mouseMove(more, more.width / 2, more.height / 2)
        tryVerify(() => more.ToolTip.toolTip.visible, 3000)
        mouseClick(more)
        let menu = null
        tryVerify(() => (menu = findChild(more, "moreMenu")) !== null && menu.opened)
        tryVerify(() => !more.ToolTip.toolTip.visible)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !menu.visible)
        mouseMove(home, 10, testCase.height - 10)
        mouseMove(more, more.width / 2, more.height / 2)
        tryVerify(() => more.ToolTip.toolTip.visible, 3000)
        mouseMove(home, 10, testCase.height - 10)
    }

    function test_feedbackMessageFieldInViewAsItOpens() {
        home.openFeedback()
        tryVerify(() => home.feedbackDialog !== null && home.feedbackDialog.opened)
        const field = home.feedbackDialog.messageField
        tryVerify(() => field.activeFocus)
        tryVerify(() => {
            const at = field.mapToItem(testCase, 0, 0)
            return at.y >= 0 && at.y + 20 <= testCase.height
        })
        home.feedbackDialog.close()
    }

    function test_tagFieldStaysInViewAsItGrows() {
        home.openEditor("s1", TaskColumn.Blocked)
        tryVerify(() => home.editor !== null && home.editor.opened)
        const dialog = home.editor
        dialog._startEditing()
        const input = dialog.tagsField.input
        const inView = () => {
            const at = input.mapToItem(testCase, 0, 0)
            return at.y >= 0 && at.y + input.height <= testCase.height
        }
        // Reached with Tab, and then pushed down by the chips of each tag added.
        dialog.detailsField.forceActiveFocus()
        keyClick(Qt.Key_Tab)
        verify(input.activeFocus)
        tryVerify(inView)
        for (const c of "first tag,second tag,third tag,fourth tag,fifth tag,sixth tag,")
            keyClick(c)
        compare(dialog.tagsField.tags.length, 6)
        tryVerify(inView)
        dialog.close()
    }

    function test_pickerScrollsToEveryButton() {
        const picker = pickerComponent.createObject(testCase)
        picker.open()
        tryCompare(picker, "opened", true)
        verify(picker.height <= testCase.height)
        picker._pickedDir = TestSupport.folder("chosen")
        // "Use default instead", last of all, is reachable.
        everyControlInView(picker)
        const useDefault = findChild(picker.contentItem, "useDefaultButton")
        useDefault.forceActiveFocus(Qt.TabFocusReason)
        tryVerify(() => {
            const at = useDefault.mapToItem(testCase, 0, 0)
            return at.y >= 0 && at.y + useDefault.height <= testCase.height
        })
        picker.close()
    }
}
