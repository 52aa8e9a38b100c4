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
}
