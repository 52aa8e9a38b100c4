// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Trevik

// A tag as a small round-ended badge in the tag's own colours (AppTheme.tagFill / tagText).
// Plain items only: a board shows one for every tag on every card in view.
Rectangle {
    id: badge

    property string tag
    property bool outlined: false
    // The keyboard is on it: the focus ring's colour, drawn as its border (no item of its own,
    // for the many badges a board shows).
    property bool ringed: false
    // The longest a badge grows before its text is cut.
    property real maximumWidth: 140
    property int pixelSize: AppTheme.sizes.caption
    // The room at the right end (more when something is drawn there over the badge).
    property real endPadding: AppTheme.spacing.regular

    implicitWidth: Math.min(label.implicitWidth, maximumWidth)
    implicitHeight: 20
    radius: height / 2
    color: AppTheme.tagFill(tag, AppTheme.isDark)
    border.width: ringed ? 2 : outlined ? 1 : 0
    border.color: ringed ? AppTheme.current.primary : label.color

    Text {
        id: label

        anchors.fill: parent
        leftPadding: AppTheme.spacing.regular
        rightPadding: badge.endPadding
        text: badge.tag
        textFormat: Text.PlainText
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: badge.pixelSize
        font.weight: Font.DemiBold
        color: AppTheme.tagText(badge.tag, AppTheme.isDark)
        Accessible.ignored: true
    }
}
