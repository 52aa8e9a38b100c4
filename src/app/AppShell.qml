// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trevik

// The start-up shell: a progress indicator until the board is loaded, then the home screen;
// on a first run the workspace picker once on top of it. A failed start-up shows its error,
// the folder involved and a way to try again.
Item {
    id: shell

    enum Phase {
        Loading,
        Loaded,
        Failed
    }

    // The dialog asked for on a first run; it must close only through its own buttons. Made from
    // its file when a first run needs it (most starts do not, and the first frame need not wait).
    property Component workspacePicker: null
    property bool _pickerShown: false
    // The picker while it exists.
    property Popup picker: null
    readonly property int phase: WorkspaceManager.isLoaded ? AppShell.Loaded : (WorkspaceManager.startupError !== "" ? AppShell.Failed : AppShell.Loading)
    readonly property alias stack: stack

    signal workspacePickerScheduled()

    function _redraw() {
        if (WorkspaceManager.isLoaded && stack.depth === 0)
            stack.push(homeComponent, {}, StackView.Immediate)
        if (!WorkspaceManager.isLoaded || !WorkspaceManager.needsWorkspaceChoice || _pickerShown)
            return
        _pickerShown = true
        // Opened right after the frame that first shows the home screen.
        Qt.callLater(_openPicker)
    }

    function _openPicker() {
        workspacePickerScheduled()
        if (!workspacePicker)
            workspacePicker = Qt.createComponent("components/WorkspacePickerDialog.qml")
        picker = workspacePicker.createObject(shell)
        picker.open()
    }

    Component.onCompleted: _redraw()

    Connections {
        target: WorkspaceManager

        function onIsLoadedChanged() {
            shell._redraw()
        }

        function onNeedsWorkspaceChoiceChanged() {
            shell._redraw()
        }
    }

    // The choice of another folder made from the loading or error view, while it runs.
    property PendingOperation _choice: null
    property string _choiceError: ""
    // How long a load may take before the loading view says so and offers another folder.
    property int slowLoadMs: 10000

    property PendingOperation _folderChoice: null

    function _chooseAnotherFolder() {
        _choiceError = ""
        _folderChoice = Platform.chooseFolder()
    }

    Connections {
        target: shell._folderChoice

        function onFinished() {
            if (shell._folderChoice.succeeded)
                shell._choice = WorkspaceManager.setWorkspace(shell._folderChoice.result)
        }
    }

    Connections {
        target: shell._choice

        function onFinished() {
            shell._choiceError = shell._choice.message
        }
    }

    Timer {
        id: slowLoad

        readonly property bool loading: shell.phase === AppShell.Loading
        property bool slow: false

        interval: shell.slowLoadMs
        running: loading
        onTriggered: slow = true
        onLoadingChanged: slow = false
    }

    // Made only while it shows: an indicator that stops still animates its fading out, and the
    // window would go on drawing frames for it after the board is loaded.
    Loader {
        objectName: "loadingIndicator"
        anchors.centerIn: parent
        visible: shell.phase === AppShell.Loading && !slowLoad.slow
        active: visible

        sourceComponent: BusyIndicator {
            running: true
        }
    }

    // A start-up that failed, or takes long: what is wrong, the folder, and a way on. Its content
    // is made only when it shows (most starts never show it, and the first frame need not wait).
    Item {
        id: startupError

        // Failed, or still loading after a long while.
        readonly property bool failed: shell.phase === AppShell.Failed

        objectName: "startupError"
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 520)
        height: startupErrorContent.height
        visible: failed || slowLoad.slow

        Loader {
            id: startupErrorContent

            width: parent.width
            active: parent.visible

            sourceComponent: ColumnLayout {
                id: errorBox

                // Set from outside when made (onLoaded below).
                property bool failed: false
                property string choiceError: ""
                property real availableWidth: 0

                signal useDefaultForNow()
                signal chooseAnotherFolder()

                spacing: AppTheme.spacing.large
                BusyIndicator {
                    Layout.alignment: Qt.AlignHCenter
                    visible: !errorBox.failed
                    running: visible
                }

                Icon {
                    Layout.alignment: Qt.AlignHCenter
                    visible: parent.failed
                    name: "error_outline"
                    size: 48
                    color: AppTheme.colors.danger
                }

                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: !parent.failed ? qsTr("Still opening your board…")
                                         : WorkspaceManager.startupFolderUnavailable ? qsTr("Your workspace folder is not available")
                                                                                : qsTr("Trevik could not open your board")
                    font.pixelSize: AppTheme.sizes.largeTitle
                    font.weight: Font.Bold
                    color: AppTheme.current.largeTitleColor
                }

                Label {
                    objectName: "startupErrorText"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    text: !parent.failed ? qsTr("Reading the workspace is taking longer than it should. The folder may be on a drive or a network that does not answer.")
                                         : WorkspaceManager.startupFolderUnavailable ? qsTr("If it is on a drive or in a synced folder, connect it and try again. Nothing is written anywhere else until you say so.\n%1").arg(WorkspaceManager.startupError)
                                                                                : WorkspaceManager.startupError
                    color: AppTheme.current.mediumBodyColor
                }

                Label {
                    objectName: "startupErrorFolder"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WrapAnywhere
                    textFormat: Text.PlainText
                    visible: WorkspaceManager.startupFolder !== ""
                    text: qsTr("Folder: %1").arg(WorkspaceManager.startupFolder)
                    font.family: "monospace"
                    color: AppTheme.current.onSurfaceVariant
                }

                Label {
                    objectName: "choiceError"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    visible: errorBox.choiceError !== ""
                    text: errorBox.choiceError
                    color: AppTheme.colors.danger
                }

                // Side by side where they fit, else one under the other, each whole.
                GridLayout {
                    id: startupActions

                    readonly property real _sideBySide: retryButton.implicitWidth
                        + (useDefaultForNowButton.visible ? useDefaultForNowButton.implicitWidth + columnSpacing : 0)
                        + chooseFolderButton.implicitWidth + columnSpacing

                    objectName: "startupActions"
                    Layout.alignment: Qt.AlignHCenter
                    columns: _sideBySide <= errorBox.availableWidth ? 3 : 1
                    columnSpacing: AppTheme.spacing.large
                    rowSpacing: AppTheme.spacing.medium

                    AppButton {
                        id: retryButton

                        objectName: "retryButton"
                        Layout.fillWidth: true
                        visible: errorBox.failed
                        text: qsTr("Try Again")
                        onClicked: WorkspaceManager.initialize()
                    }

                    AppButton {
                        id: useDefaultForNowButton

                        objectName: "useDefaultForNowButton"
                        Layout.fillWidth: true
                        visible: errorBox.failed && WorkspaceManager.startupFolderUnavailable
                        kind: AppButton.Outlined
                        color: AppTheme.current.primary
                        text: qsTr("Use the Default Folder for Now")
                        onClicked: errorBox.useDefaultForNow()
                    }

                    AppButton {
                        id: chooseFolderButton

                        objectName: "chooseFolderButton"
                        Layout.fillWidth: true
                        kind: AppButton.Outlined
                        color: AppTheme.current.primary
                        iconName: "folder_open"
                        text: qsTr("Choose Another Folder")
                        onClicked: errorBox.chooseAnotherFolder()
                    }
                }
            }
            onLoaded: {
                item.failed = Qt.binding(() => startupError.failed)
                item.choiceError = Qt.binding(() => shell._choiceError)
                item.availableWidth = Qt.binding(() => startupError.width)
                item.useDefaultForNow.connect(() => { shell._choice = WorkspaceManager.useDefaultFolderForNow() })
                item.chooseAnotherFolder.connect(shell._chooseAnotherFolder)
            }
        }
    }

    StackView {
        id: stack

        objectName: "pageStack"
        anchors.fill: parent
        visible: shell.phase === AppShell.Loaded
    }

    Component {
        id: homeComponent

        HomeScreen {
            objectName: "homeScreen"
        }
    }
}
