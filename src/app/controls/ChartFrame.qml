// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Trevik

// The frame of a chart: its value scale at the left with a faint line at each step, the labels
// of its x axis underneath, and the plot area between them, where the chart draws (its
// children go there). Screen readers hear the chart's own text alternative, not the scale.
Item {
    id: frame

    // The value at the top of the plot.
    property real yMax: 1
    property int steps: FlowPlot.steps(yMax)
    // Under the plot, each {at: 0 to 1 across the plot, text}.
    property var xLabels: []
    default property alias content: plotArea.data
    readonly property alias plot: plotArea
    readonly property int gutter: 36
    // The room a date under the plot takes.
    readonly property int labelSpace: 56

    // Labels for these week starts, as many as fit under the plot and the latest always, each
    // where `at(index, start)` puts it (0 to 1 across the plot).
    function weekLabels(starts, at) {
        const every = Math.max(1, Math.ceil(starts.length * labelSpace / Math.max(1, plotArea.width)))
        const labels = []
        for (let i = starts.length - 1; i >= 0; i -= every)
            labels.unshift({at: at(i, starts[i]), text: FlowFormat.shortDay(starts[i])})
        return labels
    }

    implicitHeight: AppTheme.control.chart

    Repeater {
        model: FlowPlot.ticks(frame.yMax, frame.steps)

        Item {
            id: step

            required property real modelData
            readonly property real lineY: Math.round(plotArea.y + plotArea.height - modelData / frame.yMax * plotArea.height)

            Rectangle {
                x: plotArea.x
                y: step.lineY
                width: plotArea.width
                height: AppTheme.spacing.hairline
                color: Qt.alpha(AppTheme.current.outlineVariant, step.modelData === 0 ? 1 : AppTheme.alpha.half)
            }

            Label {
                Accessible.ignored: true
                width: frame.gutter - AppTheme.spacing.medium
                y: step.lineY - height / 2
                horizontalAlignment: Text.AlignRight
                text: FlowFormat.number(step.modelData)
                font.pixelSize: AppTheme.sizes.caption
                color: AppTheme.current.onSurfaceVariant
            }
        }
    }

    Item {
        id: plotArea

        x: frame.gutter
        y: AppTheme.spacing.medium
        width: Math.max(0, frame.width - frame.gutter - AppTheme.spacing.medium)
        height: Math.max(0, frame.height - y - 26)
    }

    Repeater {
        model: frame.xLabels

        Label {
            required property var modelData

            Accessible.ignored: true
            // Under the plot, clear of the scale's labels.
            x: Math.max(plotArea.x - AppTheme.spacing.small, Math.min(frame.width - width, plotArea.x + modelData.at * plotArea.width - width / 2))
            y: plotArea.y + plotArea.height + AppTheme.spacing.small
            text: modelData.text
            font.pixelSize: AppTheme.sizes.caption
            color: AppTheme.current.onSurfaceVariant
        }
    }
}
