// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import Trevik

// A filled one-line field: rounded corners, a thin border that turns the accent colour on focus.
TextField {
    id: field

    leftPadding: AppTheme.spacing.inset
    rightPadding: AppTheme.spacing.inset
    topPadding: AppTheme.spacing.large
    bottomPadding: AppTheme.spacing.large
    font.pixelSize: AppTheme.sizes.body
    color: AppTheme.current.onSurface
    placeholderTextColor: AppTheme.current.onSurfaceVariant
    selectByMouse: true

    background: Rectangle {
        implicitHeight: AppTheme.control.field
        radius: AppTheme.radius.medium
        color: AppTheme.current.fieldFill
        border.width: field.activeFocus ? AppTheme.current.fieldBorderFocusedWidth : AppTheme.current.fieldBorderWidth
        border.color: field.activeFocus ? AppTheme.current.fieldBorderFocused : AppTheme.current.fieldBorder
    }
}
