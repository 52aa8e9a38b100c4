// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtTest
import Trevik
import TrevikTest

// Tags in the editor: the field that adds and removes them, its suggestions, what a save writes,
// and tags changed by another program while the editor is open.
TestCase {
    id: testCase

    name: "Tags"
    when: windowShown
    visible: true
    width: 900
    height: 700

    Component {
        id: editorComponent

        TaskEditorDialog {}
    }

    SignalSpy {
        id: messages

        target: Messages
        signalName: "requested"
    }

    SignalSpy {
        id: announced

        target: Messages
        signalName: "announcementRequested"
    }

    function initTestCase() {
        WorkspaceManager.initialize()
        tryCompare(WorkspaceManager, "isLoaded", true)
    }

    function init() {
        TestSupport.clearTasks()
        FilterManager.filterText = ""
        messages.clear()
        announced.clear()
    }

    // A board of these tasks ([id, title, tags]), the editor open on the first in edit mode.
    function editing(tasks) {
        for (const [id, title, tags] of tasks) {
            TestSupport.writeTask(id, title, "", "inProgress", 5)
            if (tags.length > 0)
                TestSupport.rewriteTagsOutside(id, tags)
        }
        compare(TestSupport.await(WorkspaceManager.setWorkspace(TestSupport.workspace)), "")
        const dialog = editorComponent.createObject(testCase, {taskKey: tasks[0][0], column: TaskColumn.InProgress})
        dialog.open()
        tryCompare(dialog, "opened", true)
        dialog._startEditing()
        dialog.tagsField.input.forceActiveFocus()
        return dialog
    }

    function type(text) {
        for (const c of text)
            keyClick(c === "\n" ? Qt.Key_Return : c)
    }

    function child(dialog, name) {
        return findChild(dialog.contentItem, name)
    }

    function save(dialog) {
        child(dialog, "saveButton").clicked()
        tryCompare(dialog, "opened", false)
    }

    function test_typing_data() {
        const forty = "x".repeat(40)
        const many = Array.from({length: 20}, (_, i) => "t" + i)
        return [
            {tag: "Enter adds, trimmed", has: [], keys: "  urgent  \n", tags: ["urgent"], field: ""},
            {tag: "a comma adds", has: [], keys: "home,work", tags: ["home"], field: "work"},
            {tag: "commas add several", has: [], keys: "a, b ,c,", tags: ["a", "b", "c"], field: ""},
            {tag: "any script", has: [], typed: "会議", keys: "\n", tags: ["会議"], field: ""},
            {tag: "blank adds nothing", has: ["a"], keys: "   \n", tags: ["a"], field: "   "},
            {tag: "a repeat ignoring case", has: ["Work"], keys: "work\n", tags: ["Work"],
             field: "work", message: "This task already has that tag."},
            {tag: "forty characters", has: [], keys: forty + "\n", tags: [forty], field: ""},
            {tag: "forty-one characters", has: [], keys: forty + "y\n", tags: [], field: forty + "y",
             message: "A tag can be at most 40 characters long."},
            // Ended by a comma, a tag that cannot join stays in the field to be mended.
            {tag: "forty-one characters and a comma", has: [], keys: "ok," + forty + "y,next",
             tags: ["ok"], field: forty + "y,next", message: "A tag can be at most 40 characters long."},
            {tag: "the twenty-first", has: many, keys: "one more\n", tags: many, field: "one more",
             message: "A task can have at most 20 tags."},
        ]
    }

    function test_typing(data) {
        const dialog = editing([["t", "Task", data.has]])
        compare(dialog.tagsField.tags, data.has)
        // What keys cannot type is put in the field as an input method would.
        if (data.typed)
            dialog.tagsField.input.insert(0, data.typed)
        type(data.keys)
        compare(dialog.tagsField.tags, data.tags)
        compare(dialog.tagsField.input.text, data.field)
        compare(messages.count, data.message ? 1 : 0)
        if (data.message)
            compare(messages.signalArguments[0][0], data.message)
        dialog.close()
    }

    function test_removingWithTheKeyboard() {
        const dialog = editing([["t", "Task", ["one", "two", "three", "four"]]])
        const field = dialog.tagsField
        // Backspace in the empty field takes the last tag; with text, it deletes text.
        keyClick(Qt.Key_Backspace)
        compare(field.tags, ["one", "two", "three"])
        compare(announced.signalArguments[announced.count - 1][0], "Tag four removed")
        type("x")
        keyClick(Qt.Key_Backspace)
        compare(field.tags, ["one", "two", "three"])

        // Left from the field's start goes to the chips; Delete removes the one it is on and the
        // keyboard moves to the one before; Right goes back to the field.
        keyClick(Qt.Key_Left)
        verify(!field.input.activeFocus)
        verify(field._chip(2).activeFocus)
        keyClick(Qt.Key_Left)
        verify(field._chip(1).activeFocus)
        compare(field._chip(1).Accessible.name, "Remove tag two")
        keyClick(Qt.Key_Delete)
        compare(field.tags, ["one", "three"])
        tryVerify(() => field._chip(0).activeFocus)
        keyClick(Qt.Key_Right)
        verify(field._chip(1).activeFocus)
        keyClick(Qt.Key_Right)
        verify(field.input.activeFocus)
        dialog.close()
    }

    function findChildren(item, name) {
        const found = []
        const walk = node => {
            for (let i = 0; i < node.children.length; ++i) {
                const c = node.children[i]
                if (c.objectName === name)
                    found.push(c)
                walk(c)
            }
        }
        walk(item)
        return found
    }

    function test_removingWithTheMouse() {
        const dialog = editing([["t", "Task", ["one", "two"]]])
        waitForItemPolished(dialog.contentItem)
        // Clicked where it is drawn, once the form has been laid out.
        const chip = dialog.tagsField._chip(0)
        waitForItemPolished(dialog.tagsField.parent)
        waitForItemPolished(chip.parent)
        const remove = findChild(chip, "removeTag")
        mouseClick(remove)
        compare(dialog.tagsField.tags, ["two"])
        save(dialog)
        compare(TestSupport.readTask("t").tags, ["two"])
    }

    function test_suggestions() {
        const dialog = editing([["t", "Task", ["Work"]], ["u", "Other", ["workshop", "homework", "WORK", "Gärten"]]])
        const field = dialog.tagsField
        // Those the typed text begins first, then those it is in; none the task has (in any case).
        type("wo")
        compare(field.suggestions, ["workshop", "homework"])
        const shown = child(dialog, "tagSuggestions")
        verify(shown.visible)
        // Accents and case aside.
        field.input.clear()
        type("GAR")
        compare(field.suggestions, ["Gärten"])
        field.input.clear()
        verify(!shown.visible)

        // Down and Up choose one, Enter takes it; Escape lets go of the choice first.
        type("wo")
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Down)
        compare(field._chosen, 1)
        compare(announced.signalArguments[announced.count - 1][0], "homework")
        keyClick(Qt.Key_Up)
        compare(field._chosen, 0)
        keyClick(Qt.Key_Escape)
        compare(field._chosen, -1)
        verify(dialog.opened)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Return)
        compare(field.tags, ["Work", "workshop"])
        compare(field.input.text, "")

        // A click takes one too.
        type("ho")
        waitForItemPolished(dialog.contentItem)
        const offered = findChildren(shown, "tagSuggestion").filter(c => c.visible)
        compare(offered.length, 1)
        compare(offered[0].tag, "homework")
        mouseClick(offered[0])
        compare(field.tags, ["Work", "workshop", "homework"])
        verify(field.input.activeFocus)
        dialog.close()
    }

    function test_newTaskSavesItsTagsAndWhatIsStillTyped() {
        compare(TestSupport.await(WorkspaceManager.setWorkspace(TestSupport.workspace)), "")
        const dialog = editorComponent.createObject(testCase, {column: TaskColumn.Done})
        dialog.open()
        tryCompare(dialog, "opened", true)
        dialog.titleField.text = "Tagged"
        dialog.tagsField.input.forceActiveFocus()
        type("home,")
        dialog.tagsField.input.insert(0, "Café")
        save(dialog)
        const id = TestSupport.taskIdByTitle("Tagged")
        compare(TestSupport.readTask(id).tags, ["home", "Café"])
        compare(TaskManager.task(id).tags, ["home", "Café"])
        verify(TaskManager.tagsInUse().includes("Café"))
    }

    function test_aTagThatCannotJoinStopsTheSave() {
        const dialog = editing([["t", "Task", ["work"]]])
        type("WORK")
        child(dialog, "saveButton").clicked()
        compare(messages.signalArguments[0][0], "This task already has that tag.")
        verify(dialog.opened)
        compare(dialog.tagsField.input.text, "WORK")
        dialog.close()
    }

    function test_tagsChangedElsewhereWhileEditing() {
        // Untouched here: the field follows the file, and a save keeps what is there.
        let dialog = editing([["a", "Task", ["old"]]])
        dialog.titleField.text = "Retitled"
        TestSupport.rewriteTagsOutside("a", ["old", "theirs"])
        tryCompare(dialog.tagsField, "tags", ["old", "theirs"])
        save(dialog)
        compare(TestSupport.readTask("a").tags, ["old", "theirs"])
        compare(TestSupport.readTask("a").title, "Retitled")

        // Changed on both sides: nothing is written until the user decides; Keep Both keeps
        // their tags on the copy.
        TestSupport.clearTasks()
        dialog = editing([["b", "Task", ["old"]]])
        dialog.tagsField.input.forceActiveFocus()
        type("mine\n")
        TestSupport.rewriteTagsOutside("b", ["theirs"])
        tryVerify(() => TaskManager.task("b").tags.length === 1 && TaskManager.task("b").tags[0] === "theirs")
        compare(dialog.tagsField.tags, ["old", "mine"])
        child(dialog, "saveButton").clicked()
        tryVerify(() => child(dialog, "keepBothButton").visible)
        compare(TestSupport.readTask("b").tags, ["theirs"])
        verify(child(dialog, "theirTags").visible)
        child(dialog, "keepBothButton").clicked()
        tryCompare(dialog, "opened", false)
        compare(TestSupport.readTask("b").tags, ["old", "mine"])
        compare(TestSupport.taskFileCount(), 2)
        const copies = TestSupport.taskIds().filter(id => id !== "b")
        compare(copies.length, 1)
        compare(TestSupport.readTask(copies[0]).tags, ["theirs"])
        compare(TestSupport.readTask(copies[0]).column, "inProgress")
    }

    function test_viewShowsTagsAndAClickFilters() {
        TestSupport.writeTask("v", "Viewed", "", "done", 5)
        TestSupport.rewriteTagsOutside("v", ["to do", "home"])
        TestSupport.writeTask("w", "Other", "", "done", 5)
        compare(TestSupport.await(WorkspaceManager.setWorkspace(TestSupport.workspace)), "")
        const dialog = editorComponent.createObject(testCase, {taskKey: "v", column: TaskColumn.Done})
        dialog.open()
        tryCompare(dialog, "opened", true)
        const view = child(dialog, "tagsView")
        verify(view.visible)
        waitForItemPolished(dialog.contentItem)
        const chips = findChildren(view, "tagChip")
        compare(chips.map(c => c.tag), ["to do", "home"])
        mouseClick(chips[0])
        tryCompare(dialog, "opened", false)
        compare(FilterManager.filterText, "#\"to do\"")
        verify(FilterManager.filtering)
    }
}
