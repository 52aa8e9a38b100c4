// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import Trevik

// Laid over a chart's plot, it picks one of the chart's marks (a bar, a dot, a day) with the
// pointer or the keys: hovering shows what the mark is, Left and Right (Home, End) go from mark
// to mark, and where marks stand for cards a click, Enter or Space opens one. Screen readers
// hear the chart's name and numbers, then each mark the keys go to.
Item {
    id: picker

    // How many marks there are, and for each index: where it stands in this item, what it is.
    required property int count
    required property var pointOf
    required property var describe
    // The mark under a point of this item, or -1.
    required property var indexAt
    // The chart's name and its numbers in words.
    property string chartName
    property string numbers
    // Whether the marks stand for cards that can be opened.
    property bool openable: false
    // A ring around the mark the keys are on (dots), or nothing (the chart marks it itself).
    property bool ringed: true
    // The mark the keys or the pointer are on, -1 for none.
    property int current: -1
    readonly property bool _hovering: mouse.containsMouse && _hoverIndex >= 0
    property int _hoverIndex: -1
    readonly property int shown: _hovering ? _hoverIndex : activeFocus ? current : -1
    readonly property point _shownPoint: shown >= 0 ? pointOf(shown) : Qt.point(0, 0)

    signal opened(int index)

    function _go(index) {
        if (count === 0)
            return
        current = Math.max(0, Math.min(count - 1, index))
    }

    activeFocusOnTab: true
    Accessible.role: Accessible.Chart
    Accessible.name: activeFocus && current >= 0 ? describe(current) : chartName
    Accessible.description: numbers
    Accessible.focusable: true
    Accessible.onPressAction: {
        if (openable && current >= 0)
            opened(current)
    }

    onActiveFocusChanged: {
        if (activeFocus && current < 0)
            _go(0)
    }
    onCountChanged: {
        if (current >= count)
            current = count - 1
    }

    Keys.onLeftPressed: _go(current - 1)
    Keys.onRightPressed: _go(current + 1)
    Keys.onUpPressed: _go(current + 1)
    Keys.onDownPressed: _go(current - 1)
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Home) {
            _go(0)
            event.accepted = true
        } else if (event.key === Qt.Key_End) {
            _go(count - 1)
            event.accepted = true
        } else if (openable && current >= 0 && (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space)) {
            opened(current)
            event.accepted = true
        }
    }

    MouseArea {
        id: mouse

        anchors.fill: parent
        hoverEnabled: true
        cursorShape: picker.openable && picker._hovering ? Qt.PointingHandCursor : Qt.ArrowCursor
        // Entering right onto a mark shows it too, not only moving over it.
        onEntered: picker._hoverIndex = picker.indexAt(mouseX, mouseY)
        onPositionChanged: mouse => picker._hoverIndex = picker.indexAt(mouse.x, mouse.y)
        onExited: picker._hoverIndex = -1
        onClicked: mouse => {
            const index = picker.indexAt(mouse.x, mouse.y)
            if (index < 0)
                return
            picker.current = index
            if (picker.openable)
                picker.opened(index)
        }
    }

    Rectangle {
        objectName: "markRing"
        visible: picker.ringed && picker.shown >= 0
        width: 16
        height: 16
        radius: width / 2
        x: picker._shownPoint.x - width / 2
        y: picker._shownPoint.y - height / 2
        color: "transparent"
        border.width: 2
        border.color: AppTheme.current.primary
    }

    // The keyboard is on the chart (the mark it is on rings too, or shows itself).
    FocusRing {
        shown: picker.activeFocus
        radius: AppTheme.radius.small
    }

    // The mark's name over it: drawn in the page, not a popup, so that the wheel under it still
    // scrolls the page (a popup would take the wheel for itself).
    Rectangle {
        id: tip

        readonly property string text: picker.shown >= 0 ? picker.describe(picker.shown) : ""
        readonly property alias contentItem: tipLabel

        objectName: "markTip"
        z: 10
        visible: picker.shown >= 0
        width: tipLabel.implicitWidth + 2 * AppTheme.spacing.regular
        height: tipLabel.implicitHeight + 2 * AppTheme.spacing.xsmall
        x: Math.max(0, Math.min(picker.width - width, picker._shownPoint.x - width / 2))
        y: picker._shownPoint.y - height - AppTheme.spacing.medium
        radius: AppTheme.radius.small
        color: AppTheme.current.messageBackground

        // Titles are the user's words: shown as they are, never as markup.
        Label {
            id: tipLabel

            anchors.centerIn: parent
            text: tip.text
            textFormat: Text.PlainText
            font.pixelSize: AppTheme.sizes.bodySmall
            color: AppTheme.current.messageText
        }
    }
}
