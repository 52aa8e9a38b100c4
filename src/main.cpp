/*
 * Sets up the application, the engine with its platform services and the board state, then loads
 * the QML and runs the event loop.
 */
#include "services/settings_preference_store.h"
#include "services/standard_app_support_directory.h"
#include "state/kanban_state.h"
#include "ui/app_setup.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(TrevikPlugin)

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    AppSetup::prepareApplication();

    QQmlApplicationEngine engine;
    AppSetup::prepareEngine(engine);
    Platform::setServices(AppSetup::makePlatformServices(&engine));

    KanbanState state(std::make_shared<SettingsPreferenceStore>(),
                      std::make_shared<StandardAppSupportDirectory>());
    // Must come before load(), as QML fetches the state through this instance.
    KanbanState::setInstance(&state);
    state.initialize(); // runs on while the window shows its progress indicator

    // Queued, because load() can fail before exec() starts, when exit() would have no effect.
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app,
        [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    engine.load(AppSetup::mainUrl());
    return app.exec();
}
