// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trevik

// One task in a board column: hover lift, double-click to open, right-click menu, and the
// source of drag and drop. Only the column's drop decides what a drop does.
Item {
    id: card

    required property taskData task

    readonly property string taskKey: task.key
    readonly property int column: task.column
    property bool _hovering: mouse.containsMouse
    property bool _dragging: false
    property real _nudge: 0.01
    // Made at the first right-click (CardMenu): most cards never show it.
    property Menu _menu: null
    readonly property color accent: ColumnStyle.color(column)
    // The drag feedback, made at the card's first press (most cards are never dragged).
    readonly property Item feedback: feedbackLoader.item

    // Pressed with any mouse button: the card becomes the keyboard's current one.
    signal pressedByMouse()

    function _openEditor() {
        TaskActions.open(taskKey, column)
    }

    // The board scrolled under a held card: lets the columns under the pointer know, as if it
    // had moved (a move too small to see).
    function nudgeDrag() {
        feedbackLoader.item.x += _nudge
        _nudge = -_nudge
    }

    // The menu key and Shift+F10: the menu opens at the card's middle.
    function showContextMenuFromKeyboard() {
        _showContextMenu(width / 2, height / 2)
        // On its first entry, so that a screen reader hears the menu open.
        _menu.currentIndex = 0
        _menu.itemAt(0).forceActiveFocus(Qt.TabFocusReason)
    }

    function _showContextMenu(x, y) {
        if (!_menu) {
            _menu = Qt.createComponent("CardMenu.qml").createObject(card, { card: card })
            // A menu closed without opening anything else gives the keyboard back to the cards.
            _menu.closed.connect(() => Qt.callLater(() => {
                // The card may have gone meanwhile (moved to the Bin from the menu).
                if (!card)
                    return
                const window = card.Window.window
                const view = card.ListView.view
                if (window && view && (!window.activeFocusItem || window.activeFocusItem === window.contentItem))
                    view.forceActiveFocus(Qt.PopupFocusReason)
            }))
        }
        _menu.syncConflictEntries()
        _menu.syncArchiveEntry()
        _menu.contentItem.parent.Accessible.name = qsTr("Actions for %1").arg(TextBlocks.preview(task.title, 0))
        const window = card.Window.window
        const point = card.mapToItem(window.contentItem, x, y)
        _menu.popup(window.contentItem, point.x, point.y)
    }

    objectName: "taskCard"
    implicitHeight: body.implicitHeight
    // A card waiting in the list's pool for reuse is hidden and left out of what screen readers
    // see: they would still count it in the list, under the name of the task it last showed.
    ListView.onPooled: {
        visible = false
        Accessible.ignored = true
    }
    ListView.onReused: {
        Accessible.ignored = false
        visible = true
    }
    Accessible.role: Accessible.ListItem
    //: A card as a screen reader names it: %3 its title, %1 its column, %2 how long ago it moved.
    Accessible.name: qsTr("%3, %1, moved %2").arg(ColumnStyle.label(column)).arg(TimeFormat.ageSince(task.lastMovedUsecs, BoardClock.nowUsecs))
                     .arg(TextBlocks.preview(task.title, 0))
    Accessible.description: (task.due !== "" ? DueFormat.label(task.due, BoardClock.now, column) + ". " : "")
                            //: %1: the priority's name ("High").
                            + (task.priority > 0 ? qsTr("%1 priority. ").arg(task.priorityLabel) : "")
                            + (task.repeats ? qsTr("Repeats. ") : "")
                            + (task.checklistTotal > 0 ? qsTr("%1 of %2 checklist items done. ").arg(task.checklistDone).arg(task.checklistTotal) : "")
                            + (task.tags.length > 0 ? qsTr("Tags %1. ").arg(task.tags.join(", ")) : "")
                            + TextBlocks.firstLine(task.details)
    Accessible.focusable: true
    Accessible.focused: ListView.isCurrentItem && ListView.view.activeFocus

    // The tag the keyboard is on (Tab from the card steps through its shown tags), -1: none.
    property int keyTag: -1

    onActiveFocusChanged: {
        if (!activeFocus)
            keyTag = -1
    }

    CardBody {
        id: body

        width: card.width
        height: card.height
        task: card.task
        accent: card.accent
        hovered: card._hovering
        keyTag: card.ListView.isCurrentItem && card.ListView.view.activeFocus ? card.keyTag : -1
        // While dragged, the card's place shows a faded placeholder.
        opacity: card._dragging ? 0.35 : 1
        y: card._hovering && !card._dragging ? -2 : 0

        Behavior on y {
            NumberAnimation {
                duration: AppTheme.motion.fast
            }
        }
    }

    // The keyboard is on this card: a ring, made while it shows. A click alone shows none: only
    // once a key is used there.
    Loader {
        active: card.ListView.isCurrentItem && card.ListView.view !== null && card.ListView.view.activeFocus
                && !card.ListView.view.byMouse

        sourceComponent: FocusRing {
            shown: true
            radius: AppTheme.radius.large
        }
        // Around the card, over its body.
        onLoaded: item.parent = card
    }

    MouseArea {
        id: mouse

        property point grabOffset

        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        cursorShape: body.hoveredTag !== "" && !card._dragging ? Qt.PointingHandCursor : Qt.OpenHandCursor
        drag.target: feedbackLoader.item
        drag.threshold: 4
        // The grabbed point stays exactly under the pointer (a smoothed drag would trail it by
        // the distance moved before the drag began, and the drop would land off the pointer).
        drag.smoothed: false
        // The board scrolls sideways itself; it must not take a card's drag for a flick.
        preventStealing: true

        onPressed: mouseEvent => {
            card.pressedByMouse()
            if (mouseEvent.button !== Qt.LeftButton)
                return
            // The feedback starts exactly over the card, so the grabbed point stays under the
            // pointer while it follows.
            const window = card.Window.window
            feedbackLoader.active = true
            const feedback = feedbackLoader.item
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
            if (card._dragging) {
                Navigator.dragEnded()
                feedbackLoader.item.Drag.drop()
            }
            card._dragging = false
        }
        onCanceled: {
            if (card._dragging)
                Navigator.dragEnded()
            card._dragging = false
        }
        onPositionChanged: mouseEvent => {
            if (card._dragging)
                Navigator.dragMoved(card, card.mapToItem(null, mouseEvent.x, mouseEvent.y))
            else
                body.hoveredTag = body.tagAt(mapToItem(body, mouseEvent.x, mouseEvent.y))
        }
        onEntered: body.hoveredTag = body.tagAt(mapToItem(body, mouseX, mouseY))
        onExited: body.hoveredTag = ""
        onDoubleClicked: mouseEvent => {
            if (mouseEvent.button === Qt.LeftButton)
                card._openEditor()
        }
        // A click on a tag shows the cards tagged so.
        onClicked: mouseEvent => {
            if (mouseEvent.button !== Qt.LeftButton)
                return
            const tag = body.tagAt(mapToItem(body, mouseEvent.x, mouseEvent.y))
            if (tag !== "")
                FilterManager.filterByTag(tag)
        }
        drag.onActiveChanged: {
            if (drag.active)
                card._dragging = true
        }
    }

    Loader {
        id: feedbackLoader

        active: false

        sourceComponent: CardBody {
            id: feedback

            // Read by the column under the pointer.
            property string taskKey
            property int column

            objectName: "dragFeedback"
            visible: Drag.active
            width: 240
            z: 1000
            Drag.keys: ["trevik/task"]
            Drag.source: feedback

            Loader {
                anchors.fill: parent
                z: -1
                active: feedback.Drag.active

                sourceComponent: SoftShadow {
                    color: Qt.alpha("black", 0.22)
                    blur: 18
                    offsetY: 8
                }
            }
        }
        // The card's own values, bound from here: the feedback is a component of its own.
        onLoaded: {
            item.taskKey = Qt.binding(() => card.taskKey)
            item.column = Qt.binding(() => card.column)
            item.task = Qt.binding(() => card.task)
            item.accent = Qt.binding(() => card.accent)
            item.Drag.hotSpot.x = Qt.binding(() => mouse.grabOffset.x)
            item.Drag.hotSpot.y = Qt.binding(() => mouse.grabOffset.y)
            item.Drag.active = Qt.binding(() => card._dragging)
        }
    }

    // The drawn card: the card in its column, the drag feedback and the placeholder.
    component CardBody: Item {
        id: body

        property taskData task
        property color accent
        property bool hovered: false
        // The tag under the pointer, shown outlined: a click there filters by it.
        property string hoveredTag
        // The tag the keyboard is on, by its place; -1: none.
        property int keyTag: -1

        readonly property bool hasDetails: task.details.length > 0
        // The details' text lines; the checklist's items are said by its count.
        readonly property string detailsShown: hasDetails ? TextBlocks.detailsPreview(task.details) : ""
        readonly property color muted: AppTheme.current.onSurfaceVariant

        // The tag of the chip at this point of the body, or "".
        function tagAt(point) {
            const tagFlow = tagsLoader.item
            if (!tagFlow)
                return ""
            for (let i = 0; i < tagFlow.children.length; ++i) {
                const chip = tagFlow.children[i]
                if (chip.tag === undefined || !chip.visible)
                    continue
                const local = body.mapToItem(chip, point.x, point.y)
                if (chip.contains(local))
                    return chip.tag
            }
            return ""
        }

        implicitHeight: content.implicitHeight + 24

        SoftShadow {
            anchors.fill: box
            visible: !body.hovered
            color: Qt.alpha("black", AppTheme.alpha.faint)
            blur: 4
            offsetY: 1
        }

        // The lifted shadow, made only while the pointer is over the card.
        Loader {
            anchors.fill: box
            active: body.hovered

            sourceComponent: Item {
                id: lifted

                // The card's accent, set once made (onLoaded).
                property color accent: "transparent"

                SoftShadow {
                    anchors.fill: parent
                    color: Qt.alpha(lifted.accent, AppTheme.alpha.sideShadow)
                    blur: 12
                    offsetY: 4
                }

                SoftShadow {
                    anchors.fill: parent
                    color: Qt.alpha("black", AppTheme.alpha.shade)
                    blur: 6
                    offsetY: 2
                }
            }
            onLoaded: item.accent = Qt.binding(() => body.accent)
        }

        Rectangle {
            id: box

            anchors.fill: parent
            radius: AppTheme.radius.medium
            color: AppTheme.current.cardBackground

            AccentStripe {
                objectName: "stripe"
                radius: box.radius
                color: body.accent
            }
        }

        ColumnLayout {
            id: content

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.leftMargin: 15.5
            anchors.rightMargin: AppTheme.spacing.regular
            anchors.topMargin: AppTheme.spacing.large
            spacing: AppTheme.spacing.small
            RowLayout {
                Layout.fillWidth: true
                spacing: AppTheme.spacing.small
                MarkedLabel {
                    objectName: "cardTitle"
                    // The card's own name says it all.
                    Accessible.ignored: true
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    // Cut before layout: a title can be megabytes long.
                    text: TextBlocks.preview(body.task.title)
                    words: FilterManager.filterWords
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    font.pixelSize: AppTheme.sizes.body
                    font.weight: Font.DemiBold
                    color: AppTheme.current.onSurface
                }

                // Made only for the rare card whose id another file carries too.
                Loader {
                    Layout.alignment: Qt.AlignTop
                    active: body.task.conflicted
                    visible: active

                    sourceComponent: Icon {
                        objectName: "conflictMark"
                        name: "sync_problem"
                        size: 16
                        color: AppTheme.colors.conflict

                        HoverHandler {
                            id: conflictHover
                        }

                        ToolTip.visible: conflictHover.hovered
                        ToolTip.delay: AppTheme.motion.tooltipDelay
                        ToolTip.text: qsTr("Another file carries this task's id (a sync conflict). Right-click to resolve.")
                    }
                }

                Icon {
                    Layout.alignment: Qt.AlignTop
                    name: "drag_indicator"
                    size: 16
                    color: Qt.alpha(body.muted, AppTheme.alpha.muted)
                }
            }

            MarkedLabel {
                objectName: "cardDetails"
                Accessible.ignored: true
                Layout.fillWidth: true
                visible: body.detailsShown !== ""
                text: body.detailsShown
                words: FilterManager.filterWords
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                font.pixelSize: AppTheme.sizes.label
                color: body.muted
            }

            // Up to three tags, then how many more; a click on one shows the cards tagged so.
            // Made only for the cards that have tags.
            Loader {
                id: tagsLoader

                Layout.fillWidth: true
                Layout.topMargin: AppTheme.spacing.tiny
                active: body.task.tags.length > 0
                visible: active

                sourceComponent: CardTags {}
                onLoaded: {
                    item.names = Qt.binding(() => body.task.tags)
                    item.hovered = Qt.binding(() => body.hovered)
                    item.hoveredTag = Qt.binding(() => body.hoveredTag)
                    item.keyTag = Qt.binding(() => body.keyTag)
                    item.muted = Qt.binding(() => body.muted)
                }
            }

            // The day it is due, its priority, its repeat mark and how far its checklist is, when it
            // has them: made only for the cards that do, so that the others cost no more to
            // create.
            Loader {
                objectName: "cardProgress"
                Layout.fillWidth: true
                Layout.topMargin: AppTheme.spacing.tiny
                active: body.task.due !== "" || body.task.checklistTotal > 0 || body.task.priority > 0
                        || body.task.repeats
                visible: active
                sourceComponent: CardProgress {}
                onLoaded: {
                    item.task = Qt.binding(() => body.task)
                    item.muted = Qt.binding(() => body.muted)
                }
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: AppTheme.spacing.tiny
                spacing: AppTheme.spacing.xsmall
                Icon {
                    name: "schedule"
                    size: 12
                    color: Qt.alpha(body.muted, 0.55)
                }

                ColoredLabel {
                    objectName: "cardAge"
                    Accessible.ignored: true
                    Layout.fillWidth: true
                    // Follows the clock; it wakes when this label is next due to change.
                    text: TimeFormat.ageSince(body.task.lastMovedUsecs, BoardClock.nowUsecs)
                    onTextChanged: BoardClock.wakeAtUsecs(TimeFormat.ageChangesAtUsecs(body.task.lastMovedUsecs, BoardClock.nowUsecs))
                    Component.onCompleted: BoardClock.wakeAtUsecs(TimeFormat.ageChangesAtUsecs(body.task.lastMovedUsecs, BoardClock.nowUsecs))
                    font.pixelSize: AppTheme.sizes.caption
                    color: Qt.alpha(body.muted, AppTheme.alpha.strong)
                }

                Icon {
                    objectName: "notesIcon"
                    visible: body.hasDetails
                    name: "notes"
                    size: 14
                    color: Qt.alpha(body.muted, AppTheme.alpha.muted)
                }
            }
        }
    }
}
