// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trevik

// The home screen's top bar: the logo, the greeting and the date (both follow the clock), the
// saving note, and the buttons that open the reminders, the Bin, the settings, help, the
// support page and the feedback dialog.
PageHeader {
    id: bar

    readonly property string greetingText: TimeFormat.greetingLine(SettingsManager.settings.userName, BoardClock.now)
    readonly property string dateText: TimeFormat.dateLabel(BoardClock.now)
    // In a narrow window help, support and feedback share one menu, and below that the logo
    // goes and Flow joins the menu, so that the greeting keeps room to be read.
    readonly property bool narrow: width < 720
    readonly property bool veryNarrow: width < 560
    // Below this the filter is a button that opens its field over the greeting.
    readonly property bool filterAsButton: width < 600
    // The field over the greeting, in a window that narrow.
    property bool _filterOpen: false
    // How many cards the board shows (the filter's matches).
    property int filterMatches: 0
    readonly property alias filterField: filterField

    // Ctrl+F and "/": the keyboard to the filter.
    function activateFilter() {
        if (filterAsButton)
            _filterOpen = true
        filterField.activate()
    }

    // The "More" menu, made when first opened under its button.
    property Menu _moreMenu: null

    function _openMore() {
        const button = moreLoader.item
        if (!_moreMenu) {
            _moreMenu = Qt.createComponent("MoreMenu.qml").createObject(button, {
                veryNarrow: Qt.binding(() => bar.veryNarrow)
            })
            _moreMenu.flowRequested.connect(bar.flowRequested)
            _moreMenu.helpRequested.connect(bar.helpRequested)
            _moreMenu.supportRequested.connect(bar.supportRequested)
            _moreMenu.feedbackRequested.connect(bar.feedbackRequested)
        }
        _moreMenu.popup(button, 0, button.height)
    }

    signal remindersRequested()
    signal binRequested()
    signal flowRequested()
    signal settingsRequested()
    signal helpRequested()
    signal supportRequested()
    signal feedbackRequested()

    objectName: "topBar"
    implicitHeight: 72

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: AppTheme.spacing.xxlarge
        anchors.rightMargin: AppTheme.spacing.xlarge
        spacing: AppTheme.spacing.large

        Item {
            objectName: "logo"
            visible: !bar.veryNarrow
            implicitWidth: AppTheme.control.iconButton
            implicitHeight: AppTheme.control.iconButton

            HoverHandler {
                id: logoHover
            }

            ToolTip.text: "Orvane"
            ToolTip.visible: logoHover.hovered
            ToolTip.delay: AppTheme.motion.tooltipDelay

            Image {
                id: logoImage

                objectName: "logoImage"
                Accessible.role: Accessible.Graphic
                Accessible.name: qsTr("Orvane logo")
                anchors.fill: parent
                // Decoded ahead (PreparedImages), at this size.
                source: "image://prepared/logo"
                fillMode: Image.PreserveAspectFit
                sourceSize: Qt.size(80, 80)
                visible: status === Image.Ready
            }

            // Made when the logo cannot be read.
            Loader {
                anchors.centerIn: parent
                active: logoImage.status === Image.Error

                sourceComponent: Icon {
                    objectName: "logoFallback"
                    name: "dashboard_customize"
                    size: 32
                    color: AppTheme.current.primary
                }
            }
        }

        // Gives way (elides) before any button does.
        ColumnLayout {
            visible: !(bar.filterAsButton && bar._filterOpen)
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            spacing: AppTheme.spacing.tiny

            ColoredLabel {
                objectName: "greeting"
                Layout.fillWidth: true
                text: bar.greetingText
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: AppTheme.sizes.largeTitle
                font.bold: true
                color: AppTheme.current.largeTitleColor
            }

            // The date, cut when the window is narrow, and beside it the saving note.
            Item {
                Layout.fillWidth: true
                implicitHeight: dateLine.implicitHeight

                ColoredLabel {
                    id: dateLine

                    objectName: "dateLine"
                    width: Math.min(implicitWidth, parent.width - (savingNote.item ? savingNote.item.width + AppTheme.spacing.regular : 0))
                    text: bar.dateText
                    elide: Text.ElideRight
                    font.pixelSize: AppTheme.sizes.label
                    color: AppTheme.current.onSurfaceVariant
                }

                // Shown (and made) when a change takes a noticeable time to reach the disk; the
                // card moves once it is there.
                Loader {
                    id: savingNote

                    x: dateLine.width + AppTheme.spacing.regular
                    active: savingDelay.shown

                    sourceComponent: ColoredLabel {
                        objectName: "savingIndicator"
                        text: qsTr("Saving…")
                        font.pixelSize: AppTheme.sizes.label
                        font.italic: true
                        color: AppTheme.current.onSurfaceVariant
                    }
                }

                Timer {
                    id: savingDelay

                    readonly property bool saving: TaskManager.saving
                    property bool shown: false

                    interval: AppTheme.motion.savingNoticeDelay
                    running: saving
                    onTriggered: shown = true
                    onSavingChanged: shown = false
                }
            }
        }

        // The quick filter: narrower as the window is, before anything else gives way; a button
        // below that.
        FilterField {
            id: filterField

            visible: !bar.filterAsButton || bar._filterOpen
            Layout.fillWidth: bar.filterAsButton
            Layout.preferredWidth: bar.filterAsButton ? -1 : Math.max(140, Math.min(280, bar.width - 620))
            matches: bar.filterMatches
            onActiveFocusChanged: {
                if (!activeFocus && text === "")
                    bar._filterOpen = false
            }
        }

        // The buttons only narrow windows show are made only there.
        Loader {
            active: bar.filterAsButton && !bar._filterOpen
            visible: active

            sourceComponent: IconButton {
                objectName: "filterButton"
                tooltip: qsTr("Filter cards")
                Accessible.name: FilterManager.filterText === "" ? qsTr("Filter cards") : qsTr("Filter cards, %1").arg(FilterManager.filterText)
                iconName: FilterManager.filterText === "" ? "search" : "manage_search"
                iconColor: FilterManager.filterText === "" ? AppTheme.current.onSurfaceVariant : AppTheme.current.primary
            }
            onLoaded: item.clicked.connect(bar.activateFilter)
        }

        IconButton {
            objectName: "remindersButton"
            readonly property int count: ReminderManager.reminderCount
            tooltip: qsTr("Reminders")
            Accessible.name: count === 0 ? qsTr("Reminders, none") : qsTr("Reminders, %n stale task(s)", "", count)
            iconName: count > 0 ? "notifications_active" : "notifications_none"
            iconFilled: count > 0
            iconColor: count > 0 ? AppTheme.colors.reminder : AppTheme.current.onSurfaceVariant
            badgeCount: count
            badgeColor: AppTheme.colors.reminder
            onClicked: bar.remindersRequested()
        }

        IconButton {
            objectName: "binButton"
            readonly property int count: TaskManager.deletedCount
            tooltip: qsTr("Bin")
            Accessible.name: count === 0 ? qsTr("Bin, empty") : qsTr("Bin, %n deleted task(s)", "", count)
            iconName: count > 0 ? "delete" : "delete_outline"
            iconFilled: count > 0
            iconColor: count > 0 ? AppTheme.colors.danger : AppTheme.current.onSurfaceVariant
            badgeCount: count
            badgeColor: AppTheme.colors.danger
            onClicked: bar.binRequested()
        }

        IconButton {
            objectName: "flowButton"
            visible: !bar.veryNarrow
            tooltip: qsTr("Flow")
            Accessible.name: qsTr("Flow: how work moves across the board")
            iconName: "insights"
            onClicked: bar.flowRequested()
        }

        IconButton {
            objectName: "settingsButton"
            tooltip: qsTr("Settings")
            iconName: "settings"
            onClicked: bar.settingsRequested()
        }

        IconButton {
            objectName: "helpButton"
            visible: !bar.narrow
            tooltip: qsTr("Help")
            iconName: "help_outline"
            onClicked: bar.helpRequested()
        }

        IconButton {
            objectName: "supportButton"
            visible: !bar.narrow
            tooltip: qsTr("Support Us")
            iconName: "favorite_border"
            onClicked: bar.supportRequested()
        }

        IconButton {
            objectName: "feedbackButton"
            visible: !bar.narrow
            tooltip: qsTr("Send Feedback")
            iconName: "mail_outline"
            onClicked: bar.feedbackRequested()
        }

        Loader {
            id: moreLoader

            active: bar.narrow
            visible: active

            sourceComponent: IconButton {
                objectName: "moreButton"
                tooltip: qsTr("More")
                iconName: "more_vert"
            }
            onLoaded: item.clicked.connect(bar._openMore)
        }
    }
}
