pragma Singleton

import QtQuick

// The one way any screen shows a short message at the bottom of the window, or says one to
// screen readers alone.
QtObject {
    signal requested(string text)
    signal announcementRequested(string text)

    function show(text) {
        requested(text)
    }

    // Spoken by screen readers, not shown.
    function announce(text) {
        announcementRequested(text)
    }
}
