// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

pragma Singleton

import QtQuick

// The one way any screen shows a short message at the bottom of the window, or says one to
// screen readers alone.
QtObject {
    signal requested(string text, int undoStep)
    signal announcementRequested(string text)

    function show(text) {
        requested(text, 0)
    }

    // With an Undo button for as long as the action that ended, `pending`, is still the one an
    // undo takes back (UndoManager.undoStep).
    function showUndoable(text, pending) {
        requested(text, pending.undoStep)
    }

    // Spoken by screen readers, not shown.
    function announce(text) {
        announcementRequested(text)
    }
}
