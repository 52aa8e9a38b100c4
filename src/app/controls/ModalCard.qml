// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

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
    // What a screen reader calls the dialog.
    property string accessibleName
    // Whether the keyboard opened it (what had the keys showed its focus ring): the control the
    // dialog gives the keys to then shows its ring too.
    property bool openedByKeyboard: false
    readonly property int focusReason: openedByKeyboard ? Qt.TabFocusReason : Qt.PopupFocusReason
    // Once open, the top edge stays where it opened while the card grows shorter (rows leaving
    // a list): the buttons under the pointer do not move to meet it. Centred across, always.
    property bool keepsPlace: false
    property real _openedTop: -1

    // A popup is no item: the name goes on the item that stands for it on screen.
    function _nameForReaders() {
        if (contentItem && contentItem.parent)
            contentItem.parent.Accessible.name = accessibleName
    }

    onAccessibleNameChanged: _nameForReaders()
    // What had the keyboard when it opened; closed, the keyboard goes back there (with its ring
    // when the keys had brought it there) unless what closed it took the keyboard itself.
    property Item _opener: null

    onAboutToShow: {
        const opener = parent ? parent.Window.activeFocusItem : null
        // A control reached by keys shows its ring; a list of cards says whether the mouse led.
        openedByKeyboard = !!opener && (opener.visualFocus === true || opener.byMouse === false)
        _opener = opener
    }
    // After the popup has given the keyboard back its own way (the card may be gone by then).
    onClosed: {
        const opener = _opener
        const reason = focusReason
        const window = parent ? parent.Window.window : null
        const content = contentItem
        _opener = null
        _openedTop = -1
        Qt.callLater(() => {
            const now = window ? window.activeFocusItem : null
            let inside = false
            for (let item = now; item; item = item.parent) {
                if (item === content)
                    inside = true
            }
            // Given back by the popup itself, it lacks its ring: given again with it.
            if (opener && opener.visible
                    && (!now || now === window.contentItem || inside || !now.visible || now === opener))
                if (now === opener && opener.focusReason !== undefined)
                    opener.focusReason = reason // it has the keys already; only the ring was lost
                else
                    opener.forceActiveFocus(reason)
        })
    }
    onContentItemChanged: _nameForReaders()
    Component.onCompleted: _nameForReaders()

    parent: Overlay.overlay
    anchors.centerIn: keepsPlace && _openedTop >= 0 ? undefined : parent
    onOpened: {
        if (!keepsPlace)
            return
        _openedTop = y
        x = Qt.binding(() => card.parent ? (card.parent.width - card.width) / 2 : 0)
        // Taller again (a row back), it grows down, and up only where the window ends.
        y = Qt.binding(() => card.parent ? Math.max(0, Math.min(card._openedTop, card.parent.height - card.height)) : 0)
    }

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
