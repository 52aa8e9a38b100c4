pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trevik

// The main page: the top bar (logo, greeting, date, buttons) and the board of the four working
// columns, scrolling sideways when the window is narrower than the board.
Page {
    id: home

    // Worked out again at every notification of the board.
    readonly property string greetingText: TimeFormat.greetingLine(KanbanState.settings.userName, BoardClock.now)
    readonly property string dateText: TimeFormat.dateLabel(BoardClock.now)
    readonly property alias board: board
    // The task editor, the Bin and the reminder panel while they are open.
    property Popup editor: null
    property Popup binDialog: null
    property Popup reminderPanel: null
    property Popup helpDialog: null
    property Popup feedbackDialog: null

    // Opens a dialog; once it closes, the keyboard goes back to where it was (the card or the
    // button it was opened from).
    function _open(popup) {
        const returnTo = Window.activeFocusItem
        const window = Window.window
        popup.closed.connect(() => Qt.callLater(() => {
            // Unless what closed it took the keyboard itself (a reminder opens the editor).
            const now = window ? window.activeFocusItem : null
            if (returnTo && returnTo.visible && (!now || now === window.contentItem))
                returnTo.forceActiveFocus(Qt.PopupFocusReason)
        }))
        popup.open()
        return popup
    }

    function openEditor(taskKey, column) {
        editor = _open(editorComponent.createObject(home, {taskKey: taskKey, column: column}))
    }

    function openBin() {
        binDialog = _open(binComponent.createObject(home))
    }

    function openReminders() {
        reminderPanel = _open(reminderComponent.createObject(home))
    }

    // The column the keyboard is in, or none.
    function _focusedLane() {
        for (let i = 0; i < columns.count; ++i) {
            if (columns.itemAt(i).holdsFocus)
                return columns.itemAt(i)
        }
        return null
    }

    // Scrolls the board sideways just enough to show the whole column.
    function _showLane(lane) {
        const left = row.x + lane.x
        if (left < board.contentX)
            board.contentX = Math.max(0, left - 12)
        else if (left + lane.width > board.contentX + board.width)
            board.contentX = Math.min(board.contentWidth - board.width, left + lane.width + 12 - board.width)
    }

    function _focusLane(index, sceneY) {
        if (index < 0 || index >= columns.count)
            return
        const lane = columns.itemAt(index)
        _showLane(lane)
        lane.focusNear(sceneY)
    }

    // Ctrl+Left/Right: the card goes to the neighbouring working column, written as a drop
    // is, and the keyboard follows it.
    function _moveCard(taskKey, index, step) {
        const target = index + step
        if (target < 0 || target >= columns.count)
            return
        const lane = columns.itemAt(target)
        const move = KanbanState.moveTask(taskKey, lane.column)
        move.finished.connect(() => {
            if (!move.succeeded)
                return
            home._showLane(lane)
            lane.focusTask(taskKey)
            // Said on the message line, which screen readers read out.
            Messages.show("\"" + TextBlocks.preview(KanbanState.task(taskKey).title, 0) + "\" moved to "
                          + TaskColumnLabel.label(lane.column))
        })
    }

    function openSettings() {
        // Pushed over the home screen; its back arrow returns here.
        if (StackView.view && StackView.view.currentItem === home)
            StackView.view.push(settingsComponent)
    }

    // Sideways scrolling of the board: by the mouse wheel, and while a card is held near an edge.
    readonly property real wheelStep: 96
    readonly property real edgeZone: 64
    readonly property real edgeSpeed: 22
    property Item _draggedCard: null
    property real _edgeScrollSpeed: 0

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

    function openHelp() {
        helpDialog = _open(helpComponent.createObject(home))
    }

    function openFeedback() {
        feedbackDialog = _open(feedbackComponent.createObject(home))
    }

    function openSupport() {
        if (StackView.view && StackView.view.currentItem === home)
            StackView.view.push(supportComponent)
    }

    background: Rectangle {
        color: AppTheme.current.windowBackground
    }

    Connections {
        target: Navigator

        function onEditorRequested(taskKey, column) {
            home.openEditor(taskKey, column)
        }

        function onDragMoved(card, scenePoint) {
            home._draggedCard = card
            home._edgeScrollSpeed = home._edgeScrollFor(board.mapFromItem(null, scenePoint).x)
        }

        function onDragEnded() {
            home._draggedCard = null
            home._edgeScrollSpeed = 0
        }
    }

    Timer {
        objectName: "edgeScroll"
        interval: 16
        repeat: true
        running: home._draggedCard !== null && home._edgeScrollSpeed !== 0
        onTriggered: {
            if (home._scrollBoardBy(home._edgeScrollSpeed))
                home._draggedCard.nudgeDrag()
        }
    }

    Component {
        id: editorComponent

        TaskEditorDialog {}
    }

    Component {
        id: settingsComponent

        SettingsScreen {}
    }

    Shortcut {
        sequences: [StandardKey.Preferences, "Ctrl+,"]
        enabled: home.StackView.status === StackView.Active
        onActivated: home.openSettings()
    }

    Component {
        id: binComponent

        BinDialog {}
    }

    Component {
        id: reminderComponent

        ReminderPanel {}
    }

    Component {
        id: helpComponent

        HelpDialog {}
    }

    Component {
        id: feedbackComponent

        FeedbackDialog {}
    }

    Component {
        id: supportComponent

        SupportScreen {}
    }

    header: Rectangle {
        objectName: "topBar"
        implicitHeight: 72
        color: AppTheme.current.topBarBackground

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 20
            anchors.rightMargin: 16
            spacing: 12

            Item {
                objectName: "logo"
                implicitWidth: 40
                implicitHeight: 40

                HoverHandler {
                    id: logoHover
                }

                ToolTip.text: "Orvane"
                ToolTip.visible: logoHover.hovered
                ToolTip.delay: 500

                Image {
                    id: logoImage

                    objectName: "logoImage"
                    anchors.fill: parent
                    source: "qrc:/qt/qml/Trevik/assets/ovlogo.png"
                    fillMode: Image.PreserveAspectFit
                    sourceSize: Qt.size(80, 80)
                    visible: status === Image.Ready
                }

                Icon {
                    objectName: "logoFallback"
                    anchors.centerIn: parent
                    visible: logoImage.status !== Image.Ready
                    name: "dashboard_customize"
                    size: 32
                    color: AppTheme.current.primary
                }
            }

            // Gives way (elides) before any button does.
            ColumnLayout {
                Layout.fillWidth: true
                Layout.minimumWidth: 0
                spacing: 2

                Label {
                    objectName: "greeting"
                    Layout.fillWidth: true
                    text: home.greetingText
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: AppTheme.sizes.largeTitle
                    font.bold: true
                    color: AppTheme.current.largeTitleColor
                }

                // The date, cut when the window is narrow, and beside it the saving note.
                Item {
                    Layout.fillWidth: true
                    implicitHeight: dateLine.implicitHeight

                    Label {
                        id: dateLine

                        objectName: "dateLine"
                        width: Math.min(implicitWidth, parent.width - (savingIndicator.visible ? savingIndicator.width + 10 : 0))
                        text: home.dateText
                        elide: Text.ElideRight
                        font.pixelSize: AppTheme.sizes.label
                        color: AppTheme.current.onSurfaceVariant
                    }

                    // Shown when a change takes a noticeable time to reach the disk; the card
                    // moves once it is there.
                    Label {
                        id: savingIndicator

                        objectName: "savingIndicator"
                        x: dateLine.width + 10
                        visible: savingDelay.shown
                        text: "Saving…"
                        font.pixelSize: AppTheme.sizes.label
                        font.italic: true
                        color: AppTheme.current.onSurfaceVariant

                        Timer {
                            id: savingDelay

                            readonly property bool saving: KanbanState.saving
                            property bool shown: false

                            interval: 400
                            running: saving
                            onTriggered: shown = true
                            onSavingChanged: shown = false
                        }
                    }
                }
            }

            IconButton {
                objectName: "remindersButton"
                readonly property int count: KanbanState.reminderCount
                tooltip: "Reminders"
                iconName: count > 0 ? "notifications_active" : "notifications_none"
                iconFilled: count > 0
                iconColor: count > 0 ? AppTheme.colors.reminder : AppTheme.current.onSurfaceVariant
                badgeCount: count
                badgeColor: AppTheme.colors.reminder
                onClicked: home.openReminders()
            }

            IconButton {
                objectName: "binButton"
                readonly property int count: KanbanState.deletedCount
                tooltip: "Bin"
                iconName: count > 0 ? "delete" : "delete_outline"
                iconFilled: count > 0
                iconColor: count > 0 ? AppTheme.colors.danger : AppTheme.current.onSurfaceVariant
                badgeCount: count
                badgeColor: AppTheme.colors.danger
                onClicked: home.openBin()
            }

            IconButton {
                objectName: "settingsButton"
                tooltip: "Settings"
                iconName: "settings"
                onClicked: home.openSettings()
            }

            IconButton {
                objectName: "helpButton"
                tooltip: "Help"
                iconName: "help_outline"
                onClicked: home.openHelp()
            }

            IconButton {
                objectName: "supportButton"
                tooltip: "Support Us"
                iconName: "favorite_border"
                onClicked: home.openSupport()
            }

            IconButton {
                objectName: "feedbackButton"
                tooltip: "Send Feedback"
                iconName: "mail_outline"
                onClicked: home.openFeedback()
            }
        }

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Qt.alpha(AppTheme.current.outlineVariant, 0.35)
        }
    }

    Flickable {
        id: board

        objectName: "board"
        anchors.fill: parent
        contentWidth: row.width + 24
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentWidth > width
        clip: true
        // Always shown while there is more board than window, so that it is plain there is.
        ScrollBar.horizontal: ScrollBar {
            objectName: "boardScrollBar"
            policy: board.contentWidth > board.width ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }

        Row {
            id: row

            x: 12
            y: 16
            height: board.height - 32

            Repeater {
                id: columns

                model: TaskColumnLabel.working

                KanbanColumn {
                    required property int modelData
                    required property int index

                    objectName: "column-" + TaskColumnLabel.key(modelData)
                    column: modelData
                    height: row.height
                    onNeighbourRequested: (step, sceneY) => home._focusLane(index + step, sceneY)
                    onMoveRequested: (taskKey, step) => home._moveCard(taskKey, index, step)
                    onFocusEntered: home._showLane(this)
                }
            }
        }
    }

    // N: a new task in the column the keyboard is in, or in Enlisted; not while typing.
    Shortcut {
        sequence: "N"
        enabled: home.visible && home.editor === null && home.binDialog === null
                 && home.reminderPanel === null && home.helpDialog === null
                 && home.feedbackDialog === null
                 && !(home.Window.activeFocusItem instanceof TextInput)
                 && !(home.Window.activeFocusItem instanceof TextEdit)
        onActivated: {
            const lane = home._focusedLane()
            Navigator.newTask(lane ? lane.column : TaskColumn.Enlisted)
        }
    }

    // Sees every wheel over the board first and passes on those it does not turn into sideways
    // scrolling; takes no clicks.
    MouseArea {
        id: boardWheel

        objectName: "boardWheel"
        anchors.fill: board
        acceptedButtons: Qt.NoButton
        onWheel: wheel => home._boardWheel(wheel)
    }
}
