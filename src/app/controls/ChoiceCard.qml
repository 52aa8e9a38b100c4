// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trevik

// One of two or more versions to choose from, shown whole: a caption ("This copy") over the
// version's text, outlined in the accent colour while chosen. A radio button underneath, so
// screen readers say which is chosen.
RadioButton {
    id: card

    property string caption
    property string value
    // Said in place of an empty value ("No due date").
    property string emptyText
    property color accent: AppTheme.current.primary

    autoExclusive: true
    indicator: null
    hoverEnabled: true
    padding: AppTheme.spacing.regular
    Accessible.name: caption + ": " + (value !== "" ? value : emptyText)
    Accessible.onPressAction: clicked()
    Keys.onReturnPressed: toggle()
    Keys.onEnterPressed: toggle()

    background: Rectangle {
        radius: AppTheme.radius.medium
        color: card.checked ? Qt.alpha(card.accent, AppTheme.alpha.hover)
                            : card.hovered ? Qt.alpha(AppTheme.current.onSurface, AppTheme.alpha.hover)
                                           : "transparent"
        border.width: card.checked ? 2 : 1
        border.color: card.checked ? card.accent : AppTheme.current.outlineVariant

        FocusRing {
            shown: card.visualFocus
        }
    }

    contentItem: ColumnLayout {
        spacing: AppTheme.spacing.tiny

        RowLayout {
            spacing: AppTheme.spacing.xsmall

            Icon {
                name: card.checked ? "radio_button_checked" : "radio_button_unchecked"
                size: AppTheme.sizes.body + 2
                color: card.checked ? card.accent : AppTheme.current.onSurfaceVariant
            }

            Label {
                Layout.fillWidth: true
                text: card.caption
                font.pixelSize: AppTheme.sizes.caption
                font.weight: Font.DemiBold
                color: card.checked ? card.accent : AppTheme.current.onSurfaceVariant
            }
        }

        Label {
            objectName: "choiceValue"
            Layout.fillWidth: true
            text: card.value !== "" ? card.value : card.emptyText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 8
            elide: Text.ElideRight
            font.pixelSize: AppTheme.sizes.bodySmall
            font.italic: card.value === ""
            color: card.value !== "" ? AppTheme.current.onSurface : AppTheme.current.onSurfaceVariant
        }

        // Beside a taller card, the text stays at the top.
        Item {
            Layout.fillHeight: true
        }
    }
}
