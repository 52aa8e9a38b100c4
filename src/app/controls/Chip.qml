// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import Trevik

// A choice chip: a rounded label that is either selected (filled) or not (outlined). A choice
// among several, so a radio button underneath: screen readers read it as one, with its state.
RadioButton {
    id: chip

    property bool selected: false

    // Which chip is selected is the owner's to say.
    autoExclusive: false
    checked: selected
    indicator: null
    spacing: 0
    hoverEnabled: true
    Accessible.name: text
    Accessible.onPressAction: clicked()
    // Enter presses a focused button, as Space does.
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    implicitHeight: 32
    implicitWidth: label.implicitWidth + 28
    padding: 0

    contentItem: Label {
        id: label

        text: chip.text
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: AppTheme.sizes.label
        font.weight: Font.DemiBold
        color: chip.selected ? AppTheme.current.onPrimaryContainer : AppTheme.current.onSurface
    }

    background: Rectangle {
        radius: AppTheme.radius.small
        color: chip.selected ? AppTheme.current.primaryContainer
                             : Qt.alpha(AppTheme.current.onSurface, chip.hovered ? 0.06 : 0)
        border.width: 1
        border.color: chip.selected ? Qt.alpha(AppTheme.current.primary, AppTheme.alpha.muted)
                                    : Qt.alpha(AppTheme.current.outlineVariant, AppTheme.alpha.half)

        FocusRing {
            shown: chip.visualFocus
            radius: AppTheme.radius.medium
        }
    }
}
