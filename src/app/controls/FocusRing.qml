// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Trevik

// The ring that shows which control the keyboard is on. Placed inside a control, it draws just
// outside its edges; `shown` is usually the control's visualFocus (reached with Tab, not clicked).
Rectangle {
    property bool shown: false
    property real gap: 2

    objectName: "focusRing"
    anchors.fill: parent
    anchors.margins: -gap - border.width
    visible: shown
    color: "transparent"
    radius: AppTheme.radius.large
    border.width: 2
    border.color: AppTheme.current.primary
}
