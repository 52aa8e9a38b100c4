import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trevik

// The one dialog to create, read, edit and delete a task. A new task opens in edit mode; an
// existing one in view mode with its timeline. It changes the board only through the state.
Popup {
    id: dialog

    // Empty for a new task.
    property string taskId: ""
    property int column: TaskColumn.Enlisted
    readonly property bool isNew: taskId === ""
    readonly property color accent: TaskColumnLabel.color(column)
    property bool _editing: isNew
    // The task as stored, read when the dialog opens and after every change of the board.
    property var _task: ({})
    readonly property alias titleField: titleField
    readonly property alias detailsField: detailsField

    function _reload() {
        if (!isNew)
            _task = KanbanState.taskInfo(taskId)
    }

    function _save() {
        const title = titleField.text.trim()
        if (title === "") {
            Messages.show("Title cannot be empty.")
            return
        }
        const details = detailsField.text.trim()
        // On a failure the state reports it and the dialog stays open with what was typed.
        if (isNew) {
            if (KanbanState.createTask(title, details, column) !== "")
                close()
        } else if (KanbanState.updateTask(taskId, title, details)) {
            close()
        }
    }

    function _delete() {
        if (KanbanState.moveTask(taskId, TaskColumn.Deleted))
            close()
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

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 0
    width: Math.min(560, Math.max(400, parent.width - 48), parent.width - 16)
    height: Math.min(implicitHeight, parent.height - 32)

    Component.onCompleted: {
        _reload()
        if (!isNew) {
            titleField.text = _task.title
            detailsField.text = _task.details
        }
    }
    onOpened: {
        if (isNew)
            titleField.forceActiveFocus()
    }
    onClosed: destroy()

    Connections {
        target: KanbanState

        function onChanged() {
            dialog._reload()
        }
    }

    Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.45)
    }

    background: Item {
        SoftShadow {
            anchors.fill: parent
            color: Qt.rgba(0, 0, 0, 0.25)
            blur: 24
            offsetY: 8
            radius: 20
        }

        Rectangle {
            anchors.fill: parent
            radius: 20
            color: AppTheme.current.cardBackground
        }
    }

    contentItem: ColumnLayout {
        spacing: 0

        // Header, tinted in the column's accent colour.
        Item {
            objectName: "editorHeader"
            Layout.fillWidth: true
            implicitHeight: 60
            clip: true

            Rectangle {
                width: parent.width
                height: parent.height + 20
                radius: 20
                color: Qt.rgba(dialog.accent.r, dialog.accent.g, dialog.accent.b, 0.08)
            }

            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Qt.rgba(dialog.accent.r, dialog.accent.g, dialog.accent.b, 0.2)
            }

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 20
                anchors.rightMargin: 12
                spacing: 10

                Icon {
                    name: dialog.isNew ? "add_circle_outline" : "check_circle_outline"
                    size: 22
                    color: dialog.accent
                }

                Label {
                    objectName: "editorTitle"
                    Layout.fillWidth: true
                    text: dialog.isNew ? "New Task in " + TaskColumnLabel.label(dialog.column) : (dialog._task.title ?? "")
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: 16
                    font.bold: true
                    color: dialog.accent
                }

                AppButton {
                    objectName: "editButton"
                    visible: !dialog.isNew && !dialog._editing
                    kind: "text"
                    color: dialog.accent
                    iconName: "edit"
                    text: "Edit"
                    onClicked: dialog._startEditing()
                }

                IconButton {
                    objectName: "closeButton"
                    iconName: "close"
                    iconSize: 20
                    implicitWidth: 34
                    implicitHeight: 34
                    onClicked: dialog.close()
                }
            }
        }

        // Body: scrolls when it does not fit in the window; header and buttons stay.
        Flickable {
            id: bodyFlick

            objectName: "editorBody"
            Layout.fillWidth: true
            Layout.fillHeight: true
            implicitHeight: body.implicitHeight + 40
            contentHeight: body.implicitHeight + 40
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            interactive: contentHeight > height
            ScrollBar.vertical: ScrollBar {}

            ColumnLayout {
                id: body

                x: 20
                y: 20
                width: bodyFlick.width - 40
                spacing: 8

                // Edit mode
                Label {
                    visible: dialog._editing
                    text: "Title"
                    font.pixelSize: 12
                    font.bold: true
                    color: AppTheme.current.onSurfaceVariant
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

                Label {
                    Layout.topMargin: 6
                    visible: dialog._editing
                    text: "Details"
                    font.pixelSize: 12
                    font.bold: true
                    color: AppTheme.current.onSurfaceVariant
                }

                ScrollView {
                    id: detailsScroll

                    readonly property real lineHeight: detailsMetrics.height
                    readonly property real chrome: detailsField.topPadding + detailsField.bottomPadding

                    Layout.fillWidth: true
                    visible: dialog._editing
                    // Four lines when empty, growing to six, then scrolling.
                    Layout.preferredHeight: Math.max(4 * lineHeight, Math.min(6 * lineHeight, detailsField.contentHeight)) + chrome

                    FontMetrics {
                        id: detailsMetrics

                        font: detailsField.font
                    }

                    TextArea {
                        id: detailsField

                        objectName: "detailsField"
                        placeholderText: "Add notes, context, links…"
                        wrapMode: TextEdit.Wrap
                        selectByMouse: true
                        font.pixelSize: 14
                        leftPadding: 14
                        rightPadding: 14
                        topPadding: 12
                        bottomPadding: 12
                        color: AppTheme.current.onSurface
                        placeholderTextColor: AppTheme.current.onSurfaceVariant
                        background: Rectangle {
                            radius: 10
                            color: AppTheme.current.fieldFill
                            border.width: detailsField.activeFocus ? AppTheme.current.fieldBorderFocusedWidth : AppTheme.current.fieldBorderWidth
                            border.color: detailsField.activeFocus ? AppTheme.current.fieldBorderFocused : AppTheme.current.fieldBorder
                        }
                    }
                }

                // View mode
                Label {
                    visible: !dialog._editing && (dialog._task.details ?? "") !== ""
                    text: "Details"
                    font.pixelSize: 12
                    font.bold: true
                    color: AppTheme.current.onSurfaceVariant
                }

                Rectangle {
                    Layout.fillWidth: true
                    visible: !dialog._editing && (dialog._task.details ?? "") !== ""
                    implicitHeight: detailsView.implicitHeight + 24
                    radius: 10
                    color: {
                        const c = AppTheme.current.surfaceContainerHighest
                        return Qt.rgba(c.r, c.g, c.b, 0.4)
                    }

                    Label {
                        id: detailsView

                        objectName: "detailsView"
                        x: 12
                        y: 12
                        width: parent.width - 24
                        text: dialog._task.details ?? ""
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: 14
                        color: AppTheme.current.onSurface
                    }
                }

                Label {
                    objectName: "noDetails"
                    visible: !dialog._editing && !dialog.isNew && (dialog._task.details ?? "") === ""
                    text: "No details added."
                    font.italic: true
                    font.pixelSize: 14
                    color: AppTheme.current.onSurfaceVariant
                }

                MetadataPanel {
                    Layout.fillWidth: true
                    Layout.topMargin: 8
                    visible: !dialog._editing && !dialog.isNew
                    task: dialog._task
                }
            }
        }

        // Button row
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 20
            Layout.bottomMargin: 18
            Layout.topMargin: 4
            spacing: 10

            AppButton {
                objectName: "deleteButton"
                visible: !dialog.isNew
                kind: "text"
                color: "#EF5350"
                iconName: "delete_outline"
                text: "Delete"
                onClicked: dialog._delete()
            }

            Item {
                Layout.fillWidth: true
            }

            AppButton {
                objectName: "cancelButton"
                visible: dialog._editing
                kind: "outlined"
                color: AppTheme.current.onSurface
                text: "Cancel"
                onClicked: dialog._cancel()
            }

            AppButton {
                objectName: "saveButton"
                visible: dialog._editing
                color: dialog.accent
                iconName: "check"
                text: "Save"
                onClicked: dialog._save()
            }

            AppButton {
                objectName: "closeDialogButton"
                visible: !dialog._editing
                color: dialog.accent
                text: "Close"
                onClicked: dialog.close()
            }
        }
    }
}
