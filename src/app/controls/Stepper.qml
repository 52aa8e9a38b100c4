// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trevik

// − value +: the buttons and the value between them (the settings' days and times, the
// editor's repeat interval).
RowLayout {
    id: base

    property string text
    // What the value is, for screen readers.
    property string label
    property string downName
    property string upName
    property bool canGoDown: true
    property bool canGoUp: true
    property bool autoRepeat: false
    property string downObjectName: "minusButton"
    property string upObjectName: "plusButton"
    property string valueObjectName: "stepperValue"

    signal down()
    signal up()

    spacing: AppTheme.spacing.xsmall
    IconButton {
        objectName: base.downObjectName
        Accessible.name: base.downName
        Accessible.description: base.label + " " + base.text
        iconName: "remove"
        size: IconButton.Size.Compact
        autoRepeat: base.autoRepeat
        enabled: base.canGoDown
        opacity: enabled ? 1 : 0.4
        onClicked: base.down()
    }

    Label {
        objectName: base.valueObjectName
        Layout.minimumWidth: AppTheme.control.buttonMinimumWidth
        horizontalAlignment: Text.AlignHCenter
        text: base.text
        font.pixelSize: AppTheme.sizes.body
        font.bold: true
        color: AppTheme.current.onSurface
    }

    IconButton {
        objectName: base.upObjectName
        Accessible.name: base.upName
        Accessible.description: base.label + " " + base.text
        iconName: "add"
        size: IconButton.Size.Compact
        autoRepeat: base.autoRepeat
        enabled: base.canGoUp
        opacity: enabled ? 1 : 0.4
        onClicked: base.up()
    }
}
