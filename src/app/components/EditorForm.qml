// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trevik

// The editor's fields, kept in step with its TaskEditor both ways: what is typed goes to the
// editor (which keeps it as a draft), and what the editor puts back (a restored draft, Cancel, a
// field another program changed) shows. Done by hand, not by bindings: a field written to
// (a day picked, a date put in its form) would lose its binding, and with it what comes back. Enter in a one-line field, or Ctrl+Enter in the details, asks
// for a save.
ColumnLayout {
    id: form

    required property TaskEditor editor
    readonly property alias titleField: titleField
    readonly property alias detailsField: detailsArea.textArea
    readonly property alias tagsField: tagsField
    readonly property alias dueField: dueField

    signal submitted()

    function _pull() {
        if (titleField.text !== editor.title)
            titleField.text = editor.title
        if (detailsArea.text !== editor.details)
            detailsArea.text = editor.details
        if (JSON.stringify(tagsField.tags) !== JSON.stringify(editor.tags))
            tagsField.tags = editor.tags
        if (tagsField.input.text !== editor.tagText)
            tagsField.input.text = editor.tagText
        if (dueField.input.text !== editor.dueText)
            dueField.input.text = editor.dueText
        editor.due = dueField.due
    }

    Component.onCompleted: _pull()

    Connections {
        target: form.editor

        function onFieldsChanged() {
            form._pull()
        }
    }

    spacing: AppTheme.spacing.small

    SectionLabel {
        text: qsTr("Title")
    }

    AppTextField {
        id: titleField

        objectName: "titleField"
        Accessible.name: qsTr("Title")
        Layout.fillWidth: true
        placeholderText: qsTr("What needs to be done?")
        font.weight: Font.DemiBold
        onTextChanged: if (text !== form.editor.title) form.editor.title = text
        onAccepted: form.submitted()
    }

    SectionLabel {
        Layout.topMargin: AppTheme.spacing.small
        text: qsTr("Details")
    }

    AppTextArea {
        id: detailsArea

        Layout.fillWidth: true
        textArea.objectName: "detailsField"
        accessibleName: qsTr("Details")
        placeholderText: qsTr("Add notes, context, links…")
        onTextChanged: if (text !== form.editor.details) form.editor.details = text
        textArea.Keys.onPressed: event => {
            if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
                    && (event.modifiers & Qt.ControlModifier)) {
                form.submitted()
                event.accepted = true
            }
        }
    }

    SectionLabel {
        Layout.topMargin: AppTheme.spacing.small
        text: qsTr("Tags")
    }

    TagField {
        id: tagsField

        objectName: "tagField"
        Layout.fillWidth: true
        inUse: form.visible ? TaskManager.tagsInUse() : []
        onTagsChanged: if (JSON.stringify(tags) !== JSON.stringify(form.editor.tags)) form.editor.tags = tags
        onSubmitted: form.submitted()
        input.onTextChanged: if (input.text !== form.editor.tagText) form.editor.tagText = input.text
    }

    SectionLabel {
        Layout.topMargin: AppTheme.spacing.small
        text: qsTr("Due date")
    }

    DueDateField {
        id: dueField

        Layout.fillWidth: true
        input.onTextChanged: {
            if (input.text !== form.editor.dueText)
                form.editor.dueText = input.text
        }
        onDueChanged: form.editor.due = due
        onSubmitted: form.submitted()
    }

    RepeatField {
        Layout.fillWidth: true
        editor: form.editor
    }
}
