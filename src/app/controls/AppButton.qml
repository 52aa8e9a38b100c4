// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Trevik

// The app's buttons: filled (colour background), outlined or text. A filled button's text is
// white, or dark where white would be hard to read on its colour (below 3:1, as on amber,
// green, or the dark theme's light primary).
Button {
    id: button

    enum Kind {
        Filled,
        Outlined,
        Text
    }

    property int kind: AppButton.Filled
    property color color: AppTheme.current.primary
    property string iconName
    // Shows a small progress indicator in place of the icon.
    property bool busy: false

    readonly property color _foreground: kind !== AppButton.Filled ? color
                                         : _whiteContrast(color) >= 3 ? AppTheme.colors.onAccent : AppTheme.colors.onLightAccent

    // The contrast of white text on a colour, by the WCAG formula.
    function _whiteContrast(c) {
        const linear = v => v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
        const luminance = 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b)
        return 1.05 / (luminance + 0.05)
    }

    hoverEnabled: true
    // Switch access and voice control press buttons through their accessibility action.
    Accessible.name: text
    Accessible.onPressAction: clicked()
    // Enter presses a focused button, as Space does.
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
    padding: 0
    leftPadding: kind === AppButton.Text ? 10 : 18
    rightPadding: leftPadding
    implicitHeight: AppTheme.control.button

    // Icon and text together, in the middle of however wide the button is.
    contentItem: Item {
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight

        RowLayout {
            id: row

            anchors.centerIn: parent
            spacing: AppTheme.spacing.small
            Icon {
                visible: button.iconName !== "" && !button.busy
                name: button.iconName
                size: 18
                color: button._foreground
            }

            BusyIndicator {
                objectName: "busyIndicator"
                visible: button.busy
                running: visible
                implicitWidth: 18
                implicitHeight: 18
                padding: 0
                Material.accent: button._foreground
            }

            Label {
                text: button.text
                font.pixelSize: AppTheme.sizes.body
                font.weight: button.font.bold ? Font.Bold : Font.DemiBold
                color: button._foreground
            }
        }
    }

    background: Rectangle {
        implicitWidth: AppTheme.control.buttonMinimumWidth
        radius: AppTheme.radius.medium
        color: {
            const c = button.color
            if (button.kind === AppButton.Filled)
                return button.down ? Qt.darker(c, 1.15) : (button.hovered ? Qt.lighter(c, 1.08) : c)
            return Qt.alpha(c, button.down ? 0.16 : (button.hovered ? 0.08 : 0))
        }
        border.width: button.kind === AppButton.Outlined ? 1 : 0
        border.color: AppTheme.current.outlineVariant

        FocusRing {
            shown: button.visualFocus
        }
    }
}
