// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trevik

// The side panel of what needs attention, sliding in from the right edge over the board: the
// cards due (overdue first, then today and tomorrow) above the stale ones (longest idle first).
// A click on a card closes the panel and opens the task.
ModalCard {
    id: panel

    // The stale cards, and the cards due.
    readonly property int count: reminderModel.count
    readonly property int dueCount: dueModel.count
    // The bell's cards the quick filter hides from both lists, each once; worked out again as the
    // lists or the filter change.
    readonly property int hidden: _hiddenWith(count, dueCount, ReminderManager.reminderCount,
                                              FilterManager.filterText)

    function _hiddenWith(shownStale, shownDue, all, filterText) {
        return FilterManager.filtering ? all - ReminderManager.reminderCountMatching(filterText) : 0
    }
    readonly property int threshold: SettingsManager.settings.reminderDays
    // Set once the keyboard is used in the panel: from then on the card it is on is marked.
    property bool _keysUsed: false

    function _open(task) {
        close()
        Navigator.openEditor(task.key, task.column)
    }

    objectName: "reminderPanel"
    accessibleName: qsTr("Reminders")
    anchors.centerIn: undefined
    x: parent.width - width
    y: 0
    width: Math.min(320, parent.width)
    height: parent.height
    radius: 0
    cardColor: AppTheme.current.sidePanelBackground
    scrimOpacity: AppTheme.alpha.sideScrim
    shadowOpacity: AppTheme.alpha.sideShadow
    shadowBlur: AppTheme.spacing.xlarge
    shadowOffset: 0

    onClosed: destroy()
    // The keyboard starts on the first card due, or the longest idle one, or on the close cross
    // when there is none.
    onOpened: {
        if (panel.dueCount > 0)
            dueList.forceActiveFocus(Qt.PopupFocusReason)
        else if (panel.count > 0)
            list.forceActiveFocus(Qt.PopupFocusReason)
        else
            closeButton.forceActiveFocus(Qt.PopupFocusReason)
    }

    enter: Transition {
        NumberAnimation {
            property: "x"
            from: panel.parent.width
            to: panel.parent.width - panel.width
            duration: AppTheme.motion.panelIn
            easing.type: Easing.OutCubic
        }
    }
    exit: Transition {
        NumberAnimation {
            property: "x"
            to: panel.parent.width
            duration: AppTheme.motion.medium
            easing.type: Easing.InCubic
        }
    }

    TaskListModel {
        id: reminderModel

        tasks: TaskManager
        filter: FilterManager
        reminders: ReminderManager
        source: TaskListModel.Reminders
    }

    TaskListModel {
        id: dueModel

        tasks: TaskManager
        filter: FilterManager
        reminders: ReminderManager
        source: TaskListModel.Due
    }

    contentItem: ColumnLayout {
        spacing: 0
        // Sees every key that reaches the panel (Tab included) and passes it on.
        Keys.onPressed: event => {
            panel._keysUsed = true
            event.accepted = false
        }

        Rectangle {
            objectName: "reminderHeader"
            Layout.fillWidth: true
            implicitHeight: headerRow.implicitHeight + 20 + 16
            color: Qt.alpha(AppTheme.colors.reminderTint, AppTheme.alpha.soft)

            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Qt.alpha(AppTheme.colors.reminderRule, AppTheme.alpha.subtle)
            }

            RowLayout {
                id: headerRow

                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.topMargin: AppTheme.spacing.xxlarge
                anchors.leftMargin: AppTheme.spacing.xlarge
                anchors.rightMargin: AppTheme.spacing.regular
                spacing: AppTheme.spacing.regular
                Rectangle {
                    implicitWidth: 36
                    implicitHeight: 36
                    radius: AppTheme.radius.medium
                    color: Qt.alpha(AppTheme.colors.reminderTint, AppTheme.alpha.medium)

                    Icon {
                        anchors.centerIn: parent
                        name: "notifications_active"
                        size: 20
                        color: AppTheme.colors.reminderIcon
                    }
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: AppTheme.spacing.hairline
                    Label {
                        text: qsTr("Reminders")
                        font.pixelSize: AppTheme.sizes.dialogTitle
                        font.bold: true
                        color: AppTheme.colors.reminderText
                    }

                    Label {
                        objectName: "reminderSubtitle"
                        Layout.fillWidth: true
                        text: panel.dueCount > 0 ? qsTr("Tasks due soon or stale for %n+ day(s)", "", panel.threshold)
                                                 : qsTr("Tasks stale for %n+ day(s)", "", panel.threshold)
                        // Whole, on a second line where the panel is too narrow for one.
                        wrapMode: Text.Wrap
                        font.pixelSize: AppTheme.sizes.label
                        color: Qt.alpha(AppTheme.colors.reminderIcon, 0.8)
                    }
                }

                IconButton {
                    id: closeButton

                    objectName: "closeButton"
                    tooltip: qsTr("Close")
                    iconName: "close"
                    size: IconButton.Size.Compact
                    onClicked: panel.close()
                }
            }
        }

        SectionLabel {
            objectName: "dueSection"
            Layout.topMargin: AppTheme.spacing.large
            Layout.leftMargin: AppTheme.spacing.large
            visible: panel.dueCount > 0
            text: qsTr("Due")
        }

        ReminderList {
            id: dueList

            objectName: "dueList"
            Layout.fillHeight: panel.count === 0
            // The cards due are few: the list takes what they need, up to half the panel, and
            // then ends after the last card that fits whole (never in the middle of one); its
            // scroll bar then shows there are more.
            Layout.preferredHeight: Math.min(contentHeight + topMargin + bottomMargin, wholeCardsWithin(panel.height / 2))
            visible: panel.dueCount > 0
            topMargin: AppTheme.spacing.regular
            model: dueModel
            Accessible.name: qsTr("Due tasks, %1").arg(panel.dueCount)
            scrollName: qsTr("Scroll the due tasks")
        }

        SectionLabel {
            objectName: "staleSection"
            Layout.leftMargin: AppTheme.spacing.large
            visible: panel.dueCount > 0 && panel.count > 0
            text: qsTr("Stale")
        }

        ReminderList {
            id: list

            objectName: "reminderList"
            Layout.fillHeight: true
            visible: panel.count > 0
            topMargin: panel.dueCount > 0 ? AppTheme.spacing.regular : AppTheme.spacing.large
            model: reminderModel
            Accessible.name: qsTr("Stale tasks, %1").arg(panel.count)
            scrollName: qsTr("Scroll the reminders")
        }

        // What the filter hides, said as the columns say it, with the way to see it all again.
        ColumnLayout {
            objectName: "remindersFiltered"
            Layout.fillWidth: true
            Layout.fillHeight: panel.count === 0 && panel.dueCount === 0
            Layout.margins: AppTheme.spacing.large
            visible: panel.hidden > 0
            spacing: AppTheme.spacing.medium

            Item {
                Layout.fillHeight: true
                visible: parent.Layout.fillHeight
            }

            Label {
                objectName: "remindersNoMatch"
                Layout.fillWidth: true
                visible: panel.count === 0 && panel.dueCount === 0
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTr("No reminder matches the filter.")
                font.pixelSize: AppTheme.sizes.mediumTitle
                font.weight: Font.DemiBold
                color: AppTheme.current.onSurface
            }

            Label {
                objectName: "remindersHidden"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTr("%n reminder(s) hidden by the filter.", "", panel.hidden)
                font.pixelSize: AppTheme.sizes.label
                color: AppTheme.current.onSurfaceVariant
            }

            AppButton {
                objectName: "remindersClearFilter"
                Layout.alignment: Qt.AlignHCenter
                kind: AppButton.Outlined
                color: AppTheme.current.primary
                iconName: "filter_alt_off"
                text: qsTr("Clear Filter")
                onClicked: FilterManager.filterText = ""
            }

            Item {
                Layout.fillHeight: true
                visible: parent.Layout.fillHeight
            }
        }

        EmptyReminders {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: panel.count === 0 && panel.dueCount === 0 && panel.hidden === 0
            threshold: panel.threshold
        }
    }

    // A list of reminder cards: a tab stop, where the arrow keys move through the cards and
    // Enter or Space opens one.
    component ReminderList: ListView {
        id: reminderList

        property string scrollName
        readonly property bool overflows: contentHeight + topMargin + bottomMargin > height + 1

        // The height, at most `limit`, that ends just after a whole card: the cards from the top
        // that fit entirely, with the margins.
        function wholeCardsWithin(limit) {
            let end = topMargin
            for (let i = 0; i < count; ++i) {
                const card = itemAtIndex(i)
                if (!card)
                    break
                const bottom = topMargin + card.y + card.height + bottomMargin
                if (bottom > limit)
                    break
                end = bottom
            }
            // Not even one fits: the limit, as before.
            return end > topMargin ? end : limit
        }

        Layout.fillWidth: true
        clip: true
        spacing: AppTheme.spacing.medium
        topMargin: AppTheme.spacing.large
        bottomMargin: AppTheme.spacing.large
        leftMargin: AppTheme.spacing.large
        rightMargin: AppTheme.spacing.large
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {
            Accessible.name: reminderList.scrollName
            // Shown while there is more than the list shows, not only while it scrolls.
            policy: reminderList.overflows ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
        }
        activeFocusOnTab: visible
        keyNavigationEnabled: true
        highlightFollowsCurrentItem: false
        Accessible.role: Accessible.List
        Keys.onPressed: event => {
            panel._keysUsed = true
            if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
                if (reminderList.currentItem)
                    panel._open(reminderList.currentItem.task)
                event.accepted = true
            } else if (event.key === Qt.Key_Home || event.key === Qt.Key_End) {
                reminderList.currentIndex = event.key === Qt.Key_Home ? 0 : reminderList.count - 1
                event.accepted = true
            }
        }
        onActiveFocusChanged: {
            if (activeFocus && (currentIndex < 0 || currentIndex >= count))
                currentIndex = 0
        }

        // Wrapped: inside an inline component, Qt 6.4 does not take another one as a delegate.
        delegate: Component {
            ReminderCard {
                width: reminderList.width - 24
                keysUsed: panel._keysUsed
                due: reminderList === dueList
                onClicked: panel._open(task)
            }
        }
    }

    // One stale task: its column, how long it has been idle, its title and details.
    component ReminderCard: ItemDelegate {
        id: card

        required property taskData task
        readonly property color accent: ColumnStyle.color(task.column)
        readonly property int idleDays: TimeFormat.wholeDaysSince(task.lastMovedAt, BoardClock.now)

        // Where the keyboard is, in the list.
        // Once the keyboard is used in the panel, the card it is on is marked.
        property bool keysUsed: false
        // Shown for the day it is due rather than for how long it has been idle.
        property bool due: false
        readonly property bool keyboardHere: ListView.isCurrentItem && ListView.view.activeFocus && keysUsed

        objectName: "reminderCard"
        // The style gives delegates vertical padding of their own; the card's margins are its own.
        padding: 0
        verticalPadding: 0
        horizontalPadding: 0
        implicitHeight: cardColumn.implicitHeight + 2 * AppTheme.spacing.large
        hoverEnabled: true
        focusPolicy: Qt.NoFocus
        Accessible.role: Accessible.ListItem
        Accessible.name: TextBlocks.preview(task.title, 0) + ", " + ColumnStyle.label(task.column) + ", "
                         + (due ? DueFormat.label(task.due, BoardClock.now, task.column)
                                : qsTr("idle %n day(s)", "", idleDays))
        Accessible.onPressAction: clicked()

        background: Rectangle {
            radius: AppTheme.radius.large
            color: card.down ? Qt.alpha(card.accent, AppTheme.alpha.hover)
                             : card.hovered ? Qt.alpha(AppTheme.current.onSurface, 0.03) : AppTheme.current.cardBackground
            border.width: card.keyboardHere ? 2 : 1
            border.color: card.keyboardHere ? card.accent : Qt.alpha(AppTheme.current.outlineVariant, AppTheme.alpha.secondary)

            AccentStripe {
                width: 3
                radius: AppTheme.radius.large
                color: card.accent
            }
        }

        contentItem: Item {
            ColumnLayout {
                id: cardColumn

                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.leftMargin: 15
                anchors.rightMargin: AppTheme.spacing.large
                anchors.topMargin: AppTheme.spacing.large
                spacing: AppTheme.spacing.xsmall
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 5

                    Icon {
                        name: ColumnStyle.icon(card.task.column)
                        size: 13
                        color: card.accent
                    }

                    Label {
                        Layout.fillWidth: true
                        text: ColumnStyle.label(card.task.column)
                        font.pixelSize: AppTheme.sizes.caption
                        font.weight: Font.DemiBold
                        color: card.accent
                    }

                    DueBadge {
                        objectName: "dueLabel"
                        visible: card.due
                        due: card.task.due
                        column: card.task.column
                    }

                    Rectangle {
                        visible: !card.due
                        implicitWidth: idleLabel.implicitWidth + 14
                        implicitHeight: 20
                        radius: AppTheme.radius.medium
                        color: Qt.alpha(AppTheme.colors.reminderTint, AppTheme.alpha.tint)

                        Label {
                            id: idleLabel

                            objectName: "idleLabel"
                            anchors.centerIn: parent
                            //: Days a card has not moved, in short: "5d idle".
                            text: qsTr("%nd idle", "", card.idleDays)
                            font.pixelSize: AppTheme.sizes.caption
                            font.bold: true
                            color: AppTheme.colors.reminderText
                        }
                    }
                }

                CardSummary {
                    Layout.fillWidth: true
                    task: card.task
                    spacing: cardColumn.spacing
                    titleObjectName: "reminderTitle"
                    detailsObjectName: "reminderDetails"
                }
            }
        }
    }

    // What the panel shows when nothing is stale.
    component EmptyReminders: Item {
        id: empty

        required property int threshold

        objectName: "emptyReminders"

        ColumnLayout {
            anchors.centerIn: parent
            width: parent.width - 48
            spacing: AppTheme.spacing.medium
            Icon {
                Layout.alignment: Qt.AlignHCenter
                name: "check_circle_outline"
                size: 56
                color: Qt.alpha(AppTheme.colors.caughtUp, AppTheme.alpha.secondary)
            }

            Label {
                Layout.alignment: Qt.AlignHCenter
                text: qsTr("All caught up!")
                font.pixelSize: AppTheme.sizes.mediumTitle
                font.weight: Font.DemiBold
                color: AppTheme.current.onSurface
            }

            Label {
                objectName: "emptyRemindersText"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTr("No tasks have been sitting idle for %n or more day(s).", "", empty.threshold)
                font.pixelSize: AppTheme.sizes.label
                color: AppTheme.current.onSurfaceVariant
            }
        }
    }
}
