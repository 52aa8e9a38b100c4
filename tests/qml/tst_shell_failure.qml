// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtTest
import Trevik
import TrevikTest

TestCase {
    id: testCase

    name: "ShellFailure"
    when: windowShown
    visible: true
    width: 900
    height: 600

    Component {
        id: shellComponent

        AppShell {
            width: 900
            height: 600
        }
    }

    SignalSpy {
        id: finishedSpy

        target: Operations
        signalName: "finished"
    }

    // The WCAG contrast ratio of two colours.
    function contrast(a, b) {
        const linear = v => v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
        const luminance = c => 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b)
        const [hi, lo] = [luminance(a), luminance(b)].sort((x, y) => y - x)
        return (hi + 0.05) / (lo + 0.05)
    }

    function test_errorViewThenRetry() {
        TestSupport.breakTasksFolder()
        const shell = createTemporaryObject(shellComponent, testCase)
        WorkspaceManager.initialize()
        tryCompare(finishedSpy, "count", 1)
        verify(!WorkspaceManager.isLoaded)
        tryVerify(() => findChild(shell, "startupError").visible)
        verify(!findChild(shell, "loadingIndicator").visible)
        compare(findChild(shell, "startupErrorFolder").text, "Folder: " + TestSupport.workspace)
        verify(findChild(shell, "startupErrorText").text.length > 0)

        // "Try Again" is the app's own filled button, its text readable in both themes.
        const retry = findChild(shell, "retryButton")
        compare(retry.text, "Try Again")
        verify(retry instanceof AppButton)
        for (const mode of [ThemeMode.Light, ThemeMode.Dark]) {
            AppTheme.mode = mode
            AppTheme.finishTransition()
            verify(contrast(retry._foreground, retry.color) >= 4.5,
                   "mode " + mode + ": " + contrast(retry._foreground, retry.color))
        }
        AppTheme.mode = ThemeMode.System
        AppTheme.finishTransition()

        TestSupport.repairTasksFolder()
        TestSupport.writeTask("a", "Alpha", "", "done", 10)
        waitForItemPolished(findChild(shell, "startupError"))
        waitForRendering(shell)
        mouseClick(findChild(shell, "retryButton"))
        tryCompare(WorkspaceManager, "isLoaded", true)
        verify(!findChild(shell, "startupError").visible)
        tryVerify(() => findChild(shell, "pageStack").depth === 1)
        tryVerify(() => findChild(shell, "homeScreen") !== null)
    }
}
