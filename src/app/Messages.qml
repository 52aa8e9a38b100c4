pragma Singleton

import QtQuick

// The one way any screen shows a short message at the bottom of the window.
QtObject {
    signal requested(string text)

    function show(text) {
        requested(text)
    }
}
