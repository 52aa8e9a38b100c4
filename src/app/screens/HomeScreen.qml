// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import Trevik

// The main page: the top bar over the board of the four working columns. Its dialogs open
// through the dialog host; the Flow, settings and support pages are pushed over it.
Page {
    id: home

    Accessible.name: qsTr("Board")

    readonly property alias board: boardView.board
    readonly property alias dialogs: host
    // The task editor, the Bin, the reminder panel, help and feedback while they are open.
    readonly property alias editor: host.editor
    readonly property alias binDialog: host.binDialog
    readonly property alias archiveDialog: host.archiveDialog
    readonly property alias reminderPanel: host.reminderPanel
    readonly property alias helpDialog: host.helpDialog
    readonly property alias feedbackDialog: host.feedbackDialog
    readonly property alias unreadableDialog: host.unreadableDialog
    readonly property alias mergeDialog: host.mergeDialog

    function openEditor(taskKey, column) {
        host.openEditor(taskKey, column)
    }

    function openBin() {
        host.openBin()
    }

    function openReminders() {
        host.openReminders()
    }

    function openHelp() {
        host.openHelp()
    }

    function openFeedback() {
        host.openFeedback()
    }

    // Back from the pages pushed over the board (a reminder opened from the desktop).
    function _backToBoard() {
        if (StackView.view && StackView.view.currentItem !== home)
            StackView.view.pop(null)
    }

    // Pushed over the home screen; their back arrows return here.
    function _push(component) {
        if (StackView.view && StackView.view.currentItem === home)
            StackView.view.push(component)
    }

    // The other pages' QML is compiled the first time they open, not while the board starts.
    property var _screens: ({})

    function _screen(file) {
        if (!_screens[file])
            _screens[file] = Qt.createComponent(file)
        return _screens[file]
    }

    function openSettings() {
        _push(_screen("SettingsScreen.qml"))
    }

    function openFlow() {
        _push(_screen("FlowScreen.qml"))
    }

    function openSupport() {
        _push(_screen("SupportScreen.qml"))
    }

    background: Rectangle {
        color: AppTheme.current.windowBackground
    }

    header: TopBar {
        id: topBar

        filterMatches: boardView.shownCards
        onRemindersRequested: host.openReminders()
        onBinRequested: host.openBin()
        onFlowRequested: home.openFlow()
        onSettingsRequested: home.openSettings()
        onHelpRequested: host.openHelp()
        onSupportRequested: home.openSupport()
        onFeedbackRequested: host.openFeedback()
    }

    // Task files that cannot be read are never hidden without a word: the board says so, and
    // the list names each with why.
    Loader {
        id: unreadableNote

        objectName: "unreadableNote"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: active ? AppTheme.spacing.medium : 0
        active: WorkspaceManager.unreadableFiles.length > 0
        visible: active
        height: active ? implicitHeight : 0

        sourceComponent: NoticeBar {
            readonly property alias showUnreadableButton: showUnreadableButton

            iconName: "error_outline"
            accent: AppTheme.colors.conflict
            text: qsTr("%n task file(s) in the workspace could not be read, so they are not on the board. Trevik leaves them as they are.",
                       "", WorkspaceManager.unreadableFiles.length)

            AppButton {
                id: showUnreadableButton

                objectName: "showUnreadableButton"
                kind: AppButton.Outlined
                color: AppTheme.current.onSurface
                iconName: "list"
                text: qsTr("Show Files")
            }
        }
        onLoaded: item.showUnreadableButton.clicked.connect(host.openUnreadable)
    }

    BoardView {
        id: boardView

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.top: unreadableNote.active ? unreadableNote.bottom : parent.top
    }

    DialogHost {
        id: host
    }

    Connections {
        target: Navigator

        function onEditorRequested(taskKey, column) {
            host.openEditor(taskKey, column)
        }

        function onMergeRequested(taskKey) {
            host.openMergeCopies(taskKey)
        }

        function onReminderTaskRequested(taskKey) {
            home._backToBoard()
            host.openEditor(taskKey, TaskManager.task(taskKey).column)
        }

        function onArchiveRequested() {
            if (!host.archiveDialog)
                host.openArchive()
        }

        function onRemindersRequested() {
            home._backToBoard()
            if (!host.reminderPanel)
                host.openReminders()
        }
    }

    // Undone or redone from the board (its keys, the message line's button): the keyboard goes
    // to the card brought back, not to the one that took its place meanwhile.
    Connections {
        target: UndoManager

        function onReplayed(keys) {
            if (!home.visible || host.modalOpen || home._typing)
                return
            for (const key of keys) {
                if (boardView.focusTaskAnywhere(key))
                    return
            }
        }
    }

    Shortcut {
        sequences: ["Ctrl+,"]
        enabled: home.StackView.status === StackView.Active
        onActivated: home.openSettings()
    }

    // Ctrl+F (Cmd+F), and "/" when not typing: the keyboard to the quick filter.
    Shortcut {
        sequences: ["Ctrl+F"]
        enabled: home.visible && !host.modalOpen
        onActivated: topBar.activateFilter()
    }

    // The keyboard is in a text field: plain keys type, and Ctrl+Z undoes the typing.
    readonly property bool _typing: home.Window.activeFocusItem instanceof TextInput
                                    || home.Window.activeFocusItem instanceof TextEdit

    Shortcut {
        sequence: "/"
        enabled: home.visible && !host.modalOpen && !home._typing
        onActivated: topBar.activateFilter()
    }

    // Ctrl+Z (Cmd+Z) takes back the last action on the board, Ctrl+Shift+Z or Ctrl+Y does it
    // again; in the Bin and the editor's view too (a window shortcut would be blocked by their
    // modal popups), except while typing. While an editor is in edit mode they are its own.
    readonly property bool _editing: host.editor !== null && host.editor.editor.editing
    Shortcut {
        objectName: "undoShortcut"
        sequences: ["Ctrl+Z"]
        context: Qt.ApplicationShortcut
        enabled: home.visible && !home._typing && !home._editing && UndoManager.canUndo
        onActivated: TaskActions.undo()
    }

    Shortcut {
        objectName: "redoShortcut"
        sequences: ["Ctrl+Shift+Z", "Ctrl+Y"]
        context: Qt.ApplicationShortcut
        enabled: home.visible && !home._typing && !home._editing && UndoManager.canRedo
        onActivated: TaskActions.redo()
    }

    // N: a new task in the column the keyboard is in, or in Enlisted; not while typing.
    Shortcut {
        sequence: "N"
        enabled: home.visible && !host.modalOpen && !home._typing
        onActivated: {
            const lane = boardView.focusedLane
            Navigator.newTask(lane ? lane.column : TaskColumn.Enlisted)
        }
    }
}
