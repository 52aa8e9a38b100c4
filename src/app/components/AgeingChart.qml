// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Trevik

// Ageing work: each card in In Progress (left) and Blocked (right) as a dot in its column's
// colour, up by how long it has been there, against the time 85 % of finished cards took. A dot
// opens its card.
ChartFrame {
    id: chart

    required property FlowModel model
    readonly property int revision: model.revision
    readonly property var columns: [TaskColumn.InProgress, TaskColumn.Blocked]

    signal cardChosen(string key, int column)

    objectName: "ageingChart"
    yMax: FlowPlot.niceMax(Math.max(model.ageingMax, model.cycleP85) * 1.1, 4)
    xLabels: [{at: 0.25, text: ColumnStyle.label(TaskColumn.InProgress)},
              {at: 0.75, text: ColumnStyle.label(TaskColumn.Blocked)}]

    Repeater {
        model: chart.columns

        Rectangle {
            required property int index
            required property int modelData

            x: index * chart.plot.width / 2 + AppTheme.spacing.xsmall
            width: chart.plot.width / 2 - AppTheme.spacing.medium
            height: chart.plot.height
            radius: AppTheme.radius.small
            color: Qt.alpha(ColumnStyle.color(modelData), AppTheme.alpha.wash)
        }
    }

    // The rules and their names under the dots: a name never covers a card's mark.
    ChartRule {
        objectName: "ageingP85Rule"
        width: chart.plot.width
        height: chart.plot.height
        value: chart.model.cycleP85
        yMax: chart.yMax
        color: AppTheme.colors.reminderText
        text: qsTr("85 % finish within %1").arg(FlowFormat.wholeDays(chart.model.cycleP85))
    }

    Item {
        objectName: "ageingDots"
        width: chart.plot.width
        height: chart.plot.height

        Dots {
            column: TaskColumn.InProgress
        }

        Dots {
            column: TaskColumn.Blocked
        }
    }

    ChartPicker {
        objectName: "ageingPicker"
        width: chart.plot.width
        height: chart.plot.height
        count: chart.model.ageingCount
        openable: true
        chartName: qsTr("Ageing work")
        numbers: chart.revision >= 0 ? FlowFormat.ageingNumbers(chart.model) : ""
        pointOf: index => FlowPlot.ageingPoint(chart.model, index, width, height, chart.yMax)
        indexAt: (x, y) => FlowPlot.ageingAt(chart.model, x, y, width, height, chart.yMax, 9)
        describe: index => FlowFormat.ageingDot(chart.model, index)
        onOpened: index => {
            const card = chart.model.ageingCard(index)
            chart.cardChosen(card.key, card.column)
        }
    }

    // The dots of one column's cards, in its accent colour.
    component Dots: ChartDots {
        required property int column

        width: chart.plot.width
        height: chart.plot.height
        color: Qt.alpha(ColumnStyle.color(column), 0.9)
        paths: chart.revision >= 0 ? FlowPlot.ageingDots(chart.model, column, chart.plot.width, chart.plot.height, chart.yMax, 5) : []
    }
}
