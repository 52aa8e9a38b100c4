// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

// The first frame as the user sees it, against a yardstick: the built `trevik` and the emptiest
// Qt Quick Controls window (first_frame_yardstick) started alternately on an X display (a private
// Xvfb when there is none, with a session bus as a desktop has), each timed from starting the
// process to its first frame (for Trevik, the loaded board's), with workspaces of 0, 1,000 and
// 10,000 tasks. Prints the medians and their ratio. Other builds of `trevik` given after the
// number of runs (an earlier version, say) are started in the same turns, each with its ratio.
//   bench_first_frame [runs] [other trevik…]   (9 runs by default)
// Linux only: it starts Xvfb.

#include "workspace_generator.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// What the started programs need from their desktop, named by an environment variable: the one
// there is, or a private server for as long as the benchmark runs, whose first line of output
// gives its name.
class DesktopService
{
public:
    DesktopService(const char *variable, const QString &program, const QStringList &arguments,
                   const QString &prefix = QString())
    {
        m_name = qEnvironmentVariable(variable);
        if (!m_name.isEmpty())
            return;
        m_server = std::make_unique<QProcess>();
        m_server->start(program, arguments);
        if (m_server->waitForReadyRead(10000))
            m_name = prefix + QString::fromLatin1(m_server->readLine()).trimmed();
    }
    ~DesktopService()
    {
        if (m_server) {
            m_server->terminate();
            m_server->waitForFinished(3000);
        }
    }
    QString name() const { return m_name; }

private:
    QString m_name;
    std::unique_ptr<QProcess> m_server;
};

// Starts `program` with its own home on `display`; returns the milliseconds from the start to
// the line that says its first frame, or -1.
double firstFrameMs(const QString &program, const QStringList &arguments, const QString &home,
                    const QString &display, const QString &bus, const QByteArray &line)
{
    QProcess process;
    QProcessEnvironment env = homeEnvironment(home, QStringLiteral("xcb"));
    env.insert("DISPLAY", display);
    if (!bus.isEmpty())
        env.insert("DBUS_SESSION_BUS_ADDRESS", bus);
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    double ms = -1;
    QByteArray out;
    while (ms < 0 && process.waitForReadyRead(30000)) {
        out += process.readAllStandardOutput();
        if (out.contains(line))
            ms = double(timer.nsecsElapsed()) / 1e6;
    }
    process.kill();
    process.waitForFinished(5000);
    return ms;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    // Xvfb writes the display's number once it accepts clients; the bus daemon its address.
    const DesktopService display(
        "DISPLAY", QStringLiteral("Xvfb"),
        {"-displayfd", "1", "-screen", "0", "1920x1080x24", "-nolisten", "tcp"},
        QStringLiteral(":"));
    if (display.name().isEmpty()) {
        std::fprintf(stderr, "no X display, and Xvfb could not be started\n");
        return 1;
    }
    const DesktopService bus("DBUS_SESSION_BUS_ADDRESS", QStringLiteral("dbus-daemon"),
                             {"--session", "--nofork", "--print-address=1"});
    QTemporaryDir dir;
    const QString home = dir.filePath("home");
    const auto yardstick = [&] {
        return firstFrameMs(QStringLiteral(TREVIK_YARDSTICK), {}, home, display.name(), bus.name(),
                            "first frame");
    };
    QStringList programs = {QStringLiteral(TREVIK_BINARY)};
    for (int i = 2; i < argc; ++i)
        programs << QString::fromLocal8Bit(argv[i]);
    const auto trevik = [&](const QString &program) {
        return firstFrameMs(program, {QStringLiteral("--smoke-test")}, home, display.name(),
                            bus.name(), "board loaded");
    };

    std::printf("display %s, session bus %s, %d runs each, medians\n", qPrintable(display.name()),
                bus.name().isEmpty() ? "none" : "yes", runs);
    for (qsizetype p = 1; p < programs.size(); ++p)
        std::printf("trevik %lld: %s\n", qlonglong(p + 1), qPrintable(programs[p]));
    std::printf("%8s %14s", "tasks", "yardstick ms");
    for (qsizetype p = 0; p < programs.size(); ++p)
        std::printf(" %9s %lld %7s", "trevik", qlonglong(p + 1), "ratio");
    std::printf("\n");
    for (int count : {0, 1'000, 10'000}) {
        const QString workspace = dir.filePath(QString::number(count));
        QDir().mkpath(workspace + "/tasks");
        if (count > 0)
            generateWorkspace(workspace, count);
        prepareHome(home, workspace);
        // Warm-up: the binaries, their libraries and the files in the page cache.
        yardstick();
        for (const QString &program : programs)
            trevik(program);
        std::vector<double> base;
        std::vector<std::vector<double>> ours(size_t(programs.size()));
        for (int i = 0; i < runs; ++i) {
            base.push_back(yardstick());
            for (qsizetype p = 0; p < programs.size(); ++p)
                ours[size_t(p)].push_back(trevik(programs[p]));
        }
        const double b = median(base);
        std::printf("%8d %14.1f", count, b);
        for (const std::vector<double> &times : ours) {
            const double o = median(times);
            if (b < 0 || o < 0) {
                std::fprintf(stderr, "a program did not report its first frame at %d tasks\n",
                             count);
                return 1;
            }
            std::printf(" %11.1f %7.2f", o, o / b);
        }
        std::printf("\n");
        std::fflush(stdout);
    }
    return 0;
}
