import QtQuick
import QtQuick.Controls
import Trevik

// A message at the bottom of the window for four seconds; a newer message replaces it.
Item {
    id: root

    readonly property alias text: label.text
    readonly property bool shown: box.opacity > 0 && timer.running

    function show(message) {
        label.text = message
        timer.restart()
    }

    anchors.fill: parent
    z: 1000

    Rectangle {
        id: box

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        width: Math.min(label.implicitWidth + 40, parent.width - 48)
        height: label.implicitHeight + 28
        radius: 10
        color: AppTheme.isDark ? "#E2E8F0" : "#1E293B"
        opacity: timer.running ? 1 : 0
        visible: opacity > 0

        Behavior on opacity {
            NumberAnimation {
                duration: 150
            }
        }

        Label {
            id: label

            anchors.fill: parent
            anchors.margins: 14
            anchors.leftMargin: 20
            anchors.rightMargin: 20
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            verticalAlignment: Text.AlignVCenter
            color: AppTheme.isDark ? "#0F172A" : "#F8FAFC"
            font.pixelSize: 14
        }
    }

    Timer {
        id: timer

        interval: 4000
    }
}
