// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtTest
import Trevik
import TrevikTest

// A start-up that does not finish: the loading view says so after a while and offers to open
// another folder instead.
TestCase {
    id: testCase

    name: "ShellSlow"
    when: windowShown
    visible: true
    width: 900
    height: 600

    Component {
        id: shellComponent

        AppShell {
            width: 900
            height: 600
            slowLoadMs: 200
        }
    }

    function test_slowStartSaysSoAndOffersAnotherFolder() {
        // The disk the settings are on does not answer.
        TestSupport.holdPreferences(true)
        const shell = createTemporaryObject(shellComponent, testCase)
        WorkspaceManager.initialize()
        verify(findChild(shell, "loadingIndicator").visible)
        const view = findChild(shell, "startupError")
        tryVerify(() => view.visible)
        verify(!view.failed)
        verify(!findChild(shell, "loadingIndicator").visible)
        verify(!findChild(shell, "retryButton").visible)

        // Another folder: read at once; it takes over once the settings can be written.
        TestSupport.writeTask("b", "Beta", "", "done", 10)
        TestSupport.answerFolderChooser(TestSupport.workspace)
        mouseClick(findChild(shell, "chooseFolderButton"))
        compare(TestSupport.folderChooserAsked(), 1)
        TestSupport.holdPreferences(false)
        tryCompare(WorkspaceManager, "isLoaded", true)
        compare(WorkspaceManager.workspacePath, TestSupport.workspace)
        tryVerify(() => findChild(shell, "homeScreen") !== null)
        verify(!view.visible)
    }
}
