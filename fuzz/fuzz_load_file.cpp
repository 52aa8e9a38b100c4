// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target: the whole loading path of one task file, from the folder listing through
// reading (with its size limit) to the decoded task. The input is the file's content; an input
// starting with 0xFF instead makes a sparse file: the next 8 bytes give its size, the rest its
// first bytes, so sizes far beyond the limit are tried without the disk space.

#include "services/storage_service.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Workspace
{
    QTemporaryDir dir;
    QString tasks = dir.filePath("tasks");
    QByteArray file = QFile::encodeName(dir.filePath("tasks/f.json"));
    Workspace() { ::mkdir(QFile::encodeName(tasks).constData(), 0700); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static Workspace workspace;
    QFile file(QString::fromLocal8Bit(workspace.file));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    if (size >= 9 && data[0] == 0xFF) {
        uint64_t length = 0;
        std::memcpy(&length, data + 1, 8);
        file.write(reinterpret_cast<const char *>(data + 9), qint64(size - 9));
        // Up to 1 TB, mostly a hole.
        file.resize(qint64(length % (uint64_t(1) << 40)));
    } else {
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    file.close();

    const StorageService storage(workspace.dir.path());
    const std::vector<Task> tasks = storage.loadAllTasks();
    if (tasks.size() > 1)
        __builtin_trap();
    for (const Task &task : tasks) {
        // Whatever loads is a regular task file's task: it writes back to bytes that read the
        // same, and its key names the file it came from.
        if (task.key != "f" || !StorageService::decodeTaskFile(task.toJsonString()))
            __builtin_trap();
    }
    return 0;
}
