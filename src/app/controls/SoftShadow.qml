// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Trevik

// A blurred drop shadow drawn as layered translucent rounded rectangles, so it shows on every
// scene graph backend (shader effects are not drawn by the software renderer).
Item {
    id: root

    property color color: Qt.alpha("black", AppTheme.alpha.faint)
    property real blur: 4
    property real offsetY: 1
    property real radius: 10

    readonly property int _layers: Math.max(1, Math.ceil(blur / 2))

    readonly property color _layerColor: Qt.alpha(color, color.a * 1.6 / _layers)

    // The first two layers are items of their own and the rest are repeated: every card on the
    // board rests on a two-layer shadow, and a Repeater costs more to make than the layers.
    ShadowLayer {
        spread: root.blur / root._layers
        offsetY: root.offsetY
        baseRadius: root.radius
        color: root._layerColor
    }

    ShadowLayer {
        visible: root._layers > 1
        spread: root.blur * 2 / root._layers
        offsetY: root.offsetY
        baseRadius: root.radius
        color: root._layerColor
    }

    Loader {
        anchors.fill: parent
        active: root._layers > 2

        // The layers are the Loader's children, placed as the first two are.
        sourceComponent: Repeater {
            ShadowLayer {
                required property var modelData

                spread: modelData.spread
                offsetY: modelData.offsetY
                baseRadius: modelData.baseRadius
                color: modelData.color
            }
        }
        // Worked out here, where the shadow's own values are.
        onLoaded: item.model = Qt.binding(() => {
            const layers = []
            for (let step = 2; step < root._layers; ++step)
                layers.push({spread: root.blur * (step + 1) / root._layers, offsetY: root.offsetY,
                             baseRadius: root.radius, color: root._layerColor})
            return layers
        })
    }

    // One layer, `spread` wider and taller than the shadow's item, centred on it.
    component ShadowLayer: Rectangle {
        property real spread
        property real offsetY
        property real baseRadius

        x: -spread / 2
        y: offsetY - spread / 2
        width: parent.width + spread
        height: parent.height + spread
        radius: baseRadius + spread / 2
    }
}
