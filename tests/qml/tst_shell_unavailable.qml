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
        WorkspaceManager.initialize()
        tryVerify(() => findChild(shell, "startupError").visible)
        verify(!WorkspaceManager.isLoaded)
        verify(WorkspaceManager.startupFolderUnavailable)
        compare(findChild(shell, "startupErrorFolder").text, "Folder: " + unplugged)
        verify(findChild(shell, "retryButton").visible)
        verify(findChild(shell, "chooseFolderButton").visible)
        const forNow = findChild(shell, "useDefaultForNowButton")
        verify(forNow.visible)
        // Nothing is written anywhere yet.
        compare(TestSupport.preference("tv_workspaceDir"), unplugged)

        // The three buttons never overlap, and each shows its whole text, wide or narrow.
        for (const size of [[1280, 800], [900, 600], [480, 360]]) {
            shell.width = size[0]
            shell.height = size[1]
            waitForItemPolished(findChild(shell, "startupActions"))
            const buttons = ["retryButton", "useDefaultForNowButton", "chooseFolderButton"]
                .map(name => findChild(shell, name))
            const boxes = buttons.map(button => button.mapToItem(shell, 0, 0, button.width, button.height))
            for (let i = 0; i < buttons.length; ++i) {
                verify(buttons[i].width >= buttons[i].implicitWidth - 0.5,
                       buttons[i].objectName + " cut at " + size)
                verify(boxes[i].x >= 0 && boxes[i].x + boxes[i].width <= size[0] + 0.5,
                       buttons[i].objectName + " out of the window at " + size)
                for (let j = i + 1; j < buttons.length; ++j) {
                    const apart = boxes[i].x + boxes[i].width <= boxes[j].x + 0.5
                        || boxes[j].x + boxes[j].width <= boxes[i].x + 0.5
                        || boxes[i].y + boxes[i].height <= boxes[j].y + 0.5
                        || boxes[j].y + boxes[j].height <= boxes[i].y + 0.5
                    verify(apart, buttons[i].objectName + " over " + buttons[j].objectName + " at " + size)
                }
            }
        }
        shell.width = 900
        shell.height = 600

        waitForRendering(shell)
        mouseClick(forNow)
        tryCompare(WorkspaceManager, "isLoaded", true)
        verify(WorkspaceManager.usingDefaultForNow)
        verify(WorkspaceManager.workspacePath.endsWith("/Trevik"))
        verify(WorkspaceManager.workspacePath !== unplugged)
        // The choice is still the user's folder: the next start looks for it again.
        compare(TestSupport.preference("tv_workspaceDir"), unplugged)
        compare(SettingsManager.settings.workspaceDir, unplugged)
        tryVerify(() => findChild(shell, "homeScreen") !== null)
    }
}
