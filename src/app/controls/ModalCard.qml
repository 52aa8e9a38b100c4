import QtQuick
import QtQuick.Controls
import Trevik

// The card every modal popup is drawn on: the window dimmed behind it, a rounded card with a
// soft drop shadow. Escape closes it, and so does a click outside unless `closeOnOutside` is
// false. Centred unless placed otherwise (a side panel).
Popup {
    id: card

    property bool closeOnOutside: true
    property real radius: AppTheme.radius.dialog
    property color cardColor: AppTheme.current.cardBackground
    property real scrimOpacity: AppTheme.alpha.scrim
    property real shadowOpacity: AppTheme.alpha.shadow
    property real shadowBlur: AppTheme.spacing.page
    property real shadowOffset: AppTheme.spacing.medium

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    closePolicy: closeOnOutside ? Popup.CloseOnEscape | Popup.CloseOnPressOutside : Popup.CloseOnEscape
    padding: 0

    Overlay.modal: Rectangle {
        color: Qt.alpha("black", card.scrimOpacity)
    }

    background: Item {
        SoftShadow {
            anchors.fill: parent
            color: Qt.alpha("black", card.shadowOpacity)
            blur: card.shadowBlur
            offsetY: card.shadowOffset
            radius: card.radius
        }

        Rectangle {
            anchors.fill: parent
            radius: card.radius
            color: card.cardColor
        }
    }
}
