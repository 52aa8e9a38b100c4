// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Trevik

// The board: the four working columns side by side, scrolling sideways when the window is
// narrower than they are (by the wheel, and while a card is held near an edge), and the keys
// that move between the columns and move a card to the next one.
Item {
    id: view

    readonly property alias board: board
    // The cards the columns show (all of them, or those the filter lets through).
    readonly property int shownCards: {
        let shown = 0
        for (let i = 0; i < columns.count; ++i) {
            const lane = columns.itemAt(i)
            if (lane)
                shown += lane.count
        }
        return shown
    }
    // The column the keyboard is in, or null.
    readonly property Item focusedLane: {
        for (let i = 0; i < columns.count; ++i) {
            const lane = columns.itemAt(i)
            if (lane && lane.holdsFocus)
                return lane
        }
        return null
    }

    // Sideways scrolling: by the mouse wheel, and while a card is held near an edge.
    readonly property real wheelStep: 96
    readonly property real edgeZone: 64
    readonly property real edgeSpeed: 22
    property Item _draggedCard: null
    property real _edgeScrollSpeed: 0

    // Scrolls the board sideways just enough to show the whole column.
    function _showLane(lane) {
        const margin = AppTheme.spacing.large
        const left = row.x + lane.x
        if (left < board.contentX)
            board.contentX = Math.max(0, left - margin)
        else if (left + lane.width > board.contentX + board.width)
            board.contentX = Math.min(board.contentWidth - board.width, left + lane.width + margin - board.width)
    }

    function _focusLane(index, sceneY) {
        if (index < 0 || index >= columns.count)
            return
        const lane = columns.itemAt(index)
        _showLane(lane)
        lane.focusNear(sceneY)
    }

    // Gives the keyboard to this task's card in whichever column shows it; whether one does.
    function focusTaskAnywhere(taskKey) {
        for (let i = 0; i < columns.count; ++i) {
            const lane = columns.itemAt(i)
            if (lane.focusTask(taskKey)) {
                _showLane(lane)
                return true
            }
        }
        return false
    }

    // Ctrl+Left/Right: the card goes to the neighbouring working column, written as a drop
    // is, and the keyboard follows it.
    function _moveCard(taskKey, index, step) {
        const target = index + step
        if (target < 0 || target >= columns.count)
            return
        const lane = columns.itemAt(target)
        TaskActions.move(taskKey, lane.column, () => {
            view._showLane(lane)
            lane.focusTask(taskKey)
        })
    }

    // How fast a card held at board x scrolls the board: faster the closer to an edge.
    function _edgeScrollFor(x) {
        if (x < edgeZone)
            return -edgeSpeed * Math.min(1, (edgeZone - x) / edgeZone)
        if (x > board.width - edgeZone)
            return edgeSpeed * Math.min(1, (x - board.width + edgeZone) / edgeZone)
        return 0
    }

    function _scrollBoardBy(dx) {
        const end = Math.max(0, board.contentWidth - board.width)
        const x = Math.max(0, Math.min(end, board.contentX + dx))
        if (x === board.contentX)
            return false
        board.contentX = x
        return true
    }

    // Over a column's card list, a plain vertical wheel scrolls the cards; anywhere else on the
    // board, and with Shift anywhere, it scrolls the board sideways. Sideways wheels and
    // touchpad swipes go to the board as they are.
    function _boardWheel(wheel) {
        const dx = wheel.angleDelta.x
        const dy = wheel.angleDelta.y
        const shift = (wheel.modifiers & Qt.ShiftModifier) !== 0
        if (board.contentWidth <= board.width || (!shift && Math.abs(dx) >= Math.abs(dy))
                || (!shift && _cardListAt(wheel.x, wheel.y))) {
            wheel.accepted = false
            return
        }
        const pixels = wheel.pixelDelta.y !== 0 ? wheel.pixelDelta.y : wheel.pixelDelta.x
        const notches = (dy !== 0 ? dy : dx) / 120
        _scrollBoardBy(pixels !== 0 ? -pixels : -notches * wheelStep)
        wheel.accepted = true
    }

    function _cardListAt(x, y) {
        for (let i = 0; i < columns.count; ++i) {
            const list = columns.itemAt(i).list
            const point = list.mapFromItem(boardWheel, x, y)
            if (list.visible && list.contains(point))
                return true
        }
        return false
    }

    Connections {
        target: Navigator

        function onDragMoved(card, scenePoint) {
            view._draggedCard = card
            view._edgeScrollSpeed = view._edgeScrollFor(board.mapFromItem(null, scenePoint).x)
        }

        function onDragEnded() {
            view._draggedCard = null
            view._edgeScrollSpeed = 0
        }
    }

    Timer {
        objectName: "edgeScroll"
        interval: AppTheme.motion.frameMs
        repeat: true
        running: view._draggedCard !== null && view._edgeScrollSpeed !== 0
        onTriggered: {
            if (view._scrollBoardBy(view._edgeScrollSpeed))
                view._draggedCard.nudgeDrag()
        }
    }

    Flickable {
        id: board

        objectName: "board"
        anchors.fill: parent
        contentWidth: row.width + 2 * AppTheme.spacing.large
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentWidth > width
        clip: true
        // Always shown while there is more board than window, so that it is plain there is; made
        // the first time there is (most windows hold the whole board).
        property ScrollBar _bar: null
        readonly property bool _overflows: width > 0 && contentWidth > width

        function _makeBarIfNeeded() {
            if (_overflows && !_bar)
                _bar = barComponent.createObject(board)
        }

        on_OverflowsChanged: _makeBarIfNeeded()
        Component.onCompleted: _makeBarIfNeeded()
        ScrollBar.horizontal: _bar

        Component {
            id: barComponent

            OverflowScrollBar {
                Accessible.name: qsTr("Scroll the board")
                objectName: "boardScrollBar"
                contentLength: board.contentWidth
                viewLength: board.width
            }
        }

        Row {
            id: row

            x: AppTheme.spacing.large
            y: AppTheme.spacing.xlarge
            height: board.height - 2 * AppTheme.spacing.xlarge

            Repeater {
                id: columns

                model: ColumnStyle.working

                KanbanColumn {
                    required property int modelData
                    required property int index

                    objectName: "column-" + ColumnStyle.key(modelData)
                    column: modelData
                    height: row.height
                    onNeighbourRequested: (step, sceneY) => view._focusLane(index + step, sceneY)
                    onMoveRequested: (taskKey, step) => view._moveCard(taskKey, index, step)
                    onFocusEntered: view._showLane(this)
                }
            }
        }
    }

    // Sees every wheel over the board first and passes on those it does not turn into sideways
    // scrolling; takes no clicks.
    MouseArea {
        id: boardWheel

        objectName: "boardWheel"
        anchors.fill: board
        acceptedButtons: Qt.NoButton
        onWheel: wheel => view._boardWheel(wheel)
    }
}
