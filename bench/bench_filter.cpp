// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

// The quick filter at scale: from a keystroke in the filter field to the frame that shows the
// board filtered by it (medians, and the slowest key), with 1,000, 10,000 and 100,000 tasks, each
// run in turns with a 100-task board (the yardstick: a key and a frame of the same window with
// little to filter). On a real X window: taskset -c 0,1 bench/on-x.sh build/bench/bench_filter
// [runs] [tasks...]; offscreen without a display. Typed as a user would: a word letter by letter
// (fewer cards match at each), erased again (more match at each), a tag word that every card
// matches, and a word none matches. The text a filter searches is made when a task is loaded, so a
// keystroke only compares it.

#include "app_setup.h"
#include "board_window.h"
#include "state/kanban_state.h"
#include "workspace_generator.h"

#include <QElapsedTimer>
#include <QEventLoop>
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
    double medianMs = 0;
    double slowestMs = 0;
    // Of that, the key handled: the filter applied to every list and the views told.
    double handledMs = 0;
    int keys = 0;
    int shownAtEnd = 0;
};

Figures measure(const QString &workspace)
{
    const std::unique_ptr<KanbanState> state = loadBoardState(workspace);
    QQmlApplicationEngine engine;
    AppSetup::prepareEngine(engine);
    engine.load(AppSetup::mainUrl());
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    window->resize(1280, 800);
    waitForFrame(window);
    QTest::qWait(300);
    QQuickItem *field = findItem(window->contentItem(), QStringLiteral("filterField"));
    if (!field)
        return {};
    field->forceActiveFocus(Qt::ShortcutFocusReason);
    waitForFrame(window);

    std::vector<double> times;
    std::vector<double> handled;
    // One key, timed to the frame that follows it.
    const auto press = [&](auto key) {
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(window, key);
        handled.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (waitForFrame(window, 2000))
            times.push_back(double(timer.nsecsElapsed()) / 1e6);
    };
    const auto type = [&](const char *text) {
        for (const char *c = text; *c; ++c)
            press(*c);
    };
    const auto erase = [&](int keys) {
        for (int i = 0; i < keys; ++i)
            press(Qt::Key_Backspace);
    };

    type("number 12");
    erase(9);
    type("#work");
    erase(5);
    type("quarterly");
    erase(9);
    type("zebra");
    erase(5);
    type("number 4");
    // What the last filter left on the board, to see that the keys did filter.
    Figures figures;
    for (const char *key : {"enlisted", "inProgress", "done", "blocked"}) {
        if (QQuickItem *column = findItem(window->contentItem(), QStringLiteral("column-") + key))
            figures.shownAtEnd += column->property("count").toInt();
    }
    std::sort(times.begin(), times.end());
    figures.keys = int(times.size());
    figures.medianMs = times.empty() ? -1 : times[times.size() / 2];
    figures.slowestMs = times.empty() ? -1 : times.back();
    std::sort(handled.begin(), handled.end());
    figures.handledMs = handled.empty() ? -1 : handled[handled.size() / 2];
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

    // [runs] [tasks...]: nine runs of 1,000, 10,000 and 100,000 unless told.
    int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    std::vector<int> counts;
    for (int i = 2; i < argc; ++i)
        counts.push_back(std::atoi(argv[i]));
    if (counts.empty())
        counts = {1'000, 10'000, 100'000};
    QTemporaryDir dir;
    const QString yardstick = dir.filePath("yardstick");
    // With a tag list in every file.
    generateWorkspace(yardstick, 100, true);
    measure(yardstick); // warm-up: QML types are loaded and compiled once per process
    std::printf("platform %s, %d runs each in turns with a 100-task board, medians\n",
                qPrintable(QGuiApplication::platformName()), runs);
    std::printf("%8s %6s %14s %12s %12s %12s %8s %14s\n", "tasks", "keys", "key handled ms",
                "to frame ms", "slowest ms", "yardstick ms", "ratio", "shown at end");
    for (int count : counts) {
        const QString workspace = dir.filePath(QString::number(count));
        generateWorkspace(workspace, count, true);
        std::vector<double> handled, toFrame, slowest, base;
        int keys = 0, shown = 0;
        for (int run = 0; run < runs; ++run) {
            base.push_back(measure(yardstick).medianMs);
            const Figures f = measure(workspace);
            if (f.keys == 0)
                return 1;
            handled.push_back(f.handledMs);
            toFrame.push_back(f.medianMs);
            slowest.push_back(f.slowestMs);
            keys = f.keys;
            shown = f.shownAtEnd;
        }
        std::printf("%8d %6d %14.1f %12.1f %12.1f %12.1f %8.2f %14d\n", count, keys,
                    median(handled), median(toFrame), median(slowest), median(base),
                    median(toFrame) / median(base), shown);
        std::fflush(stdout);
    }
    return 0;
}
