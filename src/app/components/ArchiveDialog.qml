// SPDX-FileCopyrightText: 2027 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trevik

// The Archive: the Done cards taken off the board, last moved first, matching the quick filter.
// Each opens in the editor, or goes back to a column. Nothing here deletes: the Archive keeps
// every card until it is restored.
DialogFrame {
    id: archive

    readonly property int count: archiveModel.count
    readonly property int hiddenCount: archiveModel.total - archiveModel.count
    readonly property color accent: ColumnStyle.color(TaskColumn.Done)

    function _focusFirstRow() {
        const first = list.itemAtIndex(0)
        if (first)
            first.openButton.forceActiveFocus(archive.focusReason)
        else
            archive.closeButton.forceActiveFocus(archive.focusReason)
    }

    objectName: "archiveDialog"
    maximumWidth: 560
    maximumHeight: 640
    keepsPlace: true
    bodyScrolls: false
    bodySpacing: 0
    iconName: "archive"
    iconColor: accent
    iconTile: Qt.alpha(accent, AppTheme.alpha.tint)
    title: qsTr("Archive")
    subtitle: archiveModel.total === 0 ? qsTr("Empty")
            : hiddenCount > 0 ? qsTr("%1 of %n archived card(s) shown", "", archiveModel.total).arg(count)
            : qsTr("%n archived card(s)", "", count)

    onClosed: destroy()
    onOpened: _focusFirstRow()

    TaskListModel {
        id: archiveModel

        tasks: TaskManager
        filter: FilterManager
        source: TaskListModel.Archive
        // A row that goes (restored) takes the keys with it: give them back to the Archive.
        onCountChanged: Qt.callLater(() => {
            const window = archive ? archive.parent.Window.window : null
            if (!window || !archive.opened)
                return
            const holder = window.activeFocusItem
            if (holder === list || !archive.holdsKeys(holder))
                archive._focusFirstRow()
        })
    }

    ListView {
        id: list

        objectName: "archiveList"
        Layout.fillWidth: true
        Layout.fillHeight: true
        implicitHeight: contentHeight
        visible: archive.count > 0
        clip: true
        spacing: AppTheme.spacing.medium
        model: archiveModel
        boundsBehavior: Flickable.StopAtBounds
        Accessible.role: Accessible.List
        Accessible.name: qsTr("Archived cards, %1").arg(archive.count)
        ScrollBar.vertical: ScrollBar {
            id: archiveScroll

            Accessible.name: qsTr("Scroll the Archive")
        }

        delegate: ArchiveItem {
            width: list.width - (list.contentHeight > list.height ? archiveScroll.width + AppTheme.spacing.xsmall : 0)
        }
    }

    // What an empty Archive shows (or one whose cards the filter hides).
    ColumnLayout {
        objectName: "emptyArchive"
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.topMargin: AppTheme.spacing.xlarge
        Layout.bottomMargin: AppTheme.spacing.xlarge
        visible: archive.count === 0
        spacing: AppTheme.spacing.medium

        Icon {
            Layout.alignment: Qt.AlignHCenter
            name: archive.hiddenCount > 0 ? "search_off" : "archive"
            size: 56
            color: Qt.alpha(AppTheme.current.onSurfaceVariant, AppTheme.alpha.shadow)
        }

        Label {
            Layout.alignment: Qt.AlignHCenter
            text: archive.hiddenCount > 0 ? qsTr("No matching cards") : qsTr("Archive is empty")
            font.pixelSize: AppTheme.sizes.mediumTitle
            font.weight: Font.DemiBold
            color: AppTheme.current.onSurfaceVariant
        }

        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            visible: archive.hiddenCount === 0
            text: qsTr("Right-click a card in Done and choose \"Archive\", or let Settings archive Done cards after some days")
            font.pixelSize: AppTheme.sizes.label
            color: Qt.alpha(AppTheme.current.onSurfaceVariant, AppTheme.alpha.secondary)
        }
    }

    // One archived card: what it is, when it was archived, and the ways back.
    component ArchiveItem: Rectangle {
        id: item

        required property taskData task
        readonly property alias openButton: openChip
        readonly property alias restoreMenu: restoreMenu

        objectName: "archiveItem"
        Accessible.role: Accessible.ListItem
        Accessible.name: qsTr("%2, archived %1").arg(TimeFormat.age(task.archivedAt, BoardClock.now)).arg(TextBlocks.preview(task.title, 0))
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
                name: "archive"
                size: 18
                color: archive.accent
            }

            ColumnLayout {
                id: texts

                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: 3

                CardSummary {
                    Layout.fillWidth: true
                    task: item.task
                    titleObjectName: "archiveTitle"
                    detailsObjectName: "archiveDetails"
                }

                CardTags {
                    Layout.fillWidth: true
                    Layout.topMargin: AppTheme.spacing.tiny
                    visible: names.length > 0
                    names: item.task.tags
                    muted: AppTheme.current.onSurfaceVariant
                }

                Label {
                    objectName: "archiveAge"
                    text: qsTr("Archived %1").arg(TimeFormat.age(item.task.archivedAt, BoardClock.now))
                    font.pixelSize: AppTheme.sizes.caption
                    color: Qt.alpha(AppTheme.current.onSurfaceVariant, AppTheme.alpha.secondary)
                }
            }

            ColumnLayout {
                id: buttons

                Layout.alignment: Qt.AlignTop | Qt.AlignRight
                spacing: AppTheme.spacing.small

                AppButton {
                    id: openChip

                    objectName: "archiveOpenButton"
                    Layout.alignment: Qt.AlignRight
                    kind: AppButton.Outlined
                    iconName: "open_in_new"
                    text: qsTr("Open")
                    Accessible.name: qsTr("Open %1").arg(TextBlocks.preview(item.task.title, 0))
                    onClicked: TaskActions.open(item.task.key, TaskColumn.Done)
                }

                AppButton {
                    id: restoreChip

                    objectName: "archiveRestoreButton"
                    Layout.alignment: Qt.AlignRight
                    kind: AppButton.Outlined
                    color: AppTheme.colors.restoreText
                    iconName: "unarchive"
                    text: qsTr("Restore")
                    Accessible.name: qsTr("Restore %1").arg(TextBlocks.preview(item.task.title, 0))
                    onClicked: {
                        restoreMenu.popup(restoreChip, 0, restoreChip.height + 4)
                        restoreMenu.currentIndex = 0
                        restoreMenu.itemAt(0).forceActiveFocus(restoreChip.visualFocus ? Qt.TabFocusReason : Qt.PopupFocusReason)
                    }

                    Menu {
                        id: restoreMenu

                        objectName: "archiveRestoreMenu"
                        Component.onCompleted: contentItem.parent.Accessible.name = qsTr("Restore to")
                        onAboutToHide: restoreChip.forceActiveFocus(archive.focusReason)
                        focus: true

                        Repeater {
                            model: ColumnStyle.working

                            MenuItem {
                                id: restoreEntry

                                required property int modelData

                                objectName: "archiveRestoreTo-" + ColumnStyle.key(modelData)
                                height: AppTheme.control.menuItem
                                text: ColumnStyle.label(modelData)
                                contentItem: MenuEntry {
                                    iconName: ColumnStyle.icon(restoreEntry.modelData)
                                    text: ColumnStyle.label(restoreEntry.modelData)
                                    color: ColumnStyle.color(restoreEntry.modelData)
                                }
                                onTriggered: TaskActions.move(item.task.key, modelData)
                            }
                        }
                    }
                }
            }
        }
    }
}
