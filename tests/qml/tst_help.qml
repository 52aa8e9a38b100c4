// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtTest
import Trevik
import TrevikTest

// The help dialog, opened from the home screen's button and driven with the mouse, the wheel
// and the keyboard.
TestCase {
    id: testCase

    name: "Help"
    when: windowShown
    visible: true
    width: 1100
    height: 760

    Component {
        id: homeComponent

        HomeScreen {
            width: testCase.width
            height: testCase.height
        }
    }

    property HomeScreen home: null
    readonly property var titles: ["Getting Started", "Task Cards", "Drag & Drop", "Bin & Restore",
        "Reminders", "Settings", "Finding & Tags", "Routines & Archive", "Import & Export", "Flow", "Keyboard"]

    function initTestCase() {
        WorkspaceManager.initialize()
        tryCompare(WorkspaceManager, "isLoaded", true)
    }

    function init() {
        home = createTemporaryObject(homeComponent, testCase)
        waitForItemPolished(home)
    }

    function openHelp() {
        mouseClick(findChild(home, "helpButton"))
        tryVerify(() => home.helpDialog !== null && home.helpDialog.opened)
        waitForItemPolished(home.helpDialog.contentItem)
        return home.helpDialog
    }

    function entry(dialog, index) {
        return findChild(dialog.contentItem, "topic-" + index)
    }

    function highlighted(dialog) {
        const found = []
        for (let i = 0; i < titles.length; ++i) {
            if (entry(dialog, i).selected)
                found.push(titles[i])
        }
        return found
    }

    function header(dialog) {
        return findChild(dialog.contentItem, "pageTitle").text
    }

    function childrenNamed(item, name) {
        const found = []
        for (let i = 0; i < item.children.length; ++i) {
            if (item.children[i].objectName === name)
                found.push(item.children[i])
        }
        return found
    }

    function tips(dialog) {
        return childrenNamed(dialog.page, "tip")
    }

    function test_everyTopicFromTheSidebar_data() {
        return [
            {tag: "Task Cards", index: 1, tips: 8, first: "Creating a task"},
            {tag: "Drag & Drop", index: 2, tips: 4, first: "Moving a task"},
            {tag: "Bin & Restore", index: 3, tips: 5, first: "Sending to the Bin"},
            {tag: "Reminders", index: 4, tips: 7, first: "What triggers a reminder"},
            {tag: "Settings", index: 5, tips: 4, first: "Your name"},
            {tag: "Finding & Tags", index: 6, tips: 4, first: "Filtering the board"},
            {tag: "Routines & Archive", index: 7, tips: 4, first: "Cards that come back"},
            {tag: "Import & Export", index: 8, tips: 4, first: "Bringing cards in"},
            {tag: "Flow", index: 9, tips: 4, first: "How work flows"},
            {tag: "Keyboard", index: 10, tips: 6, first: "Around the board"},
            {tag: "Getting Started", index: 0, tips: 3, first: "Add a task"},
        ]
    }

    function test_everyTopicFromTheSidebar(data) {
        const dialog = openHelp()
        compare(highlighted(dialog), ["Getting Started"])
        mouseClick(entry(dialog, data.index))
        // One entry is highlighted, the header names it, and its page is shown from the top.
        compare(highlighted(dialog), [data.tag])
        compare(header(dialog), data.tag)
        const shown = tips(dialog)
        compare(shown.length, data.tips)
        compare(findChild(shown[0], "tipTitle").text, data.first)
        compare(findChild(dialog.contentItem, "pageScroller").contentY, 0)
        // Clicking the selected entry again changes nothing.
        mouseClick(entry(dialog, data.index))
        compare(highlighted(dialog), [data.tag])
        compare(tips(dialog).length, data.tips)
        compare(findChild(dialog.contentItem, "versionLine").text, "Trevik v1.0")
        compare(findChild(dialog.contentItem, "licenceLine").text, "GPL-3.0-or-later")
    }

    function test_reopeningStartsOnGettingStarted() {
        let dialog = openHelp()
        mouseClick(entry(dialog, 4))
        compare(header(dialog), "Reminders")
        mouseClick(findChild(dialog.contentItem, "closeButton"))
        tryVerify(() => home.helpDialog === null)

        dialog = openHelp()
        compare(header(dialog), "Getting Started")
        compare(highlighted(dialog), ["Getting Started"])
        // Exactly the four working columns, in board order; never the Bin.
        const pills = findChild(dialog.page, "pills")
        const labels = childrenNamed(pills, "colPill").map(pill => findChild(pill, "colPillLabel").text)
        compare(labels, ["Enlisted", "In Progress", "Done", "Blocked"])
    }

    function test_arrowKeysDriveTheSidebar() {
        const dialog = openHelp()
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Down)
        compare(header(dialog), "Drag & Drop")
        keyClick(Qt.Key_Up)
        compare(highlighted(dialog), ["Task Cards"])
        keyClick(Qt.Key_End)
        compare(header(dialog), "Keyboard")
        keyClick(Qt.Key_Down)
        compare(header(dialog), "Keyboard")
        keyClick(Qt.Key_Home)
        keyClick(Qt.Key_Up)
        compare(header(dialog), "Getting Started")
        keyClick(Qt.Key_Escape)
        tryVerify(() => home.helpDialog === null)
    }

    function test_longPageScrollsInsideTheDialog() {
        // A short window: the dialog shrinks with it, and the Bin page scrolls under the header.
        testCase.height = 420
        home.height = 420
        const dialog = openHelp()
        const before = {width: dialog.width, height: dialog.height}
        compare(before.width, 640)
        compare(before.height, 420 - 32)
        mouseClick(entry(dialog, 3))
        compare(dialog.height, before.height)
        const scroller = findChild(dialog.contentItem, "pageScroller")
        verify(scroller.contentHeight > scroller.height)
        mouseWheel(scroller, scroller.width / 2, scroller.height / 2, 0, -360)
        tryVerify(() => scroller.contentY > 0)
        compare(header(dialog), "Bin & Restore")
        verify(findChild(dialog.contentItem, "pageTitle").visible)
        testCase.height = 760
        home.height = 760
    }

    function test_clickOutsideClosesAndChangesNothing() {
        const files = TestSupport.taskFileCount()
        openHelp()
        mouseClick(home, 10, home.height - 10)
        tryVerify(() => home.helpDialog === null)
        compare(TestSupport.taskFileCount(), files)
        verify(home.StackView.view === null || home.StackView.view.depth === 1)
    }

    function test_themeTipNamesThisSystemsAppearanceSetting() {
        const dialog = openHelp()
        mouseClick(entry(dialog, 5))
        const theme = tips(dialog).find(tip => findChild(tip, "tipTitle").text === "Theme")
        const text = findChild(theme, "tipText").text
        if (Qt.platform.os === "osx" || Qt.platform.os === "macos")
            compare(text, "Choose Light, Dark, or System (follows your macOS appearance setting). The change takes effect immediately.")
        else
            compare(text, "Choose Light, Dark, or System (follows your system's appearance setting). The change takes effect immediately.")
    }
}
