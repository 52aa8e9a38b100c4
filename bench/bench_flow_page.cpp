// SPDX-FileCopyrightText: 2027 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

// The Flow page as the user meets it: the real window, on X, with a board whose files record
// their moves; from asking for the page (its button's handler) to the first frame that shows
// the four charts complete, and the longest the user-interface thread was kept from its other
// work meanwhile and in the half second after (the longest gap between the turns of a timer
// that asks for one every millisecond: the figures' copy, the charts' items, their drawing's
// synchronisation with the render thread). Each board size in turns with a 100-task board
// (the yardstick). Run on a display of its own:
//   taskset -c 0,1 bench/on-x.sh build/bench/bench_flow_page [runs] [tasks…]

#include "app_setup.h"
#include "board_window.h"
#include "state/kanban_state.h"
#include "workspace_generator.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest/QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

Q_IMPORT_QML_PLUGIN(TrevikPlugin)

namespace {

struct Figures
{
    double completeMs = -1;
    double longestStallMs = -1;
};

Figures openFlow(const QString &workspace)
{
    const std::unique_ptr<KanbanState> state = loadBoardState(workspace);
    QQmlApplicationEngine engine;
    AppSetup::prepareEngine(engine);
    engine.load(AppSetup::mainUrl());
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    window->resize(1280, 800);
    waitForFrame(window);
    QTest::qWait(500);
    QQuickItem *home = findItem(window->contentItem(), QStringLiteral("homeScreen"));
    if (!home)
        return {};

    QElapsedTimer clock;
    clock.start();
    qint64 last = clock.nsecsElapsed();
    qint64 longest = 0;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    tick.start();
    Figures figures;
    const qint64 asked = clock.nsecsElapsed();
    last = asked;
    QMetaObject::invokeMethod(home, "openFlow");
    // Until the page is there and its figures are in (its busy mark gone), then the frame that
    // shows them.
    QElapsedTimer limit;
    limit.start();
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QQuickItem *page = findItem(window->contentItem(), QStringLiteral("flowScreen"));
        QObject *flow = page ? page->property("flow").value<QObject *>() : nullptr;
        if (flow && flow->property("ready").toBool() && !flow->property("busy").toBool())
            break;
        if (limit.elapsed() > 120000)
            return {};
    }
    waitForFrame(window, 30000);
    figures.completeMs = double(clock.nsecsElapsed() - asked) / 1e6;
    // Drawing may come a frame later (a painted item's texture): stalls are watched a while more.
    QTest::qWait(500);
    tick.stop();
    figures.longestStallMs = double(longest) / 1e6;
    KanbanState::setInstance(nullptr);
    return figures;
}

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && !qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const auto prepared = AppSetup::prepareApplication();
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    std::vector<int> counts;
    for (int i = 2; i < argc; ++i)
        counts.push_back(std::atoi(argv[i]));
    if (counts.empty())
        counts = {10'000, 100'000};
    QTemporaryDir dir;
    const QString yardstick = dir.filePath("yardstick");
    generateWorkspace(yardstick, 100, false, true);
    openFlow(yardstick); // warm-up: the page's QML is compiled once per process
    std::printf("platform %s, %d runs each in turns with a 100-task board, medians\n",
                qPrintable(QGuiApplication::platformName()), runs);
    std::printf("%8s %12s %14s %12s %14s %8s\n", "tasks", "complete ms", "longest stall",
                "yardstick ms", "yardstick stall", "ratio");
    for (int count : counts) {
        const QString workspace = dir.filePath(QString::number(count));
        generateWorkspace(workspace, count, false, true);
        std::vector<double> complete, stall, base, baseStall;
        for (int run = 0; run < runs; ++run) {
            const Figures y = openFlow(yardstick);
            const Figures f = openFlow(workspace);
            if (f.completeMs < 0 || y.completeMs < 0)
                return 1;
            base.push_back(y.completeMs);
            baseStall.push_back(y.longestStallMs);
            complete.push_back(f.completeMs);
            stall.push_back(f.longestStallMs);
        }
        std::printf("%8d %12.1f %14.1f %12.1f %14.1f %8.2f\n", count, median(complete),
                    median(stall), median(base), median(baseStall),
                    median(complete) / median(base));
        std::fflush(stdout);
    }
    return 0;
}
