// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import Trevik

// One lane of the board: header, the cards newest-moved first (built as they scroll into view),
// and the drop target for cards from other columns.
Item {
    id: lane

    required property int column

    readonly property color accent: ColumnStyle.color(column)
    readonly property bool highlighted: drop.containsDrag
    readonly property alias count: taskModel.count
    // The cards without the quick filter, and whether it is filtering.
    readonly property alias total: taskModel.total
    readonly property bool filtering: FilterManager.filtering
    readonly property alias list: list

    // The move of the card dropped here, until it is written.
    property PendingOperation _pendingDrop: null
    property string _droppedKey
    // Whether the keyboard is in this column (its cards, its empty state or its add button).
    readonly property bool holdsFocus: list.activeFocus || empty.activeFocus
                                       || header.addButton.activeFocus

    // The keyboard asks for the neighbouring column (step -1 or +1), near this height of the
    // window; and to move this card to the neighbouring working column.
    signal neighbourRequested(int step, real sceneY)
    signal moveRequested(string taskKey, int step)
    // The keyboard came into this column (by Tab too): the board shows it whole.
    signal focusEntered()

    onHoldsFocusChanged: {
        if (holdsFocus)
            focusEntered()
    }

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

    // Gives the keyboard to the card nearest this height of the window, or to the empty state.
    function focusNear(sceneY) {
        if (taskModel.count === 0) {
            empty.forceActiveFocus(Qt.TabFocusReason)
            return
        }
        const local = list.mapFromItem(null, 0, sceneY)
        let index = list.indexAt(list.width / 2, list.contentY + local.y)
        if (index < 0)
            index = local.y < list.height / 2 ? list.indexAt(list.width / 2, list.contentY + list.topMargin) : list.count - 1
        _focusIndex(Math.max(0, index))
    }

    // Gives the keyboard to this task's card, scrolled into view; whether the column shows it.
    function focusTask(taskKey) {
        const index = taskModel.indexOfKey(taskKey)
        if (index >= 0)
            _focusIndex(index)
        return index >= 0
    }

    function _focusIndex(index) {
        if (list.currentItem)
            list.currentItem.keyTag = -1
        list.currentIndex = Math.max(0, Math.min(index, list.count - 1))
        list.byMouse = false
        list.forceActiveFocus(Qt.TabFocusReason)
        list.positionViewAtIndex(list.currentIndex, ListView.Contain)
    }

    // A card pressed with the mouse is the one the keyboard acts on from then on (and returns
    // to when the editor opened from it closes).
    function _takeKeyboardTo(taskKey) {
        const index = taskModel.indexOfKey(taskKey)
        if (index < 0)
            return
        list.currentIndex = index
        list.byMouse = true
        list.forceActiveFocus(Qt.MouseFocusReason)
    }

    function _makeSortMenu(button) {
        return sortMenu.createObject(button)
    }

    // The keys of a focused card.
    function _cardKeys(event) {
        const card = list.currentItem
        const control = (event.modifiers & Qt.ControlModifier) !== 0
        const shift = (event.modifiers & Qt.ShiftModifier) !== 0
        switch (event.key) {
        case Qt.Key_Up:
        case Qt.Key_Down:
            _focusIndex(list.currentIndex + (event.key === Qt.Key_Up ? -1 : 1))
            break
        case Qt.Key_Home:
            _focusIndex(0)
            break
        case Qt.Key_End:
            _focusIndex(list.count - 1)
            break
        case Qt.Key_Left:
        case Qt.Key_Right: {
            const step = event.key === Qt.Key_Left ? -1 : 1
            if (control && card)
                lane.moveRequested(card.taskKey, step)
            else
                lane.neighbourRequested(step, card ? card.mapToItem(null, 0, card.height / 2).y
                                                   : list.mapToItem(null, 0, 0).y)
            break
        }
        // Tab steps through the card's shown tags before it leaves the card; Shift+Tab back.
        case Qt.Key_Tab:
        case Qt.Key_Backtab: {
            const shown = card ? Math.min(3, card.task.tags.length) : 0

            const back = event.key === Qt.Key_Backtab || shift
            if (!card || shown === 0 || (back && card.keyTag < 0) || (!back && card.keyTag >= shown - 1)) {
                if (card)
                    card.keyTag = -1
                return
            }
            card.keyTag += back ? -1 : 1
            Messages.announce(card.keyTag >= 0
                              ? qsTr("Tag %1: Enter shows the cards tagged so").arg(card.task.tags[card.keyTag])
                              : card.Accessible.name)
            break
        }
        case Qt.Key_Return:
        case Qt.Key_Enter:
        case Qt.Key_Space:
            if (card && card.keyTag >= 0) {
                const tag = card.task.tags[card.keyTag]
                card.keyTag = -1
                FilterManager.filterByTag(tag)
            } else if (card) {
                TaskActions.open(card.taskKey, lane.column)
            }
            break
        case Qt.Key_Delete:
            if (card)
                TaskActions.moveToBin(card.taskKey)
            break
        case Qt.Key_D:
            if (!control || !card)
                return
            TaskActions.duplicate(card.taskKey)
            break
        case Qt.Key_Menu:
            if (card)
                card.showContextMenuFromKeyboard()
            break
        case Qt.Key_F10:
            if (!shift || !card)
                return
            card.showContextMenuFromKeyboard()
            break
        default:
            return
        }
        event.accepted = true
    }

    Connections {
        target: lane._pendingDrop

        function onFinished() {
            const key = lane._droppedKey
            const landed = lane._pendingDrop.succeeded
            lane._pendingDrop = null
            // The dropped card lands in view, wherever the list was scrolled to.
            if (landed)
                Qt.callLater(() => lane.showTask(key))
        }
    }

    implicitWidth: AppTheme.control.column

    TaskListModel {
        id: taskModel

        tasks: TaskManager
        filter: FilterManager
        source: TaskListModel.Column
        column: lane.column
        order: SettingsManager.settings.columnOrders[lane.column] ?? "moved"
        // The keyboard stays in the column when its last card goes (the filter, a move) or its
        // first comes.
        onCountChanged: {
            if (count === 0 && list.activeFocus)
                empty.forceActiveFocus(Qt.OtherFocusReason)
            else if (count > 0 && empty.activeFocus)
                lane._focusIndex(0)
        }
    }

    Rectangle {
        id: frame

        objectName: "columnFrame"
        anchors.fill: parent
        anchors.leftMargin: AppTheme.spacing.small
        anchors.rightMargin: AppTheme.spacing.small
        radius: AppTheme.radius.column
        clip: true
        color: lane.highlighted ? Qt.alpha(lane.accent, AppTheme.alpha.shade) : Qt.alpha(AppTheme.current.surfaceContainerHighest, AppTheme.alpha.surface)
        border.width: 2
        border.color: lane.highlighted ? Qt.alpha(lane.accent, AppTheme.alpha.scrim) : Qt.alpha(AppTheme.current.outlineVariant, 0)

        Behavior on color {

            enabled: !AppTheme.transitioning

            ColorAnimation {
                duration: AppTheme.motion.medium
            }
        }

        Behavior on border.color {

            enabled: !AppTheme.transitioning

            ColorAnimation {
                duration: AppTheme.motion.medium
            }
        }

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: AppTheme.spacing.tiny
            spacing: 0

            ColumnHeader {
                id: header

                Layout.fillWidth: true
                column: lane.column
                accent: lane.accent
                count: taskModel.count
                total: taskModel.total
                filtering: lane.filtering
                order: taskModel.order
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
                spacing: AppTheme.spacing.medium
                topMargin: AppTheme.spacing.regular
                bottomMargin: AppTheme.spacing.regular
                leftMargin: AppTheme.spacing.medium
                rightMargin: AppTheme.spacing.medium
                reuseItems: true
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {
                    Accessible.name: qsTr("Scroll %1").arg(ColumnStyle.label(lane.column))
                }
                // A tab stop while shown (Tab passes over hidden items): the arrow keys then move
                // between the cards.
                activeFocusOnTab: true
                keyNavigationEnabled: false
                highlightFollowsCurrentItem: false
                currentIndex: -1
                // The keyboard came here by a click: no ring until a key is used.
                property bool byMouse: false

                Accessible.role: Accessible.List
                Accessible.name: lane.filtering
                                 //: A column's list while the quick filter is on: its name, then how many of its tasks match, of how many.
                                 ? qsTr("%1, %2 of %3 tasks").arg(ColumnStyle.label(lane.column)).arg(taskModel.count).arg(taskModel.total)
                                 : qsTr("%1, %n task(s)", "", taskModel.count).arg(ColumnStyle.label(lane.column))
                onActiveFocusChanged: {
                    if (activeFocus && (currentIndex < 0 || currentIndex >= count))
                        lane._focusIndex(0)
                }
                Keys.onPressed: event => {
                    list.byMouse = false
                    lane._cardKeys(event)
                }

                delegate: TaskCard {
                    width: list.width - 16
                    onPressedByMouse: lane._takeKeyboardTo(taskKey)
                }
            }

            EmptyState {
                id: empty

                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: taskModel.count === 0
                noMatch: lane.filtering && taskModel.total > 0
                activeFocusOnTab: true
                Accessible.role: Accessible.StaticText
                Accessible.name: ColumnStyle.label(lane.column) + (noMatch ? qsTr(", no matching cards") : qsTr(", no tasks"))
                Accessible.focusable: true
                Keys.onPressed: event => lane._cardKeys(event)

                FocusRing {
                    shown: empty.activeFocus
                    anchors.margins: AppTheme.spacing.small
                }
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
                lane._pendingDrop = TaskManager.moveTask(taskKey, target)
            })
        }
    }

    // The column's icon, label and count, and the button that adds a task to it.
    component ColumnHeader: Rectangle {
        id: header

        required property int column
        required property color accent
        required property int count
        required property int total
        required property bool filtering
        required property string order
        readonly property alias addButton: addButton
        readonly property alias sortButton: sortButton

        signal add()

        objectName: "columnHeader"
        implicitHeight: AppTheme.control.columnHeader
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
                radius: AppTheme.radius.large
                color: Qt.alpha(header.accent, AppTheme.alpha.wash)
            }
        }

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Qt.alpha(header.accent, AppTheme.alpha.medium)
        }

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: AppTheme.spacing.large
            anchors.rightMargin: AppTheme.spacing.regular
            spacing: AppTheme.spacing.medium
            Rectangle {
                implicitWidth: 28
                implicitHeight: 28
                radius: AppTheme.radius.small
                color: Qt.alpha(header.accent, AppTheme.alpha.tint)

                Icon {
                    anchors.centerIn: parent
                    name: ColumnStyle.icon(header.column)
                    size: 17
                    color: header.accent
                }
            }

            ColoredLabel {
                objectName: "columnLabel"
                Layout.fillWidth: true
                text: ColumnStyle.label(header.column)
                elide: Text.ElideRight
                font.pixelSize: AppTheme.sizes.body
                font.bold: true
                color: header.accent
            }

            Rectangle {
                implicitWidth: Math.max(24, countLabel.implicitWidth + 14)
                implicitHeight: 20
                radius: AppTheme.radius.medium
                color: Qt.alpha(header.accent, AppTheme.alpha.medium)

                ColoredLabel {
                    id: countLabel

                    objectName: "columnCount"
                    anchors.centerIn: parent
                    // While the filter is on: how many match of how many there are.
                    text: header.filtering ? header.count + " / " + header.total : header.count
                    font.pixelSize: AppTheme.sizes.caption
                    font.bold: true
                    color: header.accent
                }
            }

            // How the column is sorted, and for Done its Archive.
            HeaderButton {
                id: sortButton

                objectName: "sortButton"
                iconName: header.order !== ColumnStyle.orders[0] ? "filter_list" : "sort"
                ToolTip.text: qsTr("Sort and more")
                Accessible.name: qsTr("Sort %1").arg(ColumnStyle.label(header.column))
                Accessible.description: ColumnStyle.orderLabel(header.order)
                // Made at the first click (most columns are never sorted), then kept.
                property Menu menu: null

                onClicked: {
                    if (!menu)
                        menu = lane._makeSortMenu(sortButton)
                    const popup = menu
                    popup.popup(sortButton, 0, sortButton.height + AppTheme.spacing.xsmall)
                    popup.currentIndex = ColumnStyle.orders.indexOf(header.order)
                    popup.itemAt(popup.currentIndex).forceActiveFocus(sortButton.visualFocus ? Qt.TabFocusReason : Qt.PopupFocusReason)
                }
            }

            ToolButton {
                id: addButton

                objectName: "addButton"
                implicitWidth: 28
                implicitHeight: 28
                padding: 0
                hoverEnabled: true
                ToolTip.text: qsTr("Add task (N)")
                ToolTip.visible: hovered
                ToolTip.delay: AppTheme.motion.tooltipDelay
                Accessible.name: qsTr("Add task to %1").arg(ColumnStyle.label(header.column))
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                background: Rectangle {
                    radius: AppTheme.radius.small
                    color: Qt.alpha(header.accent, addButton.hovered ? 0.18 : 0.1)

                    FocusRing {
                        shown: addButton.visualFocus
                        radius: AppTheme.radius.medium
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

    // The header's small buttons: the accent's faint fill, its icon.
    component HeaderButton: ToolButton {
        id: headerButton

        property string iconName

        implicitWidth: 28
        implicitHeight: 28
        padding: 0
        hoverEnabled: true
        ToolTip.visible: hovered
        ToolTip.delay: AppTheme.motion.tooltipDelay
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        background: Rectangle {
            radius: AppTheme.radius.small
            color: Qt.alpha(lane.accent, headerButton.hovered ? 0.18 : 0.1)

            FocusRing {
                shown: headerButton.visualFocus
                radius: AppTheme.radius.medium
            }
        }
        contentItem: Item {
            Icon {
                anchors.centerIn: parent
                name: headerButton.iconName
                size: 18
                color: lane.accent
            }
        }
    }

    Component {
        id: sortMenu

        Menu {
            id: menu

            // The entries after the orders, held here (made without a parent, as menu entries are).
            property var _extra: []

            objectName: "sortMenu"
            Component.onCompleted: {
                contentItem.parent.Accessible.name = qsTr("Sort %1").arg(ColumnStyle.label(lane.column))
                // After the orders: the column's PDF, and Done's Archive.
                _extra = [separatorComponent.createObject(null), pdfEntry.createObject(null)]
                if (lane.column === TaskColumn.Done)
                    _extra.push(separatorComponent.createObject(null), archiveEntry.createObject(null))
                _extra.forEach(entry => addItem(entry))
            }

            Repeater {
                model: ColumnStyle.orders

                MenuItem {
                    id: orderEntry

                    required property string modelData

                    // The order in force: ticked (a check mark, said as checked).
                    readonly property bool chosen: taskModel.order === modelData

                    objectName: "sortBy-" + modelData
                    height: AppTheme.control.menuItem
                    text: ColumnStyle.orderLabel(modelData)
                    // Checkable for screen readers; the check mark is the entry's own.
                    checkable: true
                    checked: chosen
                    indicator: null
                    contentItem: MenuEntry {
                        iconName: orderEntry.chosen ? "check" : ""
                        text: orderEntry.text
                        color: AppTheme.current.onSurface
                    }
                    onTriggered: {
                        checked = Qt.binding(() => orderEntry.chosen)
                        SettingsManager.setColumnOrder(lane.column, modelData)
                        Messages.announce(qsTr("%1 sorted by %2").arg(ColumnStyle.label(lane.column)).arg(ColumnStyle.orderLabel(modelData)))
                    }
                }
            }

            Component {
                id: pdfEntry

                MenuItem {
                    objectName: "columnPdfItem"
                    height: AppTheme.control.menuItem
                    text: qsTr("Save as PDF…")
                    contentItem: MenuEntry {
                        iconName: "picture_as_pdf"
                        text: qsTr("Save as PDF…")
                        color: AppTheme.current.onSurface
                    }
                    onTriggered: pdfChooser.open()
                }
            }

            Component {
                id: separatorComponent

                MenuSeparator {}
            }

            Component {
                id: archiveEntry

                MenuItem {
                    objectName: "openArchiveItem"
                    height: AppTheme.control.menuItem
                    text: qsTr("Archive (%1)").arg(TaskManager.archivedCount)
                    contentItem: MenuEntry {
                        iconName: "archive"
                        text: qsTr("Archive (%1)").arg(TaskManager.archivedCount)
                        color: AppTheme.current.onSurface
                    }
                    onTriggered: Navigator.openArchive()
                }
            }
        }
    }

    // The column printed to a PDF, on a queue of its own.
    FileDialog {
        id: pdfChooser

        title: qsTr("Save %1 as PDF").arg(ColumnStyle.label(lane.column))
        fileMode: FileDialog.SaveFile
        defaultSuffix: "pdf"
        nameFilters: [qsTr("PDF files (*.pdf)")]
        onAccepted: columnExport.write(selectedFile.toString(), "pdf", false, lane.column)
    }

    ExportSession {
        id: columnExport

        tasks: TaskManager
        onExported: (count, error) => {
            if (error === "")
                Messages.show(qsTr("%1 saved as PDF, %n card(s)", "", count).arg(ColumnStyle.label(lane.column)))
            else
                Messages.show(qsTr("The PDF could not be saved: %1").arg(error))
        }
    }

    // What an empty column shows instead of cards.
    component EmptyState: Item {
        id: emptyState

        readonly property color muted: AppTheme.current.onSurfaceVariant
        // Cards are there, but none matches the filter.
        property bool noMatch: false

        objectName: "emptyState"

        Column {
            anchors.centerIn: parent
            spacing: AppTheme.spacing.medium
            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: emptyState.noMatch ? "search_off" : "inbox"
                size: 44
                color: Qt.alpha(emptyState.muted, AppTheme.alpha.shadow)
            }

            ColoredLabel {
                anchors.horizontalCenter: parent.horizontalCenter
                objectName: "emptyText"
                text: emptyState.noMatch ? qsTr("No matching cards") : qsTr("Drop tasks here")
                font.pixelSize: AppTheme.sizes.label
                color: Qt.alpha(emptyState.muted, AppTheme.alpha.muted)
            }
        }
    }
}
