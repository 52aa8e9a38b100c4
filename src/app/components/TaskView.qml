// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trevik

// The editor's view of a task: its due day, its details (checklist items tick, addresses
// open), its tags and its timeline.
ColumnLayout {
    id: view

    property taskData task
    property bool isNew: false
    // The tallest the long details' view grows before it scrolls.
    property real longTextHeight: 200

    signal itemToggled(int line, bool checked, var box)
    signal linkChosen(string url)
    signal tagChosen(string tag)

    spacing: AppTheme.spacing.small

    SectionLabel {
        visible: view.task.due !== ""
        text: qsTr("Due date")
    }

    RowLayout {
        objectName: "dueView"
        visible: view.task.due !== ""
        spacing: AppTheme.spacing.small

        DueBadge {
            due: view.task.due
            column: view.task.column
        }

        Label {
            text: DueFormat.day(view.task.due)
            font.pixelSize: AppTheme.sizes.bodySmall
            color: AppTheme.current.onSurfaceVariant
        }
    }

    // Its priority and how it comes back once finished.
    RowLayout {
        id: marks

        objectName: "marksView"
        Layout.fillWidth: true
        Layout.topMargin: view.task.due !== "" ? AppTheme.spacing.xsmall : 0
        visible: view.task.priority > 0 || view.task.repeats
        spacing: AppTheme.spacing.small

        PriorityBadge {
            objectName: "priorityView"
            visible: view.task.priority > 0
            level: view.task.priority
            //: %1: the priority's name ("High").
            text: qsTr("%1 priority").arg(view.task.priorityLabel)
        }

        Icon {
            visible: view.task.repeats
            name: "repeat"
            size: 16
            color: AppTheme.current.onSurfaceVariant
        }

        Label {
            objectName: "repeatView"
            Layout.fillWidth: true
            visible: view.task.repeats
            text: view.task.repeatWords
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: AppTheme.sizes.bodySmall
            color: AppTheme.current.onSurfaceVariant
        }
    }

    SectionLabel {
        Layout.topMargin: view.task.due !== "" || marks.visible ? AppTheme.spacing.small : 0
        visible: view.task.details !== ""
        text: qsTr("Details")
    }

    Rectangle {
        readonly property bool isLong: view.task.details.length > TextBlocks.longText

        Layout.fillWidth: true
        visible: view.task.details !== ""
        implicitHeight: (isLong ? longDetails.implicitHeight : detailsView.implicitHeight) + 24
        radius: AppTheme.radius.medium
        color: Qt.alpha(AppTheme.current.surfaceContainerHighest, AppTheme.alpha.muted)

        // Its checklist items tick with a click or Space, its web addresses open.
        DetailsView {
            id: detailsView

            objectName: "detailsView"
            x: 12
            y: 12
            width: parent.width - 24
            visible: !parent.isLong
            text: parent.isLong ? "" : view.task.details
            onItemToggled: (line, checked, box) => view.itemToggled(line, checked, box)
            onLinkChosen: url => view.linkChosen(url)
        }

        // Long details are laid out only where they are scrolled to.
        LongTextView {
            id: longDetails

            objectName: "longDetailsView"
            x: 12
            y: 12
            width: parent.width - 24
            visible: parent.isLong
            text: parent.isLong ? view.task.details : ""
            maximumHeight: view.longTextHeight
        }
    }

    Label {
        objectName: "noDetails"
        visible: !view.isNew && view.task.details === ""
        text: qsTr("No details added.")
        font.italic: true
        font.pixelSize: AppTheme.sizes.body
        color: AppTheme.current.onSurfaceVariant
    }

    SectionLabel {
        Layout.topMargin: AppTheme.spacing.small
        visible: view.task.tags.length > 0
        text: qsTr("Tags")
    }

    // A click on a tag shows the cards tagged so, as on a card.
    TagChips {
        objectName: "tagsView"
        Layout.fillWidth: true
        visible: tags.length > 0
        tags: view.task.tags
        onChosen: tag => view.tagChosen(tag)
    }

    TaskTimeline {
        Layout.fillWidth: true
        Layout.topMargin: AppTheme.spacing.medium
        visible: !view.isNew
        task: view.task
    }
}
