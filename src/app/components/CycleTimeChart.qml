// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Trevik

// Cycle time: a dot per card finished in the period, across by the day it finished, up by the
// days it took; the 50th and 85th percentiles as dashed lines. A dot opens its card.
ChartFrame {
    id: chart

    required property FlowModel model
    readonly property int revision: model.revision

    signal cardChosen(string key, int column)

    objectName: "cycleTimeChart"
    yMax: FlowPlot.niceMax(Math.max(model.cycleMax, model.cycleP85) * 1.1, 4)
    xLabels: weekLabels(model.weekStarts, (i, start) => FlowPlot.timeX(chart.model, start, 1))

    // The rules and their names under the dots: a name never covers a card's mark.
    ChartRule {
        objectName: "p50Rule"
        width: chart.plot.width
        height: chart.plot.height
        value: chart.model.cycleP50
        yMax: chart.yMax
        color: AppTheme.current.primary
        labelAtLeft: true
        text: qsTr("50 %: %1").arg(FlowFormat.wholeDays(chart.model.cycleP50))
    }

    ChartRule {
        objectName: "p85Rule"
        width: chart.plot.width
        height: chart.plot.height
        value: chart.model.cycleP85
        yMax: chart.yMax
        color: AppTheme.colors.reminderText
        text: qsTr("85 %: %1").arg(FlowFormat.wholeDays(chart.model.cycleP85))
    }

    Item {
        objectName: "cycleDots"
        width: chart.plot.width
        height: chart.plot.height

        ChartDots {
            width: chart.plot.width
            height: chart.plot.height
            color: Qt.alpha(ColumnStyle.color(TaskColumn.Done), 0.8)
            paths: chart.revision >= 0 ? FlowPlot.cycleDots(chart.model, chart.plot.width, chart.plot.height, chart.yMax, 4) : []
        }
    }

    ChartPicker {
        objectName: "cyclePicker"
        width: chart.plot.width
        height: chart.plot.height
        count: chart.model.cycleCount
        openable: true
        chartName: qsTr("Cycle time")
        numbers: chart.revision >= 0 ? FlowFormat.cycleNumbers(chart.model) : ""
        pointOf: index => FlowPlot.cyclePoint(chart.model, index, width, height, chart.yMax)
        indexAt: (x, y) => FlowPlot.cycleAt(chart.model, x, y, width, height, chart.yMax, 8)
        describe: index => FlowFormat.cycleDot(chart.model, index)
        onOpened: index => {
            const card = chart.model.cycleCard(index)
            chart.cardChosen(card.key, card.column)
        }
    }
}
