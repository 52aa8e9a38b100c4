// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole program as the user starts it: the built binary, offscreen, on generated workspaces
// of 1,000, 10,000 and 100,000 tasks. For each: the time from starting the process to the first
// frame of the loaded board (its --smoke-test line), less the same for an empty workspace; the
// one-thread floor of reading the files, measured in the same run; and the resident memory a
// second after that frame and at its peak, with what it adds per task beyond the tasks' own text.
// Linux only (it reads the memory from /proc through the program).

#include "services/storage_service.h"
#include "workspace_generator.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdio>

namespace {

struct Run
{
    double frameMs = -1;
    double residentKb = 0;
    double peakKb = 0;
};

// Starts the program on `workspace` with its own home, and waits for its two report lines.
Run start(const QString &home, const QString &workspace)
{
    prepareHome(home, workspace);

    QProcess program;
    program.setProcessEnvironment(homeEnvironment(home, QStringLiteral("offscreen")));
    program.setProcessChannelMode(QProcess::SeparateChannels);

    Run run;
    QElapsedTimer timer;
    timer.start();
    program.start(QStringLiteral(TREVIK_BINARY), {QStringLiteral("--smoke-test")});
    QByteArray out;
    static const QRegularExpression memory(R"(resident (\d+) kB, peak (\d+) kB)");
    while (program.waitForReadyRead(60000)) {
        out += program.readAllStandardOutput();
        if (run.frameMs < 0 && out.contains("board loaded"))
            run.frameMs = double(timer.nsecsElapsed()) / 1e6;
        const auto match = memory.match(QString::fromUtf8(out));
        if (match.hasMatch()) {
            run.residentKb = match.captured(1).toDouble();
            run.peakKb = match.captured(2).toDouble();
            break;
        }
    }
    program.waitForFinished(10000);
    return run;
}

Run medianRun(int runs, const QString &home, const QString &workspace)
{
    std::vector<Run> all;
    for (int i = 0; i < runs; ++i)
        all.push_back(start(home, workspace));
    std::sort(all.begin(), all.end(),
              [](const Run &a, const Run &b) { return a.frameMs < b.frameMs; });
    return all[all.size() / 2];
}

// The tasks' own text in memory: title and details as UTF-16.
double textBytesPerTask(const QString &workspace)
{
    const auto tasks = StorageService(workspace).loadAllTasks();
    double bytes = 0;
    for (const Task &task : tasks)
        bytes += 2.0 * double(task.title.size() + task.details.size());
    return tasks.empty() ? 0 : bytes / double(tasks.size());
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString empty = dir.filePath("empty");
    QDir().mkpath(empty + "/tasks");
    start(dir.filePath("home"), empty); // warm-up: the binary and its libraries in the page cache
    const Run base = medianRun(5, dir.filePath("home"), empty);
    std::printf("empty workspace: first frame %.0f ms, resident %.0f KB, peak %.0f KB\n",
                base.frameMs, base.residentKb, base.peakKb);
    std::printf("%8s %10s %14s %7s %14s %10s %12s %12s\n", "tasks", "floor ms", "extra start ms",
                "ratio", "resident KB", "peak KB", "B/task", "text B/task");
    for (int count : {1'000, 10'000, 100'000}) {
        const QString workspace = dir.filePath(QString::number(count));
        generateWorkspace(workspace, count);
        readAllFiles(workspace + "/tasks");
        const double floorMs = medianMs(3, [&] { return readAllFiles(workspace + "/tasks"); });
        const Run run = medianRun(5, dir.filePath("home"), workspace);
        if (run.frameMs < 0 || run.residentKb == 0) {
            std::fprintf(stderr, "the program did not report at %d tasks\n", count);
            return 1;
        }
        const double extraMs = run.frameMs - base.frameMs;
        const double perTask = (run.residentKb - base.residentKb) * 1024.0 / count;
        std::printf("%8d %10.1f %14.1f %7.2f %14.0f %10.0f %12.0f %12.0f\n", count, floorMs,
                    extraMs, extraMs / floorMs, run.residentKb, run.peakKb, perTask,
                    textBytesPerTask(workspace));
    }
    return 0;
}
