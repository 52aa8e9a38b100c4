// SPDX-FileCopyrightText: 2027 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Trevik

// A card's priority as a small badge beside its due day: a high one in the theme's mark
// colour, medium and low quieter.
Rectangle {
    id: badge

    // TaskPriority's level: 1 low, 2 medium, 3 high.
    property int level: 0
    property string text
    readonly property color _ink: level === 3 ? AppTheme.current.priorityHigh : AppTheme.current.onSurfaceVariant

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
            name: "flag"
            filled: badge.level === 3
            size: 12
            color: badge._ink
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: badge.text
            textFormat: Text.PlainText
            font.pixelSize: AppTheme.sizes.caption
            font.weight: Font.DemiBold
            color: badge._ink
            Accessible.ignored: true
        }
    }
}
