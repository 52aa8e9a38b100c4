// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "task_watcher.h"

// Keeps a view's copy of one task up to date, holding on to the task object rather than only its
// key. Setting the board or the key goes through follow(), which looks the object up; later board
// changes reach update(), which compares with what was last shown and signals just the
// differences. While the task is off the board, each board change looks the key up again.
TaskWatcher::TaskWatcher(QObject *parent)
    : QObject(parent)
{
}

void TaskWatcher::setTasks(TaskManager *tasks)
{
    if (m_tasks == tasks)
        return;
    if (m_tasks) {
        disconnect(m_tasks, nullptr, this, nullptr);
        disconnect(&m_tasks->board(), nullptr, this, nullptr);
    }
    m_tasks = tasks;
    if (m_tasks) {
        connect(&m_tasks->board(), &Board::changed, this, &TaskWatcher::boardChanged);
        // m_present tells the two cases apart, so the board's own change has to have reached
        // boardChanged() before this signal arrives.
        connect(m_tasks, &TaskManager::changedOnDisk, this, [this](const QStringList &keys) {
            if (!keys.contains(m_key))
                return;
            if (m_present)
                emit changedElsewhere();
            else
                emit removedElsewhere();
        });
    }
    follow();
    emit tasksChanged();
}

void TaskWatcher::setKey(const QString &key)
{
    if (m_key == key)
        return;
    m_key = key;
    emit keyChanged();
    follow();
}

void TaskWatcher::follow()
{
    // A task that went keeps showing what it was last.
    if (TaskPtr found = m_tasks ? m_tasks->findTask(m_key) : nullptr)
        m_task = std::move(found);
    else if (m_task && m_task->key != m_key)
        m_task = nullptr;
    update();
}

void TaskWatcher::boardChanged(const BoardChange &change)
{
    // Gone, or never there: a task of this key may come (back).
    if (change.reset || !m_present) {
        follow();
        return;
    }
    // Compared by object, not by key, so a task that was given a new key still matches.
    const auto named = [this](const TaskPtr &task) {
        return task == m_task;
    };
    const bool touched
        = std::any_of(change.changed.begin(), change.changed.end(),
                      [&](const BoardChange::Changed &entry) { return named(entry.task); })
        || std::any_of(change.removed.begin(), change.removed.end(), named);
    if (touched)
        update();
}

void TaskWatcher::update()
{
    const bool present = m_task && m_tasks && m_tasks->board().contains(m_task);
    const TaskData data = m_task && m_tasks ? m_tasks->viewOf(*m_task) : TaskData();
    if (!(data == m_data)) {
        m_data = data;
        emit taskChanged();
    }
    // The object kept its place on the board under another key, so the followed key moves along
    // with it.
    if (present && m_key != m_task->key) {
        m_key = m_task->key;
        emit keyChanged();
    }
    if (present != m_present) {
        m_present = present;
        emit presentChanged();
    }
}
