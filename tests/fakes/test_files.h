// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "records/task.h"
#include "services/storage_service.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QStringList>
#include <QTest>
#include <vector>

// Small file helpers the storage tests share.
namespace TestFiles {

// A failed check by default ends only this helper: the calling test is marked failed but goes on
// to its next line.
inline void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(file.write(content), content.size());
}

// A missing or unreadable file gives the same empty bytes as an empty one, so check existence
// apart where it matters.
inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The first of the tasks loaded; a test finding none fails there, instead of crashing.
inline Task firstOf(const std::vector<Task> &tasks, const char *file = __builtin_FILE(),
                    int line = __builtin_LINE())
{
    if (tasks.empty()) {
        QTest::qFail("no task was loaded", file, line);
        return Task();
    }
    return tasks.front();
}

// The texts of every task file of a workspace, by file name: what a user would see there.
inline QMap<QString, QByteArray> taskFilesIn(const QString &workspace)
{
    QMap<QString, QByteArray> files;
    const QDir tasks(workspace + "/tasks");
    for (const QString &name : tasks.entryList({"*.json"}, QDir::Files))
        files.insert(name, readFile(tasks.filePath(name)));
    return files;
}

// The titles of a workspace's task files, sorted; "<damaged>" for one that cannot be read.
inline QStringList titlesIn(const QString &workspace)
{
    QStringList titles;
    for (const QByteArray &content : taskFilesIn(workspace)) {
        const auto task = StorageService::decodeTaskFile(content.toStdString());
        titles << (task ? task->title : QStringLiteral("<damaged>"));
    }
    titles.sort();
    return titles;
}

inline QStringList sortedIds(const std::vector<Task> &tasks)
{
    QStringList ids;
    for (const Task &task : tasks)
        ids << task.id;
    ids.sort();
    return ids;
}

} // namespace TestFiles
