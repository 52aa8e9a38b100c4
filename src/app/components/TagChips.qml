// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Trevik

// A task's tags as chips, all of them; a click on one (when `interactive`) chooses it.
Flow {
    id: chipsView

    property var tags: []
    // Whether a chip can be clicked to show the cards tagged so.
    property bool interactive: true

    signal chosen(string tag)

    visible: tags.length > 0
    spacing: AppTheme.spacing.xsmall

    Repeater {
        model: chipsView.tags

        TagChip {
            required property string modelData

            objectName: "tagChip"
            tag: modelData
            implicitHeight: AppTheme.control.chip
            enabled: chipsView.interactive
            focusPolicy: chipsView.interactive ? Qt.StrongFocus : Qt.NoFocus
            ToolTip.text: qsTr("Show the cards tagged %1").arg(modelData)
            ToolTip.visible: hovered && chipsView.interactive
            ToolTip.delay: AppTheme.motion.tooltipDelay
            onClicked: chipsView.chosen(modelData)
        }
    }
}
