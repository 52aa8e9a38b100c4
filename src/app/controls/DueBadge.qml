// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Trevik

// The day a task is due, as a small badge: "Due tomorrow", "Overdue 2 days"…, red when overdue,
// amber today and tomorrow, neutral later and on finished cards. It follows the board's clock,
// so it turns at midnight. Plain items only: a board shows one on every card in view that has
// a day.
Rectangle {
    id: badge

    // "YYYY-MM-DD".
    property string due
    property int column: TaskColumn.Enlisted
    property int pixelSize: AppTheme.sizes.caption
    readonly property string text: DueFormat.label(due, BoardClock.now, column)
    readonly property int urgency: DueFormat.urgency(due, BoardClock.now, column)
    readonly property color _ink: urgency === DueFormat.Overdue ? AppTheme.current.dueOverdue
                                  : urgency === DueFormat.Soon ? AppTheme.current.dueSoon
                                  : AppTheme.current.onSurfaceVariant

    implicitWidth: row.implicitWidth + 2 * AppTheme.spacing.small
    implicitHeight: 20
    radius: height / 2
    color: Qt.alpha(_ink, AppTheme.alpha.tint)

    Row {
        id: row

        anchors.centerIn: parent
        spacing: AppTheme.spacing.tiny

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: badge.urgency === DueFormat.Overdue ? "event_busy" : "event"
            size: 12
            color: badge._ink
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: badge.text
            textFormat: Text.PlainText
            font.pixelSize: badge.pixelSize
            font.weight: Font.DemiBold
            color: badge._ink
            Accessible.ignored: true
        }
    }
}
