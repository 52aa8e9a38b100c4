// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Trevik

// The tags in use offered under the quick filter while a "#" word is typed: Down and Up choose
// one, Enter or Tab (or a click) takes it. Made the first time a "#" is typed.
Popup {
    id: popup

    property var suggestions: []
    // The one Down and Up are on; -1: none.
    property int chosen: -1

    signal taken(string tag)

    objectName: "filterTagSuggestions"
    padding: AppTheme.spacing.small
    // The keyboard stays in the field: this only shows what it may take.
    focus: false
    closePolicy: Popup.CloseOnPressOutsideParent
    onSuggestionsChanged: chosen = -1
    // Screen readers hear what is offered, and each tag as Down and Up reach it.
    onOpened: Messages.announce(qsTr("%n tag(s) offered; Down to choose", "", suggestions.length))
    onChosenChanged: {
        if (chosen >= 0 && chosen < suggestions.length)
            Messages.announce(suggestions[chosen])
    }

    background: Rectangle {
        radius: AppTheme.radius.large
        color: AppTheme.current.cardBackground
        border.width: 1
        border.color: AppTheme.current.outlineVariant
    }

    contentItem: Flow {
        spacing: AppTheme.spacing.xsmall

        Label {
            height: AppTheme.control.chip
            verticalAlignment: Text.AlignVCenter
            rightPadding: AppTheme.spacing.xsmall
            text: qsTr("Tags:")
            font.pixelSize: AppTheme.sizes.caption
            color: AppTheme.current.onSurfaceVariant
        }

        Repeater {
            model: popup.suggestions

            TagChip {
                id: suggestion

                required property string modelData
                required property int index

                objectName: "filterTagSuggestion"
                tag: modelData
                implicitHeight: AppTheme.control.chip
                Accessible.name: qsTr("Filter by tag %1").arg(modelData)
                onClicked: popup.taken(modelData)

                FocusRing {
                    shown: suggestion.index === popup.chosen
                    gap: 1
                    radius: height / 2
                }
            }
        }
    }
}
