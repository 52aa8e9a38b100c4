// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trevik

// The built-in guide: eleven topics down the left, the page of the one selected on the right. Every
// page is fixed text. It always opens on Getting Started.
ModalCard {
    id: dialog

    property int _selectedTopic: 0
    // Set once the keyboard is used in the dialog: from then on the sidebar shows a focus ring
    // while it has the keys.
    property bool _keysUsed: false
    readonly property var topics: [
        {title: qsTr("Getting Started"), icon: "rocket_launch", page: gettingStarted},
        {title: qsTr("Task Cards"), icon: "credit_card", page: taskCardsHelp},
        {title: qsTr("Drag & Drop"), icon: "open_with", page: dragDropHelp},
        {title: qsTr("Bin & Restore"), icon: "delete_outline", page: binHelp},
        {title: qsTr("Reminders"), icon: "notifications_none", page: remindersHelp},
        {title: qsTr("Settings"), icon: "settings", page: settingsHelp},
        {title: qsTr("Finding & Tags"), icon: "search", page: findingHelp},
        {title: qsTr("Routines & Archive"), icon: "repeat", page: routinesHelp},
        {title: qsTr("Import & Export"), icon: "import_export", page: exchangeHelp},
        {title: qsTr("Flow"), icon: "insights", page: flowHelp},
        {title: qsTr("Keyboard"), icon: "keyboard", page: keyboardHelp},
    ]
    // The command key's name where the shortcuts use it.
    //: The names of the command key on the keyboard.
    // The page loaded for the selected topic.
    readonly property alias page: pageLoader.item

    // The page of a topic; any other index gives an empty box.
    function _buildSection(index) {
        return index >= 0 && index < topics.length ? topics[index].page : emptyPage
    }

    function _select(index) {
        _selectedTopic = Math.max(0, Math.min(topics.length - 1, index))
    }

    objectName: "helpDialog"
    accessibleName: qsTr("Help")
    width: Math.min(640, parent.width - 32)
    height: Math.min(560, parent.height - 32)

    onClosed: destroy()

    contentItem: RowLayout {
        spacing: 0
        // Sees every key that reaches the dialog (Tab included) and passes it on.
        Keys.onPressed: event => {
            dialog._keysUsed = true
            event.accepted = false
        }

        // The topics; the arrow keys move through them.
        Rectangle {
            id: sidebar

            objectName: "helpSidebar"
            Layout.fillHeight: true
            implicitWidth: 170
            color: "transparent"

            // Tinted, and rounded with the dialog on its left only: the right corners are cut off.
            clip: true

            Rectangle {
                anchors.fill: parent
                anchors.rightMargin: -20
                radius: AppTheme.radius.dialog
                color: Qt.alpha(AppTheme.current.surfaceContainerHighest, AppTheme.alpha.muted)
            }

            ColumnLayout {
                anchors.fill: parent
                anchors.topMargin: AppTheme.spacing.wide
                anchors.bottomMargin: AppTheme.spacing.inset
                anchors.leftMargin: AppTheme.spacing.medium
                anchors.rightMargin: AppTheme.spacing.medium
                spacing: AppTheme.spacing.tiny
                RowLayout {
                    Layout.leftMargin: AppTheme.spacing.medium
                    Layout.bottomMargin: AppTheme.spacing.regular
                    spacing: AppTheme.spacing.medium
                    Icon {
                        name: "help_outline"
                        size: 20
                        color: AppTheme.current.primary
                    }

                    Label {
                        text: qsTr("Help")
                        font.pixelSize: AppTheme.sizes.mediumTitle
                        font.bold: true
                        color: AppTheme.current.primary
                    }
                }

                Rectangle {
                    Layout.fillWidth: true
                    Layout.bottomMargin: AppTheme.spacing.medium
                    implicitHeight: 1
                    color: Qt.alpha(AppTheme.current.outlineVariant, AppTheme.alpha.secondary)
                }

                ListView {
                    id: topicList

                    objectName: "topicList"
                    Accessible.role: Accessible.List
                    Accessible.name: qsTr("Help topics")
                    Layout.fillWidth: true
                    implicitHeight: contentHeight
                    interactive: false
                    focus: true
                    // A tab stop, so that the keyboard can come back to the topics.
                    activeFocusOnTab: true
                    spacing: AppTheme.spacing.tiny
                    model: dialog.topics
                    currentIndex: dialog._selectedTopic
                    keyNavigationEnabled: false
                    Keys.onPressed: event => {
                        if (event.key === Qt.Key_Up)
                            dialog._select(dialog._selectedTopic - 1)
                        else if (event.key === Qt.Key_Down)
                            dialog._select(dialog._selectedTopic + 1)
                        else if (event.key === Qt.Key_Home)
                            dialog._select(0)
                        else if (event.key === Qt.Key_End)
                            dialog._select(dialog.topics.length - 1)
                        else
                            return
                        dialog._keysUsed = true
                        event.accepted = true
                    }

                    delegate: TopicEntry {
                        width: ListView.view.width
                        selected: ListView.isCurrentItem
                        // A delegate reaching its dialog: Qt 6.4 cannot bind this file's
                        // components (a bound help dialog fails to open), so it says so here.
                        onClicked: dialog._select(index) // qmllint disable unqualified
                    }
                }

                Item {
                    Layout.fillHeight: true
                }

                Label {
                    objectName: "versionLine"
                    Layout.leftMargin: AppTheme.spacing.medium
                    text: qsTr("Trevik v1.0")
                    font.pixelSize: AppTheme.sizes.micro
                    color: Qt.alpha(AppTheme.current.onSurfaceVariant, AppTheme.alpha.muted)
                }

                // The licence, as the software-centre entry says it.
                Label {
                    objectName: "licenceLine"
                    Layout.leftMargin: AppTheme.spacing.medium
                    text: "GPL-3.0-or-later"
                    font.pixelSize: AppTheme.sizes.micro
                    color: Qt.alpha(AppTheme.current.onSurfaceVariant, AppTheme.alpha.muted)
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            RowLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 22
                Layout.rightMargin: AppTheme.spacing.large
                // Its rule lines up with the one under the sidebar's title.
                Layout.preferredHeight: 58
                spacing: AppTheme.spacing.medium
                Label {
                    objectName: "pageTitle"
                    Layout.fillWidth: true
                    text: dialog.topics[dialog._selectedTopic].title
                    elide: Text.ElideRight
                    font.pixelSize: AppTheme.sizes.largeTitle
                    font.bold: true
                    color: AppTheme.current.onSurface
                }

                IconButton {
                    objectName: "closeButton"
                    tooltip: qsTr("Close")
                    iconName: "close"
                    size: IconButton.Size.Compact
                    onClicked: dialog.close()
                }
            }

            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 1
                color: Qt.alpha(AppTheme.current.outlineVariant, AppTheme.alpha.secondary)
            }

            Flickable {
                id: pageScroller

                objectName: "pageScroller"
                Layout.fillWidth: true
                Layout.fillHeight: true
                contentHeight: pageLoader.height + 44
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                // Kept clear of the dialog's rounded bottom corner.
                ScrollBar.vertical: ScrollBar {
                    Accessible.name: qsTr("Scroll the help page")
                    bottomPadding: AppTheme.spacing.xlarge
                }

                Loader {
                    id: pageLoader

                    x: 22
                    y: 22
                    width: pageScroller.width - 44
                    sourceComponent: dialog._buildSection(dialog._selectedTopic)
                    onLoaded: pageScroller.contentY = 0
                }
            }
        }
    }

    // A list item underneath: read as one, selected or not.
    component TopicEntry: ItemDelegate {
        id: entry

        required property var modelData
        required property int index
        property bool selected: false

        objectName: "topic-" + index
        implicitHeight: 36
        padding: 0
        verticalPadding: 0
        horizontalPadding: 0
        focusPolicy: Qt.NoFocus
        // The list has the keys; a screen reader follows the topic selected in it.
        Accessible.name: modelData.title
        Accessible.selectable: true
        Accessible.selected: selected
        Accessible.focusable: true
        Accessible.focused: selected && ListView.view.activeFocus
        Accessible.onPressAction: clicked()
        hoverEnabled: true

        background: Rectangle {
            radius: AppTheme.radius.medium
            FocusRing {
                // qmllint disable unqualified
                shown: entry.selected && entry.ListView.view.activeFocus && dialog._keysUsed
                // qmllint enable unqualified
                gap: 0
                radius: AppTheme.radius.large
            }

            color: entry.selected ? Qt.alpha(AppTheme.current.primaryContainer, AppTheme.alpha.strong)
                                  : Qt.alpha(AppTheme.current.onSurface, entry.hovered ? 0.04 : 0)

            Behavior on color {

                enabled: !AppTheme.transitioning

                ColorAnimation {
                    duration: AppTheme.motion.quick
                }
            }
        }

        contentItem: RowLayout {
            spacing: AppTheme.spacing.medium
            Icon {
                Layout.leftMargin: AppTheme.spacing.regular
                name: entry.modelData.icon
                size: 15
                color: entry.selected ? AppTheme.current.primary : AppTheme.current.onSurfaceVariant

                Behavior on color {

                    enabled: !AppTheme.transitioning

                    ColorAnimation {
                        duration: AppTheme.motion.quick
                    }
                }
            }

            Label {
                Layout.fillWidth: true
                text: entry.modelData.title
                elide: Text.ElideRight
                font.pixelSize: AppTheme.sizes.bodySmall
                font.weight: entry.selected ? Font.Bold : Font.Medium
                color: entry.selected ? AppTheme.current.primary : AppTheme.current.onSurfaceVariant

                Behavior on color {

                    enabled: !AppTheme.transitioning

                    ColorAnimation {
                        duration: AppTheme.motion.quick
                    }
                }
            }
        }
    }

    // One help entry: an icon on a tinted tile, a title and a sentence or two.
    component Tip: Rectangle {
        id: tip

        required property string iconName
        property bool filled: false
        required property color accent
        required property string title
        required property string text
        // The shortcut modifier as the keyboard says it, for the tips' texts.
        readonly property string commandKey: Qt.platform.os === "osx" || Qt.platform.os === "macos"
                                             ? qsTr("Cmd") : qsTr("Ctrl")

        objectName: "tip"
        Layout.fillWidth: true
        Layout.bottomMargin: AppTheme.spacing.large
        implicitHeight: tipRow.implicitHeight + 28
        radius: AppTheme.radius.large
        color: Qt.alpha(accent, AppTheme.alpha.shade)
        border.width: 1
        border.color: Qt.alpha(accent, AppTheme.alpha.sideShadow)

        RowLayout {
            id: tipRow

            x: 14
            y: 14
            width: parent.width - 28
            spacing: AppTheme.spacing.large
            Rectangle {
                Layout.alignment: Qt.AlignTop
                implicitWidth: 30
                implicitHeight: 30
                radius: AppTheme.radius.small
                color: Qt.alpha(tip.accent, AppTheme.alpha.tint)

                Icon {
                    anchors.centerIn: parent
                    name: tip.iconName
                    filled: tip.filled
                    size: 16
                    color: tip.accent
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 3

                Label {
                    objectName: "tipTitle"
                    Layout.fillWidth: true
                    text: tip.title
                    wrapMode: Text.Wrap
                    font.pixelSize: AppTheme.sizes.body
                    font.bold: true
                    color: AppTheme.current.onSurface
                }

                Label {
                    objectName: "tipText"
                    Layout.fillWidth: true
                    text: tip.text
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    lineHeight: 1.5
                    font.pixelSize: AppTheme.sizes.label
                    color: AppTheme.current.onSurfaceVariant
                }
            }
        }
    }

    // A small label for one column: its icon and name in its accent colour.
    component ColPill: Rectangle {
        id: pill

        required property int column
        readonly property color accent: ColumnStyle.color(column)

        objectName: "colPill"
        implicitWidth: pillRow.implicitWidth + 20
        implicitHeight: 26
        radius: height / 2
        color: Qt.alpha(accent, AppTheme.alpha.soft)
        border.width: 1
        border.color: Qt.alpha(accent, AppTheme.alpha.subtle)

        RowLayout {
            id: pillRow

            anchors.centerIn: parent
            spacing: 5

            Icon {
                name: ColumnStyle.icon(pill.column)
                size: 12
                color: pill.accent
            }

            Label {
                objectName: "colPillLabel"
                text: ColumnStyle.label(pill.column)
                font.pixelSize: AppTheme.sizes.label
                font.bold: true
                color: pill.accent
            }
        }
    }

    Component {
        id: emptyPage

        Item {}
    }

    Component {
        id: gettingStarted

        ColumnLayout {
            spacing: 0

            Label {
                Layout.fillWidth: true
                Layout.bottomMargin: AppTheme.spacing.wide
                text: qsTr("Trevik keeps your tasks organised across four stages. Everything is stored locally — no accounts, no internet needed.")
                wrapMode: Text.Wrap
                lineHeight: 1.6
                font.pixelSize: AppTheme.sizes.body
                color: AppTheme.current.onSurface
            }

            Label {
                Layout.bottomMargin: AppTheme.spacing.regular
                text: qsTr("Your four columns")
                font.pixelSize: AppTheme.sizes.mediumTitle
                font.bold: true
                color: AppTheme.current.onSurface
            }

            Flow {
                objectName: "pills"
                Layout.fillWidth: true
                Layout.bottomMargin: AppTheme.spacing.xxlarge
                spacing: AppTheme.spacing.medium
                Repeater {
                    model: ColumnStyle.working

                    ColPill {
                        required property int modelData

                        column: modelData
                    }
                }
            }

            Tip {
                iconName: "add_circle_outline"
                accent: AppTheme.colors.tipBlue
                title: qsTr("Add a task")
                text: qsTr("Click the + button in any column header to create a new task in that column.")
            }

            Tip {
                iconName: "touch_app"
                accent: AppTheme.colors.tipViolet
                title: qsTr("Open a task")
                text: qsTr("Double-click any task card to view its details, edit the title or description, or delete it.")
            }

            Tip {
                iconName: "mouse"
                accent: AppTheme.colors.tipGreen
                title: qsTr("Quick actions")
                text: qsTr("Right-click any task card for a context menu with Edit and Move to Bin shortcuts.")
            }
        }
    }

    Component {
        id: taskCardsHelp

        ColumnLayout {
            spacing: 0

            Tip {
                iconName: "edit"
                accent: AppTheme.colors.tipBlue
                title: qsTr("Creating a task")
                text: qsTr("Press + in a column header. Enter a title (required) and optional details, then press Save.")
            }

            Tip {
                iconName: "open_in_new"
                accent: AppTheme.colors.tipViolet
                title: qsTr("Viewing & editing")
                text: qsTr("Double-click a card to open it. In view mode, click Edit to modify the title or details. Changes are saved immediately.")
            }

            Tip {
                iconName: "history"
                accent: AppTheme.colors.tipGreen
                title: qsTr("Nothing typed is lost")
                //: %1 is the command key: Ctrl, or Cmd on macOS.
                text: qsTr("Close the editor without saving (a click outside it, Escape, the cross) and what you typed is kept as a draft, even if Trevik closes: open the task again, or a new task in the same column, or press Reopen on the message, to go on; Discard drops it. Enter in a one-line field saves, and %1+Enter in the details.").arg(commandKey)
            }

            Tip {
                iconName: "merge_type"
                accent: AppTheme.colors.tipViolet
                title: qsTr("Two copies of one task")
                text: qsTr("A sync client may leave two copies of a task; both cards are marked. Right-click one: Merge Copies shows the two side by side, you pick the title, details and due date, and tags, checklist items and history come from both. Keep Both Copies keeps them as two tasks; Keep Only This One deletes the other.")
            }

            Tip {
                iconName: "schedule"
                accent: AppTheme.colors.tipAmber
                title: qsTr("Timestamps")
                text: qsTr("Every task tracks when it was created and when it entered each column. Open a task and scroll to the Timeline section to see the full history.")
            }

            Tip {
                iconName: "notes"
                accent: AppTheme.colors.tipGreen
                title: qsTr("Details preview")
                text: qsTr("If a task has details, up to two lines are shown on the card. A notes icon appears in the bottom-right corner as a visual hint.")
            }

            Tip {
                iconName: "event"
                accent: AppTheme.colors.tipRed
                title: qsTr("Due dates")
                text: qsTr("In the editor, type a day under Due date or pick one from the calendar (Alt+Down opens it; the arrows, Page Up and Page Down move, Enter takes the day). The card then says when it is due: red once overdue, amber today and tomorrow.")
            }

            Tip {
                iconName: "check_box"
                accent: AppTheme.colors.tipBlue
                title: qsTr("Checklists & links")
                text: qsTr("Lines of the details that start with \"- [ ] \" are a checklist: in an open task, tick them with a click or Space, and the card shows how many are done. Web addresses in the details open in your browser.")
            }
        }
    }

    Component {
        id: dragDropHelp

        ColumnLayout {
            spacing: 0

            Tip {
                iconName: "open_with"
                accent: AppTheme.colors.tipBlue
                title: qsTr("Moving a task")
                text: qsTr("Click and hold any task card, then drag it to a different column. The target column highlights in its accent colour when a card hovers over it.")
            }

            Tip {
                iconName: "swap_horiz"
                accent: AppTheme.colors.tipAmber
                title: qsTr("Any direction")
                text: qsTr("You can drag tasks in any direction — forward (Enlisted → Done) or backwards (Done → Blocked). The board does not enforce a specific flow.")
            }

            Tip {
                iconName: "sort"
                accent: AppTheme.colors.tipGreen
                title: qsTr("Automatic sorting")
                text: qsTr("Tasks are ordered by the time they last moved — most recent at the top. This keeps your active work visible.")
            }

            Tip {
                iconName: "touch_app"
                filled: true
                accent: AppTheme.colors.tipViolet
                title: qsTr("Scroll while dragging")
                text: qsTr("If you have many columns, scroll the board horizontally first to position your target column, then drag the card.")
            }
        }
    }

    Component {
        id: binHelp

        ColumnLayout {
            spacing: 0

            Tip {
                iconName: "delete_outline"
                accent: AppTheme.colors.tipRed
                title: qsTr("Sending to the Bin")
                text: qsTr("Right-click a card → \"Move to Bin\", or open a task and press Delete. Tasks in the Bin are hidden from the board but not yet gone.")
            }

            Tip {
                iconName: "delete"
                filled: true
                accent: AppTheme.colors.tipRed
                title: qsTr("Opening the Bin")
                text: qsTr("Click the bin icon in the top bar. A red badge shows how many items are waiting. The bin opens as a popup listing all deleted tasks.")
            }

            Tip {
                iconName: "restore"
                accent: AppTheme.colors.tipGreen
                title: qsTr("Restoring a task")
                text: qsTr("In the Bin, click the green Restore button on any task. A dropdown lets you pick which column to send it back to — Enlisted, In Progress, Done, or Blocked.")
            }

            Tip {
                iconName: "delete_forever"
                accent: AppTheme.colors.tipRed
                title: qsTr("Purging permanently")
                text: qsTr("Click Purge on a single task to delete its file, or use Purge All in the header to clear the entire Bin (with the filter on, the tasks it shows). Both ask first, and Ctrl+Z brings them back until Trevik closes or another workspace opens.")
            }

            Tip {
                iconName: "auto_delete"
                accent: AppTheme.colors.tipAmber
                title: qsTr("Auto-purge")
                text: qsTr("In Settings you can enable auto-purge, which automatically removes tasks that have been in the Bin for a set number of days.")
            }
        }
    }

    Component {
        id: remindersHelp

        ColumnLayout {
            spacing: 0

            Tip {
                iconName: "notifications_active"
                accent: AppTheme.colors.tipAmber
                title: qsTr("What triggers a reminder")
                text: qsTr("Any task that has been sitting in Enlisted, In Progress, or Blocked without moving for longer than your reminder threshold gets flagged.")
            }

            Tip {
                iconName: "notifications_none"
                accent: AppTheme.colors.tipBlue
                title: qsTr("Reminder bell")
                text: qsTr("The bell icon in the top bar turns orange and shows a count badge when stale tasks exist. Click it to open the Reminders panel on the right.")
            }

            Tip {
                iconName: "event_busy"
                accent: AppTheme.colors.tipRed
                title: qsTr("Due soon")
                text: qsTr("Tasks that are overdue, due today or due tomorrow are listed first, under Due, and counted by the bell too (a task both due and stale counts once). Finished tasks and the Bin are left out.")
            }

            Tip {
                iconName: "touch_app"
                accent: AppTheme.colors.tipViolet
                title: qsTr("Acting on reminders")
                text: qsTr("Click any reminder card to jump straight to that task's editor. From there you can update it, move it, or delete it.")
            }

            Tip {
                iconName: "tune"
                accent: AppTheme.colors.tipGreen
                title: qsTr("Changing the threshold")
                text: qsTr("Go to Settings and adjust \"Show reminder badge after N days\". The default is 3 days. Setting it lower keeps you more aggressive about progress.")
            }

            Tip {
                iconName: "desktop_windows"
                accent: AppTheme.colors.tipBlue
                title: qsTr("On your desktop")
                text: qsTr("While Trevik runs, even minimised, your desktop tells you of cards due today or overdue, once a day at the time you set in Settings (9:00 unless you change it), and, if you turn it on, of cards that have gone stale. Several at once come as one notification. \"Open\" shows the card, \"Tomorrow\" keeps quiet about it until the next day.")
            }

            Tip {
                iconName: "login"
                accent: AppTheme.colors.tipGreen
                title: qsTr("When you log in")
                text: qsTr("Turn on \"Remind me when I log in\" in Settings and one notification says what is due when you log in, even if Trevik is not running. From a timer of your own, run trevik --remind: it reads your cards and changes nothing.")
            }
        }
    }

    Component {
        id: settingsHelp

        ColumnLayout {
            spacing: 0

            Tip {
                iconName: "person_outline"
                accent: AppTheme.colors.tipBlue
                title: qsTr("Your name")
                text: qsTr("Enter your name and it appears in the greeting on the home screen — \"Good Morning, Jorin!\" Your name is stored only on your device.")
            }

            Tip {
                iconName: "palette"
                accent: AppTheme.colors.tipViolet
                title: qsTr("Theme")
                // Names the appearance setting of the system the app runs on.
                text: Qt.platform.os === "osx" || Qt.platform.os === "macos"
                      ? qsTr("Choose Light, Dark, or System (follows your macOS appearance setting). The change takes effect immediately.")
                      : qsTr("Choose Light, Dark, or System (follows your system's appearance setting). The change takes effect immediately.")
            }

            Tip {
                iconName: "folder_open"
                accent: AppTheme.colors.tipAmber
                title: qsTr("Workspace folder")
                text: qsTr("This is where your task files are saved as JSON. You can move it to a folder inside iCloud Drive or Dropbox for an informal backup — the app will pick up wherever you left off.")
            }

            Tip {
                iconName: "auto_delete"
                accent: AppTheme.colors.tipRed
                title: qsTr("Auto-purge")
                text: qsTr("When enabled, tasks that have been in the Bin for more than the configured number of days are automatically deleted on startup. Useful for keeping the Bin tidy without manual effort.")
            }
        }
    }

    Component {
        id: findingHelp

        ColumnLayout {
            spacing: 0

            Tip {
                iconName: "search"
                accent: AppTheme.colors.tipBlue
                title: qsTr("Filtering the board")
                text: qsTr("Press %1+F or / (or click Filter cards in the top bar) and type. Every column keeps the cards whose title, details or tags contain all the words you typed, in any order; case and accents do not matter (\"cafe\" finds \"Café\").").arg(commandKey)
            }

            Tip {
                iconName: "format_color_text"
                accent: AppTheme.colors.tipAmber
                title: qsTr("While a filter is on")
                text: qsTr("Each column counts matches of its total, like \"2 / 7\", and the words you typed are highlighted on the cards. The Bin and the Reminders panel show only matching tasks too. Press Escape in the field, or its cross, to clear it.")
            }

            Tip {
                iconName: "label"
                accent: AppTheme.colors.tipViolet
                title: qsTr("Tags")
                text: qsTr("Open a task and click Edit. In Tags, type a tag and press Enter or a comma; Backspace in the empty field removes the last one. Tags already on the board are offered as you type. A task can have up to 20 tags of up to 40 characters each.")
            }

            Tip {
                iconName: "touch_app"
                accent: AppTheme.colors.tipGreen
                title: qsTr("Cards with a tag")
                text: qsTr("Click a tag on a card, or in an open task, to see every card with that tag. In the filter, a word starting with # matches a whole tag, never part of one: #home, or #\"to do\" for a tag with spaces. As you type after #, the tags in use that fit are offered: Down and Up choose one, Enter or Tab takes it.")
            }
        }
    }

    Component {
        id: routinesHelp

        ColumnLayout {
            spacing: 0

            Tip {
                iconName: "repeat"
                accent: AppTheme.colors.tipBlue
                title: qsTr("Cards that come back")
                text: qsTr("In an open task, click Edit and choose how it repeats: every few days, weeks (on the days you pick), months (on the same day or the last) or years, counted from the due day or from the day you finish it. When you move it to Done, the next one appears in Enlisted with its next due day and the checklist unticked. Undo takes back both; choose Never to stop.")
            }

            Tip {
                iconName: "flag"
                accent: AppTheme.colors.tipRed
                title: qsTr("Priority")
                text: qsTr("Set None, Low, Medium or High in the editor or from a card's menu (right-click). High cards are marked in colour. Type !high (or !medium, !low) in the filter to see only those.")
            }

            Tip {
                iconName: "sort"
                accent: AppTheme.colors.tipViolet
                title: qsTr("Sorting a column")
                text: qsTr("The button beside a column's + sorts it by last moved (the usual order), due date, priority, title or creation. Each column keeps its own choice; the arrow keys follow the order shown.")
            }

            Tip {
                iconName: "content_copy"
                accent: AppTheme.colors.tipGreen
                title: qsTr("Copies and the Archive")
                text: qsTr("%1+D, or Duplicate in a card's menu, makes a copy beside it and opens it. A card in Done can go to the Archive (its menu's Archive, or Settings after some days): it leaves the board and stays in its file. Open the Archive from the Done column's sort button to find, open or restore a card; the filter searches it too.").arg(commandKey)
            }
        }
    }

    Component {
        id: exchangeHelp

        ColumnLayout {
            spacing: 0

            Tip {
                iconName: "file_download"
                accent: AppTheme.colors.tipBlue
                title: qsTr("Bringing cards in")
                text: qsTr("In Settings, Import… takes a Trello board export (JSON), CSV with a header row, a Markdown board (## headings for columns, - [ ] items for cards) or Taskwarrior's export. You see how many cards go to each column, and what is left out, before anything is written; %1+Z takes the whole import back.").arg(commandKey)
            }

            Tip {
                iconName: "view_column"
                accent: AppTheme.colors.tipViolet
                title: qsTr("Where cards go")
                text: qsTr("Lists, headings and statuses go by their names: To Do and Backlog to Enlisted, Doing to In Progress, Done to Done, Blocked and Waiting to Blocked; any other name to Enlisted. Before you import, choose another column for any of them. Labels become tags, due dates due days, checklists checklist items.")
            }

            Tip {
                iconName: "file_upload"
                accent: AppTheme.colors.tipGreen
                title: qsTr("Taking the board out")
                text: qsTr("Choose CSV, Markdown, JSON or PDF under Import and export, then Export…. With the filter on, you can export only the cards it shows. A column's sort button saves that column alone as a PDF. A Markdown board exported here imports back to the same cards.")
            }

            Tip {
                iconName: "terminal"
                accent: AppTheme.colors.tipAmber
                title: qsTr("From the command line")
                text: qsTr("trevik --import FILE (add --dry-run to see first) and trevik --export FILE --format csv, markdown, json or pdf do the same without the window.")
            }
        }
    }

    Component {
        id: flowHelp

        ColumnLayout {
            spacing: 0

            Tip {
                iconName: "insights"
                accent: AppTheme.colors.tipBlue
                title: qsTr("How work flows")
                text: qsTr("The chart button in the top bar opens Flow: four pictures of the last 4, 12 or 26 weeks, drawn from when your cards moved. Each says what it shows, and Copy as CSV puts its numbers on the clipboard. Tab reaches each chart; Left and Right go from mark to mark and say what each is.")
            }

            Tip {
                iconName: "bar_chart"
                accent: AppTheme.colors.tipGreen
                title: qsTr("Finished and cycle time")
                text: qsTr("Finished per week counts the cards that entered Done; one moved back out counts again only when it is done again. Click a week's bar, or press Enter on it, to list its cards. With the board's filter on (a #tag, some words), \"Only cards matching\" counts its cards alone. Cycle time is the days from a card's first move into In Progress to Done, with the time half of the cards and 85 % of them finish within.")
            }

            Tip {
                iconName: "hourglass_bottom"
                accent: AppTheme.colors.tipAmber
                title: qsTr("Ageing work")
                text: qsTr("Every card in In Progress and Blocked, by how long it has been there. A card above the 85 % line has been there longer than 85 % of finished cards took: worth a look. Click a dot, or press Enter on it, to open the card.")
            }

            Tip {
                iconName: "history"
                accent: AppTheme.colors.tipViolet
                title: qsTr("Where the times come from")
                text: qsTr("Every move is recorded in the card's own file, the last 100 of them. Cards from before moves were recorded count from the last time they entered each column; the page says from when every move is on record.")
            }
        }
    }

    Component {
        id: keyboardHelp

        ColumnLayout {
            spacing: 0

            Tip {
                iconName: "keyboard"
                accent: AppTheme.colors.tipBlue
                title: qsTr("Around the board")
                text: qsTr("Tab moves through the top bar, each column's buttons and its cards. Up, Down, Home and End move among a column's cards; Left and Right go to the nearest card of the next column.")
            }

            Tip {
                iconName: "open_in_new"
                accent: AppTheme.colors.tipViolet
                title: qsTr("On a card")
                text: qsTr("Enter or Space opens the card. The Menu key or Shift+F10 opens its menu, Delete moves it to the Bin and %1+D makes a copy of it. Tab steps through its tags before it leaves the card; Enter on a tag shows the cards tagged so.").arg(commandKey)
            }

            Tip {
                iconName: "swap_horiz"
                accent: AppTheme.colors.tipAmber
                title: qsTr("Moving and adding")
                //: %1 is the command key: Ctrl, or Cmd on macOS.
                text: qsTr("%1+Left and %1+Right move the card to the next column, as a drag would. N starts a new task in the column you are in.").arg(commandKey)
            }

            Tip {
                iconName: "undo"
                accent: AppTheme.colors.tipBlue
                title: qsTr("Undo and redo")
                //: %1 is the command key: Ctrl, or Cmd on macOS.
                text: qsTr("%1+Z takes back the last change on the board: a new or edited task, a move, a move to the Bin, a deletion, emptying the Bin. %1+Shift+Z or %1+Y does it again. In a text field they undo your typing instead, and elsewhere in the editor your changes to its fields. Trevik remembers the last 100 changes in this workspace until it closes; a change another device made to the same task since cannot be taken back.").arg(commandKey)
            }

            Tip {
                iconName: "search"
                accent: AppTheme.colors.tipGreen
                title: qsTr("Finding")
                //: %1 is the command key: Ctrl, or Cmd on macOS.
                text: qsTr("%1+F or / goes to the filter; Escape clears it and takes you back to where you were.").arg(commandKey)
            }

            Tip {
                iconName: "settings"
                accent: AppTheme.colors.tipRed
                title: qsTr("Anywhere")
                //: %1 is the command key: Ctrl, or Cmd on macOS.
                text: qsTr("Escape closes the open dialog, menu or panel. Enter or Space presses the button you are on. %1+, opens Settings and %1+Q quits. F6 goes to the button of the message at the bottom of the window (Undo, Show) while it shows; Escape comes back. The message waits while the pointer rests on it.").arg(commandKey)
            }
        }
    }
}
