// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trevik

// A yes/no question before an action: "Cancel" answers no, the confirming button yes. Escape or
// a click outside closes it without an answer, which callers take as no: they act only on
// `confirmed`. With `alternativeText`, a third answer stands at the left ("Discard"). The dialog
// itself changes nothing.
ModalCard {
    id: dialog

    property string title
    property string text
    property string confirmText
    property color confirmColor: AppTheme.colors.danger
    property string alternativeText

    accessibleName: title
    // The keyboard starts on the answer that changes nothing.
    onOpened: cancelButton.forceActiveFocus(focusReason)

    signal confirmed()
    signal declined()
    signal alternativeChosen()

    width: Math.min(400, parent.width - 32)
    padding: AppTheme.spacing.page
    contentItem: ColumnLayout {
        spacing: AppTheme.spacing.large
        Label {
            objectName: "confirmTitle"
            Layout.fillWidth: true
            text: dialog.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: AppTheme.sizes.largeTitle
            font.bold: true
            color: AppTheme.current.onSurface
        }

        Label {
            objectName: "confirmText"
            Layout.fillWidth: true
            text: dialog.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: AppTheme.sizes.body
            color: AppTheme.current.onSurfaceVariant
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: AppTheme.spacing.medium
            spacing: AppTheme.spacing.medium
            AppButton {
                objectName: "alternativeButton"
                visible: dialog.alternativeText !== ""
                kind: AppButton.Text
                color: AppTheme.colors.danger
                text: dialog.alternativeText
                onClicked: {
                    dialog.alternativeChosen()
                    dialog.close()
                }
            }

            Item {
                Layout.fillWidth: true
            }

            AppButton {
                id: cancelButton

                objectName: "cancelButton"
                kind: AppButton.Text
                color: AppTheme.current.primary
                text: qsTr("Cancel")
                onClicked: {
                    dialog.declined()
                    dialog.close()
                }
            }

            AppButton {
                objectName: "confirmButton"
                color: dialog.confirmColor
                text: dialog.confirmText
                onClicked: {
                    dialog.confirmed()
                    dialog.close()
                }
            }
        }
    }
}
