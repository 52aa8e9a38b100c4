// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtTest
import Trevik
import TrevikTest

// The workspace folder the user chose is not there at start-up (a synced drive not mounted): the
// shell says so and offers to try again, to choose another folder, or to use the default folder
// for now; nothing is written into the default folder before the user says so.
TestCase {
    id: testCase

    name: "ShellUnavailable"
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

    function test_chosenFolderMissingAtStartUp() {
        const unplugged = TestSupport.folder("unplugged/Trevik")
        TestSupport.setPreference("tv_workspaceDir", unplugged)
        const shell = createTemporaryObject(shellComponent, testCase)
        KanbanState.initialize()
        tryVerify(() => findChild(shell, "startupError").visible)
        verify(!KanbanState.isLoaded)
        verify(KanbanState.startupFolderUnavailable)
        compare(findChild(shell, "startupErrorFolder").text, "Folder: " + unplugged)
        verify(findChild(shell, "retryButton").visible)
        verify(findChild(shell, "chooseFolderButton").visible)
        const forNow = findChild(shell, "useDefaultForNowButton")
        verify(forNow.visible)
        // Nothing is written anywhere yet.
        compare(TestSupport.preference("tv_workspaceDir"), unplugged)

        waitForRendering(shell)
        mouseClick(forNow)
        tryCompare(KanbanState, "isLoaded", true)
        verify(KanbanState.usingDefaultForNow)
        verify(KanbanState.workspacePath.endsWith("/Trevik"))
        verify(KanbanState.workspacePath !== unplugged)
        // The choice is still the user's folder: the next start looks for it again.
        compare(TestSupport.preference("tv_workspaceDir"), unplugged)
        compare(KanbanState.settings.workspaceDir, unplugged)
        tryVerify(() => findChild(shell, "homeScreen") !== null)
    }
}
