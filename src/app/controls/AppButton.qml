import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trevik

// The app's buttons: filled (colour background, white text), outlined or text.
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

    readonly property color _foreground: kind === AppButton.Filled ? AppTheme.colors.onAccent : color

    hoverEnabled: true
    padding: 0
    leftPadding: kind === AppButton.Text ? 10 : 18
    rightPadding: leftPadding
    implicitHeight: 38

    contentItem: RowLayout {
        spacing: 6

        Icon {
            visible: button.iconName !== ""
            name: button.iconName
            size: 18
            color: button._foreground
        }

        Label {
            text: button.text
            font.pixelSize: AppTheme.sizes.body
            font.weight: Font.DemiBold
            color: button._foreground
        }
    }

    background: Rectangle {
        implicitWidth: 64
        radius: 10
        color: {
            const c = button.color
            if (button.kind === AppButton.Filled)
                return button.down ? Qt.darker(c, 1.15) : (button.hovered ? Qt.lighter(c, 1.08) : c)
            return Qt.alpha(c, button.down ? 0.16 : (button.hovered ? 0.08 : 0))
        }
        border.width: button.kind === AppButton.Outlined ? 1 : 0
        border.color: AppTheme.current.outlineVariant
    }
}
