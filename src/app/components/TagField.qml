// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trevik

// The editor's tags: a chip for each tag the task has, then a field that adds one. Enter or a
// comma adds what was typed; Backspace in an empty field removes the last tag; Left from the
// field's start goes to the chips, where Delete or Backspace removes the one the keyboard is on.
// While typing, the tags in use that fit are offered beneath: Down and Up choose one, Enter or
// a click takes it. Enter with nothing typed is the form's own (a save).
FocusScope {
    id: field

    // The task's tags as the user made them.
    property var tags: []
    // The tags on the board, to offer.
    property var inUse: []
    readonly property alias input: input
    readonly property var suggestions: TagInput.suggestions(input.text, inUse, tags)
    // The suggestion Down and Up are on; -1: none, Enter adds what was typed.
    property int _chosen: -1

    // Enter with nothing typed and no suggestion chosen: the form's Enter (a save).
    signal submitted()

    // Adds a tag; tells the user why when it cannot join. True when it was added.
    function add(text) {
        const tag = TagInput.accepted(tags, text)
        if (tag === "") {
            const why = TagInput.refusal(tags, text)
            if (why !== "")
                Messages.show(why)
            return false
        }
        tags = tags.concat([tag])
        Messages.announce(qsTr("Tag %1 added").arg(tag))
        return true
    }

    // What is still typed in the field joins the tags (a save does this first). False when it
    // cannot, and the user has been told why.
    function addTyped() {
        if (input.text.trim() === "")
            return true
        if (!add(input.text))
            return false
        input.clear()
        return true
    }

    function removeAt(index) {
        const tag = tags[index]
        const rest = tags.slice()
        rest.splice(index, 1)
        tags = rest
        Messages.announce(qsTr("Tag %1 removed").arg(tag))
    }

    // Takes what the field offers or holds: the chosen suggestion, else what was typed.
    function _take() {
        if (_chosen >= 0 && _chosen < suggestions.length) {
            if (add(suggestions[_chosen]))
                input.clear()
        } else if (input.text.trim() !== "") {
            addTyped()
        } else {
            submitted()
        }
        _chosen = -1
    }

    function _chip(index) {
        return chips.itemAt(index)
    }

    implicitHeight: layout.implicitHeight
    onSuggestionsChanged: _chosen = -1
    on_ChosenChanged: {
        if (_chosen >= 0)
            Messages.announce(suggestions[_chosen])
    }

    ColumnLayout {
        id: layout

        width: parent.width
        spacing: AppTheme.spacing.small

        Rectangle {
            id: frame

            readonly property bool focused: field.activeFocus

            Layout.fillWidth: true
            implicitHeight: Math.max(46, flow.implicitHeight + 2 * AppTheme.spacing.medium)
            radius: AppTheme.radius.medium
            color: AppTheme.current.fieldFill
            border.width: focused ? AppTheme.current.fieldBorderFocusedWidth : AppTheme.current.fieldBorderWidth
            border.color: focused ? AppTheme.current.fieldBorderFocused : AppTheme.current.fieldBorder

            // A click beside the chips types into the field.
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.IBeamCursor
                onClicked: input.forceActiveFocus(Qt.MouseFocusReason)
            }

            Flow {
                id: flow

                x: AppTheme.spacing.regular
                y: AppTheme.spacing.medium
                width: parent.width - 2 * AppTheme.spacing.regular
                spacing: AppTheme.spacing.xsmall

                Repeater {
                    id: chips

                    model: field.tags

                    TagEntry {
                        required property string modelData
                        required property int index

                        tag: modelData
                        onRemoveRequested: {
                            const at = index
                            const byKeyboard = activeFocus
                            field.removeAt(at)
                            // The keyboard stays among the chips: on the one before, or back in
                            // the field when none is left before.
                            if (byKeyboard) {
                                const before = field._chip(Math.min(at, field.tags.length) - 1)
                                if (at > 0 && before)
                                    before.forceActiveFocus(Qt.OtherFocusReason)
                                else
                                    input.forceActiveFocus(Qt.OtherFocusReason)
                            }
                        }
                        onLeftRequested: {
                            if (index > 0)
                                field._chip(index - 1).forceActiveFocus(Qt.OtherFocusReason)
                        }
                        onRightRequested: {
                            const next = field._chip(index + 1)
                            if (next)
                                next.forceActiveFocus(Qt.OtherFocusReason)
                            else
                                input.forceActiveFocus(Qt.OtherFocusReason)
                        }
                    }
                }

                TextField {
                    id: input

                    // What is left of the last row, unless that is too narrow to type in.
                    readonly property real _rest: {
                        const last = chips.count > 0 ? chips.itemAt(chips.count - 1) : null
                        return last ? flow.width - last.x - last.width - flow.spacing : flow.width
                    }

                    objectName: "tagInput"
                    focus: true
                    width: _rest >= 120 ? _rest : flow.width
                    height: 30
                    leftPadding: AppTheme.spacing.xsmall
                    rightPadding: AppTheme.spacing.xsmall
                    topPadding: 0
                    bottomPadding: 0
                    verticalAlignment: TextInput.AlignVCenter
                    font.pixelSize: AppTheme.sizes.body
                    color: AppTheme.current.onSurface
                    placeholderText: field.tags.length === 0 ? qsTr("Add a tag") : ""
                    placeholderTextColor: AppTheme.current.onSurfaceVariant
                    selectByMouse: true
                    maximumLength: 4 * TagInput.maxLength
                    background: null
                    Accessible.name: qsTr("Tags")
                    Accessible.description: field.tags.length === 0
                                            ? qsTr("No tags. Type one and press Enter.")
                                            : field.tags.join(", ")

                    // A comma ends a tag (a pasted list of several adds them all). One that
                    // cannot join stays in the field, with what follows it, to be mended.
                    // Only a comma just typed or pasted does it: one left in the field from a
                    // refusal waits for the next.
                    property int _commas: 0
                    onTextEdited: {
                        const commas = text.split(",").length - 1
                        const added = commas > _commas
                        _commas = commas
                        if (!added)
                            return
                        const parts = text.split(",")
                        const rest = parts.pop()
                        for (let i = 0; i < parts.length; ++i) {
                            if (!field.add(parts[i]) && parts[i].trim() !== "") {
                                text = parts.slice(i).concat([rest]).join(",").replace(/^\s+/, "")
                                _commas = text.split(",").length - 1
                                return
                            }
                        }
                        text = rest.replace(/^\s+/, "")
                        _commas = 0
                    }
                    onTextChanged: if (text === "") _commas = 0
                    Keys.onReturnPressed: field._take()
                    Keys.onEnterPressed: field._take()
                    Keys.onPressed: event => {
                        const offered = field.suggestions.length
                        if (event.key === Qt.Key_Down && offered > 0) {
                            field._chosen = (field._chosen + 1) % offered
                            event.accepted = true
                        } else if (event.key === Qt.Key_Up && offered > 0) {
                            field._chosen = field._chosen <= 0 ? offered - 1 : field._chosen - 1
                            event.accepted = true
                        } else if (event.key === Qt.Key_Escape && field._chosen >= 0) {
                            // The first Escape lets go of the suggestion; the next closes the dialog.
                            field._chosen = -1
                            event.accepted = true
                        } else if (event.key === Qt.Key_Backspace && text === "" && field.tags.length > 0) {
                            field.removeAt(field.tags.length - 1)
                            event.accepted = true
                        } else if (event.key === Qt.Key_Left && cursorPosition === 0
                                   && selectedText === "" && chips.count > 0) {
                            field._chip(chips.count - 1).forceActiveFocus(Qt.OtherFocusReason)
                            event.accepted = true
                        }
                    }
                }
            }
        }

        // The tags in use that fit what is typed.
        Flow {
            objectName: "tagSuggestions"
            Layout.fillWidth: true
            visible: field.suggestions.length > 0
            spacing: AppTheme.spacing.xsmall

            Label {
                height: AppTheme.control.chip
                verticalAlignment: Text.AlignVCenter
                rightPadding: AppTheme.spacing.xsmall
                text: qsTr("Add:")
                font.pixelSize: AppTheme.sizes.caption
                color: AppTheme.current.onSurfaceVariant
            }

            Repeater {
                model: field.suggestions

                TagChip {
                    id: suggestion

                    required property string modelData
                    required property int index

                    objectName: "tagSuggestion"
                    tag: modelData
                    implicitHeight: AppTheme.control.chip
                    Accessible.name: qsTr("Add tag %1").arg(modelData)
                    onClicked: {
                        if (field.add(modelData))
                            input.clear()
                        input.forceActiveFocus(Qt.MouseFocusReason)
                    }

                    FocusRing {
                        shown: suggestion.index === field._chosen
                        gap: 1
                        radius: height / 2
                    }
                }
            }
        }
    }

    // A tag the task has: its name in its colours and a cross that removes it.
    component TagEntry: TagBadge {
        id: entry

        signal removeRequested
        signal leftRequested
        signal rightRequested

        objectName: "tagEntry"
        implicitHeight: 30
        width: implicitWidth
        height: implicitHeight
        pixelSize: AppTheme.sizes.label
        endPadding: remove.width + 2 * remove.anchors.rightMargin
        maximumWidth: 200 + AppTheme.spacing.regular + endPadding
        // The keyboard lands on the chip itself (Left from the field); Tab passes it by.
        activeFocusOnTab: false
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Remove tag %1").arg(tag)
        Accessible.onPressAction: removeRequested()
        Keys.onPressed: event => {
            switch (event.key) {
            case Qt.Key_Backspace:
            case Qt.Key_Delete:
            case Qt.Key_Space:
            case Qt.Key_Return:
            case Qt.Key_Enter:
                entry.removeRequested()
                break
            case Qt.Key_Left:
                entry.leftRequested()
                break
            case Qt.Key_Right:
                entry.rightRequested()
                break
            default:
                return
            }
            event.accepted = true
        }

        FocusRing {
            shown: entry.activeFocus
            gap: 1
            radius: height / 2
        }

        ToolButton {
            id: remove

            objectName: "removeTag"
            anchors.right: parent.right
            anchors.rightMargin: AppTheme.spacing.tiny
            anchors.verticalCenter: parent.verticalCenter
            implicitWidth: 24
            implicitHeight: AppTheme.control.chip
            padding: 0
            focusPolicy: Qt.NoFocus
            hoverEnabled: true
            Accessible.ignored: true
            ToolTip.text: qsTr("Remove")
            ToolTip.visible: hovered
            ToolTip.delay: AppTheme.motion.tooltipDelay
            onClicked: entry.removeRequested()

            contentItem: Item {
                Icon {
                    anchors.centerIn: parent
                    name: "close"
                    size: 14
                    color: AppTheme.tagText(entry.tag, AppTheme.isDark)
                }
            }

            background: Rectangle {
                radius: width / 2
                color: Qt.alpha(AppTheme.tagText(entry.tag, AppTheme.isDark), remove.down ? 0.2 : remove.hovered ? 0.12 : 0)
            }
        }
    }
}
