// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

// The board screen at scale, offscreen: time to the first frame, from a drop to the frame that
// shows the card in its new column, what the views do with the board's one notification of the
// move (the queries every redraw makes), and per frame while a card is dragged across the board,
// with 100, 10,000 and 100,000 tasks. Only cards scrolled into view are built, and the lists
// look only at the tasks a notification names, so the figures should not grow with the board.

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

Q_IMPORT_QML_PLUGIN(TrevikPlugin)

namespace {

struct Figures
{
    double firstFrameMs = 0;
    double dropMs = 0;
    double dragFrameMs = 0;
    double notifiedMs = 0;
};

Figures measure(int count)
{
    QTemporaryDir dir;
    generateWorkspace(dir.path(), count);
    const std::unique_ptr<KanbanState> loaded = loadBoardState(dir.path());
    KanbanState &state = *loaded;

    Figures figures;
    // Around everything the views connected to the notification: first and last to hear it.
    QElapsedTimer notified;
    QObject::connect(&state.board(), &Board::changed, [&notified] { notified.start(); });
    QElapsedTimer timer;
    timer.start();
    QQmlApplicationEngine engine;
    AppSetup::prepareEngine(engine);
    engine.load(AppSetup::mainUrl());
    QObject::connect(&state.board(), &Board::changed, [&notified, &figures] {
        figures.notifiedMs = double(notified.nsecsElapsed()) / 1e6;
    });
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    waitForFrame(window);
    figures.firstFrameMs = double(timer.nsecsElapsed()) / 1e6;
    QTest::qWait(300);

    // Drag the top Enlisted card across the board to Done, timing each frame on the way.
    QPoint point(150, 180);
    QTest::mousePress(window, Qt::LeftButton, {}, point);
    std::vector<double> frames;
    for (int i = 0; i < 40; ++i) {
        point += QPoint(14, 5);
        timer.restart();
        QTest::mouseMove(window, point);
        if (waitForFrame(window, 1000))
            frames.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(frames.begin(), frames.end());
    figures.dragFrameMs = frames.empty() ? -1 : frames[frames.size() / 2];

    bool moved = false;
    QObject::connect(&state.board(), &Board::changed, [&moved] { moved = true; });
    timer.restart();
    QTest::mouseRelease(window, Qt::LeftButton, {}, point);
    while (!moved && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    waitForFrame(window);
    figures.dropMs = moved ? double(timer.nsecsElapsed()) / 1e6 : -1;
    KanbanState::setInstance(nullptr);
    return figures;
}

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const auto prepared = AppSetup::prepareApplication();

    measure(100); // warm-up: QML types are loaded and compiled once per process
    std::printf("%8s %16s %10s %13s %16s\n", "tasks", "first frame ms", "drop ms", "notified ms",
                "drag frame ms");
    for (int count : {100, 10'000, 100'000}) {
        const Figures f = measure(count);
        std::printf("%8d %16.1f %10.1f %13.2f %16.2f\n", count, f.firstFrameMs, f.dropMs,
                    f.notifiedMs, f.dragFrameMs);
        if (f.dropMs < 0 || f.dragFrameMs < 0)
            return 1;
    }
    return 0;
}
