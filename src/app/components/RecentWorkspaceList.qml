// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trevik

// The workspaces used last, under the workspace in use: a click switches to one; a folder that
// has gone says so and cannot be chosen; each can be taken off the list.
ColumnLayout {
    id: list

    // {path, gone} for each, newest first (WorkspaceManager.recentWorkspaces).
    property var folders: []
    // A switch is under way: nothing more is chosen meanwhile.
    property bool switching: false

    signal chosen(string path)
    signal removed(string path)

    objectName: "recentWorkspaces"
    visible: folders.length > 0
    spacing: AppTheme.spacing.xsmall

    Label {
        text: qsTr("Recent workspaces")
        font.pixelSize: AppTheme.sizes.label
        font.bold: true
        color: AppTheme.current.onSurfaceVariant
        Layout.topMargin: AppTheme.spacing.small
    }

    Repeater {
        model: list.folders

        delegate: RowLayout {
            id: row

            required property var modelData
            required property int index
            readonly property string path: modelData.path
            readonly property bool gone: modelData.gone

            Layout.fillWidth: true
            spacing: AppTheme.spacing.small

            AbstractButton {
                id: entry

                objectName: "recentWorkspace" + row.index
                Layout.fillWidth: true
                implicitHeight: Math.max(40, entryRow.implicitHeight + 2 * AppTheme.spacing.small)
                enabled: !row.gone && !list.switching
                hoverEnabled: true
                focusPolicy: Qt.StrongFocus
                Accessible.role: Accessible.Button
                Accessible.name: row.gone ? qsTr("%1, not available").arg(row.path) : qsTr("Switch to workspace %1").arg(row.path)
                Accessible.onPressAction: clicked()
                ToolTip.text: row.path
                ToolTip.visible: hovered && entryText.truncated
                ToolTip.delay: AppTheme.motion.tooltipDelay
                onClicked: list.chosen(row.path)
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()

                contentItem: RowLayout {
                    id: entryRow

                    spacing: AppTheme.spacing.regular
                    Icon {
                        name: row.gone ? "folder_off" : "folder"
                        size: 18
                        color: row.gone ? AppTheme.colors.danger : AppTheme.current.primary
                    }

                    Label {
                        id: entryText

                        Layout.fillWidth: true
                        text: row.path
                        textFormat: Text.PlainText
                        elide: Text.ElideMiddle
                        font.family: "monospace"
                        font.pixelSize: AppTheme.sizes.label
                        color: row.gone ? AppTheme.current.onSurfaceVariant : AppTheme.current.onSurface
                    }

                    Label {
                        objectName: "recentWorkspaceGone"
                        visible: row.gone
                        text: qsTr("Not available")
                        font.pixelSize: AppTheme.sizes.caption
                        color: AppTheme.colors.danger
                    }
                }
                leftPadding: AppTheme.spacing.regular
                rightPadding: AppTheme.spacing.regular

                background: Rectangle {
                    radius: AppTheme.radius.small
                    color: Qt.alpha(AppTheme.current.onSurface, entry.down ? AppTheme.alpha.pressed
                                                                            : entry.hovered && entry.enabled ? AppTheme.alpha.shade : 0)

                    FocusRing {
                        shown: entry.visualFocus
                        radius: AppTheme.radius.small
                    }
                }
            }

            IconButton {
                objectName: "forgetRecentWorkspace" + row.index
                size: IconButton.Size.Compact
                iconName: "close"
                tooltip: qsTr("Remove from the list")
                Accessible.name: qsTr("Remove %1 from recent workspaces").arg(row.path)
                enabled: !list.switching
                onClicked: list.removed(row.path)
            }
        }
    }
}
