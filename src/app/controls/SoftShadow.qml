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

    // The first two layers are items of their own and the rest are repeated: every card on the
    // board rests on a two-layer shadow, and a Repeater costs more to make than the layers.
    ShadowLayer {
        step: 0
    }

    ShadowLayer {
        step: 1
        visible: root._layers > 1
    }

    Loader {
        anchors.fill: parent
        active: root._layers > 2

        // The layers are the Loader's children, placed as the first two are.
        sourceComponent: Repeater {
            model: root._layers - 2

            ShadowLayer {
                required property int index

                step: index + 2
            }
        }
    }

    component ShadowLayer: Rectangle {
        property int step
        readonly property real spread: root.blur * (step + 1) / root._layers

        x: -spread / 2
        y: root.offsetY - spread / 2
        width: root.width + spread
        height: root.height + spread
        radius: root.radius + spread / 2
        color: Qt.alpha(root.color, root.color.a * 1.6 / root._layers)
    }
}
