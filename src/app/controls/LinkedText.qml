// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Trevik

// A part of a task's details (TextBlocks.detailParts): plain text, whose web addresses, if it
// has any, are links. Each link is a stop for the keyboard too, ringed when reached, opened with
// Enter or Space. The text stays plain: only the addresses the part names are links, showing
// the address itself.
Label {
    id: label

    // The part: "text", and "rich" and "links" when it has addresses.
    property var part: ({})
    readonly property var links: part.links || []

    signal linkChosen(string url)

    // Rich text takes no link colour of the label's: each link (the only tags the part's rich
    // text has; the text itself is escaped) is given the theme's.
    text: part.rich ? part.rich.replace(/<a /g, "<a style=\"color:" + AppTheme.current.primary + "\" ")
                    : part.text || ""
    textFormat: part.rich ? Text.RichText : Text.PlainText
    wrapMode: Text.Wrap
    font.pixelSize: AppTheme.sizes.body
    color: AppTheme.current.onSurface
    onLinkActivated: link => label.linkChosen(label.links[Number(link.slice(5))].url)

    HoverHandler {
        enabled: label.links.length > 0
        cursorShape: label.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.IBeamCursor
    }

    // A keyboard stop over the start of each address (where it begins, on its first line).
    Repeater {
        model: label.links

        Item {
            id: stop

            required property var modelData
            // Where the address lies in the text as laid out; its first line when it wraps.
            readonly property var place: TextMarks.rangeRects(label.part.text, modelData.start, modelData.length,
                                                              label.font, label.width)
            readonly property rect first: place.length > 0 ? place[0] : Qt.rect(0, 0, 0, 0)

            objectName: "detailsLink"
            x: first.x
            y: first.y
            width: first.width
            height: first.height
            activeFocusOnTab: true
            Accessible.role: Accessible.Link
            Accessible.name: modelData.url
            Accessible.onPressAction: label.linkChosen(modelData.url)
            Keys.onPressed: event => {
                if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
                    label.linkChosen(stop.modelData.url)
                    event.accepted = true
                }
            }

            FocusRing {
                shown: stop.activeFocus
                radius: AppTheme.radius.small
            }
        }
    }
}
