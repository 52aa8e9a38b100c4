// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trevik

// A row of choices of which exactly one is selected (the theme, the Flow page's period). Each
// is read as a radio button; the arrow keys move the choice.
Rectangle {
    id: picker

    // Each choice: {label, value, name (for screen readers), icon (optional), objectName}.
    property var options: []
    property var value
    property string accessibleName

    signal picked(var value)

    // The next choice to the left or right gets the keys and is picked.
    function step(by) {
        const values = options.map(option => option.value)
        const index = Math.max(0, Math.min(values.length - 1, values.indexOf(value) + by))
        if (values[index] === value)
            return
        picked(values[index])
        segments.itemAt(index).forceActiveFocus(Qt.TabFocusReason)
    }

    Accessible.role: Accessible.Grouping
    Accessible.name: accessibleName
    implicitHeight: AppTheme.control.segmented
    radius: AppTheme.radius.large
    color: Qt.alpha(AppTheme.current.surfaceContainerHighest, AppTheme.alpha.half)
    border.width: 1
    border.color: Qt.alpha(AppTheme.current.outlineVariant, AppTheme.alpha.secondary)

    RowLayout {
        anchors.fill: parent
        anchors.margins: AppTheme.spacing.xsmall
        spacing: AppTheme.spacing.xsmall
        Repeater {
            id: segments

            model: picker.options

            RadioButton {
                id: segment

                required property var modelData
                readonly property bool selected: picker.value === modelData.value

                objectName: modelData.objectName ?? ""
                Accessible.name: modelData.name ?? modelData.label
                Accessible.onPressAction: clicked()
                Keys.onLeftPressed: picker.step(-1)
                Keys.onRightPressed: picker.step(1)
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                Layout.fillWidth: true
                Layout.fillHeight: true
                autoExclusive: false
                checked: selected
                indicator: null
                padding: 0
                spacing: 0
                hoverEnabled: true
                onClicked: {
                    if (!selected)
                        picker.picked(modelData.value)
                    checked = Qt.binding(() => segment.selected)
                }

                background: Rectangle {
                    radius: 9
                    color: segment.selected ? AppTheme.current.primaryContainer
                                            : Qt.alpha(AppTheme.current.onSurface, segment.hovered ? 0.05 : 0)
                    border.width: segment.visualFocus ? 2 : 0
                    border.color: AppTheme.current.primary
                }

                contentItem: RowLayout {
                    spacing: AppTheme.spacing.small
                    Item {
                        Layout.fillWidth: true
                    }

                    Icon {
                        visible: (segment.modelData.icon ?? "") !== ""
                        name: segment.modelData.icon ?? ""
                        size: 18
                        color: segment.selected ? AppTheme.current.onPrimaryContainer : AppTheme.current.onSurfaceVariant
                    }

                    Label {
                        text: segment.modelData.label
                        font.pixelSize: AppTheme.sizes.bodySmall
                        font.weight: segment.selected ? Font.DemiBold : Font.Normal
                        color: segment.selected ? AppTheme.current.onPrimaryContainer : AppTheme.current.onSurface
                    }

                    Item {
                        Layout.fillWidth: true
                    }
                }
            }
        }
    }
}
