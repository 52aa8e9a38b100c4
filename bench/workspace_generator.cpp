// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "workspace_generator.h"

#include "records/clock.h"
#include "records/task.h"
#include "records/task_moves.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

// A way through the columns to `column`, half a day to a few days a step, recorded as moves; the
// column times and the last move follow it. Steps still to come stay undone.
void walk(Task &task, TaskColumn column, QRandomGenerator &random, DateTime now)
{
    std::vector<TaskColumn> way;
    if (column == TaskColumn::InProgress || column == TaskColumn::Done
        || column == TaskColumn::Blocked)
        way.push_back(TaskColumn::InProgress);
    if (column == TaskColumn::Deleted && random.bounded(2) == 0) {
        way.push_back(TaskColumn::InProgress);
        way.push_back(TaskColumn::Done);
    }
    if (column != TaskColumn::Enlisted && column != TaskColumn::InProgress)
        way.push_back(column);
    task.unknown = TaskMoves::append(nullptr, TaskColumn::Enlisted, task.createdAt);
    DateTime at = task.createdAt;
    for (TaskColumn step : way) {
        at = at.addUsecs(DateTime::UsecsPerDay / 2
                         + qint64(random.bounded(5 * 24)) * 3600 * DateTime::UsecsPerSecond);
        if (at > now)
            break;
        task.column = step;
        task.lastMovedAt = at;
        task.enteredAt(step) = at;
        task.unknown = TaskMoves::append(task.unknown, step, at);
    }
}

} // namespace

void generateWorkspace(const QString &base, int count, bool extraKeys, bool moves)
{
    const QString tasksDir = base + "/tasks";
    QDir().mkpath(tasksDir);
    QRandomGenerator random(42);
    const DateTime now = Clock::current().now();
    for (int i = 0; i < count; ++i) {
        Task task = Task::create(
            QStringLiteral("Task number %1: follow up on the quarterly plan").arg(i),
            i % 3 == 0 ? QString()
                       : QStringLiteral("Details of task %1, with a second sentence.").arg(i));
        const qint64 age = qint64(random.bounded(365 * 24 * 60)) * 60 * DateTime::UsecsPerSecond;
        task.createdAt = now.addUsecs(-age);
        task.enlistedAt = task.createdAt;
        task.lastMovedAt = task.createdAt;
        // The move Task::create recorded was made now, not when the task says it was made.
        task.unknown.reset();
        const auto column = TaskColumnLabel::all[size_t(random.bounded(5))];
        if (moves) {
            walk(task, column, random, now);
        } else if (column != TaskColumn::Enlisted) {
            task.column = column;
            // Moved half a day after it was made, or now if that is still to come.
            task.lastMovedAt = std::min(task.createdAt.addUsecs(DateTime::UsecsPerDay / 2), now);
            task.enteredAt(column) = task.lastMovedAt;
        }
        if (extraKeys) {
            auto unknown
                = std::make_shared<FileMembers>(task.unknown ? *task.unknown : FileMembers());
            FileMembers::add(unknown->top, R"("tags")", R"(["work","plan"])");
            if (i % 2 == 0)
                FileMembers::add(unknown->top, R"("dueDate")", R"("2025-01-31")");
            task.unknown = std::move(unknown);
        }
        QFile file(tasksDir + '/' + task.id + ".json");
        file.open(QIODevice::WriteOnly);
        file.write(QByteArray::fromStdString(task.toJsonString()));
    }
    // On disk before anything is measured: otherwise the first save a benchmark times, with its
    // fsync, waits for the file system to write out the whole generated workspace.
    ::sync();
}

void prepareHome(const QString &home, const QString &workspace)
{
    QDir().mkpath(home + "/config/Orvane");
    QDir().mkpath(home + "/runtime");
    QFile::setPermissions(home + "/runtime",
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile settings(home + "/config/Orvane/Trevik.conf");
    if (settings.open(QIODevice::WriteOnly | QIODevice::Truncate))
        settings.write("[General]\ntv_workspaceChosen=true\ntv_workspaceDir=" + workspace.toUtf8()
                       + "\n");
}

QProcessEnvironment homeEnvironment(const QString &home, const QString &platform)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", platform);
    env.insert("HOME", home);
    env.insert("XDG_CONFIG_HOME", home + "/config");
    env.insert("XDG_DATA_HOME", home + "/data");
    env.insert("XDG_RUNTIME_DIR", home + "/runtime");
    return env;
}

size_t readAllFiles(const QString &dirPath)
{
    DIR *dir = opendir(dirPath.toLocal8Bit().constData());
    if (!dir)
        return 0;
    size_t total = 0;
    std::string buffer(1 << 16, '\0');
    while (const dirent *entry = readdir(dir)) {
        const std::string_view name(entry->d_name);
        if (name.size() < 5 || name.substr(name.size() - 5) != ".json")
            continue;
        const int fd = openat(dirfd(dir), entry->d_name, O_RDONLY | O_CLOEXEC);
        ssize_t n;
        while ((n = read(fd, buffer.data(), buffer.size())) > 0)
            total += size_t(n);
        close(fd);
    }
    closedir(dir);
    return total;
}
