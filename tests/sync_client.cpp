// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays a sync client on a workspace's "tasks" folder, one change per run:
//   sync_client WORKSPACE write KEY ID TITLE COLUMN   a new or replaced file, written aside
//                                                      and renamed into place
//   sync_client WORKSPACE inplace KEY TITLE           the file rewritten where it is
//   sync_client WORKSPACE edit KEY TITLE DETAILS      the task's texts changed, written aside and
//                                                      renamed into place, as another device's
//                                                      Trevik saves
//   sync_client WORKSPACE rename FROM TO              a file renamed (keys, without ".json")
//   sync_client WORKSPACE remove KEY                  a file removed
//   sync_client WORKSPACE many COUNT                  COUNT new files, one after another
// It writes the way sync clients do: without waiting for the disk, and never through the
// program's own storage code (only its file format).

#include "records/task.h"
#include "services/storage_service.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>

namespace {

QString pathOf(const QString &tasks, const QString &key)
{
    return tasks + QLatin1Char('/') + key + QStringLiteral(".json");
}

bool writeAside(const QString &tasks, const QString &key, const Task &task)
{
    const QString path = pathOf(tasks, key);
    QFile file(path + QStringLiteral(".partial"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(QByteArray::fromStdString(task.toJsonString()));
    file.close();
    return std::rename(QFile::encodeName(file.fileName()).constData(),
                       QFile::encodeName(path).constData())
        == 0;
}

Task newTask(const QString &id, const QString &title, const QString &column)
{
    Task task = Task::create(title, QString());
    task.id = id;
    task.moveTo(TaskColumnLabel::fromKey(column.toStdString()));
    return task;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return 2;
    const QString tasks = args[1] + QStringLiteral("/tasks");
    QDir().mkpath(tasks);
    const QString &command = args[2];

    if (command == QLatin1String("write") && args.size() == 7)
        return writeAside(tasks, args[3], newTask(args[4], args[5], args[6])) ? 0 : 1;
    if (command == QLatin1String("inplace") && args.size() == 5) {
        QFile file(pathOf(tasks, args[3]));
        if (!file.open(QIODevice::ReadWrite))
            return 1;
        auto task = StorageService::decodeTaskFile(file.readAll().toStdString());
        if (!task)
            return 1;
        task->title = args[4];
        file.resize(0);
        file.seek(0);
        file.write(QByteArray::fromStdString(task->toJsonString()));
        return 0;
    }
    if (command == QLatin1String("edit") && args.size() == 6) {
        QFile file(pathOf(tasks, args[3]));
        if (!file.open(QIODevice::ReadOnly))
            return 1;
        auto task = StorageService::decodeTaskFile(file.readAll().toStdString());
        if (!task)
            return 1;
        task->title = args[4];
        task->details = args[5];
        return writeAside(tasks, args[3], *task) ? 0 : 1;
    }
    if (command == QLatin1String("rename") && args.size() == 5)
        return QFile::rename(pathOf(tasks, args[3]), pathOf(tasks, args[4])) ? 0 : 1;
    if (command == QLatin1String("remove") && args.size() == 4)
        return QFile::remove(pathOf(tasks, args[3])) ? 0 : 1;
    if (command == QLatin1String("many") && args.size() == 4) {
        const int count = args[3].toInt();
        for (int i = 0; i < count; ++i) {
            const QString id = QStringLiteral("bulk-%1").arg(i, 4, 10, QLatin1Char('0'));
            if (!writeAside(tasks, id, newTask(id, QStringLiteral("Bulk %1").arg(i), "enlisted")))
                return 1;
        }
        return 0;
    }
    return 2;
}
