// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtTest
import Trevik
import TrevikTest

// The feedback dialog, opened from the home screen's button and driven with the mouse and the
// keyboard; links go to a fake opener that knows only the schemes a test gives it.
TestCase {
    id: testCase

    name: "Feedback"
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

    SignalSpy {
        id: messages

        target: Messages
        signalName: "requested"
    }

    property HomeScreen home: null

    function initTestCase() {
        WorkspaceManager.initialize()
        tryCompare(WorkspaceManager, "isLoaded", true)
    }

    function init() {
        TestSupport.setLinkSchemes(["mailto"])
        TestSupport.forgetOpenedLinks()
        messages.clear()
        home = createTemporaryObject(homeComponent, testCase)
        waitForItemPolished(home)
    }

    function openFeedback() {
        mouseClick(findChild(home, "feedbackButton"))
        tryVerify(() => home.feedbackDialog !== null && home.feedbackDialog.opened)
        waitForItemPolished(home.feedbackDialog.contentItem)
        return home.feedbackDialog
    }

    function chip(dialog, type) {
        return findChild(dialog.contentItem, "chip-" + type)
    }

    function selectedChips(dialog) {
        return dialog.feedbackTypes.filter(type => chip(dialog, type).selected)
    }

    // Types like a user, one key at a time; a line break is the Return key.
    function type(text) {
        for (const character of text) {
            if (character === "\n")
                keyClick(Qt.Key_Return)
            else
                keyClick(character)
        }
    }

    function replaceText(field, text) {
        field.forceActiveFocus()
        field.selectAll()
        keyClick(Qt.Key_Delete)
        type(text)
        compare(field.text, text)
    }

    function send(dialog) {
        mouseClick(findChild(dialog.contentItem, "sendButton"))
    }

    function test_sendHandsTheComposedLinkToTheMailClient_data() {
        return [
            {tag: "opening values", query: "subject=%5BGeneral%5D%20Trevik%20Feedback&body="},
            {tag: "bug report, padded subject", type: "Bug Report", subject: "  Crash on start  ",
             query: "subject=%5BBug%20Report%5D%20Crash%20on%20start&body="},
            {tag: "both fields empty", subject: "", message: "",
             query: "subject=%5BGeneral%5D%20&body="},
            {tag: "two-line message", type: "Feature Request", message: "a\nb",
             query: "subject=%5BFeature%20Request%5D%20Trevik%20Feedback&body=a%0Ab"},
            {tag: "ampersand and equals", type: "Other", subject: "x", message: "a&cc=b@example.org",
             query: "subject=%5BOther%5D%20x&body=a%26cc%3Db%40example.org"},
        ]
    }

    function test_sendHandsTheComposedLinkToTheMailClient(data) {
        const dialog = openFeedback()
        if (data.type)
            mouseClick(chip(dialog, data.type))
        if (data.subject !== undefined)
            replaceText(dialog.subjectField, data.subject)
        if (data.message !== undefined)
            replaceText(dialog.messageField, data.message)
        send(dialog)
        tryVerify(() => home.feedbackDialog === null)
        compare(TestSupport.openedLinks(), ["mailto:" + MakerInfo.feedbackAddress + "?" + data.query])
        compare(messages.count, 0)
    }

    function test_noMailAppKeepsTheDialogAndItsText() {
        TestSupport.setLinkSchemes([])
        const dialog = openFeedback()
        // The message field has the keys when the dialog opens.
        verify(dialog.messageField.activeFocus)
        type("It froze")
        mouseClick(chip(dialog, "Bug Report"))
        send(dialog)
        tryCompare(messages, "count", 1)
        compare(messages.signalArguments[0][0],
                "Could not open mail app. Email us at " + MakerInfo.feedbackAddress)
        compare(TestSupport.openedLinks(), [])
        verify(dialog.opened)
        compare(selectedChips(dialog), ["Bug Report"])
        compare(dialog.subjectField.text, "Trevik Feedback")
        compare(dialog.messageField.text, "It froze")
        // Once a mail app is there, the same dialog sends.
        TestSupport.setLinkSchemes(["mailto"])
        send(dialog)
        tryVerify(() => home.feedbackDialog === null)
        compare(TestSupport.openedLinks().length, 1)
    }

    function test_tooLongMessageKeepsTheDialogAndSaysWhy() {
        const dialog = openFeedback()
        // Beyond what a platform hands to a mail program: the dialog stays, with what was written.
        const text = "x".repeat(200 * 1024)
        dialog.messageField.text = text
        send(dialog)
        tryCompare(messages, "count", 1)
        verify(messages.signalArguments[0][0].indexOf("too long") >= 0)
        verify(messages.signalArguments[0][0].indexOf(MakerInfo.feedbackAddress) >= 0)
        compare(TestSupport.openedLinks(), [])
        verify(dialog.opened)
        compare(dialog.messageField.text.length, text.length)
        dialog.close()
    }

    function test_exactlyOneChipIsSelected() {
        const dialog = openFeedback()
        compare(selectedChips(dialog), ["General"])
        mouseClick(chip(dialog, "General"))
        compare(selectedChips(dialog), ["General"])
        mouseClick(chip(dialog, "Feature Request"))
        compare(selectedChips(dialog), ["Feature Request"])
        mouseClick(chip(dialog, "Feature Request"))
        compare(selectedChips(dialog), ["Feature Request"])
        // The keyboard picks a chip too.
        chip(dialog, "Other").forceActiveFocus()
        keyClick(Qt.Key_Space)
        compare(selectedChips(dialog), ["Other"])
    }

    function test_closingOpensNothingAndForgetsTheText_data() {
        return [
            {tag: "Cancel", how: dialog => mouseClick(findChild(dialog.contentItem, "cancelButton"))},
            {tag: "close button",
             how: dialog => mouseClick(findChild(dialog.contentItem, "closeButton"))},
            {tag: "click outside", how: () => mouseClick(home, 10, home.height - 10)},
            {tag: "Escape", how: () => keyClick(Qt.Key_Escape)},
        ]
    }

    function test_closingOpensNothingAndForgetsTheText(data) {
        let dialog = openFeedback()
        mouseClick(chip(dialog, "Bug Report"))
        replaceText(dialog.subjectField, "Crash")
        replaceText(dialog.messageField, "Details")
        data.how(dialog)
        tryVerify(() => home.feedbackDialog === null)
        compare(TestSupport.openedLinks(), [])

        dialog = openFeedback()
        compare(selectedChips(dialog), ["General"])
        compare(dialog.subjectField.text, "Trevik Feedback")
        compare(dialog.messageField.text, "")
    }

    function test_closedWhileAskingStillOpensTheMailApp() {
        const dialog = openFeedback()
        TestSupport.holdLinks(true)
        send(dialog)
        // The dialog stays usable while the platform answers; here the user leaves it.
        mouseClick(dialog.messageField)
        type("typed while waiting")
        compare(dialog.messageField.text, "typed while waiting")
        mouseClick(home, 10, home.height - 10)
        tryVerify(() => home.feedbackDialog === null)
        TestSupport.holdLinks(false)
        tryVerify(() => TestSupport.openedLinks().length === 1)
        compare(messages.count, 0)
    }

    function cleanup() {
        TestSupport.holdLinks(false)
    }
}
