// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

pragma Singleton

import QtQuick

// The one way any screen shows a short message at the bottom of the window, or says one to
// screen readers alone.
QtObject {
    // `actionLabel` and `action`: a button of the message's own besides Undo ("" for none).
    signal requested(string text, int undoStep, string actionLabel, var action)
    signal announcementRequested(string text)
    // The message saying `text`, if it still shows, has been answered: it goes.
    signal withdrawRequested(string text)

    function show(text) {
        requested(text, 0, "", null)
    }

    // With a button that does `action` (a function) when pressed.
    function showWithAction(text, actionLabel, action) {
        requested(text, 0, actionLabel, action)
    }

    // With an Undo button for as long as the action that ended, `pending`, is still the one an
    // undo takes back (UndoManager.undoStep).
    function showUndoable(text, pending) {
        requested(text, pending.undoStep, "", null)
    }

    function withdraw(text) {
        withdrawRequested(text)
    }

    // Spoken by screen readers, not shown.
    function announce(text) {
        announcementRequested(text)
    }
}
