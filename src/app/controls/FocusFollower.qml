// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Trevik

// Keeps the control that has the keyboard in view: one reached with Tab below or above the
// visible part of `flickable` (or given the keys some other way) scrolls the flickable to it, and
// so does a change of the content's height around it (a field that grows, a row that appears).
QtObject {
    id: follower

    required property Flickable flickable
    // The item inside the flickable that holds the controls to follow.
    required property Item controls
    // The window whose keyboard is followed; a popup asks its overlay for it.
    property QtObject window: null
    property bool enabled: true
    property real margin: AppTheme.spacing.large

    // Scrolls so that `item` is in view, if it is one of the content's.
    function show(item) {
        if (!item || !enabled)
            return
        for (let parent = item.parent; parent; parent = parent.parent) {
            if (parent !== controls)
                continue
            const top = item.mapToItem(flickable.contentItem, 0, 0).y
            const bottom = top + Math.min(item.height, flickable.height)
            if (top - margin < flickable.contentY)
                flickable.contentY = Math.max(0, top - margin)
            else if (bottom + margin > flickable.contentY + flickable.height)
                flickable.contentY = Math.max(0, Math.min(flickable.contentHeight - flickable.height,
                                                          bottom + margin - flickable.height))
            return
        }
    }

    // Shows the control with the keyboard once the layout has placed it (and if the view is
    // still there by then).
    function _followLater() {
        const item = window ? window.activeFocusItem : null
        if (item && enabled)
            Qt.callLater(() => {
                if (follower)
                    follower.show(item)
            })
    }

    readonly property Connections _watch: Connections {
        target: follower.window

        function onActiveFocusItemChanged() {
            follower._followLater()
        }
    }

    readonly property Connections _grow: Connections {
        target: follower.flickable

        function onContentHeightChanged() {
            follower._followLater()
        }
    }
}
