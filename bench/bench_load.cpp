// Loading a workspace: StorageService::loadAllTasks against the floor of merely opening and
// reading the same files in one thread, plus the heap each loaded task holds.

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

namespace {

// List the folder and read every "*.json" file whole, doing nothing with the bytes.
size_t readAllFiles(const QString &dirPath)
{
    const QByteArray path = dirPath.toLocal8Bit();
    DIR *dir = opendir(path.constData());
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

template<typename F> double medianMs(int runs, F &&run)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        const auto result = run(); // freed after the clock stops
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    std::printf("%8s %12s %12s %8s %14s\n", "tasks", "floor ms", "load ms", "ratio", "bytes/task");
    for (int count : {1'000, 10'000, 100'000}) {
        QTemporaryDir dir;
        generateWorkspace(dir.path(), count);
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
        std::printf("%8d %12.1f %12.1f %8.2f %14.0f\n", count, floorMs, loadMs, loadMs / floorMs,
                    double(after - before) / count);
    }
    return 0;
}
