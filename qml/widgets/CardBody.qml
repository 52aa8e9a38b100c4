import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trevik

// The drawn card: used by the card in its column, by the drag feedback and by the placeholder.
Item {
    id: body

    property string title
    property string details
    property var lastMovedAt
    property color accent
    property bool hovered: false
    // Bumped by the owner to recompute the age label on a redraw.
    property int redraw: 0

    readonly property bool hasDetails: details.length > 0
    readonly property color muted: AppTheme.current.onSurfaceVariant

    implicitHeight: content.implicitHeight + 24

    SoftShadow {
        anchors.fill: box
        visible: !body.hovered
        color: Qt.rgba(0, 0, 0, 0.05)
        blur: 4
        offsetY: 1
    }

    SoftShadow {
        anchors.fill: box
        visible: body.hovered
        color: Qt.rgba(body.accent.r, body.accent.g, body.accent.b, 0.18)
        blur: 12
        offsetY: 4
    }

    SoftShadow {
        anchors.fill: box
        visible: body.hovered
        color: Qt.rgba(0, 0, 0, 0.06)
        blur: 6
        offsetY: 2
    }

    Rectangle {
        id: box

        anchors.fill: parent
        radius: 10
        color: AppTheme.current.cardBackground
        clip: true

        Rectangle {
            objectName: "stripe"
            width: 3.5
            height: parent.height
            color: body.accent
        }
    }

    ColumnLayout {
        id: content

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: 15.5
        anchors.rightMargin: 10
        anchors.topMargin: 12
        spacing: 6

        RowLayout {
            Layout.fillWidth: true
            spacing: 6

            Label {
                objectName: "cardTitle"
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                text: body.title
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                font.pixelSize: 14
                font.weight: Font.DemiBold
                color: AppTheme.current.onSurface
            }

            Icon {
                Layout.alignment: Qt.AlignTop
                name: "drag_indicator"
                size: 16
                color: Qt.rgba(body.muted.r, body.muted.g, body.muted.b, 0.4)
            }
        }

        Label {
            objectName: "cardDetails"
            Layout.fillWidth: true
            visible: body.hasDetails
            text: body.details
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font.pixelSize: 12
            color: body.muted
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 2
            spacing: 4

            Icon {
                name: "schedule"
                size: 12
                color: Qt.rgba(body.muted.r, body.muted.g, body.muted.b, 0.55)
            }

            Label {
                objectName: "cardAge"
                Layout.fillWidth: true
                text: {
                    body.redraw
                    return body.lastMovedAt ? TimeFormat.age(body.lastMovedAt) : ""
                }
                font.pixelSize: 11
                color: Qt.rgba(body.muted.r, body.muted.g, body.muted.b, 0.7)
            }

            Icon {
                objectName: "notesIcon"
                visible: body.hasDetails
                name: "notes"
                size: 14
                color: Qt.rgba(body.muted.r, body.muted.g, body.muted.b, 0.4)
            }
        }
    }
}
