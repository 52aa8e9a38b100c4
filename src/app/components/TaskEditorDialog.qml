// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trevik

// The one dialog to create, read, edit and delete a task. A new task opens in edit mode; an
// existing one in view mode with its timeline. Its rules live in its TaskEditor; this lays them
// out.
//
// What the user typed is never lost: closing the dialog in any way keeps it as a draft, which
// comes back when the task (or a new task in the same column) is opened again; when another
// program removes the task meanwhile, the text stays and can be saved as a new task; when
// another program changed a field the user edited too, the user sees both and decides.
DialogFrame {
    id: dialog

    // Empty for a new task.
    property alias taskKey: editor.taskKey
    property alias column: editor.column
    readonly property bool isNew: editor.isNew
    readonly property color accent: ColumnStyle.color(editor.isNew ? editor.column : editor.task.column)
    readonly property TaskEditor editor: editor
    readonly property bool hasChanges: editor.hasChanges
    // Texts too long for a text field, which lays out all it holds, are not offered for editing.
    readonly property bool _editable: editor.task.title.length <= TextBlocks.editableLength
                                      && editor.task.details.length <= TextBlocks.editableLength
    // Set once a save or a delete is on disk: closing then keeps nothing.
    property bool _done: false
    readonly property Item titleField: form.titleField
    readonly property Item detailsField: form.detailsField
    readonly property Item tagsField: form.tagsField
    readonly property Item dueField: form.dueField

    function _save() {
        if (!form.dueField.valid) {
            // Said as the field says it: why what was typed is no day.
            Messages.show(qsTr("The due date cannot be saved: %1").arg(DueFormat.whyNotADay(form.dueField.input.text)))
            return
        }
        // A tag still in its field is saved with the rest; one that cannot be has been explained.
        if (!form.tagsField.addTyped())
            return
        editor.save()
    }

    // A checklist item ticked or cleared in view mode: written like any edit; when the write is
    // refused the box goes back, and the message line says why.
    function _tick(line, checked, box) {
        const ticking = TaskManager.setChecklistItem(taskKey, editor.task.details, line, checked)
        ticking.finished.connect(() => {
            if (!ticking.succeeded && box)
                box.checked = !checked
        })
    }

    function _openLink(url) {
        const opening = Platform.openLink(url)
        opening.finished.connect(() => {
            if (!opening.succeeded)
                Messages.show(qsTr("Could not open a web browser. The address is %1").arg(url))
        })
    }

    function _delete() {
        const title = TextBlocks.preview(editor.task.title, 0)
        const pending = editor.moveToBin()
        pending.finished.connect(() => {
            if (pending.succeeded)
                Messages.showUndoable(qsTr("\"%1\" moved to the Bin").arg(title), pending)
        })
    }

    function _cancel() {
        if (editor.isNew || editor.gone) {
            close()
            return
        }
        editor.cancel()
    }

    function _startEditing() {
        editor.startEditing()
        // The Edit button has gone: the keyboard goes on to the title.
        form.titleField.forceActiveFocus(Qt.TabFocusReason)
    }

    // Brought to the front by a second "New Task": the keyboard back on the title.
    function bringToFront() {
        if (editor.editing)
            form.titleField.forceActiveFocus(Qt.OtherFocusReason)
    }

    TaskEditor {
        id: editor

        tasks: TaskManager
        drafts: EditorDrafts
        onRefused: message => Messages.show(message)
        onFinished: operation => {
            dialog._done = true
            // A new card the quick filter hides is not left out of sight without a word.
            if (operation.kind === PendingOperation.CreateTask && FilterManager.hides(operation.result)) {
                const made = TaskManager.task(operation.result)
                Messages.showWithAction(
                    qsTr("\"%1\" is in %2, hidden by the filter.").arg(TextBlocks.preview(made.title, 0))
                        .arg(ColumnStyle.label(made.column)),
                    qsTr("Show"), () => { FilterManager.filterText = "" })
            }
            dialog.close()
        }
    }

    iconName: isNew ? "add_circle_outline" : "check_circle_outline"
    iconColor: accent
    // The header keeps the stored title while the field is edited.
    title: isNew ? qsTr("New Task in %1").arg(ColumnStyle.label(editor.column)) : TextBlocks.preview(editor.task.title, 0)
    titleColor: accent
    headerTint: Qt.alpha(accent, AppTheme.alpha.hover)
    headerRule: Qt.alpha(accent, AppTheme.alpha.outline)

    function _draftMessage(title) {
        return title !== "" ? qsTr("Your changes to \"%1\" are kept as a draft.").arg(title)
                            : qsTr("Your new task is kept as a draft.")
    }

    Component.onCompleted: editor.begin()
    onOpened: {
        if (editor.editing && (isNew || editor.draftRestored))
            form.titleField.forceActiveFocus()
        // The draft the message line spoke of is here now.
        if (editor.draftRestored)
            Messages.withdraw(_draftMessage(_draftTitle()))
    }

    function _draftTitle() {
        return editor.title.trim() !== "" ? TextBlocks.preview(editor.title, 0)
                                          : TextBlocks.preview(editor.task.title, 0)
    }
    // Closed without a save or Cancel: what was typed stays, and the message line says where
    // to find it (as the dialog starts to go, so the message comes with the close).
    onAboutToHide: {
        if (!_done && editor.close()) {
            const key = editor.taskKey
            const column = editor.column
            Messages.showWithAction(_draftMessage(_draftTitle()), qsTr("Reopen"), () => {
                    if (key === "")
                        Navigator.newTask(column)
                    else
                        Navigator.openEditor(key, column)
                })
        }
    }
    onClosed: destroy()

    // Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y are the editor's while it is open: the text fields' own
    // undo while typing, the fields as a whole elsewhere in it, never the board's.
    Shortcut {
        sequences: ["Ctrl+Z"]
        enabled: dialog.opened && editor.editing && !(dialog.Window.activeFocusItem instanceof TextInput
                                                       || dialog.Window.activeFocusItem instanceof TextEdit)
        onActivated: editor.undoFields()
    }

    Shortcut {
        sequences: ["Ctrl+Shift+Z", "Ctrl+Y"]
        enabled: dialog.opened && editor.editing && !(dialog.Window.activeFocusItem instanceof TextInput
                                                       || dialog.Window.activeFocusItem instanceof TextEdit)
        onActivated: editor.redoFields()
    }

    headerActions: AppButton {
        objectName: "editButton"
        visible: !editor.isNew && !editor.editing
        enabled: dialog._editable && !editor.gone
        kind: AppButton.Text
        color: dialog.accent
        iconName: "edit"
        text: qsTr("Edit")
        ToolTip.text: qsTr("Too long to edit here")
        ToolTip.visible: hovered && !enabled
        onClicked: dialog._startEditing()
    }

    // A draft brought back: said once, with the way to drop it.
    NoticeBar {
        objectName: "draftNotice"
        Layout.fillWidth: true
        Layout.bottomMargin: AppTheme.spacing.small
        visible: editor.draftRestored
        iconName: "history"
        accent: dialog.accent
        text: qsTr("These are your unsaved changes from %1.").arg(TimeFormat.timestamp(new Date(editor.draftSavedAt)))

        AppButton {
            objectName: "discardDraftButton"
            kind: AppButton.Outlined
            color: AppTheme.current.onSurface
            text: qsTr("Discard")
            Accessible.description: qsTr("Discard your unsaved changes")
            onClicked: {
                editor.discardDraft()
                Messages.announce(qsTr("Unsaved changes discarded"))
                if (editor.editing)
                    form.titleField.forceActiveFocus(Qt.OtherFocusReason)
                else
                    dialog.closeButton.forceActiveFocus(Qt.OtherFocusReason)
            }
        }
    }

    NoticeBar {
        objectName: "editorNotice"
        Layout.fillWidth: true
        Layout.bottomMargin: AppTheme.spacing.small
        visible: editor.notice !== TaskEditor.None
        accent: editor.notice === TaskEditor.RemovedElsewhere ? AppTheme.colors.danger : AppTheme.colors.conflict
        iconName: editor.notice === TaskEditor.RemovedElsewhere ? "delete_forever" : "sync_problem"
        text: {
            switch (editor.notice) {
            case TaskEditor.RemovedElsewhere:
                return editor.editing
                        ? qsTr("Another program (a sync client, another device) removed this task. What you typed is still here: save it as a new task.")
                        : qsTr("Another program (a sync client, another device) removed this task.")
            case TaskEditor.ChangedElsewhere:
                return qsTr("Another program (a sync client, another device) changed this task while you were editing. Saving keeps their changes to the fields you did not edit.")
            case TaskEditor.Conflict:
                return qsTr("Another program changed what you edited. Below is the task as it is now: keep your text, keep theirs, or keep both as two tasks.")
            }
            return ""
        }

        AppButton {
            objectName: "keepMineButton"
            visible: editor.notice === TaskEditor.Conflict
            color: dialog.accent
            text: qsTr("Keep Mine")
            onClicked: editor.keepMine()
        }

        AppButton {
            objectName: "keepTheirsButton"
            visible: editor.notice === TaskEditor.Conflict
            kind: AppButton.Outlined
            color: AppTheme.current.onSurface
            text: qsTr("Keep Theirs")
            onClicked: editor.keepTheirs()
        }

        AppButton {
            objectName: "keepBothButton"
            visible: editor.notice === TaskEditor.Conflict
            kind: AppButton.Text
            color: dialog.accent
            text: qsTr("Keep Both")
            onClicked: editor.keepBoth()
        }
    }

    // The task as another program left it, beside what the user typed.
    TheirVersion {
        objectName: "theirVersion"
        Layout.fillWidth: true
        Layout.bottomMargin: AppTheme.spacing.small
        visible: editor.editing && (editor.notice === TaskEditor.Conflict
                                    || editor.notice === TaskEditor.ChangedElsewhere)
        task: editor.task
    }

    EditorForm {
        id: form

        Layout.fillWidth: true
        visible: editor.editing
        editor: editor
        onSubmitted: dialog._save()
    }

    TaskView {
        Layout.fillWidth: true
        visible: !editor.editing
        task: editor.task
        isNew: editor.isNew
        longTextHeight: Math.max(200, dialog.parent.height / 2)
        onItemToggled: (line, checked, box) => dialog._tick(line, checked, box)
        onLinkChosen: url => dialog._openLink(url)
        onTagChosen: tag => {
            FilterManager.filterByTag(tag)
            dialog.close()
        }
    }

    footer: [
        AppButton {
            objectName: "deleteButton"
            visible: !editor.isNew && !editor.gone
            kind: AppButton.Text
            color: AppTheme.colors.danger
            iconName: "delete_outline"
            text: qsTr("Delete")
            onClicked: dialog._delete()
        },
        Item {
            Layout.fillWidth: true
        },
        AppButton {
            objectName: "cancelButton"
            visible: editor.editing
            kind: AppButton.Outlined
            color: AppTheme.current.onSurface
            text: qsTr("Cancel")
            onClicked: dialog._cancel()
        },
        AppButton {
            objectName: "saveButton"
            visible: editor.editing && editor.notice !== TaskEditor.Conflict
            color: dialog.accent
            iconName: "check"
            text: editor.gone ? qsTr("Save as New Task") : qsTr("Save")
            onClicked: dialog._save()
        },
        AppButton {
            objectName: "closeDialogButton"
            visible: !editor.editing
            color: dialog.accent
            text: qsTr("Close")
            onClicked: dialog.close()
        }
    ]
}
