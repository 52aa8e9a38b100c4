// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

// Loading a workspace: StorageService::loadAllTasks against the floor of merely opening and
// reading the same files in one thread, plus the heap each loaded task holds; for plain files,
// for files that also hold keys this program does not read (kept as they were written), and for
// files that record their moves, as this program writes them now.

#include "services/storage_service.h"
#include "workspace_generator.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <malloc.h>
#include <string>
#include <unistd.h>
#include <vector>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    std::printf("%8s %12s %12s %12s %8s %14s\n", "tasks", "files", "floor ms", "load ms", "ratio",
                "bytes/task");
    for (int count : {1'000, 10'000, 100'000})
        // Files with extra keys first: whichever comes first at a size measures slower here.
        for (const char *kind : {"extra keys", "moves", "plain"}) {
            QTemporaryDir dir;
            generateWorkspace(dir.path(), count, kind == std::string("extra keys"),
                              kind == std::string("moves"));
            StorageService storage(dir.path());
            readAllFiles(storage._tasksDir()); // warm the page cache for both sides alike

            const double floorMs = medianMs(5, [&] { return readAllFiles(storage._tasksDir()); });
            const double loadMs = medianMs(5, [&] { return storage.loadAllTasks(); });

            malloc_trim(0);
            const size_t before = mallinfo2().uordblks;
            const std::vector<Task> tasks = storage.loadAllTasks();
            const size_t after = mallinfo2().uordblks;
            if (tasks.size() != size_t(count)) {
                std::fprintf(stderr, "loaded %zu of %d tasks\n", tasks.size(), count);
                return 1;
            }
            std::printf("%8d %12s %12.1f %12.1f %8.2f %14.0f\n", count, kind, floorMs, loadMs,
                        loadMs / floorMs, double(after - before) / count);
        }
    return 0;
}
