// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trevik

// A task as another program left it, shown beside what the user typed.
Rectangle {
    id: box

    property taskData task

    implicitHeight: theirs.implicitHeight + 2 * AppTheme.spacing.large
    radius: AppTheme.radius.medium
    color: Qt.alpha(AppTheme.current.surfaceContainerHighest, AppTheme.alpha.muted)

    ColumnLayout {
        id: theirs

        x: AppTheme.spacing.large
        y: AppTheme.spacing.large
        width: parent.width - 2 * AppTheme.spacing.large
        spacing: AppTheme.spacing.xsmall

        SectionLabel {
            text: qsTr("Now on disk")
        }

        Label {
            objectName: "theirTitle"
            Layout.fillWidth: true
            text: TextBlocks.preview(box.task.title, 0)
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.weight: Font.DemiBold
            color: AppTheme.current.onSurface
        }

        Label {
            objectName: "theirDetails"
            Layout.fillWidth: true
            visible: box.task.details !== ""
            text: TextBlocks.preview(box.task.details)
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 6
            elide: Text.ElideRight
            font.pixelSize: AppTheme.sizes.bodySmall
            color: AppTheme.current.onSurfaceVariant
        }

        TagChips {
            objectName: "theirTags"
            Layout.fillWidth: true
            interactive: false
            tags: box.task.tags
        }
    }
}
