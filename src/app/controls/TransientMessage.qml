import QtQuick
import QtQuick.Controls
import Trevik

// A message at the bottom of the window for four seconds, above dialogs too; a newer message
// replaces it. It takes no input and no focus.
Popup {
    id: root

    readonly property alias text: label.text
    readonly property bool shown: timer.running

    function show(message) {
        label.text = message
        timer.restart()
        open()
    }

    parent: Overlay.overlay
    z: 1000
    modal: false
    focus: false
    closePolicy: Popup.NoAutoClose
    x: Math.round((parent.width - width) / 2)
    y: parent.height - height - 24
    width: Math.min(label.implicitWidth + 40, parent.width - 48)
    padding: 0
    topPadding: AppTheme.spacing.inset
    bottomPadding: AppTheme.spacing.inset
    leftPadding: AppTheme.spacing.xxlarge
    rightPadding: AppTheme.spacing.xxlarge
    enter: Transition {
        NumberAnimation {
            property: "opacity"
            from: 0
            to: 1
            duration: AppTheme.motion.fast
        }
    }
    exit: Transition {
        NumberAnimation {
            property: "opacity"
            from: 1
            to: 0
            duration: AppTheme.motion.fast
        }
    }

    background: Rectangle {
        radius: AppTheme.radius.medium
        color: AppTheme.current.messageBackground
    }

    contentItem: Label {
        id: label

        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        verticalAlignment: Text.AlignVCenter
        color: AppTheme.current.messageText
        font.pixelSize: AppTheme.sizes.body
        // Read out by screen readers when it appears.
        Accessible.role: Accessible.AlertMessage
        Accessible.name: text
    }

    Timer {
        id: timer

        interval: AppTheme.motion.messageMs
        onTriggered: root.close()
    }
}
