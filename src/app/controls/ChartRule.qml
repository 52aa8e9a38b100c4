// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtQuick.Shapes
import Trevik

// A dashed line across a chart's plot at one value (a percentile), named at its right end.
// Laid over the whole plot; nothing when the value is below 0 (not known).
Item {
    id: rule

    required property real value
    required property real yMax
    property string text
    property color color: AppTheme.current.onSurfaceVariant
    // Its name at the left end rather than the right (two lines close together).
    property bool labelAtLeft: false
    readonly property real lineY: Math.round(height - Math.min(Math.max(value, 0), yMax) / yMax * height) + 0.5

    visible: value >= 0 && yMax > 0

    Shape {
        anchors.fill: parent

        ShapePath {
            strokeColor: rule.color
            strokeWidth: 1.5
            strokeStyle: ShapePath.DashLine
            dashPattern: [4, 3]
            fillColor: "transparent"
            startX: 0
            startY: rule.lineY

            PathLine {
                x: rule.width
                y: rule.lineY
            }
        }
    }

    Label {
        Accessible.ignored: true
        x: rule.labelAtLeft ? 0 : rule.width - width
        y: Math.max(0, rule.lineY - height - AppTheme.spacing.tiny)
        leftPadding: AppTheme.spacing.xsmall
        rightPadding: AppTheme.spacing.xsmall
        text: rule.text
        font.pixelSize: AppTheme.sizes.caption
        font.weight: Font.DemiBold
        color: rule.color

        background: Rectangle {
            radius: AppTheme.radius.mark
            color: Qt.alpha(AppTheme.current.cardBackground, 0.85)
        }
    }
}
