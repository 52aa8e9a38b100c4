import QtQuick
import QtQuick.Controls
import Trevik

// One task in a board column: hover lift, double-click to open, right-click menu, and the
// source of drag and drop. Only the column's drop decides what a drop does.
Item {
    id: card

    required property string taskId
    required property string title
    required property string details
    required property int column
    required property var lastMovedAt

    property bool _hovering: mouse.containsMouse
    property bool _dragging: false
    property int _redraw: 0
    readonly property color accent: TaskColumnLabel.color(column)
    // The drag feedback, while a drag is under way.
    readonly property alias feedback: feedback

    function _openEditor() {
        Navigator.openEditor(taskId, column)
    }

    function _showContextMenu(x, y) {
        const window = card.Window.window
        const point = card.mapToItem(window.contentItem, x, y)
        contextMenu.popup(window.contentItem, point.x, point.y)
    }

    implicitHeight: body.implicitHeight

    Connections {
        target: KanbanState

        function onChanged() {
            card._redraw++
        }
    }

    CardBody {
        id: body

        width: card.width
        height: card.height
        title: card.title
        details: card.details
        lastMovedAt: card.lastMovedAt
        accent: card.accent
        hovered: card._hovering
        redraw: card._redraw
        // While dragged, the card's place shows a faded placeholder.
        opacity: card._dragging ? 0.35 : 1
        y: card._hovering && !card._dragging ? -2 : 0

        Behavior on y {
            NumberAnimation {
                duration: 150
            }
        }
    }

    MouseArea {
        id: mouse

        property point grabOffset

        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        cursorShape: Qt.OpenHandCursor
        drag.target: feedback
        drag.threshold: 4

        onPressed: mouseEvent => {
            if (mouseEvent.button !== Qt.LeftButton)
                return
            // The feedback starts exactly over the card, so the grabbed point stays under the
            // pointer while it follows.
            const window = card.Window.window
            feedback.parent = window.contentItem
            const origin = card.mapToItem(window.contentItem, 0, 0)
            feedback.x = origin.x
            feedback.y = origin.y
            grabOffset = Qt.point(mouseEvent.x, mouseEvent.y)
        }
        onReleased: mouseEvent => {
            if (mouseEvent.button === Qt.RightButton) {
                // Opened once this release is over, or the menu would take it as a click
                // outside itself.
                const x = mouseEvent.x
                const y = mouseEvent.y
                Qt.callLater(() => card._showContextMenu(x, y))
                return
            }
            if (card._dragging)
                feedback.Drag.drop()
            card._dragging = false
        }
        onCanceled: card._dragging = false
        onDoubleClicked: mouseEvent => {
            if (mouseEvent.button === Qt.LeftButton)
                card._openEditor()
        }
        drag.onActiveChanged: {
            if (drag.active)
                card._dragging = true
        }
    }

    CardBody {
        id: feedback

        // Read by the column under the pointer.
        readonly property string taskId: card.taskId
        readonly property int column: card.column

        objectName: "dragFeedback"
        visible: card._dragging
        width: 240
        z: 1000
        title: card.title
        details: card.details
        lastMovedAt: card.lastMovedAt
        accent: card.accent
        redraw: card._redraw
        Drag.active: card._dragging
        Drag.keys: ["trevik/task"]
        Drag.source: feedback
        Drag.hotSpot.x: mouse.grabOffset.x
        Drag.hotSpot.y: mouse.grabOffset.y

        SoftShadow {
            anchors.fill: parent
            z: -1
            color: Qt.rgba(0, 0, 0, 0.22)
            blur: 18
            offsetY: 8
        }
    }

    Menu {
        id: contextMenu

        objectName: "cardMenu"

        MenuItem {
            objectName: "editItem"
            height: 40
            text: "Edit"
            icon.name: ""
            contentItem: MenuEntry {
                iconName: "edit"
                text: "Edit"
                color: AppTheme.current.onSurface
            }
            onTriggered: card._openEditor()
        }

        MenuSeparator {}

        MenuItem {
            objectName: "deleteItem"
            height: 40
            text: "Move to Bin"
            contentItem: MenuEntry {
                iconName: "delete_outline"
                text: "Move to Bin"
                color: "#EF5350"
            }
            onTriggered: KanbanState.moveTask(card.taskId, TaskColumn.Deleted)
        }
    }
}
