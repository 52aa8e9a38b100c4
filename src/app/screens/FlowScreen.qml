// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trevik

// How work flows, from the cards' own moves: finished per week, cycle time, ageing work and
// cumulative flow over the last 4, 12 or 26 weeks. Two charts a row in a wide window, one under
// the other in a narrow one. A card's dot opens it in the editor, over this page.
AppPage {
    id: page

    readonly property alias flow: flowModel
    readonly property alias dialogs: host

    function _open(key, column) {
        if (key !== "")
            host.openEditor(key, column)
    }

    objectName: "flowScreen"
    title: qsTr("Flow")
    headerName: "flowBar"
    // The keys are on the page once it shows, however it was opened.
    StackView.onActivated: forceActiveFocus()

    // With the board's quick filter on (a "#tag", some words), whether the charts count only
    // the cards it shows.
    property bool filteredOnly: false

    FlowModel {
        id: flowModel

        tasks: TaskManager
        clock: BoardClock
        filter: page.filteredOnly && FilterManager.filtering ? FilterManager : null
        // Nothing is worked out while the page is covered or leaving.
        active: page.StackView.status !== StackView.Inactive
    }

    DialogHost {
        id: host
    }

    FocusFollower {
        flickable: scroller
        controls: content
        window: page.Window.window
        enabled: page.visible
    }

    // Over the header's right end while the figures are worked out.
    BusyIndicator {
        parent: page.pageHeader
        objectName: "flowBusy"
        anchors.right: parent.right
        anchors.rightMargin: AppTheme.spacing.xlarge
        anchors.verticalCenter: parent.verticalCenter
        width: 28
        height: 28
        running: flowModel.busy
        visible: running
    }

    Flickable {
        id: scroller

        objectName: "flowScroller"
        anchors.fill: parent
        contentHeight: content.implicitHeight + 2 * AppTheme.spacing.page
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: OverflowScrollBar {
            Accessible.name: qsTr("Scroll the charts")
            contentLength: scroller.contentHeight
            viewLength: scroller.height
        }

        ColumnLayout {
            id: content

            readonly property bool wide: width >= 900

            width: Math.min(1240, scroller.width - 2 * (scroller.width < 600 ? AppTheme.spacing.large : AppTheme.spacing.page))
            x: (scroller.width - width) / 2
            y: AppTheme.spacing.page
            spacing: AppTheme.spacing.xlarge

            Flow {
                Layout.fillWidth: true
                spacing: AppTheme.spacing.large

                SegmentedChoice {
                    objectName: "periodChoice"
                    width: Math.min(360, content.width)
                    accessibleName: qsTr("Period")
                    options: [
                        {label: qsTr("4 weeks"), value: 4, objectName: "period4"},
                        {label: qsTr("12 weeks"), value: 12, objectName: "period12"},
                        {label: qsTr("26 weeks"), value: 26, objectName: "period26"},
                    ]
                    value: flowModel.weeks
                    onPicked: weeks => flowModel.weeks = weeks
                }

                // The filter set on the board: the charts for its cards alone, or for all.
                Chip {
                    objectName: "filteredOnlyChip"
                    visible: FilterManager.filtering
                    text: qsTr("Only cards matching \u201c%1\u201d").arg(FilterManager.filterText.trim())
                    selected: page.filteredOnly
                    Accessible.role: Accessible.CheckBox
                    Accessible.checked: page.filteredOnly
                    onClicked: page.filteredOnly = !page.filteredOnly
                }

                Label {
                    objectName: "periodText"
                    height: 44
                    verticalAlignment: Text.AlignVCenter
                    visible: flowModel.ready
                    text: FlowFormat.period(flowModel.firstDay, flowModel.today)
                    font.pixelSize: AppTheme.sizes.bodySmall
                    color: AppTheme.current.onSurfaceVariant
                }
            }

            NoticeBar {
                objectName: "completeNote"
                Layout.fillWidth: true
                visible: text !== ""
                iconName: "history"
                text: flowModel.revision >= 0 ? FlowFormat.completeNote(flowModel) : ""
            }

            GridLayout {
                Layout.fillWidth: true
                columns: content.wide ? 2 : 1
                columnSpacing: AppTheme.spacing.xlarge
                rowSpacing: AppTheme.spacing.xlarge

                ChartCard {
                    objectName: "throughputCard"
                    Layout.preferredWidth: 1
                    title: qsTr("Finished per week")
                    sentence: qsTr("Cards that entered Done, by the week they last did.")
                    summary: flowModel.revision >= 0 ? FlowFormat.throughputSummary(flowModel) : ""
                    csv: () => flowModel.csv(FlowModel.Throughput)

                    ThroughputChart {
                        width: parent.width
                        model: flowModel
                        onWeekChosen: index => host.openWeekCards(flowModel.weekCards(index), flowModel.weekStarts[index],
                                                                  (key, column) => page._open(key, column))
                    }
                }

                ChartCard {
                    objectName: "cycleTimeCard"
                    Layout.preferredWidth: 1
                    title: qsTr("Cycle time")
                    sentence: qsTr("Days from a card's first move into In Progress to Done, for each card finished in the period.")
                    summary: flowModel.revision >= 0 ? FlowFormat.cycleSummary(flowModel) : ""
                    csv: () => flowModel.csv(FlowModel.CycleTime)

                    CycleTimeChart {
                        width: parent.width
                        model: flowModel
                        onCardChosen: (key, column) => page._open(key, column)
                    }
                }

                ChartCard {
                    objectName: "ageingCard"
                    Layout.preferredWidth: 1
                    title: qsTr("Ageing work")
                    sentence: qsTr("How long each card in In Progress and Blocked has been there, against the time 85 % of finished cards took.")
                    summary: flowModel.revision >= 0 ? FlowFormat.ageingSummary(flowModel) : ""
                    csv: () => flowModel.csv(FlowModel.Ageing)

                    AgeingChart {
                        width: parent.width
                        model: flowModel
                        onCardChosen: (key, column) => page._open(key, column)
                    }
                }

                ChartCard {
                    objectName: "cumulativeFlowCard"
                    Layout.preferredWidth: 1
                    title: qsTr("Cumulative flow")
                    sentence: qsTr("How many cards each column held at the end of each day.")
                    summary: flowModel.revision >= 0 ? FlowFormat.flowSummary(flowModel) : ""
                    csv: () => flowModel.csv(FlowModel.CumulativeFlow)

                    CumulativeFlowChart {
                        width: parent.width
                        model: flowModel
                    }
                }
            }
        }
    }
}
