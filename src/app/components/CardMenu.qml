// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import Trevik

// A card's right-click menu: edit, duplicate, its priority, archive (a Done card), move to the
// Bin and, while another file carries the card's id, the ways to resolve the conflict. Made at the card's first right-click (most cards
// never show it, and the board's first frame need not wait for it).
Menu {
    id: menu

    // The card it acts on (a TaskCard).
    required property Item card
    // The entries that resolve a conflict, while they are in the menu.
    property var _conflictEntries: []
    property MenuItem _archiveEntry: null

    // Puts Archive in for a Done card, or takes it out (as the conflict's entries below).
    function syncArchiveEntry() {
        const wanted = card.column === TaskColumn.Done
        if (wanted === (_archiveEntry !== null))
            return
        if (wanted) {
            _archiveEntry = archiveEntry.createObject(null)
            insertItem(3 + _conflictEntries.length, _archiveEntry)
        } else {
            removeItem(_archiveEntry)
            _archiveEntry = null
        }
    }

    // Puts the conflict's entries in, or takes them out, as the card stands: they are in the menu
    // only while two files carry the id (hidden entries would still take a place in the
    // keyboard's path through the menu).
    function syncConflictEntries() {
        if (card.task.conflicted === (_conflictEntries.length > 0))
            return
        if (card.task.conflicted) {
            _conflictEntries = [conflictSeparator.createObject(null), mergeEntry.createObject(null),
                                keepBothEntry.createObject(null), keepOnlyEntry.createObject(null)]
            _conflictEntries.forEach((entry, i) => insertItem(1 + i, entry))
        } else {
            _conflictEntries.forEach(entry => removeItem(entry))
            _conflictEntries = []
        }
    }

    // Keeps this card and deletes the other files carrying its id, once the user agrees. The
    // question names exactly the copies it deletes, and is withdrawn (answered no) when any of
    // them changes, or another arrives, while it is open.
    function _keepOnlyThis() {
        const key = card.taskKey
        const task = card.task
        const others = ConflictManager.conflictingKeys(key).map(other => TaskManager.task(other))
        const seen = {}
        seen[key] = task.version
        others.forEach(other => seen[other.key] = other.version)
        const named = others.map(other => "\"" + TextBlocks.preview(other.title, 0) + "\" ("
                                          + ColumnStyle.label(other.column) + ")")
        const dialog = keepOnlyComponent.createObject(card.Window.window.contentItem, {
            //: %1: the copies to delete, each a quoted title and its column; %2: the title of the one kept.
            text: qsTr("The other %n cop(ies), %1, will be deleted from the tasks folder; \"%2\" is kept. Undo can bring them back until Trevik closes or another workspace opens.", "", others.length)
                  .arg(named.join(", ")).arg(TextBlocks.preview(task.title, 0)),
            seen: seen,
            keptKey: key
        })
        dialog.confirmed.connect(() => ConflictManager.keepOnlyCopy(key, seen))
        dialog.open()
    }

    objectName: "cardMenu"
    // The entry that opens a submenu (Priority), drawn as the others are.
    delegate: MenuItem {
        id: submenuEntry

        height: AppTheme.control.menuItem
        contentItem: MenuEntry {
            iconName: "flag"
            text: submenuEntry.text
            color: AppTheme.current.onSurface
        }
    }

    MenuItem {
        objectName: "editItem"
        height: AppTheme.control.menuItem
        text: qsTr("Edit")
        icon.name: ""
        contentItem: MenuEntry {
            iconName: "edit"
            text: qsTr("Edit")
            color: AppTheme.current.onSurface
        }
        onTriggered: TaskActions.open(menu.card.taskKey, menu.card.column)
    }

    MenuItem {
        objectName: "duplicateItem"
        height: AppTheme.control.menuItem
        text: qsTr("Duplicate")
        contentItem: MenuEntry {
            iconName: "content_copy"
            text: qsTr("Duplicate")
            //: The key that duplicates a card, as the keyboard's keys are named.
            shortcut: Qt.platform.os === "osx" || Qt.platform.os === "macos" ? "\u2318D" : qsTr("Ctrl+D")
            color: AppTheme.current.onSurface
        }
        onTriggered: TaskActions.duplicate(menu.card.taskKey)
    }

    // The four priorities, the card's own ticked.
    Menu {
        objectName: "priorityMenu"
        title: qsTr("Priority")

        PriorityEntry {
            level: 3
            card: menu.card
        }

        PriorityEntry {
            level: 2
            card: menu.card
        }

        PriorityEntry {
            level: 1
            card: menu.card
        }

        PriorityEntry {
            level: 0
            card: menu.card
        }
    }

    MenuSeparator {}

    MenuItem {
        objectName: "deleteItem"
        height: AppTheme.control.menuItem
        text: qsTr("Move to Bin")
        contentItem: MenuEntry {
            iconName: "delete_outline"
            text: qsTr("Move to Bin")
            color: AppTheme.colors.danger
        }
        onTriggered: TaskActions.moveToBin(menu.card.taskKey)
    }

    Component {
        id: archiveEntry

        MenuItem {
            objectName: "archiveItem"
            height: AppTheme.control.menuItem
            text: qsTr("Archive")
            contentItem: MenuEntry {
                iconName: "archive"
                text: qsTr("Archive")
                color: AppTheme.current.onSurface
            }
            onTriggered: TaskActions.archive(menu.card.taskKey)
        }
    }

    component PriorityEntry: MenuItem {
        id: entry

        required property int level
        // The card the menu acts on (an inline component does not see the menu's ids).
        property Item card

        // The card's own level: ticked (a check mark, said as checked).
        readonly property bool chosen: card !== null && card.task.priority === level

        objectName: "priorityItem" + level
        height: AppTheme.control.menuItem
        text: TaskManager.priorityLabel(level)
        // Checkable for screen readers, which say it checked; the check mark is the entry's own.
        checkable: true
        checked: chosen
        indicator: null
        contentItem: MenuEntry {
            iconName: entry.chosen ? "check" : ""
            text: entry.text
            color: AppTheme.current.onSurface
        }
        onTriggered: {
            TaskActions.setPriority(card.taskKey, level)
            // The tick follows the card, not the click.
            checked = Qt.binding(() => entry.chosen)
        }
    }

    Component {
        id: conflictSeparator

        MenuSeparator {}
    }

    Component {
        id: mergeEntry

        MenuItem {
            objectName: "mergeCopiesItem"
            height: AppTheme.control.menuItem
            text: qsTr("Merge Copies…")
            contentItem: MenuEntry {
                iconName: "merge_type"
                text: qsTr("Merge Copies…")
                color: AppTheme.current.onSurface
            }
            onTriggered: Navigator.mergeCopies(menu.card.taskKey)
        }
    }

    Component {
        id: keepBothEntry

        MenuItem {
            objectName: "keepBothItem"
            height: AppTheme.control.menuItem
            text: qsTr("Keep Both Copies")
            contentItem: MenuEntry {
                iconName: "call_split"
                text: qsTr("Keep Both Copies")
                color: AppTheme.current.onSurface
            }
            onTriggered: ConflictManager.keepBothCopies(menu.card.taskKey)
        }
    }

    Component {
        id: keepOnlyEntry

        MenuItem {
            objectName: "keepOnlyItem"
            height: AppTheme.control.menuItem
            text: qsTr("Keep Only This One")
            contentItem: MenuEntry {
                iconName: "done"
                text: qsTr("Keep Only This One")
                color: AppTheme.current.onSurface
            }
            onTriggered: menu._keepOnlyThis()
        }
    }

    Component {
        id: keepOnlyComponent

        ConfirmDialog {
            id: keepOnly

            // The copies the question names, by key and version, and the one kept.
            property var seen: ({})
            property string keptKey

            objectName: "keepOnlyConfirmation"
            title: qsTr("Keep only this copy?")
            confirmText: qsTr("Delete Others")
            onClosed: destroy()

            Connections {
                target: TaskManager

                function onChangedOnDisk(keys) {
                    const kept = TaskManager.task(keepOnly.keptKey)
                    const now = kept.isValid ? [keepOnly.keptKey].concat(ConflictManager.conflictingKeys(keepOnly.keptKey)) : []
                    const same = now.length === Object.keys(keepOnly.seen).length
                               && now.every(key => TaskManager.task(key).version === keepOnly.seen[key])
                    if (!same)
                        keepOnly.close()
                }
            }
        }
    }
}
