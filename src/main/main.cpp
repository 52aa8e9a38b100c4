#include "app_setup.h"
#include "platform/single_instance.h"
#include "services/settings_preference_store.h"
#include "services/standard_app_support_directory.h"
#include "smoke_test.h"
#include "state/kanban_state.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdlib>
#include <memory>

Q_IMPORT_QML_PLUGIN(TrevikPlugin)

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    AppSetup::prepareApplication();
    const bool smokeTest = app.arguments().contains(QStringLiteral("--smoke-test"));

    // A second start brings the running board to the front instead of opening the same files
    // twice. The installation check runs alongside whatever copy the user has open.
    SingleInstance instance(SingleInstance::defaultSocketPath());
    if (!smokeTest && !instance.claim())
        return 0;

    QQmlApplicationEngine engine;
    AppSetup::prepareEngine(engine);
    Platform::setServices(AppSetup::makePlatformServices(&engine));

    KanbanState state(std::make_shared<SettingsPreferenceStore>(),
                      std::make_shared<StandardAppSupportDirectory>());
    KanbanState::setInstance(&state);
    state.initialize(); // runs on while the window shows its progress indicator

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
    engine.load(AppSetup::mainUrl());
    const int status = app.exec();
    // Changes asked for just before closing are still written; a disk that hangs does not keep
    // the program from ending.
    if (!state.drain(2000))
        std::_Exit(status);
    return status;
}
