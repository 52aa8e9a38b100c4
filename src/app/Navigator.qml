pragma Singleton

import QtQuick

// Requests to open a screen or dialog, answered by whichever page hosts it.
QtObject {
    // An existing task (by its key) or a new one in `column` (taskKey empty).
    signal editorRequested(string taskKey, int column)

    function openEditor(taskKey, column) {
        editorRequested(taskKey, column)
    }

    function newTask(column) {
        editorRequested("", column)
    }
}
