// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trevik

// A notice inside a dialog: what happened, in a tinted box with an icon, and the buttons that
// act on it (given as children). The text is plain text and is read out when it appears.
Rectangle {
    id: notice

    property string iconName: "info"
    property color accent: AppTheme.current.primary
    property string text
    default property alias actions: actionRow.data

    implicitHeight: layout.implicitHeight + 2 * AppTheme.spacing.large
    radius: AppTheme.radius.medium
    color: Qt.alpha(accent, AppTheme.alpha.soft)
    border.width: 1
    border.color: Qt.alpha(accent, AppTheme.alpha.outline)

    ColumnLayout {
        id: layout

        x: AppTheme.spacing.large
        y: AppTheme.spacing.large
        width: parent.width - 2 * AppTheme.spacing.large
        spacing: AppTheme.spacing.medium

        RowLayout {
            Layout.fillWidth: true
            spacing: AppTheme.spacing.regular

            Icon {
                Layout.alignment: Qt.AlignTop
                name: notice.iconName
                size: AppTheme.sizes.body + 4
                color: notice.accent
            }

            Text {
                objectName: "noticeText"
                Layout.fillWidth: true
                text: notice.text
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: AppTheme.sizes.bodySmall
                color: AppTheme.current.onSurface
                // A plain Text keeps its role for screen readers, which read it out.
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }
        }

        RowLayout {
            id: actionRow

            Layout.fillWidth: true
            visible: children.length > 0
            spacing: AppTheme.spacing.medium
        }
    }
}
