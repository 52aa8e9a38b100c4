// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Trevik

// A message at the bottom of the window for four seconds, above dialogs too; a newer message
// replaces it. It takes no focus. It may carry one button: Undo, shown while the action it
// reports is still the one an undo takes back, or an action of its own ("Show"). A message with a
// button stays longer, and waits while the pointer is over it or the keyboard on its button
// (F6 takes the keyboard there, Escape gives it back); screen readers hear the button with it.
Popup {
    id: root

    property string text
    readonly property bool shown: _live
    // The step of the undo history this message offers to take back; 0 for none.
    property int undoStep: 0
    readonly property bool undoOffered: undoStep !== 0 && UndoManager.undoStep === undoStep
    // A button of the message's own, when it offers no undo.
    property string actionLabel
    property var _action: null
    readonly property bool actionOffered: undoOffered || (actionLabel !== "" && _action !== null)
    readonly property string actionText: undoOffered ? qsTr("Undo") : actionLabel
    property Text _line: null
    property bool _live: false
    // Where the keyboard was before F6 brought it here.
    property Item _returnFocusTo: null

    signal undoRequested()

    function show(message, step, label, action) {
        text = message
        undoStep = step || 0
        actionLabel = label || ""
        _action = action || null
        // A new line for each message: screen readers speak a notification as it appears, so a
        // message that replaces another is heard too.
        if (_line)
            _line.destroy()
        _line = lineComponent.createObject(body, {text: message})
        // The whole time again: `running` follows _live.
        _live = false
        _live = true
        open()
    }

    // Gone at once: what it said no longer holds (another workspace is open).
    function dismiss() {
        _live = false
        close()
    }

    // F6: the keyboard to the button, to press it with Enter or Space.
    function takeKeyboard() {
        if (!actionOffered)
            return
        _returnFocusTo = actionButton.Window.activeFocusItem
        actionButton.focusPolicy = Qt.StrongFocus
        actionButton.forceActiveFocus(Qt.ShortcutFocusReason)
    }

    function _giveKeyboardBack() {
        actionButton.focusPolicy = Qt.NoFocus
        if (_returnFocusTo)
            _returnFocusTo.forceActiveFocus(Qt.ShortcutFocusReason)
        _returnFocusTo = null
    }

    function _press() {
        const action = _action
        const undo = undoOffered
        if (actionButton.activeFocus)
            _giveKeyboardBack()
        if (undo) {
            undoStep = 0
            undoRequested()
        } else if (action) {
            _action = null
            actionLabel = ""
            action()
        }
        _live = false
        _live = true
    }

    onClosed: {
        if (actionButton.activeFocus)
            _giveKeyboardBack()
    }

    parent: Overlay.overlay
    z: 1000
    modal: false
    focus: false
    closePolicy: Popup.NoAutoClose
    x: Math.round((parent.width - width) / 2)
    y: parent.height - height - 24
    width: Math.min(textWidth.advanceWidth + leftPadding + rightPadding + 1
                    + (actionButton.visible ? actionButton.implicitWidth + AppTheme.spacing.medium : 0),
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
        implicitHeight: Math.max(body.implicitHeight, actionButton.visible ? actionButton.implicitHeight : 0)

        // The pointer resting on the message keeps it.
        HoverHandler {
            id: hover
        }

        Item {
            id: body

            anchors.left: parent.left
            anchors.right: actionButton.visible ? actionButton.left : parent.right
            anchors.rightMargin: actionButton.visible ? AppTheme.spacing.medium : 0
            anchors.verticalCenter: parent.verticalCenter
            implicitHeight: root._line ? root._line.implicitHeight : 0
            height: implicitHeight
        }

        AppButton {
            id: actionButton

            objectName: root.undoOffered ? "messageUndo" : "messageAction"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: root.actionOffered
            kind: AppButton.Text
            color: AppTheme.current.messageAction
            text: root.actionText
            // Clicked, it leaves the keyboard where it was; F6 brings the keyboard here.
            focusPolicy: Qt.NoFocus
            onClicked: root._press()
            Keys.onReturnPressed: root._press()
            Keys.onEnterPressed: root._press()
            Keys.onEscapePressed: root._giveKeyboardBack()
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
            //: A message with a button, for screen readers: the message, then the button's name.
            Accessible.name: root.actionOffered ? qsTr("%1 %2: press F6.").arg(text).arg(root.actionText) : text
        }
    }

    Timer {
        id: timer

        objectName: "messageTimer"
        interval: root.actionOffered ? AppTheme.motion.actionMessageMs : AppTheme.motion.messageMs
        // Paused while the pointer is on the message or the keyboard on its button; the whole
        // time again once they leave.
        running: root._live && !hover.hovered && !actionButton.activeFocus
        onTriggered: {
            root._live = false
            root.close()
        }
    }
}
