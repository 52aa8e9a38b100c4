// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trevik

// The day a task is due, in the editor: typed ("2025-01-03", "3.1.2025", "3 Jan 2025") or
// picked from a month, and cleared with the cross. Beneath it, the day in words, or why what was
// typed is no day.
ColumnLayout {
    id: field

    // What the field holds, "YYYY-MM-DD"; empty for none.
    readonly property string due: DueFormat.parse(input.text)
    // Whether it can be saved: empty, or a day.
    readonly property bool valid: input.text.trim() === "" || due !== ""
    readonly property alias input: input

    // Enter in the field: the form's Enter (a save).
    signal submitted()

    function setDue(day) {
        input.text = day
    }

    // Made when first asked for: most edits never open it.
    property DatePicker picker: null

    function openPicker() {
        if (!picker)
            picker = pickerComponent.createObject(field)
        picker.open()
    }

    spacing: AppTheme.spacing.tiny

    RowLayout {
        Layout.fillWidth: true
        spacing: AppTheme.spacing.xsmall

        AppTextField {
            id: input

            objectName: "dueField"
            Layout.fillWidth: true
            Accessible.name: qsTr("Due date")
            Accessible.description: field.valid && field.due !== "" ? DueFormat.day(field.due) : ""
            placeholderText: qsTr("No due date (YYYY-MM-DD)")
            onAccepted: field.submitted()
            // Said as the day it is once the field is left.
            onEditingFinished: {
                if (field.due !== "")
                    text = field.due
            }
            Keys.onPressed: event => {
                if (event.key === Qt.Key_Down && (event.modifiers & Qt.AltModifier)) {
                    field.openPicker()
                    event.accepted = true
                }
            }
        }

        IconButton {
            objectName: "dueCalendarButton"
            iconName: "calendar_month"
            tooltip: qsTr("Choose a day")
            onClicked: field.openPicker()
        }

        IconButton {
            objectName: "dueClearButton"
            visible: input.text !== ""
            iconName: "close"
            tooltip: qsTr("No due date")
            onClicked: {
                input.clear()
                input.forceActiveFocus(Qt.TabFocusReason)
            }
        }
    }

    Label {
        objectName: "dueHint"
        Layout.fillWidth: true
        visible: input.text.trim() !== ""
        text: field.valid ? DueFormat.day(field.due) : DueFormat.whyNotADay(input.text)
        font.pixelSize: AppTheme.sizes.caption
        color: field.valid ? AppTheme.current.onSurfaceVariant : AppTheme.colors.danger
    }

    Component {
        id: pickerComponent

        DatePicker {
            y: input.height + AppTheme.spacing.tiny
            initial: field.due
            onPicked: day => {
                input.text = day
                input.forceActiveFocus(Qt.PopupFocusReason)
            }
        }
    }
}
