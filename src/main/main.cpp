// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app_setup.h"
#include "platform/single_instance.h"
#include "services/settings_preference_store.h"
#include "services/standard_app_support_directory.h"
#include "smoke_test.h"
#include "startup_trace.h"
#include "state/kanban_state.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>
#include <QWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdlib>
#include <memory>
#include <utility>

Q_IMPORT_QML_PLUGIN(TrevikPlugin)

namespace {

// The longest the window waits for the settings before it is made anyway.
constexpr int WindowWaitMs = 100;

} // namespace

int main(int argc, char *argv[])
{
    StartupTrace::mark("main");
    QGuiApplication app(argc, argv);
    StartupTrace::mark("application made");
    AppSetup::prepareApplication();
    StartupTrace::mark("application prepared (style, fonts)");
    const bool smokeTest = app.arguments().contains(QStringLiteral("--smoke-test"));

    // A second start brings the running board to the front instead of opening the same files
    // twice. The installation check runs alongside whatever copy the user has open.
    SingleInstance instance(SingleInstance::defaultFolder());
    if (!smokeTest && !instance.claim())
        return 0;
    StartupTrace::mark("single instance claimed");

    // The workspace starts loading first: it runs on while the window is made and then shows
    // its progress indicator.
    KanbanState state(std::make_shared<SettingsPreferenceStore>(),
                      std::make_shared<StandardAppSupportDirectory>());
    KanbanState::setInstance(&state);
    if (StartupTrace::enabled()) {
        QObject::connect(&state, &KanbanState::settingsReadChanged, &state,
                         [] { StartupTrace::mark("settings read"); });
        QObject::connect(&state, &KanbanState::finished, &state,
                         [](KanbanState::Operation operation) {
                             if (operation == KanbanState::Operation::Initialize)
                                 StartupTrace::mark("board loaded into memory");
                         });
    }
    state.initialize();
    StartupTrace::mark("loading begun");

    QQmlApplicationEngine engine;
    AppSetup::prepareEngine(engine);
    Platform::setServices(AppSetup::makePlatformServices(&engine));
    StartupTrace::mark("engine prepared");

    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app,
        [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);

    QObject::connect(&instance, &SingleInstance::activationRequested, &engine, [&engine] {
        if (!engine.rootObjects().isEmpty())
            SingleInstance::bringToFront(
                qobject_cast<QWindow *>(engine.rootObjects().constFirst()));
    });

    // --smoke-test: start, report the loaded board's first frame and the memory, and quit.
    std::unique_ptr<SmokeTest> check;
    if (smokeTest)
        check = std::make_unique<SmokeTest>(state, engine);
    // The window is made once the settings are read, which is when the workspace's loading has
    // begun (or after a short wait, when the disk is slow to answer): making it takes the
    // user-interface thread a while, and the loading should not wait for that.
    bool windowMade = false;
    const auto makeWindow = [&engine, &windowMade] {
        if (std::exchange(windowMade, true))
            return;
        StartupTrace::mark("window: loading its QML");
        engine.load(AppSetup::mainUrl());
        StartupTrace::mark("window: made");
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
        if (window && StartupTrace::enabled()) {
            // Frames are reported from the render thread: several may be queued before the
            // first report runs.
            auto seen = std::make_shared<bool>(false);
            QObject::connect(window, &QQuickWindow::frameSwapped, window, [seen] {
                if (!std::exchange(*seen, true))
                    StartupTrace::mark("first frame");
            });
        }
    };
    QObject::connect(&state, &KanbanState::settingsReadChanged, &engine, makeWindow,
                     Qt::QueuedConnection);
    QTimer::singleShot(WindowWaitMs, &engine, makeWindow);
    const int status = app.exec();
    // Changes asked for just before closing are still written; a disk that hangs does not keep
    // the program from ending.
    if (!state.drain(2000))
        std::_Exit(status);
    return status;
}
