// Saves tasks in a loop until it is killed: crash_writer WORKSPACE COUNT. Used by the test that
// kills it at random moments and then checks that every task file is whole.

#include "services/storage_service.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const StorageService storage(QString::fromLocal8Bit(argv[1]));
    const int count = std::max(1, atoi(argv[2]));
    std::vector<Task> tasks;
    for (int i = 0; i < count; ++i) {
        Task task = Task::create(QStringLiteral("Task %1").arg(i),
                                 QString(200 + i * 37, QLatin1Char('d')));
        task.id = QStringLiteral("task-%1").arg(i);
        tasks.push_back(task);
    }
    for (quint64 n = 0;; ++n) {
        Task &task = tasks[n % tasks.size()];
        task.moveTo(TaskColumnLabel::all[(n / tasks.size()) % 5]);
        task.details = QString(int(100 + (n * 7919) % 3000), QLatin1Char('x'));
        storage.saveTask(task);
    }
}
