// SPDX-FileCopyrightText: 2027 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trevik

// The task files of the workspace that cannot be read, each with why: a sync client may have
// cut one short, an editor saved it in another encoding. Trevik never changes or deletes them;
// the user mends them in the tasks folder, and a file that can be read again joins the board.
DialogFrame {
    id: dialog

    readonly property var files: WorkspaceManager.unreadableReasons

    objectName: "unreadableFilesDialog"
    maximumWidth: 560
    maximumHeight: 640
    iconName: "error_outline"
    iconColor: AppTheme.colors.conflict
    title: qsTr("Files That Could Not Be Read")
    subtitle: qsTr("%n task file(s) not on the board", "", WorkspaceManager.unreadableFiles.length)

    onClosed: destroy()
    Component.onCompleted: WorkspaceManager.describeUnreadable()

    // The list follows the folder while the dialog is open.
    Connections {
        target: WorkspaceManager

        function onUnreadableFilesChanged() {
            if (WorkspaceManager.unreadableFiles.length === 0)
                dialog.close()
            else
                WorkspaceManager.describeUnreadable()
        }
    }

    Text {
        Layout.fillWidth: true
        text: qsTr("Trevik leaves these files as they are. Open the tasks folder to mend or remove them; a file that can be read again shows on the board by itself.")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: AppTheme.sizes.bodySmall
        color: AppTheme.current.onSurfaceVariant
    }

    Repeater {
        model: dialog.files

        delegate: Rectangle {
            id: row

            required property var modelData
            required property int index

            objectName: "unreadableFile"
            Layout.fillWidth: true
            implicitHeight: rowColumn.implicitHeight + 2 * AppTheme.spacing.medium
            radius: AppTheme.radius.small
            color: AppTheme.current.surfaceContainerHighest
            activeFocusOnTab: true
            Accessible.role: Accessible.ListItem
            Accessible.name: qsTr("%1: %2").arg(modelData.name).arg(modelData.reason)
            border.width: activeFocus ? 2 : 0
            border.color: AppTheme.current.primary

            ColumnLayout {
                id: rowColumn

                x: AppTheme.spacing.medium
                y: AppTheme.spacing.medium
                width: parent.width - 2 * AppTheme.spacing.medium
                spacing: AppTheme.spacing.xsmall

                Text {
                    objectName: "unreadableName"
                    Layout.fillWidth: true
                    text: row.modelData.name
                    textFormat: Text.PlainText
                    elide: Text.ElideMiddle
                    font.pixelSize: AppTheme.sizes.body
                    font.family: "monospace"
                    color: AppTheme.current.onSurface
                }

                Text {
                    objectName: "unreadableReason"
                    Layout.fillWidth: true
                    text: row.modelData.reason
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: AppTheme.sizes.bodySmall
                    color: AppTheme.current.onSurfaceVariant
                }
            }
        }
    }

    footer: [
        AppButton {
            objectName: "checkAgainButton"
            kind: AppButton.Outlined
            color: AppTheme.current.onSurface
            iconName: "refresh"
            text: qsTr("Check Again")
            onClicked: WorkspaceManager.checkForChanges()
        },
        Item {
            Layout.fillWidth: true
        },
        AppButton {
            objectName: "openFolderButton"
            iconName: "folder_open"
            text: qsTr("Open Tasks Folder")
            onClicked: Platform.openLink(WorkspaceManager.tasksFolderLink)
        }
    ]
}
