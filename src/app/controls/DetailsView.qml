// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trevik

// A task's details to read: the text as it is, its checklist items as check boxes that a click
// or Space ticks, its web addresses as links. Nothing else is interpreted.
ColumnLayout {
    id: view

    property string text

    // The user ticked or cleared the item on this line of the details; the box shows the
    // details again once they change (or `reset` puts it back).
    signal itemToggled(int line, bool checked, var box)
    signal linkChosen(string url)

    spacing: AppTheme.spacing.tiny

    Repeater {
        model: TextBlocks.detailParts(view.text)

        // A run of text, or a checklist item with its box.
        RowLayout {
            id: part

            required property var modelData
            readonly property bool isCheck: modelData.kind === "check"

            Layout.fillWidth: true
            spacing: AppTheme.spacing.xsmall

            CheckBox {
                id: box

                objectName: "checklistBox"
                visible: part.isCheck
                Layout.alignment: Qt.AlignTop
                Layout.topMargin: -(implicitHeight - partText.implicitHeight) / 2 + 1
                padding: 0
                checked: part.modelData.checked === true
                Accessible.name: part.modelData.text
                // Enter ticks it, as Space does.
                Keys.onReturnPressed: { toggle(); toggled() }
                Keys.onEnterPressed: { toggle(); toggled() }
                onToggled: view.itemToggled(part.modelData.line, checked, box)

                // Around the box itself, as on the app's other controls.
                FocusRing {
                    parent: box.indicator
                    shown: box.visualFocus
                    radius: AppTheme.radius.small
                }
            }

            LinkedText {
                id: partText

                Layout.fillWidth: true
                part: part.modelData
                font.strikeout: part.isCheck && box.checked
                color: part.isCheck && box.checked ? AppTheme.current.onSurfaceVariant : AppTheme.current.onSurface
                onLinkChosen: url => view.linkChosen(url)
            }
        }
    }
}
