pragma Singleton

import QtQuick

// Requests to open a screen or dialog, answered by whichever page hosts it.
QtObject {
    // An existing task (taskId) or a new one in `column` (taskId empty).
    signal editorRequested(string taskId, int column)

    function openEditor(taskId, column) {
        editorRequested(taskId, column)
    }

    function newTask(column) {
        editorRequested("", column)
    }
}
