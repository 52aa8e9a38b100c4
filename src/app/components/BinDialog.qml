// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trevik

// The Bin: every deleted task, newest first, to restore to a column or to purge for good. It
// stays open through restores and purges and redraws with what remains.
DialogFrame {
    id: bin

    readonly property int count: binModel.count
    // The confirmation while one is open.
    property PurgeConfirmDialog confirmation: null
    // The task a one-task confirmation asks about, as it was shown.
    property var _askedAbout: null

    function _purgeAll() {
        _askedAbout = null
        // Exactly the rows shown, as they are now: the filter's hidden entries and any that
        // arrive while the question is open stay.
        const shown = binModel.shownVersions()
        confirmation = confirmComponent.createObject(bin.contentItem, {use: PurgeConfirmDialog.WholeBin,
                                                            count: binModel.count,
                                                            hidden: binModel.total - binModel.count})
        confirmation.confirmed.connect(() => TaskActions.emptyBin(shown))
        confirmation.open()
    }

    function _purge(task) {
        const key = task.key
        // Copied field by field: a value held in a var may still read through to the row.
        _askedAbout = {key: task.key, title: task.title, details: task.details, column: task.column}
        confirmation = confirmComponent.createObject(bin.contentItem, {use: PurgeConfirmDialog.OneTask,
                                                            taskTitle: task.title})
        confirmation.confirmed.connect(() => TaskActions.purge(key))
        confirmation.open()
    }

    // Another program changed or removed the task being asked about: the question no longer
    // describes it, so it is withdrawn (answered no) and the row shows the task anew.
    Connections {
        target: TaskManager

        function onChangedOnDisk(keys) {
            const asked = bin._askedAbout
            if (!bin.confirmation || !asked)
                return
            const now = TaskManager.task(asked.key)
            if (!now.isValid || now.title !== asked.title || now.details !== asked.details
                    || now.column !== asked.column)
                bin.confirmation.close()
        }
    }

    objectName: "binDialog"
    maximumWidth: 560
    maximumHeight: 640
    // Purging and restoring takes rows away: the buttons stay under the pointer.
    keepsPlace: true
    bodyScrolls: false
    bodySpacing: 0
    iconName: "delete_outline"
    iconColor: AppTheme.colors.binIcon
    iconTile: AppTheme.colors.binRule
    title: qsTr("Bin")
    titleColor: AppTheme.colors.binTitle
    // While the filter hides some, the count says so, as the columns' do.
    readonly property int hiddenCount: binModel.total - binModel.count
    subtitle: binModel.total === 0 ? qsTr("Empty")
            : hiddenCount > 0 ? qsTr("%1 of %n deleted task(s) shown", "", binModel.total).arg(count)
            : qsTr("%n deleted task(s)", "", count)
    subtitleColor: AppTheme.colors.danger
    headerTint: AppTheme.colors.binTint
    headerRule: AppTheme.colors.binRule
    // The header is light in both themes.
    closeColor: AppTheme.colors.binTitle

    onClosed: destroy()
    onOpened: _focusFirstRow()

    // The keyboard starts on the first row's Restore, and goes back there when a row it was on
    // goes; on the close cross when the Bin is empty.
    function _focusFirstRow() {
        const first = list.itemAtIndex(0)
        if (first)
            first.restoreButton.forceActiveFocus(bin.focusReason)
        else
            bin.closeButton.forceActiveFocus(bin.focusReason)
    }

    headerActions: AppButton {
        objectName: "purgeAllButton"
        visible: bin.count > 0
        kind: AppButton.Text
        color: AppTheme.colors.danger
        iconName: "delete_forever"
        text: bin.hiddenCount > 0 ? qsTr("Purge Shown") : qsTr("Purge All")
        onClicked: bin._purgeAll()
    }

    TaskListModel {
        id: binModel

        tasks: TaskManager
        filter: FilterManager
        source: TaskListModel.Bin
        // A row that goes takes the keyboard focus with it: give it back to the Bin.
        onCountChanged: Qt.callLater(() => {
            const window = bin ? bin.parent.Window.window : null
            if (!window || !bin.opened)
                return
            // The list itself (a focus scope) or the popup holds the keys once the row has gone.
            const holder = window.activeFocusItem
            if (holder === list || !bin.holdsKeys(holder))
                bin._focusFirstRow()
        })
    }

    // A row with the keys that goes later than the count said so (a busy machine) leaves them
    // with the list or the Bin itself: on to the first row, or the close cross.
    Connections {
        target: bin.parent ? bin.parent.Window.window : null

        function onActiveFocusItemChanged() {
            const window = bin.parent.Window.window
            const holder = window ? window.activeFocusItem : null
            if (bin.opened && (holder === list || holder === bin.contentItem))
                Qt.callLater(() => {
                    if (bin.opened && window.activeFocusItem === holder)
                        bin._focusFirstRow()
                })
        }
    }

    Component {
        id: confirmComponent

        PurgeConfirmDialog {}
    }

    ListView {
        id: list

        objectName: "binList"
        Layout.fillWidth: true
        Layout.fillHeight: true
        implicitHeight: contentHeight
        visible: bin.count > 0
        clip: true
        spacing: AppTheme.spacing.medium
        model: binModel
        boundsBehavior: Flickable.StopAtBounds
        Accessible.role: Accessible.List
        Accessible.name: qsTr("Deleted tasks, %1").arg(bin.count)
        ScrollBar.vertical: ScrollBar {
            id: binScroll

            Accessible.name: qsTr("Scroll the Bin")
        }

        delegate: BinItem {
            // The scroll bar, when there is one, stands beside the rows, not over their border.
            width: list.width - (list.contentHeight > list.height ? binScroll.width + AppTheme.spacing.xsmall : 0)
            onPurgeRequested: bin._purge(task)
        }
    }

    EmptyBin {
        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: bin.count === 0
    }

    // One deleted task: what it is, how long it has been in the Bin, and the two ways out.
    component BinItem: Rectangle {
        id: item

        required property taskData task
        readonly property alias restoreButton: restoreChip

        signal purgeRequested()

        objectName: "binItem"
        Accessible.role: Accessible.ListItem
        Accessible.name: qsTr("%2, deleted %1").arg(TimeFormat.age(task.binnedAt, BoardClock.now)).arg(TextBlocks.preview(task.title, 0))
        implicitHeight: Math.max(texts.implicitHeight, buttons.implicitHeight) + 24
        radius: AppTheme.radius.large
        color: AppTheme.current.cardBackground
        border.width: 1
        border.color: Qt.alpha(AppTheme.current.outlineVariant, AppTheme.alpha.half)

        RowLayout {
            anchors.fill: parent
            anchors.margins: AppTheme.spacing.large
            spacing: AppTheme.spacing.large
            Icon {
                Layout.alignment: Qt.AlignTop
                Layout.topMargin: AppTheme.spacing.hairline
                name: "delete_outline"
                size: 18
                color: AppTheme.colors.binItemIcon
            }

            ColumnLayout {
                id: texts

                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: 3

                CardSummary {
                    Layout.fillWidth: true
                    task: item.task
                    titleObjectName: "binTitle"
                    detailsObjectName: "binDetails"
                }

                // Its tags, as the card showed them.
                CardTags {
                    objectName: "binTags"
                    Layout.fillWidth: true
                    Layout.topMargin: AppTheme.spacing.tiny
                    visible: names.length > 0
                    names: item.task.tags
                    muted: AppTheme.current.onSurfaceVariant
                }

                // The day it was due, without urgency: it is in the Bin.
                DueBadge {
                    objectName: "binDue"
                    visible: item.task.due !== ""
                    due: item.task.due
                    column: TaskColumn.Deleted
                }

                Label {
                    objectName: "binAge"
                    text: qsTr("Deleted %1").arg(TimeFormat.age(item.task.binnedAt, BoardClock.now))
                    font.pixelSize: AppTheme.sizes.caption
                    color: Qt.alpha(AppTheme.current.onSurfaceVariant, AppTheme.alpha.secondary)
                }
            }

            ColumnLayout {
                id: buttons

                Layout.alignment: Qt.AlignTop | Qt.AlignRight
                spacing: AppTheme.spacing.small
                RestoreButton {
                    id: restoreChip

                    Layout.alignment: Qt.AlignRight
                    task: item.task
                }

                PurgeButton {
                    Layout.alignment: Qt.AlignRight
                    Accessible.name: qsTr("Purge %1").arg(TextBlocks.preview(item.task.title, 0))
                    onClicked: item.purgeRequested()
                }
            }
        }
    }

    // A green chip that opens the list of columns to restore the task to.
    component RestoreButton: AbstractButton {
        id: restore

        required property taskData task
        readonly property alias menu: menu

        objectName: "restoreButton"
        Accessible.name: qsTr("Restore %1").arg(TextBlocks.preview(task.title, 0))
        Accessible.onPressAction: clicked()
        implicitWidth: restoreRow.implicitWidth + 20
        implicitHeight: 30
        hoverEnabled: true
        // The keyboard goes into the menu, on its first entry, so that a screen reader hears it.
        onClicked: {
            menu.popup(restore, 0, restore.height + 4)
            menu.currentIndex = 0
            menu.itemAt(0).forceActiveFocus(restore.visualFocus ? Qt.TabFocusReason : Qt.PopupFocusReason)
        }

        // At the chip's left, where it covers nothing the row offers (the Purge chip is below).
        ToolTip {
            objectName: "restoreTip"
            visible: restore.hovered && !menu.visible
            delay: AppTheme.motion.tooltipDelay
            text: qsTr("Restore to…")
            x: -implicitWidth - AppTheme.spacing.small
            y: (restore.height - implicitHeight) / 2
        }

        background: Rectangle {
            radius: AppTheme.radius.small
            color: restore.down ? Qt.darker(AppTheme.colors.restoreTint, 1.05) : AppTheme.colors.restoreTint
            border.width: restore.visualFocus ? 2 : 1
            border.color: restore.visualFocus ? AppTheme.colors.restoreText : AppTheme.colors.restoreBorder
        }

        contentItem: RowLayout {
            id: restoreRow

            spacing: AppTheme.spacing.xsmall
            Icon {
                name: "restore"
                size: 16
                color: AppTheme.colors.restoreText
            }

            Label {
                text: qsTr("Restore")
                font.pixelSize: AppTheme.sizes.label
                font.weight: Font.DemiBold
                color: AppTheme.colors.restoreText
            }

            Icon {
                name: "arrow_drop_down"
                size: 16
                color: AppTheme.colors.restoreText
            }
        }

        Menu {
            id: menu

            objectName: "restoreMenu"
            Component.onCompleted: contentItem.parent.Accessible.name = qsTr("Restore to")
            // Back to the chip; once the task has gone from the Bin, the Bin moves the keyboard on.
            onAboutToHide: restore.forceActiveFocus(bin.focusReason)
            // Escape and the arrow keys reach the menu, not the Bin behind it.
            focus: true

            Repeater {
                model: ColumnStyle.working

                MenuItem {
                    id: restoreEntry

                    required property int modelData

                    objectName: "restoreTo-" + ColumnStyle.key(modelData)
                    height: AppTheme.control.menuItem
                    text: ColumnStyle.label(modelData)
                    contentItem: MenuEntry {
                        iconName: ColumnStyle.icon(restoreEntry.modelData)
                        text: ColumnStyle.label(restoreEntry.modelData)
                        color: ColumnStyle.color(restoreEntry.modelData)
                    }
                    onTriggered: TaskManager.moveTask(restore.task.key, modelData)
                }
            }
        }
    }

    // A red chip that asks before the task is purged for good.
    component PurgeButton: AbstractButton {
        id: purge

        objectName: "purgeButton"
        Accessible.onPressAction: clicked()
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        implicitWidth: purgeRow.implicitWidth + 20
        implicitHeight: 30

        background: Rectangle {
            radius: AppTheme.radius.small
            color: purge.down ? Qt.darker(AppTheme.colors.binTint, 1.05) : AppTheme.colors.binTint
            border.width: purge.visualFocus ? 2 : 1
            border.color: purge.visualFocus ? AppTheme.colors.binIcon : AppTheme.colors.purgeBorder
        }

        contentItem: RowLayout {
            id: purgeRow

            spacing: AppTheme.spacing.xsmall
            Icon {
                name: "delete_forever"
                size: 16
                color: AppTheme.colors.purgeIcon
            }

            Label {
                text: qsTr("Purge")
                font.pixelSize: AppTheme.sizes.label
                font.weight: Font.DemiBold
                color: AppTheme.colors.binIcon
            }
        }
    }

    // What an empty Bin shows.
    component EmptyBin: Item {
        objectName: "emptyBin"
        implicitHeight: emptyColumn.implicitHeight + 48

        ColumnLayout {
            id: emptyColumn

            anchors.centerIn: parent
            width: parent.width
            spacing: AppTheme.spacing.medium
            Icon {
                Layout.alignment: Qt.AlignHCenter
                name: "delete_outline"
                size: 56
                color: Qt.alpha(AppTheme.current.onSurfaceVariant, AppTheme.alpha.shadow)
            }

            Label {
                Layout.alignment: Qt.AlignHCenter
                text: qsTr("Bin is empty")
                font.pixelSize: AppTheme.sizes.mediumTitle
                font.weight: Font.DemiBold
                color: AppTheme.current.onSurfaceVariant
            }

            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTr("Right-click a task and choose \"Move to Bin\"")
                font.pixelSize: AppTheme.sizes.label
                color: Qt.alpha(AppTheme.current.onSurfaceVariant, AppTheme.alpha.secondary)
            }
        }
    }
}
