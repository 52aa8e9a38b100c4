pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trevik

// One lane of the board: header, the cards newest-moved first (built as they scroll into view),
// and the drop target for cards from other columns.
Item {
    id: lane

    required property int column

    readonly property color accent: TaskColumnLabel.color(column)
    readonly property bool highlighted: drop.containsDrag
    readonly property alias count: taskModel.count
    readonly property alias list: list

    // The move of the card dropped here, until it is written.
    property PendingOperation _pendingDrop: null
    property string _droppedKey

    function _addTask() {
        Navigator.newTask(column)
    }

    // Scrolls the card list so that this task's card is in view.
    function showTask(taskKey) {
        const index = taskModel.indexOfKey(taskKey)
        if (index < 0)
            return
        // Already in full view: nothing to do (and asking the list would lay it out anew).
        const item = list.itemAtIndex(index)
        if (item && item.y >= list.contentY && item.y + item.height <= list.contentY + list.height)
            return
        list.positionViewAtIndex(index, ListView.Contain)
    }

    Connections {
        target: lane._pendingDrop

        function onFinished(error) {
            const key = lane._droppedKey
            lane._pendingDrop = null
            // The dropped card lands in view, wherever the list was scrolled to.
            if (error === "")
                Qt.callLater(() => lane.showTask(key))
        }
    }

    implicitWidth: 284

    TaskListModel {
        id: taskModel

        state: KanbanState
        source: TaskListModel.Column
        column: lane.column
    }

    Rectangle {
        id: frame

        objectName: "columnFrame"
        anchors.fill: parent
        anchors.leftMargin: 6
        anchors.rightMargin: 6
        radius: 14
        clip: true
        color: lane.highlighted ? Qt.alpha(lane.accent, 0.06) : Qt.alpha(AppTheme.current.surfaceContainerHighest, 0.35)
        border.width: 2
        border.color: lane.highlighted ? Qt.alpha(lane.accent, 0.45) : Qt.alpha(AppTheme.current.outlineVariant, 0)

        Behavior on color {

            enabled: !AppTheme.transitioning

            ColorAnimation {
                duration: 180
            }
        }

        Behavior on border.color {

            enabled: !AppTheme.transitioning

            ColorAnimation {
                duration: 180
            }
        }

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 2
            spacing: 0

            ColumnHeader {
                Layout.fillWidth: true
                column: lane.column
                accent: lane.accent
                count: taskModel.count
                onAdd: lane._addTask()
            }

            ListView {
                id: list

                objectName: "taskList"
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: taskModel.count > 0
                clip: true
                model: taskModel
                spacing: 8
                topMargin: 10
                bottomMargin: 10
                leftMargin: 8
                rightMargin: 8
                reuseItems: true
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}

                delegate: TaskCard {
                    width: list.width - 16
                }
            }

            EmptyState {
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: taskModel.count === 0
            }
        }
    }

    DropArea {
        id: drop

        objectName: "dropArea"
        anchors.fill: frame
        keys: ["trevik/task"]

        // Decided once per entering card: only cards from another column are accepted.
        onEntered: dragEvent => {
            if (!dragEvent.source || dragEvent.source.column === lane.column)
                dragEvent.accepted = false
        }
        onDropped: dropEvent => {
            const taskKey = dropEvent.source.taskKey
            const target = lane.column
            dropEvent.accept()
            // The dragged card is removed by this move; let its release finish first.
            Qt.callLater(() => {
                lane._droppedKey = taskKey
                lane._pendingDrop = KanbanState.moveTask(taskKey, target)
            })
        }
    }

    // The column's icon, label and count, and the button that adds a task to it.
    component ColumnHeader: Rectangle {
        id: header

        required property int column
        required property color accent
        required property int count

        signal add()

        objectName: "columnHeader"
        implicitHeight: 52
        color: "transparent"

        // The tint follows the column's rounded top corners: a rounded shape whose lower
        // corners fall outside the clipped header.
        Item {
            anchors.fill: parent
            clip: true

            Rectangle {
                objectName: "headerTint"
                width: parent.width
                height: parent.height + radius
                radius: 12
                color: Qt.alpha(header.accent, 0.07)
            }
        }

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Qt.alpha(header.accent, 0.15)
        }

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 10
            spacing: 8

            Rectangle {
                implicitWidth: 28
                implicitHeight: 28
                radius: 8
                color: Qt.alpha(header.accent, 0.12)

                Icon {
                    anchors.centerIn: parent
                    name: TaskColumnLabel.icon(header.column)
                    size: 17
                    color: header.accent
                }
            }

            Label {
                objectName: "columnLabel"
                Layout.fillWidth: true
                text: TaskColumnLabel.label(header.column)
                elide: Text.ElideRight
                font.pixelSize: AppTheme.sizes.body
                font.bold: true
                color: header.accent
            }

            Rectangle {
                implicitWidth: Math.max(24, countLabel.implicitWidth + 14)
                implicitHeight: 20
                radius: 10
                color: Qt.alpha(header.accent, 0.15)

                Label {
                    id: countLabel

                    objectName: "columnCount"
                    anchors.centerIn: parent
                    text: header.count
                    font.pixelSize: AppTheme.sizes.caption
                    font.bold: true
                    color: header.accent
                }
            }

            ToolButton {
                id: addButton

                objectName: "addButton"
                implicitWidth: 28
                implicitHeight: 28
                padding: 0
                hoverEnabled: true
                ToolTip.text: "Add task"
                ToolTip.visible: hovered
                ToolTip.delay: 500
                background: Rectangle {
                    radius: 8
                    color: Qt.alpha(header.accent, addButton.hovered ? 0.18 : 0.1)

                    FocusRing {
                        shown: addButton.visualFocus
                        radius: 10
                    }
                }
                contentItem: Item {
                    Icon {
                        anchors.centerIn: parent
                        name: "add"
                        size: 18
                        color: header.accent
                    }
                }
                onClicked: header.add()
            }
        }
    }

    // What an empty column shows instead of cards.
    component EmptyState: Item {
        id: emptyState

        readonly property color muted: AppTheme.current.onSurfaceVariant

        objectName: "emptyState"

        Column {
            anchors.centerIn: parent
            spacing: 8

            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: "inbox"
                size: 44
                color: Qt.alpha(emptyState.muted, 0.25)
            }

            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Drop tasks here"
                font.pixelSize: AppTheme.sizes.label
                color: Qt.alpha(emptyState.muted, 0.4)
            }
        }
    }
}
