// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import Trevik

// A tag that can be clicked: a TagBadge that is a button (cards draw plain badges instead and
// take their clicks themselves).
AbstractButton {
    id: chip

    property string tag

    implicitHeight: 20
    implicitWidth: badge.implicitWidth
    padding: 0
    hoverEnabled: true
    focusPolicy: Qt.NoFocus
    Accessible.name: qsTr("Tag %1").arg(tag)
    Accessible.onPressAction: clicked()
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    background: TagBadge {
        id: badge

        tag: chip.tag
        outlined: chip.hovered && chip.enabled

        FocusRing {
            shown: chip.visualFocus
            gap: 1
            radius: height / 2
        }
    }
}
