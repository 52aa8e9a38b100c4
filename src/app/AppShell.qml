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

    // The dialog asked for on a first run; it must close only through its own buttons.
    property Component workspacePicker: null
    property bool _pickerShown: false
    // The picker while it exists.
    property Popup picker: null
    readonly property int phase: KanbanState.isLoaded ? AppShell.Loaded : (KanbanState.startupError !== "" ? AppShell.Failed : AppShell.Loading)
    readonly property alias stack: stack

    signal workspacePickerScheduled()

    function _redraw() {
        if (KanbanState.isLoaded && stack.depth === 0)
            stack.push(homeComponent, {}, StackView.Immediate)
        if (!KanbanState.isLoaded || !KanbanState.needsWorkspaceChoice || _pickerShown)
            return
        _pickerShown = true
        // Opened right after the frame that first shows the home screen.
        Qt.callLater(_openPicker)
    }

    function _openPicker() {
        workspacePickerScheduled()
        if (!workspacePicker)
            return
        picker = workspacePicker.createObject(shell)
        picker.open()
    }

    Component.onCompleted: _redraw()

    Connections {
        target: KanbanState

        function onChanged() {
            shell._redraw()
        }
    }

    BusyIndicator {
        objectName: "loadingIndicator"
        anchors.centerIn: parent
        visible: shell.phase === AppShell.Loading
        running: visible
    }

    ColumnLayout {
        objectName: "startupError"
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 520)
        visible: shell.phase === AppShell.Failed
        spacing: 12

        Icon {
            Layout.alignment: Qt.AlignHCenter
            name: "error_outline"
            size: 48
            color: AppTheme.colors.danger
        }

        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: "Trevik could not open your board"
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
            text: KanbanState.startupError
            color: AppTheme.current.mediumBodyColor
        }

        Label {
            objectName: "startupErrorFolder"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WrapAnywhere
            textFormat: Text.PlainText
            visible: KanbanState.startupFolder !== ""
            text: "Folder: " + KanbanState.startupFolder
            font.family: "monospace"
            color: AppTheme.current.onSurfaceVariant
        }

        Button {
            objectName: "retryButton"
            Layout.alignment: Qt.AlignHCenter
            text: "Try Again"
            highlighted: true
            onClicked: KanbanState.initialize()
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
