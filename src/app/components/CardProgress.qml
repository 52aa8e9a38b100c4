// SPDX-FileCopyrightText: 2027 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Trevik

// The day a card is due, its priority, whether it comes back when finished and how far its
// checklist is, for the cards that have them.
Flow {
    id: progress

    property taskData task
    property color muted

    spacing: AppTheme.spacing.xsmall

    DueBadge {
        objectName: "cardDue"
        visible: progress.task.due !== ""
        due: progress.task.due
        column: progress.task.column
    }

    PriorityBadge {
        objectName: "cardPriority"
        visible: progress.task.priority > 0
        level: progress.task.priority
        text: progress.task.priorityLabel
    }

    Icon {
        objectName: "cardRepeats"
        visible: progress.task.repeats
        height: 20
        name: "repeat"
        size: 14
        color: progress.muted
    }

    Row {
        objectName: "cardChecklist"
        visible: progress.task.checklistTotal > 0
        height: 20
        spacing: AppTheme.spacing.tiny

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: "check_box"
            size: 14
            color: progress.muted
        }

        ColoredLabel {
            anchors.verticalCenter: parent.verticalCenter
            text: progress.task.checklistDone + "/" + progress.task.checklistTotal
            Accessible.ignored: true
            font.pixelSize: AppTheme.sizes.caption
            font.weight: Font.DemiBold
            color: progress.muted
        }
    }
}
