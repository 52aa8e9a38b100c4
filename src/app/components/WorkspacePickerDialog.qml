// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trevik

// Asked once, on the first run: where the task files live. The user picks a folder with the
// platform's chooser or takes the default one; the dialog closes only when the board has been
// set up there. If that fails, it says why and lets the user choose again.
ModalCard {
    id: picker

    // The folder chosen with "Browse", if any.
    property string _pickedDir: ""
    property bool _busy: false
    // Why the last choice could not be used.
    property string _error: ""
    property PendingOperation _pending: null

    property PendingOperation _folderChoice: null

    function _browse() {
        _folderChoice = Platform.chooseFolder()
    }

    function _proceed(usePicked) {
        _busy = true
        _error = ""
        _pending = usePicked && _pickedDir !== "" ? WorkspaceManager.setWorkspace(_pickedDir)
                                                   : WorkspaceManager.useDefaultWorkspace()
    }

    objectName: "workspacePicker"
    accessibleName: qsTr("Welcome to Trevik")
    // Only finishing the choice closes it.
    closePolicy: Popup.NoAutoClose
    width: Math.min(480, parent.width - 32)
    // In a window too low for it, it scrolls.
    height: Math.min(implicitHeight, parent.height - 2 * AppTheme.spacing.large)
    padding: 28

    onClosed: destroy()
    // The keyboard starts on the first choice, so that a screen reader says where it is.
    onOpened: browseButton.forceActiveFocus(focusReason)

    Connections {
        target: picker._folderChoice

        function onFinished() {
            if (picker._folderChoice.succeeded)
                picker._pickedDir = picker._folderChoice.result
        }
    }

    Connections {
        target: picker._pending

        function onFinished() {
            picker._busy = false
            if (picker._pending.succeeded)
                picker.close()
            else
                picker._error = picker._pending.message
        }
    }

    // A control reached with Tab out of view scrolls into it.
    readonly property FocusFollower _follower: FocusFollower {
        flickable: scroller
        controls: content
        // A popup has no window of its own to ask: its overlay's is the one.
        window: picker.parent ? picker.parent.Window.window : null
        enabled: picker.opened
        margin: 0
    }

    contentItem: Flickable {
        id: scroller

        objectName: "pickerScroller"
        implicitWidth: content.implicitWidth
        implicitHeight: content.implicitHeight
        contentHeight: content.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height
        ScrollBar.vertical: ScrollBar {
            Accessible.name: qsTr("Scroll the welcome")
            id: pickerScroll

            policy: scroller.interactive ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }

        ColumnLayout {
            id: content

            // Beside the scroll bar, when there is one, not under it.
            width: scroller.width - (scroller.interactive ? pickerScroll.width + AppTheme.spacing.xsmall : 0)
            spacing: AppTheme.spacing.inset
            Icon {
                Layout.alignment: Qt.AlignHCenter
                name: "dashboard_customize"
                size: 56
                color: AppTheme.current.primary
            }

            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTr("Welcome to Trevik")
                font.pixelSize: AppTheme.sizes.display
                font.weight: Font.ExtraBold
                color: AppTheme.current.onSurface
            }

            Label {
                objectName: "welcomeText"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTr("Your tasks stay on your machine — no cloud, no accounts.\nWhere should we store your workspace?")
                font.pixelSize: AppTheme.sizes.body
                color: AppTheme.current.onSurfaceVariant
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.topMargin: AppTheme.spacing.small
                implicitHeight: folderColumn.implicitHeight + 28
                radius: AppTheme.radius.large
                color: "transparent"
                border.width: 1
                border.color: AppTheme.current.outlineVariant

                ColumnLayout {
                    id: folderColumn

                    x: 14
                    y: 14
                    width: parent.width - 28
                    spacing: AppTheme.spacing.medium
                    SectionLabel {
                        text: qsTr("Workspace folder")
                    }

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: AppTheme.spacing.regular
                        Label {
                            objectName: "folderText"
                            Layout.fillWidth: true
                            text: picker._pickedDir !== "" ? picker._pickedDir : qsTr("Using default app data folder")
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.family: "monospace"
                            font.pixelSize: AppTheme.sizes.label
                            color: picker._pickedDir !== "" ? AppTheme.current.onSurface : AppTheme.current.onSurfaceVariant
                        }

                        AppButton {
                            id: browseButton

                            objectName: "browseButton"
                            kind: AppButton.Outlined
                            color: AppTheme.current.primary
                            iconName: "folder_open"
                            text: qsTr("Browse")
                            onClicked: picker._browse()
                        }
                    }
                }
            }

            Label {
                objectName: "pickerError"
                Layout.fillWidth: true
                visible: picker._error !== ""
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: picker._error
                font.pixelSize: AppTheme.sizes.label
                color: AppTheme.colors.danger
            }

            BusyIndicator {
                objectName: "pickerBusy"
                Layout.alignment: Qt.AlignHCenter
                visible: picker._busy
                running: visible
            }

            AppButton {
                objectName: "proceedButton"
                Layout.fillWidth: true
                Layout.topMargin: AppTheme.spacing.xsmall
                visible: !picker._busy
                iconName: "rocket_launch"
                text: picker._pickedDir !== "" ? qsTr("Use Selected Folder") : qsTr("Use Default & Get Started")
                onClicked: picker._proceed(picker._pickedDir !== "")
            }

            AppButton {
                objectName: "useDefaultButton"
                Layout.alignment: Qt.AlignHCenter
                visible: !picker._busy && picker._pickedDir !== ""
                kind: AppButton.Text
                color: AppTheme.current.primary
                text: qsTr("Use default instead")
                onClicked: picker._proceed(false)
            }
        }
    }
}
