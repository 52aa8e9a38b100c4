import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Trevik

// TrevikApp: the window, its theme, the shell and the message line.
ApplicationWindow {
    id: window

    width: 1280
    height: 800
    minimumWidth: 480
    minimumHeight: 360
    visible: true
    title: "Trevik"
    // The message line every screen uses.
    readonly property alias message: message
    color: AppTheme.current.windowBackground

    Material.theme: AppTheme.isDark ? Material.Dark : Material.Light
    Material.accent: AppTheme.current.primary
    Material.primary: AppTheme.current.primary
    Material.background: AppTheme.current.windowBackground
    Material.foreground: AppTheme.current.onSurface

    // The root observes the theme mode alone.
    Binding {
        target: AppTheme
        property: "mode"
        value: KanbanState.themeMode
    }

    Shortcut {
        sequences: [StandardKey.Quit, "Ctrl+Q"]
        context: Qt.ApplicationShortcut
        onActivated: Qt.quit()
    }

    AppShell {
        id: shell

        objectName: "appShell"
        anchors.fill: parent
    }

    TransientMessage {
        id: message

        objectName: "transientMessage"
    }

    Connections {
        target: Messages

        function onRequested(text) {
            message.show(text)
        }
    }

    Connections {
        target: KanbanState

        function onSaveFailed(reason) {
            Messages.show("Could not save changes: " + reason)
        }
    }
}
