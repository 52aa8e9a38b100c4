// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Shapes
import Trevik

// Cumulative flow: how many cards each column held at the end of each day, stacked, the Bin at
// the bottom and Enlisted on top; a legend under it.
ColumnLayout {
    id: chart

    required property FlowModel model
    readonly property int revision: model.revision
    // Bottom to top.
    readonly property var stack: [TaskColumn.Deleted, TaskColumn.Done, TaskColumn.Blocked, TaskColumn.InProgress, TaskColumn.Enlisted]
    readonly property alias plot: frame.plot

    function _name(column) {
        return column === TaskColumn.Deleted ? qsTr("Bin") : ColumnStyle.label(column)
    }

    objectName: "cumulativeFlowChart"
    spacing: AppTheme.spacing.small

    ChartFrame {
        id: frame

        Layout.fillWidth: true
        implicitHeight: AppTheme.control.chart
        yMax: FlowPlot.niceMax(chart.model.flowMax, 4)
        xLabels: weekLabels(chart.model.weekStarts, i => chart.model.dayCount > 1 ? Math.min(1, 7 * i / (chart.model.dayCount - 1)) : 0)

        Shape {
            width: frame.plot.width
            height: frame.plot.height

            // Bottom to top, each band drawn over the one below.
            Band {
                column: TaskColumn.Deleted
            }

            Band {
                column: TaskColumn.Done
            }

            Band {
                column: TaskColumn.Blocked
            }

            Band {
                column: TaskColumn.InProgress
            }

            Band {
                column: TaskColumn.Enlisted
            }
        }

        // The day the pointer or the keys are on.
        Rectangle {
            objectName: "dayGuide"
            visible: picker.shown >= 0
            x: Math.round(FlowPlot.flowX(chart.model, picker.shown, frame.plot.width))
            width: AppTheme.spacing.hairline
            height: frame.plot.height
            color: AppTheme.current.onSurface
        }

        ChartPicker {
            id: picker

            objectName: "flowPicker"
            width: frame.plot.width
            height: frame.plot.height
            count: chart.model.dayCount
            chartName: qsTr("Cumulative flow")
            numbers: chart.revision >= 0 ? FlowFormat.flowNumbers(chart.model) : ""
            pointOf: index => {
                const counts = chart.model.flowDay(index).counts ?? []
                const total = counts.reduce((sum, n) => sum + n, 0)
                return Qt.point(FlowPlot.flowX(chart.model, index, width), height - total / frame.yMax * height)
            }
            indexAt: (x, y) => chart.model.dayCount > 1 ? Math.round(x / width * (chart.model.dayCount - 1)) : 0
            describe: index => FlowFormat.flowDayText(chart.model, index)
        }
    }

    // Top to bottom, as the bands lie.
    Flow {
        Layout.fillWidth: true
        Layout.leftMargin: frame.gutter
        spacing: AppTheme.spacing.large

        Repeater {
            model: chart.stack.slice().reverse()

            Row {
                required property int modelData

                spacing: AppTheme.spacing.small

                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 10
                    height: 10
                    radius: 2
                    color: ColumnStyle.color(parent.modelData)
                }

                Label {
                    Accessible.ignored: true
                    text: chart._name(parent.modelData)
                    font.pixelSize: AppTheme.sizes.caption
                    color: AppTheme.current.onSurfaceVariant
                }
            }
        }
    }

    // One column's band of the stack, in its accent colour.
    component Band: ShapePath {
        id: band

        required property int column

        strokeColor: ColumnStyle.color(column)
        strokeWidth: 1
        fillColor: Qt.alpha(ColumnStyle.color(column), 0.55)

        PathPolyline {
            path: chart.revision >= 0 ? FlowPlot.flowBand(chart.model, band.column, frame.plot.width, frame.plot.height, frame.yMax) : []
        }
    }
}
