// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

pragma Singleton

import QtQuick

// Requests to open a screen or dialog, answered by whichever page hosts it.
QtObject {
    // An existing task (by its key) or a new one in `column` (taskKey empty).
    signal editorRequested(string taskKey, int column)
    // Merge Copies on a conflict copy's card.
    signal mergeRequested(string taskKey)
    // A card is being dragged and the pointer is at this point of the window; and the end of it.
    signal dragMoved(Item card, point scenePoint)
    signal dragEnded()
    // A desktop reminder's "Open" (and `trevik --reminders`): the board comes back to the front
    // page, with the card's editor or the reminders.
    signal reminderTaskRequested(string taskKey)
    signal remindersRequested()
    // The Archive's list (the Done column's menu).
    signal archiveRequested()

    function openEditor(taskKey, column) {
        editorRequested(taskKey, column)
    }

    function newTask(column) {
        editorRequested("", column)
    }

    function mergeCopies(taskKey) {
        mergeRequested(taskKey)
    }

    function openReminderTask(taskKey) {
        reminderTaskRequested(taskKey)
    }

    function openReminders() {
        remindersRequested()
    }

    function openArchive() {
        archiveRequested()
    }
}
