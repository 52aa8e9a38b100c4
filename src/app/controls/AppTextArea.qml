// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import Trevik

// A multi-line field that looks like AppTextField: at least `minimumLines` high, growing with its
// text up to `maximumLines`, then scrolling. Enter inserts a line break.
ScrollView {
    id: scroll

    property int minimumLines: 4
    property int maximumLines: 6
    property alias text: area.text
    // Drawn here rather than by the style, which cuts a long hint to one line.
    property string placeholderText
    // What a screen reader calls the field (the label shown above it).
    property string accessibleName
    readonly property alias textArea: area
    // The height of one laid-out line (the layout rounds lines to whole pixels, so this is taken
    // from the text itself rather than from the font's metrics).
    readonly property real lineHeight: area.lineCount > 0 ? area.contentHeight / area.lineCount
                                                          : Math.ceil(metrics.height)
    readonly property real _chrome: area.topPadding + area.bottomPadding
    readonly property bool _overflows: area.contentHeight > maximumLines * lineHeight + 0.5

    implicitHeight: Math.max(minimumLines * lineHeight, Math.min(maximumLines * lineHeight, area.contentHeight)) + _chrome
    // The text wraps at the field's width: its own width never feeds back into the field's.
    contentWidth: availableWidth
    // A text longer than the field shows that there is more.
    // The text wraps at the field's width: nothing to scroll sideways.
    ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
    ScrollBar.horizontal.visible: false
    ScrollBar.vertical: ScrollBar {
        parent: scroll
        x: scroll.mirrored ? 0 : scroll.width - width
        y: scroll.topPadding
        height: scroll.availableHeight
        active: scroll.ScrollBar.horizontal.active
        policy: scroll._overflows ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        Accessible.name: qsTr("Scroll %1").arg(scroll.accessibleName)
    }

    function _moveFocus(event, forward) {
        const next = area.nextItemInFocusChain(forward)
        if (next && next !== area)
            next.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
        event.accepted = true
    }

    FontMetrics {
        id: metrics

        font: area.font
    }

    TextArea {
        id: area

        wrapMode: TextEdit.Wrap
        selectByMouse: true
        Accessible.name: scroll.accessibleName
        Accessible.description: scroll.placeholderText
        // Tab moves on to the next control rather than typing a tab character.
        Keys.onTabPressed: event => scroll._moveFocus(event, true)
        Keys.onBacktabPressed: event => scroll._moveFocus(event, false)
        font.pixelSize: AppTheme.sizes.body
        leftPadding: AppTheme.spacing.inset
        rightPadding: AppTheme.spacing.inset
        topPadding: AppTheme.spacing.large
        bottomPadding: AppTheme.spacing.large
        color: AppTheme.current.onSurface
        background: Rectangle {
            radius: AppTheme.radius.medium
            color: AppTheme.current.fieldFill
            border.width: area.activeFocus ? AppTheme.current.fieldBorderFocusedWidth : AppTheme.current.fieldBorderWidth
            border.color: area.activeFocus ? AppTheme.current.fieldBorderFocused : AppTheme.current.fieldBorder
        }

        Label {
            objectName: "placeholder"
            x: area.leftPadding
            y: area.topPadding
            width: area.width - area.leftPadding - area.rightPadding
            visible: area.length === 0 && area.preeditText === ""
            text: scroll.placeholderText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: area.font
            color: AppTheme.current.onSurfaceVariant
        }
    }
}
