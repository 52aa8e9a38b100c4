// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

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
    // Shown once the stored settings are read and the board is loaded, so that the first frame is
    // already in the stored theme and shows the board (drawing a first frame with the progress
    // indicator, then another with the board, costs more than the board takes to load at every
    // day sizes). A board that takes longer than loadWaitMs shows the progress indicator meanwhile;
    // a disk that is slow to answer delays the window by at most revealDelayMs.
    visible: false
    title: qsTr("Trevik")
    // The message line every screen uses (through Messages), made with the first message.
    property TransientMessage message: null

    function showMessage(text, undoStep, actionLabel, action) {
        if (!message)
            message = messageComponent.createObject(contentItem)
        message.show(text, undoStep, actionLabel, action)
    }
    property int revealDelayMs: 1000
    property int loadWaitMs: 150
    property bool _loadWaited: false
    readonly property bool _readyToShow: SettingsManager.settingsRead
                                         && (WorkspaceManager.isLoaded || WorkspaceManager.startupError !== "" || _loadWaited)

    function _sayNotWatched() {
        Messages.show(qsTr("This folder cannot be watched for changes: changes from other devices may take a few seconds to show."))
    }

    // The desktop entry's "New Task" (and `trevik --new-task`): the editor for a new task, once
    // a board shows and no first-run choice of folder is open.
    property bool _newTaskWanted: false

    function openNewTask() {
        _newTaskWanted = true
        _openNewTaskWhenReady()
    }

    function _openNewTaskWhenReady() {
        if (!_newTaskWanted || !WorkspaceManager.isLoaded || WorkspaceManager.needsWorkspaceChoice)
            return
        _newTaskWanted = false
        Navigator.newTask(TaskColumn.Enlisted)
    }

    // `trevik --reminders` (a login reminder's "Open"): the reminder panel, once a board shows.
    property bool _remindersWanted: false

    function openReminders() {
        _remindersWanted = true
        _openRemindersWhenReady()
    }

    function _openRemindersWhenReady() {
        if (!_remindersWanted || !WorkspaceManager.isLoaded || WorkspaceManager.needsWorkspaceChoice)
            return
        _remindersWanted = false
        Navigator.openReminders()
    }

    // A board opened with drafts kept from before (a crash, a restart): said once, with Reopen
    // for the newest.
    property string _draftsSaidFor: ""

    function _sayDraftsKept() {
        const folder = WorkspaceManager.workspacePath
        if (!visible || !WorkspaceManager.isLoaded || !EditorDrafts.isLoaded || _draftsSaidFor === folder
                || WorkspaceManager.needsWorkspaceChoice)
            return
        _draftsSaidFor = folder
        const drafts = EditorDrafts.drafts()
        if (drafts.length === 0)
            return
        const newest = drafts[0]
        const title = newest.title.trim() !== "" ? TextBlocks.preview(newest.title, 0)
                                                 : TextBlocks.preview(TaskManager.task(newest.taskKey).title, 0)
        //: %1: the newest draft's title.
        Messages.showWithAction(qsTr("You have %n unsaved draft(s); the newest is \"%1\".", "", drafts.length).arg(title),
                                qsTr("Reopen"), () => {
            if (newest.taskKey === "")
                Navigator.newTask(newest.column)
            else
                Navigator.openEditor(newest.taskKey, newest.column)
        })
    }

    function _reveal() {
        if (visible)
            return
        // No blend from the platform's theme to the stored one on a window nobody has seen.
        AppTheme.finishTransition()
        visible = true
        // The board and the drafts may have been read before the window showed.
        Qt.callLater(_sayDraftsKept)
    }

    Component.onCompleted: {
        if (_readyToShow)
            _reveal()
    }
    on_ReadyToShowChanged: {
        if (_readyToShow)
            _reveal()
    }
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
        value: SettingsManager.themeMode
    }

    // Ctrl+Q (Cmd+Q): closing the window ends the program, once the last changes are written.
    Shortcut {
        objectName: "quitShortcut"
        sequences: Platform.quitSequences()
        context: Qt.ApplicationShortcut
        onActivated: window.close()
    }

    // Closing while changes are still being written waits for them; a disk that does not answer
    // is said, and the user decides whether to close anyway.
    property bool _closeWhenWritten: false
    property bool _closeAnyway: false
    property int unwrittenWaitMs: 5000
    // The question asked when the window is closed with changes still unwritten (made from its
    // file when first asked: most runs never ask, and the first frame need not wait for it).
    property Popup _unwrittenQuestion: null

    function _askAboutUnwritten() {
        if (!_unwrittenQuestion) {
            _unwrittenQuestion = Qt.createComponent("controls/ConfirmDialog.qml").createObject(window, {
                objectName: "unwrittenQuestion",
                title: qsTr("Your last changes are not written yet"),
                text: qsTr("The disk has not answered for a while. Closing now loses the changes still waiting to be written; Cancel keeps the window open and closes it once they are."),
                confirmText: qsTr("Close Anyway")
            })
            _unwrittenQuestion.confirmed.connect(() => {
                window._closeAnyway = true
                window.close()
            })
        }
        _unwrittenQuestion.open()
    }

    onClosing: close => {
        if (!TaskManager.saving || _closeAnyway)
            return
        close.accepted = false
        if (_closeWhenWritten)
            return
        _closeWhenWritten = true
        Messages.show(qsTr("Saving your last changes before closing…"))
        unwrittenWait.restart()
    }

    Timer {
        id: unwrittenWait

        interval: window.unwrittenWaitMs
        onTriggered: {
            if (!window._closeWhenWritten || !TaskManager.saving)
                return
            window._askAboutUnwritten()
        }
    }

    AppShell {
        id: shell

        objectName: "appShell"
        anchors.fill: parent
    }

    Component {
        id: messageComponent

        TransientMessage {
            objectName: "transientMessage"
            onUndoRequested: TaskActions.undo()
        }
    }

    Announcer {
        id: announcer
    }

    // F6: the keyboard to the message's button while one shows (Escape gives it back).
    Shortcut {
        objectName: "messageShortcut"
        sequence: "F6"
        context: Qt.ApplicationShortcut
        enabled: window.message !== null && window.message.actionOffered
        onActivated: window.message.takeKeyboard()
    }

    Connections {
        target: Messages

        function onRequested(text, undoStep, actionLabel, action) {
            window.showMessage(text, undoStep, actionLabel, action)
        }

        function onAnnouncementRequested(text) {
            announcer.say(text)
        }

        function onWithdrawRequested(text) {
            if (window.message.shown && window.message.text === text)
                window.message.dismiss()
        }
    }

    Timer {
        interval: window.revealDelayMs
        running: !window.visible
        onTriggered: window._reveal()
    }

    Timer {
        interval: window.loadWaitMs
        running: !window.visible && SettingsManager.settingsRead
        onTriggered: window._loadWaited = true
    }

    // Coming back to the window: look at the folder at once, for file systems that report no
    // changes (network drives) and for changes made while the watcher could not see them.
    Connections {
        target: Qt.application

        function onStateChanged() {
            if (Qt.application.state === Qt.ApplicationActive)
                WorkspaceManager.checkForChanges()
        }
    }

    Connections {
        target: WorkspaceManager

        // Said once for each folder that cannot be watched.
        function onFolderWatchedChanged() {
            if (WorkspaceManager.isLoaded && !WorkspaceManager.folderWatched)
                window._sayNotWatched()
        }

        function onIsLoadedChanged() {
            if (WorkspaceManager.isLoaded && !WorkspaceManager.folderWatched)
                window._sayNotWatched()
            Qt.callLater(window._openNewTaskWhenReady)
            Qt.callLater(window._openRemindersWhenReady)
            Qt.callLater(window._sayDraftsKept)
        }

        function onNeedsWorkspaceChoiceChanged() {
            Qt.callLater(window._openNewTaskWhenReady)
            Qt.callLater(window._openRemindersWhenReady)
        }

        // The last message was about the board left behind; its Undo could not act here.
        function onWorkspacePathChanged() {
            if (window.message)
                window.message.dismiss()
            window._draftsSaidFor = ""
        }
    }

    Connections {
        target: EditorDrafts

        function onLoadedChanged() {
            Qt.callLater(window._sayDraftsKept)
        }
    }

    // A desktop reminder's "Open": the card (if it is still on the board) or the reminders.
    Connections {
        target: ReminderNotices

        function onOpenTaskRequested(taskKey) {
            if (TaskManager.task(taskKey).isValid)
                Navigator.openReminderTask(taskKey)
            else
                window.openReminders()
        }

        function onOpenRemindersRequested() {
            window.openReminders()
        }

        function onProblem(message) {
            Messages.show(message)
        }
    }

    Connections {
        target: TaskManager

        function onSavingChanged() {
            if (window._closeWhenWritten && !TaskManager.saving) {
                if (window._unwrittenQuestion)
                    window._unwrittenQuestion.close()
                window.close()
            }
        }
    }

    Connections {
        target: Operations

        function onFailureReported(operation, outcome, message) {
            // An undo or redo says in full what it could not do.
            const replay = operation === PendingOperation.Undo || operation === PendingOperation.Redo
            Messages.show(replay ? message : qsTr("Could not save changes: %1").arg(message))
        }
    }
}
