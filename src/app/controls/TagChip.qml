import QtQuick
import QtQuick.Controls
import Trevik

// A tag as a small round-ended chip in the tag's own colours (AppTheme.tagFill / tagText).
AbstractButton {
    id: chip

    property string tag

    implicitHeight: 20
    // The label's own padding makes the chip's ends.
    implicitWidth: Math.min(label.implicitWidth, 140)
    padding: 0
    hoverEnabled: true
    focusPolicy: Qt.NoFocus
    Accessible.name: "Tag " + tag
    Accessible.onPressAction: clicked()
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    contentItem: Label {
        id: label

        leftPadding: AppTheme.spacing.regular
        rightPadding: AppTheme.spacing.regular
        text: chip.tag
        textFormat: Text.PlainText
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: AppTheme.sizes.caption
        font.weight: Font.DemiBold
        color: AppTheme.tagText(chip.tag, AppTheme.isDark)
    }

    background: Rectangle {
        radius: height / 2
        color: AppTheme.tagFill(chip.tag, AppTheme.isDark)
        border.width: chip.hovered && chip.enabled ? 1 : 0
        border.color: AppTheme.tagText(chip.tag, AppTheme.isDark)

        FocusRing {
            shown: chip.visualFocus
            gap: 1
            radius: height / 2
        }
    }
}
