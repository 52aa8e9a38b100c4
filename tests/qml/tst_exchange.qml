// SPDX-FileCopyrightText: 2027 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtTest
import Trevik
import TrevikTest

// Importing from the window: what a file comes to, shown before anything is written, then
// written as one step to undo; and the board written out.
TestCase {
    id: testCase

    name: "Exchange"
    when: windowShown
    visible: true
    width: 1280
    height: 800

    Component {
        id: importComponent

        ImportDialog {}
    }

    Component {
        id: exportComponent

        ExportSession {
            tasks: TaskManager
            filter: FilterManager
        }
    }

    SignalSpy {
        id: exported

        signalName: "exported"
    }

    function initTestCase() {
        TestSupport.setNow("2024-06-15T09:00:00")
        WorkspaceManager.initialize()
        tryCompare(WorkspaceManager, "isLoaded", true)
    }

    function init() {
        TestSupport.clearTasks()
        TestSupport.writeTask("kept", "Already here", "", "enlisted", 10)
        compare(TestSupport.await(WorkspaceManager.setWorkspace(TestSupport.workspace)), "")
        FilterManager.filterText = ""
    }

    function openImport(name) {
        const dialog = createTemporaryObject(importComponent, testCase,
                                             {file: TestSupport.fixture("import/" + name)})
        dialog.open()
        tryCompare(dialog, "opened", true)
        return dialog
    }

    function shown(dialog, name) {
        const item = findChild(dialog.contentItem, name)
        return item !== null && item.visible
    }

    function test_aTrelloBoardIsShownThenImportedAsOneStep() {
        const dialog = openImport("trello-board.json")
        tryCompare(dialog.session, "state", ImportSession.Ready)
        // Nothing is written while it is only shown.
        compare(TestSupport.taskFileCount(), 1)
        compare(findChild(dialog.contentItem, "importSummary").text,
                "5 cards from a Trello board, each a new task:")
        verify(shown(dialog, "importColumn-enlisted"))
        verify(!shown(dialog, "importColumn-deleted"))
        verify(shown(dialog, "archivedToBinBox"))
        verify(!shown(dialog, "encodingRow"))
        // The lists as guessed, each the user's to send elsewhere: "Ideas" to Blocked.
        const groups = dialog.session.groups.map(group => group.name)
        compare(groups, ["To Do", "Doing", "Done", "Waiting", "Ideas"])
        const ideas = findChild(findChild(dialog.contentItem, "importGroup-4"), "importGroupColumn")
        compare(ideas.currentText, "Enlisted")
        compare(ideas.Accessible.name, "Column for Ideas")
        ideas.activated(3)
        tryCompare(dialog.session.perColumn, "3", 2)
        tryCompare(findChild(findChild(dialog.contentItem, "importGroup-4"), "importGroupColumn"),
                   "currentText", "Blocked")
        // Its archived card into the Bin: read again, one more; the choice stays.
        mouseClick(findChild(dialog.contentItem, "archivedToBinBox"))
        tryCompare(dialog.session, "total", 6)
        verify(shown(dialog, "importColumn-deleted"))
        compare(dialog.session.perColumn[3], 2)

        mouseClick(findChild(dialog.contentItem, "importButton"))
        tryCompare(dialog, "opened", false)
        compare(TestSupport.taskFileCount(), 7)
        tryCompare(TaskManager, "deletedCount", 1)
        compare(TestSupport.readTask(TestSupport.taskIdByTitle("Herb garden")).column, "blocked")
        // One undo takes every card it made, and leaves the one that was there.
        compare(TestSupport.await(UndoManager.undo()), "")
        compare(TestSupport.taskIds(), ["kept"])
    }

    function test_aFileThatCannotBeImportedSaysWhy() {
        const dialog = openImport("../task_full.json")
        tryCompare(dialog.session, "state", ImportSession.Failed)
        verify(shown(dialog, "importError"))
        verify(!findChild(dialog.contentItem, "importButton").enabled)
        compare(TestSupport.taskFileCount(), 1)
    }

    function test_latin1IsTheUsersChoice() {
        const dialog = openImport("latin1.csv")
        tryCompare(dialog.session, "state", ImportSession.Ready)
        verify(shown(dialog, "encodingRow"))
        findChild(dialog.contentItem, "encodingChoice").activated(1)
        tryCompare(dialog.session, "latin1", true)
        tryCompare(dialog.session, "state", ImportSession.Ready)
        mouseClick(findChild(dialog.contentItem, "importButton"))
        tryCompare(dialog, "opened", false)
        const id = TestSupport.taskIdByTitle("Caf\u00e9 au lait")
        verify(id !== "")
        compare(TestSupport.readTask(id).column, "blocked")
    }

    function test_aCsvFilesFieldsAreTheUsersToChoose() {
        const dialog = openImport("board.csv")
        tryCompare(dialog.session, "state", ImportSession.Ready)
        compare(dialog.session.total, 4)
        const title = findChild(findChild(dialog.contentItem, "csvField-title"), "csvFieldColumn")
        compare(title.currentText, "Title")
        // The descriptions as titles: read again, the rows with one only.
        title.activated(2)
        tryCompare(dialog.session, "state", ImportSession.Ready)
        tryCompare(dialog.session, "total", 2)
        compare(dialog.session.csvFields.title, 1)
        // No title column at all: said, and the choice still there to make.
        findChild(findChild(dialog.contentItem, "csvField-title"), "csvFieldColumn").activated(0)
        tryCompare(dialog.session, "state", ImportSession.Failed)
        verify(shown(dialog, "csvField-title"))
        verify(!findChild(dialog.contentItem, "importButton").enabled)
    }

    function test_theBoardOrWhatTheFilterShowsWrittenOut() {
        TestSupport.writeTask("other", "Something else", "", "done", 20)
        compare(TestSupport.await(WorkspaceManager.setWorkspace(TestSupport.workspace)), "")
        const session = createTemporaryObject(exportComponent, testCase)
        exported.target = session
        exported.clear()
        const path = TestSupport.folder("board.csv")
        session.write(path, "csv", false)
        tryCompare(exported, "count", 1)
        compare(exported.signalArguments[0][0], 2)
        compare(exported.signalArguments[0][1], "")
        verify(TestSupport.readPlainFile(path).indexOf("Something else") > 0)
        // The filter's cards alone.
        FilterManager.filterText = "already"
        session.write(path, "markdown", true)
        tryCompare(exported, "count", 2)
        compare(exported.signalArguments[1][0], 1)
        const text = TestSupport.readPlainFile(path)
        verify(text.indexOf("- [ ] Already here") >= 0, text)
        verify(text.indexOf("Something else") < 0)
        // A PDF, written on its own queue.
        session.write(TestSupport.folder("board.pdf"), "pdf", false)
        tryCompare(exported, "count", 3)
        compare(exported.signalArguments[2][1], "")
        verify(TestSupport.readPlainFile(TestSupport.folder("board.pdf")).startsWith("%PDF-"))
        // One column alone.
        session.write(TestSupport.folder("done.pdf"), "pdf", false, TaskColumn.Done)
        tryCompare(exported, "count", 4)
        compare(exported.signalArguments[3][0], 1)
        compare(exported.signalArguments[3][1], "")
    }
}
