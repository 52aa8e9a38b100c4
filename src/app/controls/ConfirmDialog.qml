import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trevik

// A yes/no question before an action: "Cancel" answers no, the confirming button yes. Escape or
// a click outside closes it without an answer, which callers take as no: they act only on
// `confirmed`. The dialog itself changes nothing.
Popup {
    id: dialog

    property string title
    property string text
    property string confirmText
    property color confirmColor: AppTheme.colors.danger

    signal confirmed()
    signal declined()

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    width: Math.min(400, parent.width - 32)
    padding: 24

    Overlay.modal: Rectangle {
        color: Qt.alpha("black", 0.45)
    }

    background: Item {
        SoftShadow {
            anchors.fill: parent
            color: Qt.alpha("black", 0.25)
            blur: 24
            offsetY: 8
            radius: 20
        }

        Rectangle {
            anchors.fill: parent
            radius: 20
            color: AppTheme.current.cardBackground
        }
    }

    contentItem: ColumnLayout {
        spacing: 12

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
            Layout.topMargin: 8
            spacing: 8

            Item {
                Layout.fillWidth: true
            }

            AppButton {
                objectName: "cancelButton"
                kind: AppButton.Text
                color: AppTheme.current.primary
                text: "Cancel"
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
