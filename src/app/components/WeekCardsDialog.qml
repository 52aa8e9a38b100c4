// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trevik

// The cards a week's bar on the Flow page counts: each with its column and cycle time; a click
// or Enter opens one in the editor.
DialogFrame {
    id: dialog

    // As FlowModel.weekCards gives them, and the week's first day.
    required property var cards
    required property date weekStart

    signal cardChosen(string key, int column)

    objectName: "weekCardsDialog"
    iconName: "task_alt"
    iconColor: ColumnStyle.color(TaskColumn.Done)
    title: qsTr("Finished in the week of %1").arg(FlowFormat.longDay(weekStart))
    subtitle: qsTr("%n card(s)", "", cards.length)
    onClosed: destroy()

    Label {
        objectName: "noWeekCards"
        Layout.fillWidth: true
        visible: dialog.cards.length === 0
        text: qsTr("No card finished this week.")
        font.italic: true
        color: AppTheme.current.onSurfaceVariant
    }

    Repeater {
        model: dialog.cards

        AbstractButton {
            id: row

            required property var modelData

            objectName: "weekCard"
            Layout.fillWidth: true
            implicitHeight: rowLayout.implicitHeight + 2 * AppTheme.spacing.regular
            hoverEnabled: true
            Accessible.role: Accessible.Button
            Accessible.name: rowTitle.text + ", " + rowLine.text
            Accessible.onPressAction: clicked()
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            onClicked: {
                dialog.cardChosen(row.modelData.key, row.modelData.column)
                dialog.close()
            }

            background: Rectangle {
                radius: AppTheme.radius.medium
                color: row.hovered ? Qt.alpha(AppTheme.current.onSurface, AppTheme.alpha.hover)
                                   : Qt.alpha(AppTheme.current.surfaceContainerHighest, AppTheme.alpha.muted)

                FocusRing {
                    shown: row.visualFocus
                }
            }

            contentItem: ColumnLayout {
                id: rowLayout

                spacing: AppTheme.spacing.tiny

                Label {
                    id: rowTitle

                    Layout.fillWidth: true
                    leftPadding: AppTheme.spacing.regular
                    rightPadding: AppTheme.spacing.regular
                    text: TextBlocks.preview(row.modelData.title, 0)
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.weight: Font.DemiBold
                    color: AppTheme.current.onSurface
                }

                Label {
                    id: rowLine

                    Layout.fillWidth: true
                    leftPadding: AppTheme.spacing.regular
                    rightPadding: AppTheme.spacing.regular
                    text: row.modelData.days >= 0
                          ? qsTr("%1 · finished %2 · %3 in progress").arg(ColumnStyle.label(row.modelData.column))
                                .arg(FlowFormat.shortDay(row.modelData.finishedAt)).arg(FlowFormat.days(row.modelData.days))
                          : qsTr("%1 · finished %2 · never in progress").arg(ColumnStyle.label(row.modelData.column))
                                .arg(FlowFormat.shortDay(row.modelData.finishedAt))
                    elide: Text.ElideRight
                    font.pixelSize: AppTheme.sizes.bodySmall
                    color: AppTheme.current.onSurfaceVariant
                }
            }
        }
    }

    footer: [
        Item {
            Layout.fillWidth: true
        },
        AppButton {
            objectName: "closeWeekButton"
            text: qsTr("Close")
            onClicked: dialog.close()
        }
    ]
}
