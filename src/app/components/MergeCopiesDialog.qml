// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trevik

// Two copies of one task (a sync client's conflict copy beside the original) made one: the two
// side by side for each field that differs, the user picking a side; tags, recorded moves and
// checklist items come from both. It merges exactly the copies it showed: when either changes
// (or another copy arrives) while it is open, it closes and says so.
DialogFrame {
    id: dialog

    required property string keptKey
    required property string otherKey
    // Every card carrying the id, by key and version, as shown.
    property var seen: ({})
    property string titleSide: "kept"
    property string detailsSide: "kept"
    property string dueSide: "kept"
    readonly property taskData kept: TaskManager.task(keptKey)
    readonly property taskData other: TaskManager.task(otherKey)
    readonly property var choices: ({title: titleSide, details: detailsSide, due: dueSide})
    readonly property taskData merged: ConflictManager.mergedCopies(keptKey, otherKey, choices)
    readonly property color accent: ColumnStyle.color(merged.isValid ? merged.column : kept.column)

    function _merge() {
        const title = TextBlocks.preview(merged.title, 0)
        const pending = ConflictManager.mergeCopies(keptKey, otherKey, seen, choices)
        pending.finished.connect(() => {
            if (pending.succeeded)
                Messages.showUndoable(qsTr("The copies of \"%1\" are merged").arg(title), pending)
        })
        close()
    }

    objectName: "mergeCopiesDialog"
    iconName: "merge_type"
    iconColor: accent
    title: qsTr("Merge Copies")
    subtitle: TextBlocks.preview(kept.title, 0)
    headerTint: Qt.alpha(accent, AppTheme.alpha.hover)
    headerRule: Qt.alpha(accent, AppTheme.alpha.outline)
    maximumWidth: 680
    onClosed: destroy()

    Component.onCompleted: {
        const seen = {}
        seen[keptKey] = kept.version
        ConflictManager.conflictingKeys(keptKey).forEach(key => seen[key] = TaskManager.task(key).version)
        dialog.seen = seen
    }

    Connections {
        target: TaskManager

        function onChangedOnDisk(keys) {
            const now = TaskManager.task(dialog.keptKey).isValid
                    ? [dialog.keptKey].concat(ConflictManager.conflictingKeys(dialog.keptKey)) : []
            const same = now.length === Object.keys(dialog.seen).length
                       && now.every(key => TaskManager.task(key).version === dialog.seen[key])
            if (!same) {
                Messages.show(qsTr("The copies changed while you were merging them, so nothing was changed."))
                dialog.close()
            }
        }
    }

    Label {
        Layout.fillWidth: true
        Layout.bottomMargin: AppTheme.spacing.small
        text: qsTr("Choose which copy each field comes from. Tags, checklist items and the card's history are taken from both. The other copy's file is then deleted; Undo brings it back.")
        wrapMode: Text.Wrap
        font.pixelSize: AppTheme.sizes.bodySmall
        color: AppTheme.current.onSurfaceVariant
    }

    FieldChoice {
        objectName: "titleChoice"
        name: qsTr("Title")
        mine: dialog.kept.title
        theirs: dialog.other.title
        side: dialog.titleSide
        onChosen: side => dialog.titleSide = side
    }

    FieldChoice {
        objectName: "detailsChoice"
        name: qsTr("Details")
        mine: dialog.kept.details
        theirs: dialog.other.details
        emptyText: qsTr("No details")
        side: dialog.detailsSide
        onChosen: side => dialog.detailsSide = side
    }

    FieldChoice {
        objectName: "dueChoice"
        name: qsTr("Due date")
        mine: dialog.kept.due !== "" ? DueFormat.day(dialog.kept.due) : ""
        theirs: dialog.other.due !== "" ? DueFormat.day(dialog.other.due) : ""
        emptyText: qsTr("No due date")
        side: dialog.dueSide
        onChosen: side => dialog.dueSide = side
    }

    Label {
        objectName: "sameFields"
        Layout.fillWidth: true
        visible: dialog.kept.title === dialog.other.title && dialog.kept.details === dialog.other.details
                 && dialog.kept.due === dialog.other.due
        text: qsTr("Title, details and due date are the same in both copies.")
        wrapMode: Text.Wrap
        font.pixelSize: AppTheme.sizes.bodySmall
        color: AppTheme.current.onSurfaceVariant
    }

    SectionLabel {
        Layout.topMargin: AppTheme.spacing.small
        text: qsTr("The merged task")
    }

    Label {
        objectName: "mergedSummary"
        Layout.fillWidth: true
        text: {
            const parts = [ColumnStyle.label(dialog.merged.column)]
            if (dialog.merged.checklistTotal > 0)
                parts.push(qsTr("%1 of %2 checklist items done").arg(dialog.merged.checklistDone).arg(dialog.merged.checklistTotal))
            return parts.join(" · ")
        }
        wrapMode: Text.Wrap
        font.pixelSize: AppTheme.sizes.bodySmall
        color: AppTheme.current.onSurface
    }

    TagChips {
        objectName: "mergedTags"
        Layout.fillWidth: true
        interactive: false
        tags: dialog.merged.tags
    }

    footer: [
        Item {
            Layout.fillWidth: true
        },
        AppButton {
            objectName: "cancelMergeButton"
            kind: AppButton.Outlined
            color: AppTheme.current.onSurface
            text: qsTr("Cancel")
            onClicked: dialog.close()
        },
        AppButton {
            objectName: "mergeButton"
            color: dialog.accent
            iconName: "merge_type"
            text: qsTr("Merge")
            enabled: dialog.merged.isValid
            onClicked: dialog._merge()
        }
    ]

    // One field of the two copies, when they differ: each side whole, one chosen.
    component FieldChoice: ColumnLayout {
        id: choice

        property string name
        property string mine
        property string theirs
        property string emptyText
        property string side: "kept"

        signal chosen(string side)

        Layout.fillWidth: true
        Layout.bottomMargin: AppTheme.spacing.small
        visible: mine !== theirs
        spacing: AppTheme.spacing.xsmall

        SectionLabel {
            text: choice.name
        }

        GridLayout {
            Layout.fillWidth: true
            // Side by side where there is room, one above the other in a small window.
            columns: width >= 440 ? 2 : 1
            columnSpacing: AppTheme.spacing.small
            rowSpacing: AppTheme.spacing.small

            ChoiceCard {
                objectName: "keptSide"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                caption: qsTr("This copy")
                value: choice.mine
                emptyText: choice.emptyText
                accent: dialog.accent
                checked: choice.side === "kept"
                onClicked: choice.chosen("kept")
            }

            ChoiceCard {
                objectName: "otherSide"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                caption: qsTr("Other copy")
                value: choice.theirs
                emptyText: choice.emptyText
                accent: dialog.accent
                checked: choice.side === "other"
                onClicked: choice.chosen("other")
            }
        }
    }
}
