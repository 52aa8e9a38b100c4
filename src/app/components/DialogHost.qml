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
    property Popup archiveDialog: null
    property Popup reminderPanel: null
    property Popup helpDialog: null
    property Popup feedbackDialog: null
    property Popup unreadableDialog: null
    property Popup mergeDialog: null
    property Popup weekDialog: null
    readonly property bool modalOpen: editor !== null || binDialog !== null || reminderPanel !== null
                                      || archiveDialog !== null
                                      || helpDialog !== null || feedbackDialog !== null
                                      || unreadableDialog !== null || mergeDialog !== null
                                      || weekDialog !== null

    // Each dialog's QML is compiled the first time it opens, not while the board starts.
    property var _components: ({})

    function _component(file) {
        if (!_components[file]) {
            _components[file] = Qt.createComponent(file)
            if (_components[file].status === Component.Error)
                console.warn(_components[file].errorString())
        }
        return _components[file]
    }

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

    // An existing task (by its key) or a new one in `column` (taskKey empty). One editor at a
    // time: an open one that holds changes is brought to the front instead (the launcher's "New
    // Task" while one is open); one without changes gives way.
    function openEditor(taskKey, column) {
        if (editor) {
            if (editor.taskKey === taskKey && (taskKey !== "" || editor.column === column)) {
                editor.bringToFront()
                return
            }
            if (editor.hasChanges) {
                editor.bringToFront()
                Messages.show(qsTr("Save or close the task you are editing first."))
                return
            }
            editor.close()
        }
        editor = _open(_component("TaskEditorDialog.qml"), {taskKey: taskKey, column: column})
    }

    // Two copies of a task side by side, to be made one (with more than two, this card and the
    // first other copy by key: each merge leaves one fewer).
    function openMergeCopies(taskKey) {
        const others = ConflictManager.conflictingKeys(taskKey)
        if (others.length === 0)
            return
        mergeDialog = _open(_component("MergeCopiesDialog.qml"), {keptKey: taskKey, otherKey: others[0]})
    }

    // The cards a Flow week's bar counts; `then(key, column)` when one is chosen.
    function openWeekCards(cards, weekStart, then) {
        weekDialog = _open(_component("WeekCardsDialog.qml"), {cards: cards, weekStart: weekStart})
        weekDialog.cardChosen.connect((key, column) => Qt.callLater(() => then(key, column)))
    }

    function openBin() {
        binDialog = _open(_component("BinDialog.qml"))
    }

    function openArchive() {
        archiveDialog = _open(_component("ArchiveDialog.qml"))
    }

    function openReminders() {
        reminderPanel = _open(_component("ReminderPanel.qml"))
    }

    function openHelp() {
        helpDialog = _open(_component("HelpDialog.qml"))
    }

    function openFeedback() {
        feedbackDialog = _open(_component("FeedbackDialog.qml"))
    }

    function openUnreadable() {
        unreadableDialog = _open(_component("UnreadableFilesDialog.qml"))
    }
}
