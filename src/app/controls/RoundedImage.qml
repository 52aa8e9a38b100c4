// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Trevik

// A picture with rounded corners on a plain background: a ring of the background colour covers
// the corners, which every scene graph draws alike (no shader effect needed). `fallback` stands
// in when the picture cannot be loaded.
Item {
    id: root

    property alias source: image.source
    property alias status: image.status
    property real radius: 12
    // The colour of what the picture sits on.
    property color backgroundColor: AppTheme.current.cardBackground
    property Component fallback: null
    // What a screen reader calls the picture.
    property string accessibleName

    Image {
        id: image

        objectName: "roundedImage"
        Accessible.role: Accessible.Graphic
        Accessible.name: root.accessibleName
        Accessible.ignored: root.accessibleName === ""
        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
        smooth: true
        mipmap: true
        visible: status === Image.Ready
    }

    // Covers what lies outside a rounded rectangle drawn exactly around the painted picture.
    Rectangle {
        visible: image.visible && root.radius > 0
        x: (root.width - image.paintedWidth) / 2 - root.radius
        y: (root.height - image.paintedHeight) / 2 - root.radius
        width: image.paintedWidth + 2 * root.radius
        height: image.paintedHeight + 2 * root.radius
        radius: 2 * root.radius
        color: "transparent"
        border.width: root.radius
        border.color: root.backgroundColor
    }

    Loader {
        objectName: "fallback"
        anchors.centerIn: parent
        active: image.status === Image.Error || image.status === Image.Null
        sourceComponent: root.fallback
    }
}
