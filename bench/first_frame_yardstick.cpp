// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

// bench_first_frame's yardstick: the emptiest Qt Quick Controls window there is (an
// ApplicationWindow with one label, in the controls style Trevik uses, at Trevik's size). It
// prints a line at its first frame, as `trevik --smoke-test` does, and quits.

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>
#include <cstdio>
#include <utility>

namespace {

// With TREVIK_TRACE_STARTUP set, when each phase ends, as `trevik` says its own.
void mark(const char *phase)
{
    static const bool on = qEnvironmentVariableIsSet("TREVIK_TRACE_STARTUP");
    static QElapsedTimer clock;
    if (!on)
        return;
    if (!clock.isValid())
        clock.start();
    std::fprintf(stderr, "yardstick %8.1f ms  %s\n", double(clock.nsecsElapsed()) / 1e6, phase);
}

} // namespace

int main(int argc, char *argv[])
{
    mark("main");
    QGuiApplication app(argc, argv);
    mark("application made");
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QQmlApplicationEngine engine;
    engine.loadData(R"(import QtQuick
import QtQuick.Controls
ApplicationWindow {
    visible: true
    width: 1280
    height: 800
    title: "Yardstick"
    Label {
        anchors.centerIn: parent
        text: "Hello"
    }
}
)");
    mark("window made");
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window)
        return 1;
    // Said on the render thread as the frame is swapped, as `trevik --smoke-test` says its own.
    QObject::connect(
        window, &QQuickWindow::frameSwapped, &app,
        [] {
            static bool said = false;
            if (std::exchange(said, true))
                return;
            mark("first frame");
            std::printf("first frame\n");
            std::fflush(stdout);
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        },
        Qt::DirectConnection);
    return app.exec();
}
