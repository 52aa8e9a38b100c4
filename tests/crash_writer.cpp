// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

// Saves tasks in a loop until it is killed: crash_writer WORKSPACE COUNT. Used by the test that
// kills it at random moments and then checks that every task file is whole.

#include "services/storage_service.h"

#include <QCoreApplication>
#include <QDir>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const QString workspace = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(workspace);
    const StorageService storage(workspace);
    const int count = std::max(1, atoi(argv[2]));
    // Carry on from what an earlier, killed run left.
    std::vector<Task> tasks = storage.loadAllTasks();
    std::sort(tasks.begin(), tasks.end(),
              [](const Task &a, const Task &b) { return a.key < b.key; });
    for (int i = int(tasks.size()); i < count; ++i) {
        Task task = Task::create(QStringLiteral("Task %1").arg(i),
                                 QString(200 + i * 37, QLatin1Char('d')));
        task.id = QStringLiteral("task-%1").arg(i, 3, 10, QLatin1Char('0'));
        task.key = task.id;
        if (!storage.loadTask(task.key))
            tasks.push_back(task);
    }
    for (quint64 n = 0;; ++n) {
        Task &task = tasks[n % tasks.size()];
        task.moveTo(TaskColumnLabel::all[(n / tasks.size()) % 5]);
        task.details = QString(int(100 + (n * 7919) % 3000), QLatin1Char('x'));
        task.stamp = storage.saveTask(task);
    }
}
