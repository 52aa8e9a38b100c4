pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trevik

// The one dialog to create, read, edit and delete a task. A new task opens in edit mode; an
// existing one in view mode with its timeline. It changes the board only through the state.
DialogFrame {
    id: dialog

    // Empty for a new task.
    property string taskKey: ""
    property int column: TaskColumn.Enlisted
    readonly property bool isNew: taskKey === ""
    readonly property color accent: TaskColumnLabel.color(column)
    property bool _editing: isNew
    // The task as stored, read again at every notification of the board.
    readonly property taskData _task: {
        KanbanState.revision
        return KanbanState.task(dialog.taskKey)
    }
    // The save or delete under way; the dialog closes once it is on disk.
    property PendingOperation _pending: null
    // Texts too long for a text field, which lays out all it holds, are not offered for editing.
    readonly property bool _editable: _task.title.length <= TextBlocks.editableLength
                                      && _task.details.length <= TextBlocks.editableLength
    readonly property alias titleField: titleField
    readonly property alias detailsField: detailsArea.textArea

    function _save() {
        const title = titleField.text.trim()
        if (title === "") {
            Messages.show("Title cannot be empty.")
            return
        }
        const details = detailsField.text.trim()
        _pending = isNew ? KanbanState.createTask(title, details, column)
                         : KanbanState.updateTask(taskKey, title, details)
    }

    function _delete() {
        _pending = KanbanState.moveTask(taskKey, TaskColumn.Deleted)
    }

    function _cancel() {
        if (isNew) {
            close()
            return
        }
        titleField.text = _task.title
        detailsField.text = _task.details
        _editing = false
    }

    function _startEditing() {
        titleField.text = _task.title
        detailsField.text = _task.details
        _editing = true
    }

    iconName: isNew ? "add_circle_outline" : "check_circle_outline"
    iconColor: accent
    // The header keeps the stored title while the field is edited.
    title: isNew ? "New Task in " + TaskColumnLabel.label(column) : TextBlocks.preview(_task.title, 0)
    titleColor: accent
    headerTint: Qt.alpha(accent, 0.08)
    headerRule: Qt.alpha(accent, 0.2)

    Component.onCompleted: {
        if (!isNew && _editable) {
            titleField.text = _task.title
            detailsField.text = _task.details
        }
    }
    onOpened: {
        if (isNew)
            titleField.forceActiveFocus()
    }
    onClosed: destroy()

    // On a failure the state reports it and the dialog stays open with what was typed.
    Connections {
        target: dialog._pending

        function onFinished(error) {
            if (error === "")
                dialog.close()
        }
    }

    headerActions: AppButton {
        objectName: "editButton"
        visible: !dialog.isNew && !dialog._editing
        enabled: dialog._editable
        kind: AppButton.Text
        color: dialog.accent
        iconName: "edit"
        text: "Edit"
        ToolTip.text: "Too long to edit here"
        ToolTip.visible: hovered && !enabled
        onClicked: dialog._startEditing()
    }

    // Edit mode
    SectionLabel {
        visible: dialog._editing
        text: "Title"
    }

    AppTextField {
        id: titleField

        objectName: "titleField"
        Layout.fillWidth: true
        visible: dialog._editing
        placeholderText: "What needs to be done?"
        font.weight: Font.DemiBold
        onAccepted: dialog._save()
    }

    SectionLabel {
        Layout.topMargin: 6
        visible: dialog._editing
        text: "Details"
    }

    AppTextArea {
        id: detailsArea

        Layout.fillWidth: true
        visible: dialog._editing
        textArea.objectName: "detailsField"
        placeholderText: "Add notes, context, links…"
    }

    // View mode
    SectionLabel {
        visible: !dialog._editing && dialog._task.details !== ""
        text: "Details"
    }

    Rectangle {
        readonly property bool isLong: dialog._task.details.length > TextBlocks.longText

        Layout.fillWidth: true
        visible: !dialog._editing && dialog._task.details !== ""
        implicitHeight: (isLong ? longDetails.implicitHeight : detailsView.implicitHeight) + 24
        radius: 10
        color: Qt.alpha(AppTheme.current.surfaceContainerHighest, 0.4)

        Label {
            id: detailsView

            objectName: "detailsView"
            x: 12
            y: 12
            width: parent.width - 24
            visible: !parent.isLong
            text: parent.isLong ? "" : dialog._task.details
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: AppTheme.sizes.body
            color: AppTheme.current.onSurface
        }

        // Long details are laid out only where they are scrolled to.
        LongTextView {
            id: longDetails

            objectName: "longDetailsView"
            x: 12
            y: 12
            width: parent.width - 24
            visible: parent.isLong
            text: parent.isLong ? dialog._task.details : ""
            maximumHeight: Math.max(200, dialog.parent.height / 2)
        }
    }

    Label {
        objectName: "noDetails"
        visible: !dialog._editing && !dialog.isNew && dialog._task.details === ""
        text: "No details added."
        font.italic: true
        font.pixelSize: AppTheme.sizes.body
        color: AppTheme.current.onSurfaceVariant
    }

    MetadataPanel {
        Layout.fillWidth: true
        Layout.topMargin: 8
        visible: !dialog._editing && !dialog.isNew
        task: dialog._task
    }

    footer: [
        AppButton {
            objectName: "deleteButton"
            visible: !dialog.isNew
            kind: AppButton.Text
            color: AppTheme.colors.danger
            iconName: "delete_outline"
            text: "Delete"
            onClicked: dialog._delete()
        },
        Item {
            Layout.fillWidth: true
        },
        AppButton {
            objectName: "cancelButton"
            visible: dialog._editing
            kind: AppButton.Outlined
            color: AppTheme.current.onSurface
            text: "Cancel"
            onClicked: dialog._cancel()
        },
        AppButton {
            objectName: "saveButton"
            visible: dialog._editing
            color: dialog.accent
            iconName: "check"
            text: "Save"
            onClicked: dialog._save()
        },
        AppButton {
            objectName: "closeDialogButton"
            visible: !dialog._editing
            color: dialog.accent
            text: "Close"
            onClicked: dialog.close()
        }
    ]

    // A task's timeline: when it was created and when it last entered each column, in a fixed
    // order; times it does not hold are left out.
    component MetadataPanel: Rectangle {
        id: panel

        property taskData task

        implicitHeight: layout.implicitHeight + 28
        radius: 12
        color: Qt.alpha(AppTheme.current.surfaceContainerHighest, 0.3)
        border.width: 1
        border.color: Qt.alpha(AppTheme.current.outlineVariant, 0.5)

        ColumnLayout {
            id: layout

            x: 14
            y: 14
            width: parent.width - 28
            spacing: 6

            SectionLabel {
                text: "Timeline"
            }

            Repeater {
                model: panel.task.timeline

                RowLayout {
                    required property timelineEntry modelData

                    objectName: "timelineRow"
                    spacing: 0

                    Label {
                        Layout.preferredWidth: 90
                        text: modelData.label
                        font.pixelSize: AppTheme.sizes.bodySmall
                        font.weight: Font.DemiBold
                        color: AppTheme.current.onSurface
                    }

                    Label {
                        text: TimeFormat.timestamp(modelData.time)
                        font.pixelSize: AppTheme.sizes.bodySmall
                        color: AppTheme.current.onSurfaceVariant
                    }
                }
            }
        }
    }
}
