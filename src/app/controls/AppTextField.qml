import QtQuick
import QtQuick.Controls
import Trevik

// A filled one-line field: rounded corners, a thin border that turns the accent colour on focus.
TextField {
    id: field

    leftPadding: 14
    rightPadding: 14
    topPadding: 12
    bottomPadding: 12
    font.pixelSize: AppTheme.sizes.body
    color: AppTheme.current.onSurface
    placeholderTextColor: AppTheme.current.onSurfaceVariant
    selectByMouse: true

    background: Rectangle {
        implicitHeight: 46
        radius: 10
        color: AppTheme.current.fieldFill
        border.width: field.activeFocus ? AppTheme.current.fieldBorderFocusedWidth : AppTheme.current.fieldBorderWidth
        border.color: field.activeFocus ? AppTheme.current.fieldBorderFocused : AppTheme.current.fieldBorder
    }
}
