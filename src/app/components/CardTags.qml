// SPDX-FileCopyrightText: 2027 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import Trevik

// A card's first three tags, then how many more. The badges are clicked through the card's own
// mouse area (TaskCard's tagAt), which finds them among this item's children.
Flow {
    id: tags

    property list<string> names
    property bool hovered: false
    // The tag under the pointer, shown outlined.
    property string hoveredTag
    // The one the keyboard is on, by its place (-1: none), ringed.
    property int keyTag: -1
    property color muted

    objectName: "cardTags"
    spacing: AppTheme.spacing.xsmall

    Repeater {
        model: tags.names.slice(0, 3)

        TagBadge {
            required property string modelData
            required property int index

            tag: modelData
            outlined: tags.hovered && tags.hoveredTag === modelData
            ringed: index === tags.keyTag
            Accessible.ignored: true
        }
    }

    ColoredLabel {
        objectName: "moreTags"
        visible: tags.names.length > 3
        height: 20
        verticalAlignment: Text.AlignVCenter
        text: "+" + (tags.names.length - 3)
        Accessible.ignored: true
        font.pixelSize: AppTheme.sizes.caption
        font.weight: Font.DemiBold
        color: tags.muted
    }
}
