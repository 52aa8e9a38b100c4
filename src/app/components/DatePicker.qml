// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trevik

// A month to pick a day from, under the field that opened it. The keyboard moves the chosen
// day with the arrows (a day, a week), Page Up and Page Down (a month), Home and End (the
// month's first and last day); Enter or Space takes it, Escape closes.
Popup {
    id: picker

    // The day shown chosen when it opens, "YYYY-MM-DD"; today when empty.
    property string initial
    property date _chosen: new Date()

    signal picked(string day)

    function _iso(d) {
        const pad = n => (n < 10 ? "0" : "") + n
        return d.getFullYear() + "-" + pad(d.getMonth() + 1) + "-" + pad(d.getDate())
    }

    function _fromIso(text) {
        const parts = text.split("-")
        return parts.length === 3 ? new Date(Number(parts[0]), Number(parts[1]) - 1, Number(parts[2]))
                                  : new Date()
    }

    function _moveDays(days) {
        _chosen = new Date(_chosen.getFullYear(), _chosen.getMonth(), _chosen.getDate() + days)
    }

    function _moveMonths(months) {
        const target = new Date(_chosen.getFullYear(), _chosen.getMonth() + months, 1)
        const last = new Date(target.getFullYear(), target.getMonth() + 1, 0).getDate()
        _chosen = new Date(target.getFullYear(), target.getMonth(), Math.min(_chosen.getDate(), last))
    }

    function _take() {
        picked(_iso(_chosen))
        close()
    }

    objectName: "datePicker"
    // Kept inside the window: where there is no room below the field, it moves up over it.
    margins: AppTheme.spacing.large
    modal: false
    focus: true
    padding: AppTheme.spacing.large
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    // What had the keyboard when it opened, and whether it showed its ring: closed without a
    // pick (Escape, a click outside), the keyboard goes back there, ring and all.
    property Item _opener: null
    property bool _openerRing: false

    onAboutToShow: {
        const window = parent ? parent.Window.window : null
        _opener = window ? window.activeFocusItem : null
        _openerRing = !!_opener && _opener.visualFocus === true
        _chosen = initial !== "" ? _fromIso(initial) : new Date()
        grid.forceActiveFocus(Qt.PopupFocusReason)
    }
    // Once shown too: opening may hand the keys to the popup itself.
    onOpened: grid.forceActiveFocus(Qt.PopupFocusReason)
    // After the popup has given the keyboard back its own way.
    onClosed: {
        const opener = _opener
        const reason = _openerRing ? Qt.TabFocusReason : Qt.PopupFocusReason
        const window = parent ? parent.Window.window : null
        _opener = null
        Qt.callLater(() => {
            const now = window ? window.activeFocusItem : null
            // Wherever the popup put it (its dialog's first control, or the opener without its
            // ring), it goes back, ring and all; unless a click outside put it in a field to
            // type in.
            const typing = now instanceof TextInput || now instanceof TextEdit
            const lost = !now || !now.visible || !typing
            if (opener && opener.visible && lost)
                if (now === opener && opener.focusReason !== undefined)
                    opener.focusReason = reason // it has the keys already; only the ring was lost
                else
                    opener.forceActiveFocus(reason)
        })
    }

    background: Rectangle {
        radius: AppTheme.radius.large
        color: AppTheme.current.cardBackground
        border.width: 1
        border.color: AppTheme.current.outlineVariant
    }

    contentItem: ColumnLayout {
        spacing: AppTheme.spacing.small

        RowLayout {
            Layout.fillWidth: true

            IconButton {
                objectName: "previousMonth"
                iconName: "chevron_left"
                tooltip: qsTr("Previous month")
                focusPolicy: Qt.NoFocus
                onClicked: picker._moveMonths(-1)
            }

            Label {
                objectName: "monthTitle"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: Qt.locale("en_GB").standaloneMonthName(picker._chosen.getMonth()) + " " + picker._chosen.getFullYear()
                font.pixelSize: AppTheme.sizes.body
                font.weight: Font.DemiBold
                color: AppTheme.current.onSurface
            }

            IconButton {
                objectName: "nextMonth"
                iconName: "chevron_right"
                tooltip: qsTr("Next month")
                focusPolicy: Qt.NoFocus
                onClicked: picker._moveMonths(1)
            }
        }

        DayOfWeekRow {
            Layout.fillWidth: true
            locale: Qt.locale("en_GB")
            // Handed the day's name as a context property too (see the grid below).
            delegate: Label {
                horizontalAlignment: Text.AlignHCenter
                text: model.shortName // qmllint disable unqualified
                font.pixelSize: AppTheme.sizes.caption
                color: AppTheme.current.onSurfaceVariant
            }
        }

        MonthGrid {
            id: grid

            objectName: "monthGrid"
            Layout.fillWidth: true
            month: picker._chosen.getMonth()
            year: picker._chosen.getFullYear()
            locale: Qt.locale("en_GB")
            focus: true
            activeFocusOnTab: true
            Accessible.role: Accessible.Table
            Accessible.name: qsTr("Choose a day, %1").arg(picker._chosen.toLocaleDateString(Qt.locale("en_GB"), "dddd d MMMM yyyy"))
            Keys.onPressed: event => {
                switch (event.key) {
                case Qt.Key_Left: picker._moveDays(-1); break
                case Qt.Key_Right: picker._moveDays(1); break
                case Qt.Key_Up: picker._moveDays(-7); break
                case Qt.Key_Down: picker._moveDays(7); break
                case Qt.Key_PageUp: picker._moveMonths(-1); break
                case Qt.Key_PageDown: picker._moveMonths(1); break
                case Qt.Key_Home: picker._moveDays(1 - picker._chosen.getDate()); break
                case Qt.Key_End:
                    picker._moveDays(new Date(picker._chosen.getFullYear(), picker._chosen.getMonth() + 1, 0).getDate()
                                     - picker._chosen.getDate())
                    break
                case Qt.Key_Return:
                case Qt.Key_Enter:
                case Qt.Key_Space: picker._take(); break
                default: return
                }
                event.accepted = true
            }
            onClicked: date => {
                picker._chosen = new Date(date.getUTCFullYear(), date.getUTCMonth(), date.getUTCDate())
                picker._take()
            }

            delegate: Rectangle {
                id: cell

                // The calendar controls hand their delegates the day as context properties (Qt 6.4):
                // required properties, or bound components, make them warn for every day, and
                // a bound grid draws no day at all (the test of the month's days sees it). So
                // the cells reach the day and the picker as Qt 6.4 lets them.
                // qmllint disable unqualified
                readonly property int day: model.day
                readonly property int month: model.month
                readonly property bool today: model.today
                readonly property bool chosen: day === picker._chosen.getDate()
                                               && month === picker._chosen.getMonth()
                readonly property bool keyboardHere: grid.activeFocus
                // qmllint enable unqualified

                // "day-10-6": 10 July, counting months from 0 as Date does.
                objectName: "day-" + day + "-" + month
                implicitWidth: 34
                implicitHeight: 30
                radius: AppTheme.radius.medium
                color: chosen ? AppTheme.current.primary
                              : today ? Qt.alpha(AppTheme.current.primary, AppTheme.alpha.tint) : "transparent"
                border.width: chosen && keyboardHere ? 2 : 0
                border.color: AppTheme.current.onSurface

                Label {
                    anchors.centerIn: parent
                    text: cell.day
                    font.pixelSize: AppTheme.sizes.bodySmall
                    font.weight: cell.today ? Font.Bold : Font.Normal
                    color: cell.chosen ? AppTheme.current.onPrimary
                                      : cell.month === grid.month ? AppTheme.current.onSurface
                                                                      : Qt.alpha(AppTheme.current.onSurfaceVariant, AppTheme.alpha.half)
                }
            }
        }
    }
}
