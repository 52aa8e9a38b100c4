import QtQuick

// A glyph of the Material Icons font, named by its ligature ("inbox", "delete_outline").
Text {
    property string name
    property real size: 20

    text: name
    textFormat: Text.PlainText
    font.family: "Material Icons"
    font.pixelSize: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    width: size
    height: size
}
