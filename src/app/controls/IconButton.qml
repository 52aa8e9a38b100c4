// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import Trevik

// An icon button with a tooltip and an optional count badge at its top-right corner, in one of
// the theme's three sizes.
ToolButton {
    id: button

    enum Size { Regular, Compact, Small }

    property int size: IconButton.Size.Regular
    property string iconName
    property bool iconFilled: false
    property color iconColor: AppTheme.current.onSurfaceVariant
    property real iconSize: size === IconButton.Size.Small ? AppTheme.control.smallIconButtonIcon
                          : size === IconButton.Size.Compact ? AppTheme.control.compactIconButtonIcon
                          : AppTheme.control.iconButtonIcon
    property string tooltip
    property int badgeCount: 0
    property color badgeColor: AppTheme.colors.danger

    implicitWidth: size === IconButton.Size.Small ? AppTheme.control.smallIconButton
                 : size === IconButton.Size.Compact ? AppTheme.control.compactIconButton
                 : AppTheme.control.iconButton
    implicitHeight: implicitWidth
    padding: 0
    hoverEnabled: true
    // A press answers the question the tooltip was: it stays away (from over a menu the button
    // opened, say) until the pointer leaves.
    property bool _tipAnswered: false
    onPressed: _tipAnswered = true
    onHoveredChanged: {
        if (!hovered)
            _tipAnswered = false
    }
    ToolTip.text: tooltip
    ToolTip.visible: hovered && tooltip !== "" && !_tipAnswered
    ToolTip.delay: AppTheme.motion.tooltipDelay
    Accessible.name: tooltip
    // Switch access and voice control press buttons through their accessibility action.
    Accessible.onPressAction: clicked()
    // Enter presses a focused button, as Space does.
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    contentItem: Item {
        Icon {
            anchors.centerIn: parent
            name: button.iconName
            filled: button.iconFilled
            size: button.iconSize
            color: button.iconColor
        }
    }

    background: Rectangle {
        implicitWidth: button.implicitWidth
        implicitHeight: button.implicitHeight
        radius: width / 2
        color: Qt.alpha(AppTheme.current.onSurface, button.down ? 0.12 : button.hovered ? 0.06 : 0)

        FocusRing {
            shown: button.visualFocus
            gap: 0
            radius: width / 2
        }
    }

    // Made while there is a count to show: most buttons never have one.
    Loader {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.rightMargin: AppTheme.spacing.hairline
        anchors.topMargin: AppTheme.spacing.hairline
        active: button.badgeCount > 0

        sourceComponent: CountBadge {
            objectName: "badge"
        }
        // Bound from here: the badge is a component of its own, made apart from this file.
        onLoaded: {
            item.count = Qt.binding(() => button.badgeCount)
            item.fill = Qt.binding(() => button.badgeColor)
        }
    }
}
