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

    // Layer `step`'s place and colour, counted from the innermost.
    function _layer(step) {
        const spread = blur * (step + 1) / _layers
        return {x: -spread / 2, y: offsetY - spread / 2, width: width + spread, height: height + spread,
                radius: radius + spread / 2, color: Qt.alpha(color, color.a * 1.6 / _layers)}
    }

    // The first two layers are items of their own and the rest are repeated: every card on the
    // board rests on a two-layer shadow, and a Repeater costs more to make than the layers.
    ShadowLayer {
        spec: root._layer(0)
    }

    ShadowLayer {
        spec: root._layer(1)
        visible: root._layers > 1
    }

    Loader {
        anchors.fill: parent
        active: root._layers > 2

        // The layers are the Loader's children, placed as the first two are.
        sourceComponent: Repeater {
            ShadowLayer {
                required property var modelData

                spec: modelData
            }
        }
        onLoaded: item.model = Qt.binding(() => {
            const layers = []
            for (let step = 2; step < root._layers; ++step)
                layers.push(root._layer(step))
            return layers
        })
    }

    component ShadowLayer: Rectangle {
        // Its place and colour, as _layer gives them.
        property var spec

        x: spec.x
        y: spec.y
        width: spec.width
        height: spec.height
        radius: spec.radius
        color: spec.color
    }
}
