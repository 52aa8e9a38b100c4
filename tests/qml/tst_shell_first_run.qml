// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtTest
import Trevik
import TrevikTest

TestCase {
    id: testCase

    name: "ShellFirstRun"
    when: windowShown
    visible: true
    width: 900
    height: 600

    Component {
        id: shellComponent

        AppShell {
            width: 900
            height: 600
            workspacePicker: Component {
                Popup {
                    objectName: "picker"
                    modal: true
                    closePolicy: Popup.NoAutoClose
                    width: 200
                    height: 100
                }
            }
        }
    }

    SignalSpy {
        id: pickerSpy

        signalName: "workspacePickerScheduled"
    }

    function test_pickerOpensOnceOverHome() {
        TestSupport.setFirstRun(true)
        const shell = createTemporaryObject(shellComponent, testCase)
        pickerSpy.target = shell
        WorkspaceManager.initialize()
        tryCompare(WorkspaceManager, "isLoaded", true)
        verify(WorkspaceManager.needsWorkspaceChoice)
        tryCompare(pickerSpy, "count", 1)
        verify(findChild(shell, "homeScreen") !== null)
        tryVerify(() => shell.picker !== null && shell.picker.opened)

        // Further notifications redraw the shell but never ask again.
        compare(TestSupport.await(TaskManager.createTask("One", "", TaskColumn.Enlisted)), "")
        compare(TestSupport.await(TaskManager.createTask("Two", "", TaskColumn.Done)), "")
        compare(TestSupport.await(TaskManager.manualPurgeDeleted(TaskManager.binVersions())), "")
        wait(50)
        compare(pickerSpy.count, 1)

        // A click beside the picker leaves it open.
        mouseClick(shell, 850, 550)
        verify(shell.picker.opened)
    }
}
