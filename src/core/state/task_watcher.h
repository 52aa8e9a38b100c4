// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board.h"
#include "task_data.h"
#include "task_manager.h"

#include <QObject>
#include <QPointer>

// Follows one task of the board for a view that shows it (the editor): what it is now, whether
// it is still on the board, and whether another program changed or removed it. It follows the
// task itself, so a new key (a conflict copy kept under a new id) does not lose it.
class TaskWatcher : public QObject
{
    Q_OBJECT
    // The board it follows the task on.
    Q_PROPERTY(TaskManager *tasks READ tasks WRITE setTasks NOTIFY tasksChanged)
    // The key of the task to follow; it changes with the task's key.
    Q_PROPERTY(QString key READ key WRITE setKey NOTIFY keyChanged)
    // The task as it is now; once it is gone, as it was last.
    Q_PROPERTY(TaskData task READ task NOTIFY taskChanged)
    Q_PROPERTY(bool present READ isPresent NOTIFY presentChanged)

public:
    explicit TaskWatcher(QObject *parent = nullptr);

    TaskManager *tasks() const { return m_tasks; }
    void setTasks(TaskManager *tasks);
    QString key() const { return m_key; }
    void setKey(const QString &key);
    const TaskData &task() const { return m_data; }
    bool isPresent() const { return m_present; }

signals:
    void tasksChanged();
    void keyChanged();
    void taskChanged();
    void presentChanged();
    // Another program changed the task's file, and the task shows that now.
    void changedElsewhere();
    // Another program removed the task's file: it is no longer on the board.
    void removedElsewhere();

private:
    void follow();
    void boardChanged(const BoardChange &change);
    void update();

    QPointer<TaskManager> m_tasks;
    QString m_key;
    TaskPtr m_task;
    TaskData m_data;
    bool m_present = false;
};
