// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import Trevik

// The quick filter's field: what is typed here filters every list of cards (FilterManager's
// filterText). A magnifier at the left, a clear cross at the right while there is text. Escape
// clears it and gives the keyboard back to where it was before the field took it.
AppTextField {
    id: field

    // Where the keyboard goes back to on Escape.
    property Item _returnTo: null
    // How many cards match (the board says), told to screen readers once typing pauses.
    property int matches: 0

    // Takes the keyboard, remembering where it was.
    function activate() {
        let holder = Window.activeFocusItem
        // A card may be gone once the filter has changed: its list is where the keyboard returns.
        if (holder && holder.ListView.view)
            holder = holder.ListView.view
        if (holder !== field)
            _returnTo = holder
        forceActiveFocus(Qt.ShortcutFocusReason)
        selectAll()
    }

    function _empty() {
        text = ""
        FilterManager.filterText = ""
    }

    // The clear cross: emptied, the keyboard stays here.
    function _clear() {
        _empty()
        forceActiveFocus(Qt.MouseFocusReason)
    }

    function _leave() {
        _empty()
        const back = _returnTo
        _returnTo = null
        if (back && back.visible)
            back.forceActiveFocus(Qt.ShortcutFocusReason)
        else
            nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
    }

    objectName: "filterField"
    implicitHeight: AppTheme.control.filterField
    topPadding: AppTheme.spacing.small
    bottomPadding: AppTheme.spacing.small
    leftPadding: AppTheme.spacing.inset + 22
    rightPadding: text === "" ? AppTheme.spacing.inset : 36
    placeholderText: qsTr("Filter cards")
    font.pixelSize: AppTheme.sizes.bodySmall
    Accessible.name: qsTr("Filter cards")
    Accessible.description: text === "" ? "" : qsTr("%n card(s) match", "", matches)
    onTextEdited: FilterManager.filterText = text
    Component.onCompleted: text = FilterManager.filterText

    // The filter can change from elsewhere (a tag clicked on a card).
    Connections {
        target: FilterManager

        function onFilterChanged() {
            if (field.text !== FilterManager.filterText)
                field.text = FilterManager.filterText
        }
    }
    Keys.onEscapePressed: _leave()

    background: Rectangle {
        implicitHeight: AppTheme.control.filterField
        radius: height / 2
        color: AppTheme.current.fieldFill
        border.width: field.activeFocus ? AppTheme.current.fieldBorderFocusedWidth : AppTheme.current.fieldBorderWidth
        border.color: field.activeFocus ? AppTheme.current.fieldBorderFocused : AppTheme.current.fieldBorder

        Icon {
            x: AppTheme.spacing.regular
            anchors.verticalCenter: parent.verticalCenter
            name: "search"
            size: 18
            color: AppTheme.current.onSurfaceVariant
        }
    }

    // The clear cross, made while there is text (the button goes with it: the field clears
    // itself).
    Loader {
        anchors.right: parent.right
        anchors.rightMargin: AppTheme.spacing.xsmall
        anchors.verticalCenter: parent.verticalCenter
        active: field.text !== ""

        sourceComponent: IconButton {
            objectName: "clearFilterButton"
            size: IconButton.Size.Small
            iconName: "close"
            tooltip: qsTr("Clear filter")
            focusPolicy: Qt.NoFocus
        }
        onLoaded: item.clicked.connect(field._clear)
    }

    // The number of matches, spoken once typing pauses (a screen reader would otherwise say
    // every intermediate count).
    Timer {
        id: announceDelay

        interval: AppTheme.motion.announceDelay
        onTriggered: {
            if (field.text !== "")
                Messages.announce(field.matches === 0 ? qsTr("No matching cards")
                                  : qsTr("%n card(s) match", "", field.matches))
        }
    }

    onMatchesChanged: announceDelay.restart()
    onTextChanged: announceDelay.restart()
}
