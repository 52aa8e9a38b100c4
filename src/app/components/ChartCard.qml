// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trevik

// One chart of the Flow page on a card: its title, a sentence saying what it shows, the chart,
// a line summing it up, and "Copy as CSV" for its numbers. The chart is given as the card's
// child; `numbers` is its text alternative for screen readers.
Rectangle {
    id: card

    required property string title
    required property string sentence
    property string summary
    // The chart's numbers in words.
    property string numbers
    // The chart's numbers as comma-separated values, made when asked for.
    property var csv: () => ""
    default property alias chart: chartHolder.data
    // "Copied!" for a moment after copying.
    property bool _copied: false

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 2 * AppTheme.spacing.wide
    radius: AppTheme.radius.column
    color: AppTheme.current.cardBackground
    border.width: 1
    border.color: Qt.alpha(AppTheme.current.outlineVariant, AppTheme.alpha.half)

    ColumnLayout {
        id: column

        x: AppTheme.spacing.wide
        y: AppTheme.spacing.wide
        width: parent.width - 2 * AppTheme.spacing.wide
        spacing: AppTheme.spacing.small

        RowLayout {
            Layout.fillWidth: true
            spacing: AppTheme.spacing.medium

            Label {
                objectName: "chartTitle"
                Layout.fillWidth: true
                text: card.title
                elide: Text.ElideRight
                font.pixelSize: AppTheme.sizes.mediumTitle
                font.bold: true
                color: AppTheme.current.onSurface
            }

            AppButton {
                objectName: "copyCsvButton"
                kind: AppButton.Text
                implicitHeight: 32
                color: card._copied ? AppTheme.colors.copied : AppTheme.current.primary
                iconName: card._copied ? "check" : "content_copy"
                text: card._copied ? qsTr("Copied!") : qsTr("Copy as CSV")
                Accessible.name: qsTr("Copy the numbers of %1 as CSV").arg(card.title)
                onClicked: {
                    Platform.copyText(card.csv())
                    card._copied = true
                    copiedTimer.restart()
                }

                Timer {
                    id: copiedTimer

                    interval: AppTheme.motion.confirmationMs
                    onTriggered: card._copied = false
                }
            }
        }

        Label {
            objectName: "chartSentence"
            Layout.fillWidth: true
            text: card.sentence
            wrapMode: Text.Wrap
            font.pixelSize: AppTheme.sizes.label
            color: AppTheme.current.onSurfaceVariant
        }

        Item {
            id: chartHolder

            Layout.fillWidth: true
            Layout.topMargin: AppTheme.spacing.small
            implicitHeight: childrenRect.height
        }

        Label {
            objectName: "chartSummary"
            Layout.fillWidth: true
            visible: text !== ""
            text: card.summary
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: AppTheme.sizes.bodySmall
            font.weight: Font.DemiBold
            color: AppTheme.current.onSurface
        }
    }
}
