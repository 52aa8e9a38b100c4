// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "models/task.h"

#include <QFile>
#include <QStringList>
#include <QTest>
#include <vector>

// Small file helpers the storage tests share.
namespace TestFiles {

inline void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(file.write(content), content.size());
}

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

inline QStringList sortedIds(const std::vector<Task> &tasks)
{
    QStringList ids;
    for (const Task &task : tasks)
        ids << task.id;
    ids.sort();
    return ids;
}

} // namespace TestFiles
