// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtTest
import Trevik
import TrevikTest

// The first run: the shell puts the workspace picker over the home screen once; the user picks
// a folder with the (fake) folder chooser or takes the default one.
TestCase {
    id: testCase

    name: "WorkspacePicker"
    when: windowShown
    visible: true
    width: 900
    height: 700

    Component {
        id: shellComponent

        AppShell {
            width: 900
            height: 700
        }
    }

    Component {
        id: pickerComponent

        WorkspacePickerDialog {}
    }

    readonly property string chosen: TestSupport.folder("chosen")

    function openPicker() {
        const picker = createTemporaryObject(pickerComponent, testCase)
        picker.open()
        tryCompare(picker, "opened", true)
        return picker
    }

    function clickIn(picker, name) {
        const target = findChild(picker.contentItem, name)
        verify(target && target.visible, name)
        waitForItemPolished(picker.contentItem)
        mouseClick(target)
    }

    function test_1_firstRunShowsThePickerOnceAndOutsideClicksDoNothing() {
        TestSupport.setFirstRun(true)
        const shell = createTemporaryObject(shellComponent, testCase)
        WorkspaceManager.initialize()
        tryCompare(WorkspaceManager, "isLoaded", true)
        tryVerify(() => shell.picker !== null && shell.picker.opened)
        verify(findChild(shell, "homeScreen") !== null)
        const picker = shell.picker
        compare(findChild(picker.contentItem, "welcomeText").text,
                "Your tasks stay on your machine — no cloud, no accounts.\nWhere should we store your workspace?")
        compare(findChild(picker.contentItem, "folderText").text, "Using default app data folder")
        compare(findChild(picker.contentItem, "proceedButton").text, "Use Default & Get Started")
        verify(!findChild(picker.contentItem, "useDefaultButton").visible)

        // Neither a click beside it nor Escape closes it.
        mouseClick(shell, 10, 10)
        keyClick(Qt.Key_Escape)
        wait(50)
        verify(picker.opened)

        // Default: the board is the default folder's, and the next start does not ask.
        clickIn(picker, "proceedButton")
        tryVerify(() => shell.picker === null)
        verify(!WorkspaceManager.needsWorkspaceChoice)
        verify(WorkspaceManager.workspacePath.endsWith("/Trevik"))
        verify(!TestSupport.restartWouldAskForWorkspace())
        // A redraw never brings it back.
        compare(TestSupport.await(TaskManager.createTask("One", "", TaskColumn.Enlisted)), "")
        wait(50)
        verify(shell.picker === null)
    }

    function test_2_pickedFolderCancelledChooserAndDefaultInstead() {
        TestSupport.makeFolder(chosen)
        const picker = openPicker()
        TestSupport.answerFolderChooser(chosen)
        clickIn(picker, "browseButton")
        tryCompare(findChild(picker.contentItem, "folderText"), "text", chosen)
        compare(findChild(picker.contentItem, "proceedButton").text, "Use Selected Folder")
        verify(findChild(picker.contentItem, "useDefaultButton").visible)

        // A cancelled chooser keeps the folder picked before.
        TestSupport.answerFolderChooser("")
        clickIn(picker, "browseButton")
        wait(50)
        compare(findChild(picker.contentItem, "folderText").text, chosen)

        // "Use default instead" takes the default folder although one is picked.
        clickIn(picker, "useDefaultButton")
        tryVerify(() => picker.visible !== true)
        verify(WorkspaceManager.workspacePath.endsWith("/Trevik"))
    }

    function test_3_useSelectedFolderShowsItsTasks() {
        TestSupport.makeFolder(chosen)
        TestSupport.writeTaskIn(chosen, "c1", "In the chosen folder")
        const picker = openPicker()
        TestSupport.answerFolderChooser(chosen)
        clickIn(picker, "browseButton")
        tryCompare(findChild(picker.contentItem, "folderText"), "text", chosen)
        clickIn(picker, "proceedButton")
        // While it is set up, only a progress indicator replaces the buttons.
        verify(picker._busy)
        verify(findChild(picker.contentItem, "pickerBusy").visible)
        verify(!findChild(picker.contentItem, "proceedButton").visible)
        verify(findChild(picker.contentItem, "browseButton").enabled)
        tryVerify(() => picker.visible !== true)
        compare(WorkspaceManager.workspacePath, chosen)
        compare(TaskManager.task("c1").title, "In the chosen folder")
        compare(TestSupport.preference("tv_workspaceDir"), chosen)
    }

    function test_4_folderThatCannotBeUsedIsReportedAndTheChoiceGoesOn() {
        const gone = TestSupport.folder("unplugged")
        const before = TestSupport.preference("tv_workspaceDir")
        const picker = openPicker()
        TestSupport.answerFolderChooser(gone)
        clickIn(picker, "browseButton")
        tryCompare(findChild(picker.contentItem, "folderText"), "text", gone)
        clickIn(picker, "proceedButton")
        tryVerify(() => findChild(picker.contentItem, "pickerError").visible)
        verify(findChild(picker.contentItem, "pickerError").text.indexOf("unplugged") >= 0)
        verify(picker.opened)
        verify(!picker._busy)
        verify(findChild(picker.contentItem, "proceedButton").visible)
        // Nothing was stored.
        compare(TestSupport.preference("tv_workspaceDir"), before)

        // A folder whose "tasks" is a file is refused the same way, before anything is stored.
        const fileInside = TestSupport.folder("tasks-is-a-file")
        TestSupport.makeFolder(fileInside)
        TestSupport.writePlainFile(fileInside + "/tasks", "not a folder")
        TestSupport.answerFolderChooser(fileInside)
        clickIn(picker, "browseButton")
        tryCompare(findChild(picker.contentItem, "folderText"), "text", fileInside)
        clickIn(picker, "proceedButton")
        tryVerify(() => findChild(picker.contentItem, "pickerError").text.indexOf(fileInside + "/tasks") >= 0)
        verify(picker.opened)
        compare(TestSupport.preference("tv_workspaceDir"), before)

        // Another choice goes through.
        TestSupport.makeFolder(chosen)
        TestSupport.answerFolderChooser(chosen)
        clickIn(picker, "browseButton")
        tryCompare(findChild(picker.contentItem, "folderText"), "text", chosen)
        clickIn(picker, "proceedButton")
        tryVerify(() => picker.visible !== true)
        compare(WorkspaceManager.workspacePath, chosen)
    }
}
