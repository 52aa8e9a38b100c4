// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app_setup.h"
#include "command_line.h"
#include "graphics_check.h"
#include "platform/single_instance.h"
#include "services/app_support_directory.h"
#include "services/settings_preference_store.h"
#include "services/standard_app_support_directory.h"
#include "smoke_test.h"
#include "startup_trace.h"
#include "state/kanban_state.h"
#include "state/stored_workspace.h"
#include "state/workspace_check.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QTimer>
#include <QWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

Q_IMPORT_QML_PLUGIN(TrevikPlugin)

namespace {

// The longest the window waits for the settings before it is made anyway.
constexpr int WindowWaitMs = 100;

void print(std::FILE *stream, const QString &text)
{
    // Messages may carry a title, whose control characters would act on the terminal.
    std::fputs(CommandLine::printable(text).toLocal8Bit().constData(), stream);
    if (!text.endsWith(QLatin1Char('\n')))
        std::fputc('\n', stream);
}

// The commands that need no window: they answer and end.
int runCommand(const CommandLine &line)
{
    switch (line.action()) {
    case CommandLine::Action::Help:
        print(stdout, CommandLine::helpText());
        return 0;
    case CommandLine::Action::Version:
        print(stdout, CommandLine::versionText());
        return 0;
    case CommandLine::Action::ManPage:
        print(stdout, CommandLine::manPage());
        return 0;
    case CommandLine::Action::Add: {
        // The open window adds it, so that it shows at once and is written by the one program
        // that has the folder open; with none, the task is written here the same way.
        SingleInstance instance(SingleInstance::defaultFolder());
        std::optional<QuickAdd::Result> result = instance.handOver(*line.request());
        if (!result) {
            const SettingsPreferenceStore preferences;
            result = QuickAdd::writeIntoStoredWorkspace(*line.request(), preferences,
                                                        StandardAppSupportDirectory());
        }
        print(result->ok ? stdout : stderr, result->message);
        return result->ok ? 0 : 1;
    }
    case CommandLine::Action::Check: {
        StoredWorkspace workspace {true, line.checkFolder(), false};
        if (workspace.folder.isEmpty()) {
            try {
                workspace = StoredWorkspace::read(SettingsPreferenceStore(),
                                                  StandardAppSupportDirectory());
            } catch (const std::exception &error) {
                print(stderr, QStringLiteral("trevik: %1").arg(QString::fromUtf8(error.what())));
                return 1;
            }
            if (!workspace.chosen || workspace.folder.isEmpty()) {
                const QString why = workspace.chosen
                    ? AppSupportDirectory::unknownMessage() + u'.'
                    : QCoreApplication::translate(
                          "WorkspaceCheck", "No workspace has been chosen yet: name one, or start "
                                            "Trevik once and choose where its tasks are kept.");
                print(stderr, QStringLiteral("trevik: %1").arg(why));
                return 1;
            }
        }
        const WorkspaceCheck::Report report = WorkspaceCheck::check(workspace.folder,
                                                                    workspace.isDefault);
        print(stdout, report.text);
        return report.exitCode;
    }
    default:
        print(stderr, QStringLiteral("trevik: %1\nTry \"trevik --help\".").arg(line.error()));
        return 2;
    }
}

QStringList argumentsOf(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

} // namespace

int main(int argc, char *argv[])
{
    StartupTrace::mark("main");
    // A first look, letting through what only the toolkit knows (-platform, -style): the
    // commands that need no window run without one, and without a display.
    const CommandLine first = CommandLine::parse(argumentsOf(argc, argv), true);
    if (!first.needsWindow()) {
        QCoreApplication app(argc, argv);
        AppSetup::nameApplication();
        AppSetup::installTranslations();
        return runCommand(first);
    }

    AppSetup::prepareGraphics();
    QGuiApplication app(argc, argv);
    StartupTrace::mark("application made");
    // The icon fonts and the icon are still being read on their thread: whichever way main ends,
    // they are waited for before the application object goes.
    const auto prepared = AppSetup::prepareApplication();
    StartupTrace::mark("application prepared (style, fonts)");
    const CommandLine line = CommandLine::parse(app.arguments());
    if (!line.needsWindow())
        return runCommand(line);
    const bool smokeTest = line.action() == CommandLine::Action::SmokeTest;
    const bool newTask = line.action() == CommandLine::Action::NewTask;

    // A second start brings the running board to the front instead of opening the same files
    // twice (with its editor open, for the desktop entry's "New Task"). The installation check
    // runs alongside whatever copy the user has open.
    SingleInstance instance(SingleInstance::defaultFolder());
    if (!smokeTest && newTask && instance.requestNewTask())
        return 0;
    if (!smokeTest && !instance.claim())
        return 0;
    StartupTrace::mark("single instance claimed");
    // The question the first window would ask, and the graphics driver it loads, on a thread of
    // their own while the workspace, the engine and the window's QML are set up.
    GraphicsCheck graphics;

    // The workspace starts loading first: it runs on while the window is made (a board that
    // takes long to load shows its progress indicator).
    KanbanState state(std::make_shared<SettingsPreferenceStore>(),
                      std::make_shared<StandardAppSupportDirectory>());
    KanbanState::setInstance(&state);
    if (StartupTrace::enabled()) {
        QObject::connect(&state.settingsManager(), &SettingsManager::settingsReadChanged,
                         &state.settingsManager(),
                         [] { StartupTrace::mark("settings read"); });
        // The loading ends just before the board is said to be loaded: the window's QML hears
        // that first, and a window made by then shows and makes the board's items before the
        // load is reported finished.
        QObject::connect(&state.workspaceManager(), &WorkspaceManager::busyChanged,
                         &state.workspaceManager(), [&state] {
            if (!state.workspaceManager().isBusy())
                StartupTrace::mark(state.workspaceManager().startupError().isEmpty() ? "board loaded into memory"
                                                                  : "loading failed");
        });
    }
    state.workspaceManager().initialize();
    StartupTrace::mark("loading begun");
    if (!smokeTest)
        instance.setAddHandler([&state](const QuickAdd::Request &request, auto reply) {
            QuickAdd::addTo(state, request, std::move(reply));
        });

    QQmlApplicationEngine engine;
    Platform::setServices(AppSetup::makePlatformServices(&engine));
    StartupTrace::mark("engine made");
    if (StartupTrace::enabled()) {
        QObject::connect(&state.operations(), &Operations::finished, &engine,
                         [&engine](PendingOperation::Kind operation) {
                             if (operation != PendingOperation::Kind::Initialize)
                                 return;
                             // Loaded before the window, the board is made with it.
                             StartupTrace::mark(engine.rootObjects().isEmpty()
                                                    ? "load handled (before the window)"
                                                    : "load handled (the board's items made)");
                         });
    }

    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app,
        [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);

    QObject::connect(&instance, &SingleInstance::activationRequested, &engine, [&engine] {
        if (!engine.rootObjects().isEmpty())
            SingleInstance::bringToFront(
                qobject_cast<QWindow *>(engine.rootObjects().constFirst()));
    });
    const auto openNewTask = [&engine] {
        if (!engine.rootObjects().isEmpty())
            QMetaObject::invokeMethod(engine.rootObjects().constFirst(), "openNewTask");
    };
    QObject::connect(&instance, &SingleInstance::newTaskRequested, &engine, openNewTask);

    // --smoke-test: start, report the loaded board's first frame and the memory, and quit.
    std::unique_ptr<SmokeTest> check;
    if (smokeTest)
        check = std::make_unique<SmokeTest>(state, engine);
    // The window's types are compiled from here on by the engine's loading thread, alongside the
    // graphics check. The window is made once they are, and the settings are read (which is
    // when the workspace's loading has begun), or after a short wait when the disk is slow to
    // answer: making it takes the user-interface thread a while, and the loading should not
    // wait for that.
    AppSetup::addModule(engine);
    QQmlComponent compiled(&engine, AppSetup::mainUrl(), QQmlComponent::Asynchronous);
    bool windowWanted = false;
    bool windowMade = false;
    const auto makeWindow = [&engine, &compiled, &windowWanted, &windowMade, &graphics, newTask,
                             openNewTask] {
        if (!windowWanted || compiled.isLoading() || std::exchange(windowMade, true))
            return;
        StartupTrace::mark("window: its QML compiled");
        // Making it needs the graphics check's answer and the icon fonts.
        graphics.wait();
        AppSetup::prepareEngine(engine);
        StartupTrace::mark("window: loading its QML");
        engine.load(AppSetup::mainUrl());
        StartupTrace::mark("window: made");
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
        if (window && StartupTrace::enabled()) {
            // Already shown when the board was loaded before the window was made.
            const auto markShown = [](bool visible) {
                if (visible)
                    StartupTrace::mark("window: shown");
            };
            markShown(window->isVisible());
            QObject::connect(window, &QWindow::visibleChanged, window, markShown);
            // Frames are reported from the render thread: several may be queued before the
            // first report runs.
            auto seen = std::make_shared<bool>(false);
            QObject::connect(window, &QQuickWindow::frameSwapped, window, [seen] {
                if (!std::exchange(*seen, true))
                    StartupTrace::mark("first frame");
            });
        }
        if (newTask)
            openNewTask();
    };
    const auto wantWindow = [&windowWanted, makeWindow] {
        windowWanted = true;
        makeWindow();
    };
    QObject::connect(&state.settingsManager(), &SettingsManager::settingsReadChanged, &engine, wantWindow,
                     Qt::QueuedConnection);
    QTimer::singleShot(WindowWaitMs, &engine, wantWindow);
    QObject::connect(&compiled, &QQmlComponent::statusChanged, &engine, makeWindow);
    const int status = app.exec();
    // Changes asked for just before closing are still written; a disk that hangs does not keep
    // the program from ending.
    if (!state.drain(2000))
        std::_Exit(status);
    return status;
}
