pragma Singleton

import QtQuick
import Trevik

// What can be done to a task from anywhere on the board: the card's menu, the keys and the
// editor all go through these, so each action reads and is announced the same everywhere.
// Announcements go to the message line, which screen readers read out.
QtObject {
    // Opens the task in the editor (in view mode).
    function open(taskKey, column) {
        Navigator.openEditor(taskKey, column)
    }

    // Moves the task to another column; once written, says so and runs `then`.
    function move(taskKey, column, then) {
        const title = TextBlocks.preview(KanbanState.task(taskKey).title, 0)
        const pending = KanbanState.moveTask(taskKey, column)
        pending.finished.connect(() => {
            if (!pending.succeeded)
                return
            Messages.show(column === TaskColumn.Deleted
                          ? "\"" + title + "\" moved to the Bin"
                          : "\"" + title + "\" moved to " + TaskColumnLabel.label(column))
            if (then)
                then()
        })
        return pending
    }

    function moveToBin(taskKey) {
        return move(taskKey, TaskColumn.Deleted)
    }
}
