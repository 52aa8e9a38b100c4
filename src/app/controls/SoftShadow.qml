// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick

// A blurred drop shadow drawn as layered translucent rounded rectangles, so it shows on every
// scene graph backend (shader effects are not drawn by the software renderer).
Item {
    id: root

    property color color: Qt.alpha("black", AppTheme.alpha.faint)
    property real blur: 4
    property real offsetY: 1
    property real radius: 10

    readonly property int _layers: Math.max(1, Math.ceil(blur / 2))

    Repeater {
        model: root._layers

        Rectangle {
            required property int index
            readonly property real spread: root.blur * (index + 1) / root._layers

            x: -spread / 2
            y: root.offsetY - spread / 2
            width: root.width + spread
            height: root.height + spread
            radius: root.radius + spread / 2
            color: Qt.alpha(root.color, root.color.a * 1.6 / root._layers)
        }
    }
}
