// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trevik

// A task's timeline: when it was created and when it last entered each column, in a fixed
// order; times it does not hold are left out. Where every move of the task is on record, each
// column's row ends with how long it has spent there in all.
Rectangle {
    id: panel

    property taskData task

    implicitHeight: layout.implicitHeight + 28
    radius: AppTheme.radius.large
    color: Qt.alpha(AppTheme.current.surfaceContainerHighest, AppTheme.alpha.subtle)
    border.width: 1
    border.color: Qt.alpha(AppTheme.current.outlineVariant, AppTheme.alpha.half)

    ColumnLayout {
        id: layout

        x: 14
        y: 14
        width: parent.width - 28
        spacing: AppTheme.spacing.small

        SectionLabel {
            text: qsTr("Timeline")
        }

        Repeater {
            model: panel.task.timeline

            RowLayout {
                id: stay

                required property timelineEntry modelData

                objectName: "timelineRow"
                spacing: 0

                Label {
                    Layout.preferredWidth: 90
                    text: stay.modelData.label
                    font.pixelSize: AppTheme.sizes.bodySmall
                    font.weight: Font.DemiBold
                    color: AppTheme.current.onSurface
                }

                Label {
                    Layout.fillWidth: true
                    text: TimeFormat.timestamp(stay.modelData.time)
                    font.pixelSize: AppTheme.sizes.bodySmall
                    color: AppTheme.current.onSurfaceVariant
                }

                Label {
                    objectName: "timeInColumn"
                    visible: stay.modelData.spentMsecs >= 0
                    text: qsTr("%1 in all").arg(FlowFormat.days((stay.modelData.spentMsecs + (stay.modelData.current ? BoardClock.now - panel.task.lastMovedAt : 0)) / 86400000))
                    font.pixelSize: AppTheme.sizes.bodySmall
                    color: AppTheme.current.onSurfaceVariant
                }
            }
        }
    }
}
