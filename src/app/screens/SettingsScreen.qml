// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import Trevik

// Every setting on one page. The page edits a copy of the settings in force and hands it to the
// board state on "Save Settings", which stays in view at the page's foot; leaving with changes
// not saved asks whether to save them, discard them or stay. A theme chosen here shows at once
// and goes back if the page is left without saving. "Purge Deleted Now" alone acts at once.
AppPage {
    id: page

    // The working copy the controls change.
    property appSettings _s
    property bool _saving: false
    property PendingOperation _pending: null
    property PendingOperation _purging: null
    // Why the last save failed; the page stays open for another attempt.
    property string _error: ""
    // The purge confirmation while it is open.
    property PurgeConfirmDialog confirmation: null
    readonly property alias nameField: nameField

    property PendingOperation _folderChoice: null

    function _pickWorkspace() {
        _folderChoice = Platform.chooseFolder()
    }

    // A recent workspace, chosen with one click: the board switches to it at once.
    property PendingOperation _switch: null
    property PendingOperation _forget: null

    function _switchTo(path) {
        _error = ""
        _switch = WorkspaceManager.setWorkspace(path)
    }

    function _forgetWorkspace(path) {
        _error = ""
        _forget = WorkspaceManager.forgetRecentWorkspace(path)
    }

    function _purgeNow() {
        // The Bin as it is when asked: an entry that arrives while the question is open stays.
        const shown = TaskManager.binVersions()
        confirmation = purgeComponent.createObject(page, {use: PurgeConfirmDialog.DeletedColumn,
                                                          count: Object.keys(shown).length})
        confirmation.confirmed.connect(() => {
            if (page.StackView.status === StackView.Active)
                page._purging = TaskManager.manualPurgeDeleted(shown)
        })
        confirmation.open()
    }

    function _save() {
        _saving = true
        _error = ""
        _s.userName = nameField.text.trim()
        _pending = SettingsManager.updateSettings(_s)
    }

    // Whether anything on the page differs from the settings in force.
    function _changed() {
        const inForce = SettingsManager.settings
        return nameField.text.trim() !== inForce.userName || _s.themeMode !== inForce.themeMode
                || _s.workspaceDir !== inForce.workspaceDir || _s.reminderDays !== inForce.reminderDays
                || _s.autoPurgeEnabled !== inForce.autoPurgeEnabled || _s.autoPurgeDays !== inForce.autoPurgeDays
                || _s.dueNotices !== inForce.dueNotices || _s.staleNotices !== inForce.staleNotices
                || _s.noticeMinutes !== inForce.noticeMinutes || _s.loginReminder !== inForce.loginReminder
    }

    // Back arrow, Escape, the mouse's back button: asks first when there are changes to lose.
    function _leave() {
        if (_changed() && !_saving) {
            if (!unsavedQuestion.opened)
                unsavedQuestion.open()
            return
        }
        _pop()
    }

    function _pop() {
        // The theme shown is the one in force again.
        AppTheme.mode = SettingsManager.themeMode
        pop()
    }

    objectName: "settingsScreen"
    title: qsTr("Settings")
    headerName: "settingsBar"
    leavesAtOnce: false
    onBackRequested: _leave()

    Component.onCompleted: {
        _s = SettingsManager.settings
        nameField.text = _s.userName
        WorkspaceManager.checkRecentWorkspaces()
    }

    // A control reached with Tab below or above the visible part scrolls into view.
    FocusFollower {
        flickable: scroller
        controls: content
        window: page.Window.window
        enabled: page.visible
    }

    Connections {
        target: page._folderChoice

        function onFinished() {
            if (page._folderChoice.succeeded)
                page._s.workspaceDir = page._folderChoice.result
        }
    }

    Connections {
        target: page._switch

        function onFinished() {
            if (page._switch.succeeded)
                page._s.workspaceDir = SettingsManager.settings.workspaceDir
            else
                page._error = page._switch.message
        }
    }

    Connections {
        target: page._forget

        function onFinished() {
            if (!page._forget.succeeded)
                page._error = page._forget.message
        }
    }

    Connections {
        target: page._pending

        function onFinished() {
            page._saving = false
            if (page._pending.succeeded)
                page._pop()
            else
                page._error = page._pending.message
        }
    }

    ConfirmDialog {
        id: unsavedQuestion

        objectName: "unsavedQuestion"
        title: qsTr("Save your changes?")
        text: qsTr("Your changes to the settings have not been saved.")
        confirmText: qsTr("Save")
        confirmColor: AppTheme.current.primary
        alternativeText: qsTr("Discard")
        onConfirmed: page._save()
        onAlternativeChosen: page._pop()
    }

    Connections {
        target: page._purging

        function onFinished() {
            if (page._purging.succeeded)
                Messages.showUndoable(qsTr("Deleted tasks purged."), page._purging)
        }
    }

    Component {
        id: purgeComponent

        PurgeConfirmDialog {}
    }

    // Shows what a file of another tool comes to, and imports it (ImportDialog).
    function openImport(file) {
        const dialog = importComponent.createObject(page, {file: file})
        dialog.open()
        return dialog
    }

    Component {
        id: importComponent

        ImportDialog {}
    }

    FileDialog {
        id: importChooser

        title: qsTr("Import cards")
        nameFilters: [qsTr("Boards and task lists (*.json *.csv *.md *.markdown *.txt)"), qsTr("All files (*)")]
        onAccepted: page.openImport(selectedFile.toString())
    }

    FileDialog {
        id: exportChooser

        title: qsTr("Export the board")
        fileMode: FileDialog.SaveFile
        defaultSuffix: page._exportFormat === "markdown" ? "md" : page._exportFormat
        onAccepted: exporter.write(selectedFile.toString(), page._exportFormat, page._exportShownOnly)
    }

    property string _exportFormat: "csv"
    property bool _exportShownOnly: false

    ExportSession {
        id: exporter

        tasks: TaskManager
        filter: FilterManager
        onExported: (count, error) => {
            if (error === "")
                Messages.show(qsTr("Wrote %n card(s).", "", count))
            else
                Messages.show(qsTr("The board could not be exported: %1").arg(error))
        }
    }

    Flickable {
        id: scroller

        objectName: "settingsScroller"
        anchors.fill: parent
        contentHeight: content.implicitHeight + 48
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: OverflowScrollBar {
            Accessible.name: qsTr("Scroll the settings")
            contentLength: scroller.contentHeight
            viewLength: scroller.height
        }

        ColumnLayout {
            id: content

            width: Math.min(560, scroller.width - 48)
            x: (scroller.width - width) / 2
            y: 24
            spacing: AppTheme.spacing.xlarge
            Section {
                title: qsTr("Personal")
                iconName: "person_outline"

                LabeledField {
                    id: nameField

                    Layout.fillWidth: true
                    onAccepted: page._save()
                }
            }

            Section {
                title: qsTr("Appearance")
                iconName: "palette"

                // Light, System, Dark, in that order, exactly one of them selected.
                SegmentedChoice {
                    Layout.fillWidth: true
                    accessibleName: qsTr("Theme")
                    options: [
                        {label: qsTr("Light"), name: qsTr("Light theme"), icon: "light_mode", value: ThemeMode.Light, objectName: "themeLight"},
                        {label: qsTr("System"), name: qsTr("System theme"), icon: "brightness_auto", value: ThemeMode.System, objectName: "themeSystem"},
                        {label: qsTr("Dark"), name: qsTr("Dark theme"), icon: "dark_mode", value: ThemeMode.Dark, objectName: "themeDark"},
                    ]
                    value: page._s.themeMode
                    onPicked: mode => {
                        page._s.themeMode = mode
                        // Shown at once; saving keeps it, leaving without saving takes it back.
                        AppTheme.mode = mode
                    }
                }
            }

            Section {
                title: qsTr("Workspace")
                iconName: "folder_open"

                RowLayout {
                    Layout.fillWidth: true
                    spacing: AppTheme.spacing.regular
                    Label {
                        objectName: "workspaceText"
                        Layout.fillWidth: true
                        text: page._s.workspaceDir !== "" ? page._s.workspaceDir : qsTr("Default app data folder")
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.family: "monospace"
                        font.pixelSize: AppTheme.sizes.label
                        color: page._s.workspaceDir !== "" ? AppTheme.current.onSurface : AppTheme.current.onSurfaceVariant
                    }

                    AppButton {
                        objectName: "changeFolderButton"
                        kind: AppButton.Outlined
                        color: AppTheme.current.primary
                        iconName: "folder_open"
                        text: qsTr("Change")
                        onClicked: page._pickWorkspace()
                    }
                }

                Label {
                    objectName: "workspaceUnavailable"
                    Layout.fillWidth: true
                    visible: WorkspaceManager.usingDefaultForNow && page._s.workspaceDir === SettingsManager.settings.workspaceDir
                    text: qsTr("Not available: the default folder is in use for now (%1).").arg(WorkspaceManager.workspacePath)
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: AppTheme.sizes.label
                    color: AppTheme.colors.danger
                }

                RecentWorkspaceList {
                    Layout.fillWidth: true
                    folders: WorkspaceManager.recentWorkspaces
                    switching: page._switch !== null && !page._switch.done
                    onChosen: path => page._switchTo(path)
                    onRemoved: path => page._forgetWorkspace(path)
                }
            }

            Section {
                title: qsTr("Reminders")
                iconName: "notifications_none"

                SettingRow {
                    label: qsTr("Show reminder badge after")

                    StepperField {
                        objectName: "reminderStepper"
                        label: qsTr("Show reminder badge after")
                        value: page._s.reminderDays
                        minimum: 1
                        maximum: 30
                        onStepped: value => page._s.reminderDays = value
                    }
                }

                // Said on the desktop, also while the window is minimised or elsewhere.
                SettingRow {
                    label: qsTr("Notify me of cards due today")

                    SettingSwitch {
                        objectName: "dueNoticesSwitch"
                        Accessible.name: qsTr("Notify me of cards due today")
                        checked: page._s.dueNotices
                        onToggled: page._s.dueNotices = checked
                    }
                }

                SettingRow {
                    objectName: "noticeTimeRow"
                    visible: page._s.dueNotices
                    label: qsTr("Notify at")

                    TimeStepper {
                        objectName: "noticeTimeStepper"
                        label: qsTr("Notify at")
                        minutes: page._s.noticeMinutes
                        onStepped: minutes => page._s.noticeMinutes = minutes
                    }
                }

                SettingRow {
                    label: qsTr("Notify me of stale cards")

                    SettingSwitch {
                        objectName: "staleNoticesSwitch"
                        Accessible.name: qsTr("Notify me of stale cards")
                        checked: page._s.staleNotices
                        onToggled: page._s.staleNotices = checked
                    }
                }

                SettingRow {
                    objectName: "loginReminderRow"
                    visible: Platform.loginReminderSupported()
                    label: qsTr("Remind me when I log in")

                    SettingSwitch {
                        objectName: "loginReminderSwitch"
                        Accessible.name: qsTr("Remind me when I log in")
                        Accessible.description: qsTr("One notification of what is due when you log in, also when Trevik is not running.")
                        checked: page._s.loginReminder
                        onToggled: page._s.loginReminder = checked
                    }
                }
            }

            Section {
                title: qsTr("Auto-purge")
                iconName: "auto_delete"

                SettingRow {
                    label: qsTr("Auto-purge deleted tasks")

                    SettingSwitch {
                        objectName: "autoPurgeSwitch"
                        Accessible.name: qsTr("Auto-purge deleted tasks")
                        checked: page._s.autoPurgeEnabled
                        onToggled: page._s.autoPurgeEnabled = checked
                    }
                }

                SettingRow {
                    objectName: "purgeAfterRow"
                    visible: page._s.autoPurgeEnabled
                    label: qsTr("Purge after")

                    StepperField {
                        objectName: "purgeStepper"
                        label: qsTr("Purge after")
                        value: page._s.autoPurgeDays
                        minimum: 1
                        maximum: 365
                        onStepped: value => page._s.autoPurgeDays = value
                    }
                }

                // Saving runs the purge at once: say how many it takes, from the whole Bin (the
                // board's filter plays no part in it).
                Label {
                    id: autoPurgeNote

                    readonly property int count: TaskManager.deletedCount >= 0 ? SettingsManager.autoPurgeCount(page._s) : 0

                    objectName: "autoPurgeNote"
                    Layout.fillWidth: true
                    visible: count > 0
                    wrapMode: Text.Wrap
                    color: AppTheme.colors.danger
                    font.pixelSize: AppTheme.sizes.caption
                    text: qsTr("Saving deletes %n task(s) that have been in the Bin longer than that.", "", count)
                }

                AppButton {
                    objectName: "purgeNowButton"
                    Layout.topMargin: AppTheme.spacing.xsmall
                    kind: AppButton.Outlined
                    color: AppTheme.colors.danger
                    iconName: "delete_forever"
                    text: qsTr("Purge Deleted Now")
                    onClicked: page._purgeNow()
                }
            }

            // Cards in from other tools, the board out to them.
            Section {
                title: qsTr("Import and export")
                iconName: "import_export"

                Label {
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: qsTr("Bring cards in from a Trello board export, CSV, a Markdown board or Taskwarrior; you see what they come to before anything is written. Take the board out as CSV, a Markdown board, JSON or a PDF.")
                    font.pixelSize: AppTheme.sizes.label
                    color: AppTheme.current.onSurfaceVariant
                }

                AppButton {
                    objectName: "importFileButton"
                    kind: AppButton.Outlined
                    iconName: "file_download"
                    text: qsTr("Import…")
                    onClicked: importChooser.open()
                }

                SegmentedChoice {
                    objectName: "exportFormat"
                    Layout.fillWidth: true
                    accessibleName: qsTr("Export as")
                    value: page._exportFormat
                    options: [
                        { label: qsTr("CSV"), value: "csv", objectName: "exportCsv" },
                        { label: qsTr("Markdown"), value: "markdown", objectName: "exportMarkdown" },
                        { label: qsTr("JSON"), value: "json", objectName: "exportJson" },
                        { label: qsTr("PDF"), value: "pdf", objectName: "exportPdf" }
                    ]
                    onPicked: value => page._exportFormat = value
                }

                SettingRow {
                    objectName: "exportShownRow"
                    visible: FilterManager.filtering
                    label: qsTr("Only the cards the filter shows")

                    SettingSwitch {
                        objectName: "exportShownSwitch"
                        Accessible.name: qsTr("Only the cards the filter shows")
                        checked: page._exportShownOnly
                        onToggled: page._exportShownOnly = checked
                    }
                }

                AppButton {
                    objectName: "exportFileButton"
                    kind: AppButton.Outlined
                    iconName: "file_upload"
                    text: qsTr("Export…")
                    enabled: !exporter.busy
                    onClicked: exportChooser.open()
                }
            }

            // Done cards leave the board for the Archive; nothing is deleted.
            Section {
                title: qsTr("Archive")
                iconName: "archive"

                SettingRow {
                    label: qsTr("Archive Done cards")

                    SettingSwitch {
                        objectName: "autoArchiveSwitch"
                        Accessible.name: qsTr("Archive Done cards")
                        Accessible.description: qsTr("Done cards move to the Archive, opened from the Done column's menu. They are never deleted there.")
                        checked: page._s.autoArchiveEnabled
                        onToggled: page._s.autoArchiveEnabled = checked
                    }
                }

                SettingRow {
                    objectName: "archiveAfterRow"
                    visible: page._s.autoArchiveEnabled
                    label: qsTr("Archive after")

                    StepperField {
                        objectName: "archiveStepper"
                        label: qsTr("Archive after")
                        value: page._s.autoArchiveDays
                        minimum: 1
                        maximum: 365
                        onStepped: value => page._s.autoArchiveDays = value
                    }
                }
            }

        }
    }

    // Saving is always in view, whatever the page is scrolled to.
    footer: Rectangle {
        objectName: "saveBar"
        implicitHeight: saveColumn.implicitHeight + 2 * AppTheme.spacing.large
        color: AppTheme.current.windowBackground

        Rectangle {
            width: parent.width
            height: AppTheme.spacing.hairline
            color: Qt.alpha(AppTheme.current.outlineVariant, AppTheme.alpha.surface)
        }

        ColumnLayout {
            id: saveColumn

            width: content.width
            x: (parent.width - width) / 2
            y: AppTheme.spacing.large
            spacing: AppTheme.spacing.medium

            Label {
                objectName: "saveError"
                Layout.fillWidth: true
                visible: page._error !== ""
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: page._error
                color: AppTheme.colors.danger
            }

            AppButton {
                objectName: "saveButton"
                Layout.fillWidth: true
                Layout.preferredHeight: AppTheme.control.field
                enabled: !page._saving
                busy: page._saving
                iconName: "check"
                text: page._saving ? qsTr("Saving…") : qsTr("Save Settings")
                onClicked: page._save()
            }
        }
    }

    // A card-like box with an icon and a bold title, then its controls at full width.
    component Section: Rectangle {
        id: section

        required property string title
        required property string iconName
        default property alias controls: controlColumn.data

        Layout.fillWidth: true
        implicitHeight: sectionColumn.implicitHeight + 36
        radius: AppTheme.radius.column
        color: AppTheme.current.cardBackground
        border.width: 1
        border.color: Qt.alpha(AppTheme.current.outlineVariant, AppTheme.alpha.half)

        ColumnLayout {
            id: sectionColumn

            x: 18
            y: 18
            width: parent.width - 36
            spacing: AppTheme.spacing.inset
            RowLayout {
                spacing: AppTheme.spacing.regular
                Icon {
                    name: section.iconName
                    size: 20
                    color: AppTheme.current.primary
                }

                Label {
                    text: section.title
                    font.pixelSize: AppTheme.sizes.mediumTitle
                    font.bold: true
                    color: AppTheme.current.onSurface
                }
            }

            ColumnLayout {
                id: controlColumn

                Layout.fillWidth: true
                spacing: AppTheme.spacing.regular
            }
        }
    }

    // A label at the left; the row's control, given as its child, at the right.
    component SettingRow: RowLayout {
        id: row

        required property string label

        Layout.fillWidth: true
        spacing: AppTheme.spacing.large
        Label {
            Layout.fillWidth: true
            text: row.label
            wrapMode: Text.Wrap
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: AppTheme.sizes.body
            color: AppTheme.current.onSurface
        }
    }

    // "Your name" above its field.
    component LabeledField: ColumnLayout {
        id: labeled

        property alias text: field.text

        // Enter in the field.
        signal accepted()

        spacing: AppTheme.spacing.small
        SectionLabel {
            text: qsTr("Your name")
        }

        AppTextField {
            id: field

            objectName: "nameField"
            Accessible.name: qsTr("Your name")
            Layout.fillWidth: true
            placeholderText: qsTr("e.g. Jorin")
            onAccepted: labeled.accepted()
        }
    }

    // A switch that Enter and screen readers toggle as well as Space and the pointer.
    component SettingSwitch: Switch {
        id: settingSwitch

        Accessible.onToggleAction: {
            toggle()
            toggled()
        }
        Accessible.onPressAction: {
            toggle()
            toggled()
        }
        Keys.onReturnPressed: { toggle(); toggled() }
        Keys.onEnterPressed: { toggle(); toggled() }
    }

    // − 09:00 +: a time of day in quarter hours, round the clock.
    component TimeStepper: Stepper {
        required property int minutes

        signal stepped(int minutes)

        text: TimeFormat.timeOfDay(minutes)
        autoRepeat: true
        downName: qsTr("Earlier")
        upName: qsTr("Later")
        downObjectName: "earlierButton"
        upObjectName: "laterButton"
        valueObjectName: "noticeTimeValue"
        onDown: stepped(TimeFormat.stepTimeOfDay(minutes, -1))
        onUp: stepped(TimeFormat.stepTimeOfDay(minutes, 1))
    }

    // − value unit +, within its bounds.
    component StepperField: Stepper {
        required property int value
        required property int minimum
        required property int maximum

        signal stepped(int value)

        text: qsTr("%n day(s)", "", value)
        downName: qsTr("Fewer days")
        upName: qsTr("More days")
        canGoDown: value > minimum
        canGoUp: value < maximum
        onDown: stepped(value - 1)
        onUp: stepped(value + 1)
    }
}
