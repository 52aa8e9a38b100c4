// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Trevik

// Cards finished per week: a bar a week, the oldest week at the left, this week at the right.
ChartFrame {
    id: chart

    required property FlowModel model
    readonly property var counts: model.finishedPerWeek
    readonly property var starts: model.weekStarts
    readonly property real slot: plot.width / Math.max(1, counts.length)

    // A week's bar clicked, or Enter on it: its cards.
    signal weekChosen(int index)

    objectName: "throughputChart"
    yMax: FlowPlot.niceMax(Math.max(0, ...counts), 4)
    xLabels: weekLabels(starts, i => (i + 0.5) / starts.length)

    Repeater {
        model: chart.counts.length

        Item {
            id: week

            required property int index
            readonly property int value: chart.counts[index] ?? 0

            x: index * chart.slot
            width: chart.slot
            height: chart.plot.height

            Rectangle {
                objectName: "weekBar"
                anchors.bottom: parent.bottom
                x: Math.round(parent.width * 0.18)
                width: Math.max(2, Math.round(parent.width * 0.64))
                height: Math.round(week.value / chart.yMax * chart.plot.height)
                radius: Math.min(AppTheme.radius.mark, width / 2)
                color: picker.shown === week.index ? Qt.darker(ColumnStyle.color(TaskColumn.Done), 1.15)
                                                   : ColumnStyle.color(TaskColumn.Done)
            }

            Label {
                Accessible.ignored: true
                visible: week.value > 0 && chart.slot >= 18
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height - Math.round(week.value / chart.yMax * chart.plot.height) - height - AppTheme.spacing.tiny
                text: week.value
                font.pixelSize: AppTheme.sizes.micro
                font.weight: Font.DemiBold
                color: AppTheme.current.onSurfaceVariant
            }
        }
    }

    ChartPicker {
        id: picker

        objectName: "throughputPicker"
        width: chart.plot.width
        height: chart.plot.height
        ringed: false
        openable: true
        count: chart.counts.length
        chartName: qsTr("Finished per week")
        numbers: chart.model.revision >= 0 ? FlowFormat.throughputNumbers(chart.model) : ""
        pointOf: index => Qt.point((index + 0.5) * chart.slot,
                                   chart.plot.height - (chart.counts[index] ?? 0) / chart.yMax * chart.plot.height)
        indexAt: (x, y) => Math.floor(x / chart.slot)
        describe: index => FlowFormat.weekBar(chart.starts[index], chart.counts[index] ?? 0)
        onOpened: index => chart.weekChosen(index)
    }
}
