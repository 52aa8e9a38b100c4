// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Trevik

// A message at the bottom of the window for four seconds, above dialogs too; a newer message
// replaces it. It takes no focus; the only input it takes is a click on its Undo button, shown
// while the action it reports is still the one an undo takes back.
Popup {
    id: root

    property string text
    readonly property bool shown: timer.running
    // The step of the undo history this message offers to take back; 0 for none.
    property int undoStep: 0
    readonly property bool undoOffered: undoStep !== 0 && UndoManager.undoStep === undoStep
    property Text _line: null

    signal undoRequested()

    function show(message, step) {
        text = message
        undoStep = step || 0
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
    width: Math.min(textWidth.advanceWidth + leftPadding + rightPadding + 1
                    + (undoButton.visible ? undoButton.implicitWidth + AppTheme.spacing.medium : 0),
                    parent.width - 48)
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
        implicitHeight: Math.max(body.implicitHeight, undoButton.visible ? undoButton.implicitHeight : 0)

        Item {
            id: body

            anchors.left: parent.left
            anchors.right: undoButton.visible ? undoButton.left : parent.right
            anchors.rightMargin: undoButton.visible ? AppTheme.spacing.medium : 0
            anchors.verticalCenter: parent.verticalCenter
            implicitHeight: root._line ? root._line.implicitHeight : 0
            height: implicitHeight
        }

        AppButton {
            id: undoButton

            objectName: "messageUndo"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: root.undoOffered
            kind: AppButton.Text
            color: AppTheme.current.messageAction
            text: qsTr("Undo")
            // Clicked, it leaves the keyboard where it was.
            focusPolicy: Qt.NoFocus
            onClicked: {
                root.undoStep = 0
                root.undoRequested()
            }
        }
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
