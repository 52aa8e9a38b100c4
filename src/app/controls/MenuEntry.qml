// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trevik

// An icon and a text in one colour, as a menu entry shows them.
RowLayout {
    id: entry

    property string iconName
    property string text
    property color color
    // Its key, shown at the end ("Ctrl+D"); none for most.
    property string shortcut

    spacing: AppTheme.spacing.large
    Icon {
        name: entry.iconName
        size: 18
        color: entry.color
    }

    Label {
        Layout.fillWidth: true
        text: entry.text
        color: entry.color
        font.pixelSize: AppTheme.sizes.body
    }

    Label {
        visible: entry.shortcut !== ""
        text: entry.shortcut
        color: AppTheme.current.onSurfaceVariant
        font.pixelSize: AppTheme.sizes.caption
    }
}
