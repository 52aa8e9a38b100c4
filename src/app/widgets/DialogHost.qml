// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import Trevik

// Opens the home screen's dialogs and its side panel, and gives the keyboard back to where it
// was (the card or the button the dialog was opened from) once one closes. It knows which are
// open, so that the board's own keys stay quiet meanwhile.
Item {
    id: host

    // Each while it is open.
    property Popup editor: null
    property Popup binDialog: null
    property Popup reminderPanel: null
    property Popup helpDialog: null
    property Popup feedbackDialog: null
    readonly property bool modalOpen: editor !== null || binDialog !== null || reminderPanel !== null
                                      || helpDialog !== null || feedbackDialog !== null

    function _open(component, properties) {
        const returnTo = Window.activeFocusItem
        const window = Window.window
        const popup = component.createObject(host.parent, properties ?? {})
        popup.closed.connect(() => Qt.callLater(() => {
            // Unless what closed it took the keyboard itself (a reminder opens the editor).
            const now = window ? window.activeFocusItem : null
            if (returnTo && returnTo.visible && (!now || now === window.contentItem))
                returnTo.forceActiveFocus(Qt.PopupFocusReason)
        }))
        popup.open()
        return popup
    }

    // An existing task (by its key) or a new one in `column` (taskKey empty).
    function openEditor(taskKey, column) {
        editor = _open(editorComponent, {taskKey: taskKey, column: column})
    }

    function openBin() {
        binDialog = _open(binComponent)
    }

    function openReminders() {
        reminderPanel = _open(reminderComponent)
    }

    function openHelp() {
        helpDialog = _open(helpComponent)
    }

    function openFeedback() {
        feedbackDialog = _open(feedbackComponent)
    }

    Component {
        id: editorComponent

        TaskEditorDialog {}
    }

    Component {
        id: binComponent

        BinDialog {}
    }

    Component {
        id: reminderComponent

        ReminderPanel {}
    }

    Component {
        id: helpComponent

        HelpDialog {}
    }

    Component {
        id: feedbackComponent

        FeedbackDialog {}
    }
}
