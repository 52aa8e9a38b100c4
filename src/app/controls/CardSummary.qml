// SPDX-FileCopyrightText: 2027 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trevik

// What a list of cards shows of one (the Bin, the reminders): its title on at most two lines and
// the first text line of its details (checklist items are counted, not repeated), as plain text.
ColumnLayout {
    id: summary

    required property taskData task
    // What tests and screen readers find the two lines by.
    property string titleObjectName: "summaryTitle"
    property string detailsObjectName: "summaryDetails"

    spacing: 3

    Label {
        objectName: summary.titleObjectName
        Layout.fillWidth: true
        text: TextBlocks.preview(summary.task.title)
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        font.pixelSize: AppTheme.sizes.body
        font.weight: Font.DemiBold
        color: AppTheme.current.onSurface
    }

    Label {
        objectName: summary.detailsObjectName
        Layout.fillWidth: true
        visible: text !== ""
        text: TextBlocks.detailsFirstLine(summary.task.details)
        textFormat: Text.PlainText
        maximumLineCount: 1
        elide: Text.ElideRight
        font.pixelSize: AppTheme.sizes.label
        color: AppTheme.current.onSurfaceVariant
    }
}
