// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Trevik

// A text of any length, read-only, in blocks built as they scroll into view, so that even
// megabytes of text open at once. At most `maximumHeight` high; it scrolls beyond that.
ListView {
    id: view

    property string text
    property real maximumHeight: 400
    property int pixelSize: AppTheme.sizes.body
    property color color: AppTheme.current.onSurface

    implicitHeight: Math.min(contentHeight, maximumHeight)
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    model: TextBlocks.blocks(text)
    ScrollBar.vertical: ScrollBar {
        Accessible.name: qsTr("Scroll the details")
    }

    delegate: Label {
        required property string modelData

        width: view.width - 12
        text: modelData
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: view.pixelSize
        color: view.color
    }
}
