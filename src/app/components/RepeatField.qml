// SPDX-FileCopyrightText: 2027 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trevik

// The editor's priority and repeat rule: which priority, and how the card comes back once it
// is finished (every N days, weeks on chosen days, months on a day or the last, years; from the
// due day or from the finish), said in words underneath. "Never" stops the rule.
ColumnLayout {
    id: field

    required property TaskEditor editor
    readonly property var rule: editor.repeat
    readonly property string unit: rule.unit ?? ""

    spacing: AppTheme.spacing.small

    SectionLabel {
        Layout.topMargin: AppTheme.spacing.small
        text: qsTr("Priority")
    }

    SegmentedChoice {
        objectName: "priorityChoice"
        Layout.fillWidth: true
        accessibleName: qsTr("Priority")
        value: field.editor.priority
        options: [
            { label: qsTr("None"), value: 0, objectName: "priorityNone" },
            { label: qsTr("Low"), value: 1, objectName: "priorityLow" },
            { label: qsTr("Medium"), value: 2, objectName: "priorityMedium" },
            { label: qsTr("High"), value: 3, icon: "flag", objectName: "priorityHigh" }
        ]
        onPicked: value => field.editor.priority = value
    }

    SectionLabel {
        Layout.topMargin: AppTheme.spacing.small
        text: qsTr("Repeat")
    }

    SegmentedChoice {
        objectName: "repeatChoice"
        Layout.fillWidth: true
        accessibleName: qsTr("Repeat")
        value: field.unit
        options: [
            { label: qsTr("Never"), value: "", objectName: "repeatNever" },
            { label: qsTr("Days"), value: "day", objectName: "repeatDays" },
            { label: qsTr("Weeks"), value: "week", objectName: "repeatWeeks" },
            { label: qsTr("Months"), value: "month", objectName: "repeatMonths" },
            { label: qsTr("Years"), value: "year", objectName: "repeatYears" }
        ]
        onPicked: value => {
            if (value === "")
                field.editor.repeat = {}
            else
                field.editor.setRepeatPart("unit", value)
        }
    }

    // How often, and on which days.
    Flow {
        Layout.fillWidth: true
        visible: field.unit !== ""
        spacing: AppTheme.spacing.small

        Label {
            height: AppTheme.control.segmented
            verticalAlignment: Text.AlignVCenter
            text: qsTr("Every")
            font.pixelSize: AppTheme.sizes.bodySmall
            color: AppTheme.current.onSurfaceVariant
        }

        Stepper {
            objectName: "repeatEveryStepper"
            height: AppTheme.control.segmented
            label: qsTr("Repeat every")
            text: field.rule.every ?? 1
            downName: qsTr("Less often")
            upName: qsTr("More often")
            downObjectName: "repeatLessOften"
            upObjectName: "repeatMoreOften"
            valueObjectName: "repeatEvery"
            canGoDown: (field.rule.every ?? 1) > 1
            canGoUp: (field.rule.every ?? 1) < 999
            onDown: field.editor.setRepeatPart("every", (field.rule.every ?? 1) - 1)
            onUp: field.editor.setRepeatPart("every", (field.rule.every ?? 1) + 1)
        }
    }

    // A week's days, Monday first; none chosen: the due day's.
    Flow {
        objectName: "repeatDays"
        Layout.fillWidth: true
        visible: field.unit === "week"
        spacing: AppTheme.spacing.xsmall

        Repeater {
            model: 7

            DayToggle {
                required property int index

                weekday: index + 1
            }
        }
    }

    SegmentedChoice {
        objectName: "repeatMonthDay"
        Layout.fillWidth: true
        visible: field.unit === "month"
        accessibleName: qsTr("Day of the month")
        value: (field.rule.day ?? 0) === -1 ? -1 : 0
        options: [
            { label: qsTr("Same day"), value: 0, objectName: "repeatSameDay" },
            { label: qsTr("Last day"), value: -1, objectName: "repeatLastDay" }
        ]
        onPicked: value => field.editor.setRepeatPart("day", value)
    }

    SegmentedChoice {
        objectName: "repeatFrom"
        Layout.fillWidth: true
        visible: field.unit !== ""
        accessibleName: qsTr("Counted from")
        value: field.rule.from ?? "due"
        options: [
            { label: qsTr("From the due day"), value: "due", objectName: "repeatFromDue" },
            { label: qsTr("From the finish"), value: "done", objectName: "repeatFromDone" }
        ]
        onPicked: value => field.editor.setRepeatPart("from", value)
    }

    Label {
        objectName: "repeatWords"
        Layout.fillWidth: true
        visible: field.unit !== ""
        text: field.editor.repeatWords
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: AppTheme.sizes.caption
        color: AppTheme.current.onSurfaceVariant
    }

    // A week day's switch: its short name, filled while chosen.
    component DayToggle: AbstractButton {
        id: toggle

        required property int weekday
        readonly property bool chosen: field.editor.repeat && field.editor.repeatsOn(weekday)

        objectName: "repeatDay" + weekday
        implicitWidth: Math.max(AppTheme.control.segmented, dayLabel.implicitWidth + 2 * AppTheme.spacing.small)
        implicitHeight: AppTheme.control.segmented - 4
        checkable: false
        Accessible.role: Accessible.CheckBox
        Accessible.name: DueFormat.weekdayName(weekday)
        Accessible.checkable: true
        Accessible.checked: chosen
        Accessible.onPressAction: clicked()
        Accessible.onToggleAction: clicked()
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        Keys.onSpacePressed: clicked()
        hoverEnabled: true
        onClicked: field.editor.toggleRepeatDay(weekday)

        background: Rectangle {
            radius: height / 2
            color: toggle.chosen ? AppTheme.current.primaryContainer
                                 : Qt.alpha(AppTheme.current.onSurface, toggle.hovered ? 0.08 : 0.04)
            border.width: toggle.visualFocus ? 2 : 1
            border.color: toggle.visualFocus ? AppTheme.current.primary
                                             : Qt.alpha(AppTheme.current.outlineVariant, AppTheme.alpha.secondary)
        }

        contentItem: Label {
            id: dayLabel

            text: DueFormat.shortWeekdayName(toggle.weekday)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: AppTheme.sizes.bodySmall
            font.weight: toggle.chosen ? Font.DemiBold : Font.Normal
            color: toggle.chosen ? AppTheme.current.onPrimaryContainer : AppTheme.current.onSurface
        }
    }
}
