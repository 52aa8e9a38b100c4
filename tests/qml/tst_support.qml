// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtTest
import Trevik
import TrevikTest

// The support page, opened from the home screen in the real shell; links go to a fake opener
// and copies to a fake clipboard.
TestCase {
    id: testCase

    name: "Support"
    when: windowShown
    visible: true
    width: 900
    height: 1000

    Component {
        id: shellComponent

        AppShell {
            width: testCase.width
            height: testCase.height
        }
    }

    SignalSpy {
        id: messages

        target: Messages
        signalName: "requested"
    }

    property AppShell shell: null

    function initTestCase() {
        WorkspaceManager.initialize()
        tryCompare(WorkspaceManager, "isLoaded", true)
    }

    function init() {
        TestSupport.setLinkSchemes(["https", "mailto"])
        TestSupport.forgetOpenedLinks()
        messages.clear()
        if (!shell)
            shell = createTemporaryObject(shellComponent, testCase)
    }

    function cleanup() {
        MakerInfo.logo = "qrc:/qt/qml/Trevik/assets/ovlogo.png"
        MakerInfo.upiQrCode = "qrc:/qt/qml/Trevik/assets/upi.jpg"
        testCase.width = 900
        shell = null
    }

    function openSupport() {
        tryVerify(() => findChild(shell, "homeScreen") !== null)
        const home = findChild(shell, "homeScreen")
        tryCompare(shell.stack, "busy", false)
        waitForItemPolished(home)
        if (findChild(home, "supportButton").visible) {
            mouseClick(findChild(home, "supportButton"))
        } else {
            // A narrow window: through the top bar's menu.
            const more = findChild(home, "moreButton")
            mouseClick(more)
            const menu = findChild(more, "moreMenu")
            tryCompare(menu, "opened", true)
            mouseClick(findChild(menu, "moreSupport"))
        }
        tryVerify(() => findChild(shell, "supportScreen") !== null)
        const page = findChild(shell, "supportScreen")
        tryCompare(shell.stack, "busy", false)
        waitForItemPolished(page)
        return page
    }

    function closed() {
        return findChild(shell, "supportScreen") === null && shell.stack.depth === 1
    }

    function row(page, name) {
        const found = findChild(page, name)
        return {
            item: found,
            value: findChild(found, "value"),
            copy: findChild(found, "copyButton")
        }
    }

    function test_clicksOpenTheirLinks() {
        const page = openSupport()
        const paypal = "https://" + MakerInfo.paypalMe
        // The Email value is plain text; the Link value opens the PayPal.Me page.
        mouseClick(row(page, "emailRow").value)
        mouseClick(row(page, "linkRow").value)
        tryVerify(() => TestSupport.openedLinks().length === 1)
        compare(TestSupport.openedLinks(), [paypal])
        mouseClick(findChild(page, "donateButton"))
        tryVerify(() => TestSupport.openedLinks().length === 2)
        // The feedback link is the fixed one: no type, no body, not the feedback dialog.
        mouseClick(findChild(page, "mailButton"))
        tryVerify(() => TestSupport.openedLinks().length === 3)
        compare(TestSupport.openedLinks(), [paypal, paypal,
                "mailto:" + MakerInfo.feedbackAddress + "?subject=Trevik%20Feedback"])
        verify(findChild(shell, "feedbackDialog") === null)
        compare(messages.count, 0)
    }

    function test_linksNobodyOpensAreSaidWithTheAddress() {
        TestSupport.setLinkSchemes([])
        const paypal = "https://" + MakerInfo.paypalMe
        const page = openSupport()
        mouseClick(row(page, "linkRow").value)
        tryCompare(messages, "count", 1)
        compare(messages.signalArguments[0][0], "Could not open a web browser. The address is " + paypal)
        mouseClick(findChild(page, "donateButton"))
        tryCompare(messages, "count", 2)
        mouseClick(findChild(page, "mailButton"))
        tryCompare(messages, "count", 3)
        compare(messages.signalArguments[2][0], "Could not open mail app. Email us at " + MakerInfo.feedbackAddress)
        compare(TestSupport.openedLinks(), [])
        verify(findChild(shell, "supportScreen") === page)
    }

    // The WCAG contrast ratio of two colours.
    function contrast(a, b) {
        const linear = v => v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
        const luminance = c => 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b)
        const [hi, lo] = [luminance(a), luminance(b)].sort((x, y) => y - x)
        return (hi + 0.05) / (lo + 0.05)
    }

    function test_linkTextIsReadableInBothThemes() {
        const page = openSupport()
        const link = row(page, "linkRow").value
        for (const mode of [ThemeMode.Light, ThemeMode.Dark]) {
            AppTheme.mode = mode
            AppTheme.finishTransition()
            const ratio = contrast(link.color, AppTheme.current.cardBackground)
            verify(ratio >= 4.5, "mode " + mode + ": " + ratio)
        }
        AppTheme.mode = SettingsManager.themeMode
        AppTheme.finishTransition()
    }

    function test_copyConfirmsForTwoSecondsFromTheFirstClick() {
        const page = openSupport()
        const email = row(page, "emailRow")
        compare(email.copy.tooltip, "Copy")
        mouseClick(email.copy)
        const firstClick = Date.now()
        compare(TestSupport.clipboardText(), MakerInfo.paypalEmail)
        verify(email.item._copied)
        compare(email.copy.tooltip, "Copied!")
        compare(email.copy.iconName, "check")
        compare(email.copy.iconColor, AppTheme.colors.copied)

        wait(1000)
        mouseClick(email.copy)
        const secondClick = Date.now()
        verify(email.item._copied)
        // The first click's run ends the confirmation; the second does not lengthen it.
        tryCompare(email.item, "_copied", false, 3000)
        const ended = Date.now()
        verify(ended - firstClick >= 1950, "ended " + (ended - firstClick) + " ms after the first click")
        verify(ended - secondClick < 1900, "ended " + (ended - secondClick) + " ms after the second click")
        compare(email.copy.tooltip, "Copy")
        compare(email.copy.iconName, "content_copy")
    }

    function test_linkRowCopiesTheWholeValueWithoutAScheme() {
        // A narrow window cuts the value on screen; the copy still takes all of it.
        testCase.width = 300
        const page = openSupport()
        const link = row(page, "linkRow")
        waitForItemPolished(page)
        verify(link.value.truncated)
        mouseClick(link.copy)
        compare(TestSupport.clipboardText(), MakerInfo.paypalMe)
        verify(!TestSupport.clipboardText().startsWith("https://"))
    }

    function test_leavingForgetsTheConfirmation() {
        let page = openSupport()
        mouseClick(row(page, "emailRow").copy)
        verify(row(page, "emailRow").item._copied)
        mouseClick(findChild(page, "backButton"))
        tryVerify(closed)
        page = openSupport()
        verify(!row(page, "emailRow").item._copied)
        compare(row(page, "emailRow").copy.tooltip, "Copy")
        page.forceActiveFocus()
        keyClick(Qt.Key_Escape)
        tryVerify(closed)
    }

    function test_shippedPicturesAndTheirFallbacks() {
        let page = openSupport()
        const logo = findChild(page, "makerLogo")
        const code = findChild(page, "upiCode")
        tryCompare(logo, "status", Image.Ready)
        tryCompare(code, "status", Image.Ready)
        compare(code.height, 260)
        verify(findChild(page, "logoFallback") === null)
        verify(findChild(page, "upiFallback") === null)

        TestSupport.expectWarning("missing-logo.png")
        TestSupport.expectWarning("missing-upi.jpg")
        MakerInfo.logo = "qrc:/missing-logo.png"
        MakerInfo.upiQrCode = "file:///nonexistent/missing-upi.jpg"
        tryVerify(() => findChild(page, "logoFallback") !== null)
        tryVerify(() => findChild(page, "upiFallback") !== null)
        const fallback = findChild(page, "upiFallback")
        compare(fallback.width, 260)
        compare(fallback.height, 100)
        compare(fallback.children[0].text, "UPI QR not found")
        compare(findChild(page, "logoFallback").color, AppTheme.colors.heart)
        // Everything else still works.
        mouseClick(findChild(page, "donateButton"))
        tryVerify(() => TestSupport.openedLinks().length === 1)
        mouseClick(row(page, "emailRow").copy)
        compare(TestSupport.clipboardText(), MakerInfo.paypalEmail)
    }
}
