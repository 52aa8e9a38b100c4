// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

// The first frame as the user sees it, against a yardstick: the built `trevik` and the emptiest
// Qt Quick Controls window (first_frame_yardstick) started alternately on an X display (a private
// Xvfb when there is none, with a session bus as a desktop has), each timed from starting the
// process to its first frame (for Trevik, the loaded board's), with workspaces of 0, 1,000 and
// 10,000 tasks. Prints the medians and their ratio. Other builds of `trevik` given after the
// number of runs (an earlier version, say) are started in the same turns, each with its ratio.
// With --phases every program is started with TREVIK_TRACE_STARTUP set, and the medians of the
// phases it reports (milliseconds from its `main`) follow each line.
//   bench_first_frame [--phases] [runs] [other trevik…]   (9 runs by default)
// Linux only: it starts Xvfb.

#include "workspace_generator.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <map>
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

// The phases a started program reported, in the order it said them, with the milliseconds
// since its `main`.
using Phases = std::vector<std::pair<QString, double>>;

// The phases in the start-up trace's lines ("startup   42.0 ms  engine made").
Phases parsePhases(const QByteArray &trace)
{
    static const QRegularExpression lineExpression(QStringLiteral("^\\S+\\s+([0-9.]+) ms  (.+)$"),
                                                   QRegularExpression::MultilineOption);
    Phases phases;
    for (const QRegularExpressionMatch &match :
         lineExpression.globalMatch(QString::fromUtf8(trace))) {
        phases.emplace_back(match.captured(2).trimmed(), match.captured(1).toDouble());
    }
    return phases;
}

// Starts `program` with its own home on `display`; returns the milliseconds from the start to
// the line that says its first frame, or -1. With `phases`, it is traced, and its phases kept.
double firstFrameMs(const QString &program, const QStringList &arguments, const QString &home,
                    const QString &display, const QString &bus, const QByteArray &line,
                    Phases *phases = nullptr)
{
    QProcess process;
    QProcessEnvironment env = homeEnvironment(home, QStringLiteral("xcb"));
    env.insert("DISPLAY", display);
    if (!bus.isEmpty())
        env.insert("DBUS_SESSION_BUS_ADDRESS", bus);
    if (phases)
        env.insert("TREVIK_TRACE_STARTUP", "1");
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
    if (phases)
        *phases = parsePhases(process.readAllStandardError());
    return ms;
}

// The phases of one program over the runs: their medians, in the order they were first said.
class PhaseTimes
{
public:
    void add(const Phases &phases)
    {
        for (const auto &[name, ms] : phases) {
            if (!m_times.contains(name))
                m_order << name;
            m_times[name].push_back(ms);
        }
    }
    void print(const char *label) const
    {
        std::printf("    %s\n", label);
        for (const QString &name : m_order)
            std::printf("      %8.1f  %s\n", median(m_times.at(name)), qPrintable(name));
    }

private:
    QStringList m_order;
    std::map<QString, std::vector<double>> m_times;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    const bool tracePhases = arguments.removeAll(QStringLiteral("--phases")) > 0;
    const int runs = arguments.isEmpty() ? 9 : std::max(1, arguments.takeFirst().toInt());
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
    const auto yardstick = [&](Phases *phases = nullptr) {
        return firstFrameMs(QStringLiteral(TREVIK_YARDSTICK), {}, home, display.name(), bus.name(),
                            "first frame", phases);
    };
    const QStringList programs = QStringList {QStringLiteral(TREVIK_BINARY)} + arguments;
    const auto trevik = [&](const QString &program, Phases *phases = nullptr) {
        return firstFrameMs(program, {QStringLiteral("--smoke-test")}, home, display.name(),
                            bus.name(), "board loaded", phases);
    };

    std::printf("display %s, session bus %s, %d runs each, medians%s\n", qPrintable(display.name()),
                bus.name().isEmpty() ? "none" : "yes", runs,
                tracePhases ? ", start-up traced" : "");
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
        PhaseTimes basePhases;
        std::vector<PhaseTimes> ourPhases(size_t(programs.size()));
        for (int i = 0; i < runs; ++i) {
            Phases phases;
            base.push_back(yardstick(tracePhases ? &phases : nullptr));
            basePhases.add(phases);
            for (qsizetype p = 0; p < programs.size(); ++p) {
                phases.clear();
                ours[size_t(p)].push_back(trevik(programs[p], tracePhases ? &phases : nullptr));
                ourPhases[size_t(p)].add(phases);
            }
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
        if (tracePhases) {
            basePhases.print("yardstick, ms from main:");
            for (qsizetype p = 0; p < programs.size(); ++p)
                ourPhases[size_t(p)].print(
                    qPrintable(QStringLiteral("trevik %1, ms from main:").arg(p + 1)));
        }
        std::fflush(stdout);
    }
    return 0;
}
