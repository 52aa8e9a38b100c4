// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtTest
import Trevik
import TrevikTest

TestCase {
    id: testCase

    name: "ShellLoaded"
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
        id: pickerSpy

        signalName: "workspacePickerScheduled"
    }

    function test_progressThenHomeWithoutPicker() {
        TestSupport.writeTask("a", "Alpha", "", "enlisted", 10)
        const shell = createTemporaryObject(shellComponent, testCase)
        pickerSpy.target = shell
        const indicator = findChild(shell, "loadingIndicator")
        verify(indicator.visible)
        verify(indicator.item.running)
        verify(!findChild(shell, "pageStack").visible)
        verify(!findChild(shell, "startupError").visible)

        WorkspaceManager.initialize()
        tryCompare(WorkspaceManager, "isLoaded", true)
        verify(!indicator.visible)
        // Gone, not only hidden: a stopped indicator animates its fading out, frames nobody sees.
        compare(indicator.item, null)
        tryVerify(() => findChild(shell, "homeScreen") !== null)
        verify(findChild(shell, "pageStack").visible)
        wait(50)
        compare(pickerSpy.count, 0)
    }
}
