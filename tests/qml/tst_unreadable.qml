// SPDX-FileCopyrightText: 2027 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtTest
import Trevik
import TrevikTest

// Task files that cannot be read: the board says so, and the list names each file and why, by
// mouse and by keyboard; mended in the folder, a file joins the board and leaves the list.
TestCase {
    id: testCase

    name: "Unreadable"
    when: windowShown
    visible: true
    width: 1280
    height: 800

    Component {
        id: homeComponent

        HomeScreen {
            width: 1280
            height: 800
        }
    }

    property HomeScreen home: null

    function initTestCase() {
        TestSupport.setNow("2024-06-15T09:00:00")
        WorkspaceManager.initialize()
        tryCompare(WorkspaceManager, "isLoaded", true)
    }

    function init() {
        TestSupport.clearTasks()
        TestSupport.writeTask("kept", "A task that reads", "", "enlisted", 60)
        TestSupport.writePlainFile(TestSupport.workspace + "/tasks/cut.json", "{\"id\":\"cut\",\"title\":\"Cut sh")
        compare(TestSupport.await(WorkspaceManager.setWorkspace(TestSupport.workspace)), "")
        home = createTemporaryObject(homeComponent, testCase)
        waitForRendering(home)
    }

    function test_noteAndListByMouse() {
        const note = findChild(home, "unreadableNote")
        verify(note.active)
        compare(findChild(note.item, "noticeText").text,
                "A task file in the workspace could not be read, so it is not on the board. Trevik leaves it as it is.")
        // The board is below the note, not under it.
        verify(home.board.mapToItem(home, 0, 0).y >= note.y + note.height)
        mouseClick(findChild(note.item, "showUnreadableButton"))
        tryVerify(() => home.unreadableDialog !== null && home.unreadableDialog.opened)
        const dialog = home.unreadableDialog
        tryVerify(() => findChild(dialog.contentItem, "unreadableReason") !== null)
        compare(findChild(dialog.contentItem, "unreadableName").text, "cut.json")
        verify(findChild(dialog.contentItem, "unreadableReason").text.startsWith("It is not valid JSON"))
        compare(findChild(dialog.contentItem, "dialogSubtitle").text, "1 task file not on the board")

        // Mended by the sync client: the file joins the board, the list and the note go.
        TestSupport.writeTask("cut", "Cut short, mended", "", "done", 5)
        mouseClick(findChild(dialog.contentItem, "checkAgainButton"))
        tryVerify(() => home.unreadableDialog === null, 5000)
        tryVerify(() => !findChild(home, "unreadableNote").active)
        compare(TaskManager.task("cut").title, "Cut short, mended")
        compare(TestSupport.readTask("kept").title, "A task that reads")
    }

    function test_listByKeyboardNamesEachFile() {
        home.dialogs.openUnreadable()
        tryVerify(() => home.unreadableDialog !== null && home.unreadableDialog.opened)
        const dialog = home.unreadableDialog
        tryVerify(() => findChild(dialog.contentItem, "unreadableFile") !== null)
        const row = findChild(dialog.contentItem, "unreadableFile")
        // Tab reaches the row, which a screen reader reads as the file and why.
        for (let i = 0; i < 6 && !row.activeFocus; ++i)
            keyClick(Qt.Key_Tab)
        verify(row.activeFocus)
        verify(row.Accessible.name.startsWith("cut.json: It is not valid JSON"), row.Accessible.name)
        keyClick(Qt.Key_Escape)
        tryVerify(() => home.unreadableDialog === null)
        // Nothing was written.
        compare(TestSupport.folderBytes()["cut.json"], "{\"id\":\"cut\",\"title\":\"Cut sh")
    }
}
