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
    readonly property alias textArea: area
    readonly property real lineHeight: metrics.height
    readonly property real _chrome: area.topPadding + area.bottomPadding

    implicitHeight: Math.max(minimumLines * lineHeight, Math.min(maximumLines * lineHeight, area.contentHeight)) + _chrome

    FontMetrics {
        id: metrics

        font: area.font
    }

    TextArea {
        id: area

        wrapMode: TextEdit.Wrap
        selectByMouse: true
        font.pixelSize: AppTheme.sizes.body
        leftPadding: 14
        rightPadding: 14
        topPadding: 12
        bottomPadding: 12
        color: AppTheme.current.onSurface
        background: Rectangle {
            radius: 10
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
