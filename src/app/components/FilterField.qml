// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import Trevik

// The quick filter's field: what is typed here filters every list of cards (FilterManager's
// filterText). A magnifier at the left, a clear cross at the right while there is text. Escape
// clears it and gives the keyboard back to where it was before the field took it. While a "#"
// word is typed, the tags in use that fit it are offered beneath (a "#tag" matches the whole
// tag): Down and Up choose, Enter or Tab takes, Escape lets go of them first.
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

    // The "#" word being typed and the tags it fits (TagInput.filterTagAt), while there is one.
    property var _tagWord: ({})
    property FilterTagSuggestions _offer: null

    function _offerTags() {
        // The board's tags are asked for only while a "#" word may be typed.
        _tagWord = activeFocus && text.indexOf("#") >= 0
                ? TagInput.filterTagAt(text, cursorPosition, TaskManager.tagsInUse()) : ({})
        const offered = _tagWord.suggestions ?? []
        if (offered.length === 0) {
            if (_offer)
                _offer.close()
            return
        }
        if (!_offer) {
            _offer = Qt.createComponent("FilterTagSuggestions.qml").createObject(field, {y: field.height + AppTheme.spacing.tiny})
            _offer.taken.connect(field._takeTag)
        }
        _offer.width = Math.max(field.width, 240)
        _offer.suggestions = offered
        _offer.open()
    }

    function _takeTag(tag) {
        const made = TagInput.withFilterTag(text, _tagWord.start, _tagWord.end, tag)
        text = made.text
        cursorPosition = made.cursor
        FilterManager.filterText = text
        if (_offer)
            _offer.close()
        Messages.announce(qsTr("Filtering by tag %1").arg(tag))
        forceActiveFocus(Qt.OtherFocusReason)
    }

    readonly property bool _offering: _offer !== null && _offer.opened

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
    onTextEdited: {
        FilterManager.filterText = text
        _offerTags()
    }
    onActiveFocusChanged: {
        if (!activeFocus && _offer)
            _offer.close()
    }
    Keys.onPressed: event => {
        if (!_offering)
            return
        const count = _offer.suggestions.length
        if (event.key === Qt.Key_Down) {
            _offer.chosen = (_offer.chosen + 1) % count
        } else if (event.key === Qt.Key_Up) {
            _offer.chosen = _offer.chosen <= 0 ? count - 1 : _offer.chosen - 1
        } else if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Tab)
                   && _offer.chosen >= 0) {
            _takeTag(_offer.suggestions[_offer.chosen])
        } else {
            return
        }
        event.accepted = true
    }
    Component.onCompleted: text = FilterManager.filterText

    // The filter can change from elsewhere (a tag clicked on a card).
    Connections {
        target: FilterManager

        function onFilterChanged() {
            if (field.text !== FilterManager.filterText)
                field.text = FilterManager.filterText
        }
    }
    Keys.onEscapePressed: {
        if (_offering)
            _offer.close()
        else
            _leave()
    }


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
