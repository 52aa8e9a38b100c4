// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import Trevik

// A count on a small filled circle with a ring in the window colour: nothing for 0, the digit
// up to 9, then "9+".
Rectangle {
    id: badge

    property int count: 0
    property color fill: AppTheme.colors.danger

    readonly property string label: count <= 0 ? "" : (count > 9 ? "9+" : String(count))

    visible: count > 0
    height: 18
    width: Math.max(height, text.implicitWidth + 8)
    radius: height / 2
    color: fill
    border.width: 2
    border.color: AppTheme.current.windowBackground

    ColoredLabel {
        id: text

        anchors.centerIn: parent
        text: badge.label
        color: AppTheme.colors.onAccent
        font.pixelSize: AppTheme.sizes.micro
        font.bold: true
    }
}
