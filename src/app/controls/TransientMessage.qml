import QtQuick
import QtQuick.Controls
import Trevik

// A message at the bottom of the window for four seconds, above dialogs too; a newer message
// replaces it. It takes no input and no focus.
Popup {
    id: root

    property string text
    readonly property bool shown: timer.running
    property Text _line: null

    function show(message) {
        text = message
        // A new line for each message: screen readers speak a notification as it appears, so a
        // message that replaces another is heard too.
        if (_line)
            _line.destroy()
        _line = lineComponent.createObject(body, {text: message})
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
    width: Math.min(textWidth.advanceWidth + leftPadding + rightPadding + 1, parent.width - 48)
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

    contentItem: Item {
        id: body

        implicitHeight: root._line ? root._line.implicitHeight : 0
    }

    TextMetrics {
        id: textWidth

        font.pixelSize: AppTheme.sizes.body
        text: root.text
    }

    Component {
        id: lineComponent

        // A plain Text: a Controls Label loses the role screen readers need to speak it.
        Text {
            objectName: "messageLine"
            width: body.width
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            verticalAlignment: Text.AlignVCenter
            color: AppTheme.current.messageText
            font.pixelSize: AppTheme.sizes.body
            Accessible.role: Accessible.Notification
            Accessible.name: text
        }
    }

    Timer {
        id: timer

        interval: AppTheme.motion.messageMs
        onTriggered: root.close()
    }
}
