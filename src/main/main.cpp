// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app_setup.h"
#include "command_line.h"
#include "exchange_command.h"
#include "graphics_check.h"
#include "platform/login_reminder.h"
#include "platform/single_instance.h"
#include "remind_command.h"
#include "services/app_support_directory.h"
#include "services/desktop_notifier.h"
#include "services/settings_preference_store.h"
#include "services/standard_app_support_directory.h"
#include "smoke_test.h"
#include "startup.h"
#include "startup_trace.h"
#include "state/kanban_state.h"
#include "state/stored_workspace.h"
#include "state/workspace_check.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

Q_IMPORT_QML_PLUGIN(TrevikPlugin)

namespace {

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
    case CommandLine::Action::Import:
    case CommandLine::Action::Export: {
        const SettingsPreferenceStore preferences;
        const bool importing = line.action() == CommandLine::Action::Import;
        SingleInstance instance(SingleInstance::defaultFolder());
        // The open window imports, as it adds: its board shows the cards at once.
        if (importing) {
            if (const auto answer
                = instance.handOverImport(ExchangeCommand::toJson(line.exchange()))) {
                print(answer->ok ? stdout : stderr, answer->message);
                return answer->ok ? 0 : 1;
            }
        }
        const ExchangeCommand::Outcome outcome = importing
            ? ExchangeCommand::runImport(line.exchange(), preferences,
                                         StandardAppSupportDirectory(), instance.anotherCopyRuns())
            : ExchangeCommand::runExport(line.exchange(), preferences,
                                         StandardAppSupportDirectory());
        if (!outcome.out.isEmpty())
            print(stdout, outcome.out);
        if (!outcome.err.isEmpty())
            print(stderr, outcome.err);
        return outcome.exitCode;
    }
    case CommandLine::Action::Remind: {
        const std::shared_ptr<DesktopNotifier> notifier = AppSetup::makeDesktopNotifier();
        const SettingsPreferenceStore preferences;
        if (!notifier) {
            print(stderr,
                  QStringLiteral("trevik: %1")
                      .arg(QCoreApplication::translate(
                          "RemindCommand", "This system's notifications are not supported yet.")));
            return 1;
        }
        return RemindCommand::run(preferences, StandardAppSupportDirectory(), *notifier);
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
                        "WorkspaceCheck",
                        "No workspace has been chosen yet: name one, or start "
                        "Trevik once and choose where its tasks are kept.");
                print(stderr, QStringLiteral("trevik: %1").arg(why));
                return 1;
            }
        }
        const WorkspaceCheck::Report report
            = WorkspaceCheck::check(workspace.folder, workspace.isDefault);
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
    if (first.needsGui()) {
        // A PDF needs fonts, not a display.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        AppSetup::nameApplication();
        AppSetup::installTranslations();
        return runCommand(first);
    }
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
    const bool showReminders = line.action() == CommandLine::Action::Reminders;

    // A second start brings the running board to the front instead of opening the same files
    // twice (with its editor open, for the desktop entry's "New Task"). The installation check
    // runs alongside whatever copy the user has open.
    SingleInstance instance(SingleInstance::defaultFolder());
    if (!smokeTest && newTask && instance.requestNewTask())
        return 0;
    if (showReminders && instance.requestReminders())
        return 0;
    if (!smokeTest && !instance.claim())
        return 0;
    StartupTrace::mark("single instance claimed");
    // The question the first window would ask, and the graphics driver it loads, on a thread of
    // their own while the workspace, the engine and the window's QML are set up.
    GraphicsCheck graphics;

    KanbanState state(std::make_shared<SettingsPreferenceStore>(),
                      std::make_shared<StandardAppSupportDirectory>());
    KanbanState::setInstance(&state);
    QQmlApplicationEngine engine;
    Platform::setServices(AppSetup::makePlatformServices(&engine));
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app,
        [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    Startup startup(state, engine, &graphics);
    if (StartupTrace::enabled())
        QObject::connect(&startup, &Startup::stepReached, &startup,
                         [](Startup::Step step) { StartupTrace::mark(Startup::traceName(step)); });

    const auto window = [&startup] {
        return startup.window();
    };
    const auto openNewTask = [window] {
        if (window())
            QMetaObject::invokeMethod(window(), "openNewTask");
    };
    if (!smokeTest) {
        instance.setImportHandler([&state](const QJsonObject &json, auto reply) {
            ExchangeCommand::importInto(state, json, std::move(reply));
        });
        instance.setAddHandler([&state](const QuickAdd::Request &request, auto reply) {
            QuickAdd::addTo(state, request, std::move(reply));
        });
        QObject::connect(&instance, &SingleInstance::activationRequested, &startup, [window] {
            if (window())
                SingleInstance::bringToFront(window());
        });
        QObject::connect(&instance, &SingleInstance::newTaskRequested, &startup, openNewTask);
    }
    if (newTask)
        QObject::connect(&startup, &Startup::windowMade, &startup, openNewTask);
    const auto openReminders = [window] {
        if (window())
            QMetaObject::invokeMethod(window(), "openReminders");
    };
    if (showReminders)
        QObject::connect(&startup, &Startup::windowMade, &startup, openReminders);

    // Reminders on the desktop, and the autostart entry that says them at login.
    std::unique_ptr<LoginReminder> loginReminder;
    if (!smokeTest) {
        QObject::connect(&instance, &SingleInstance::remindersRequested, &startup, openReminders);
        ReminderNotices &notices = state.reminderNotices();
        notices.setNotifier(AppSetup::makeDesktopNotifier());
        // "Open" brings the window forward; the window opens the card or the reminders.
        const auto toFront = [window] {
            if (window())
                SingleInstance::bringToFront(window());
        };
        QObject::connect(&notices, &ReminderNotices::openTaskRequested, &startup, toFront);
        QObject::connect(&notices, &ReminderNotices::openRemindersRequested, &startup, toFront);
        if (LoginReminder::supported()) {
            loginReminder = std::make_unique<LoginReminder>(
                LoginReminder::defaultFolder(), QCoreApplication::applicationFilePath());
            LoginReminder *entry = loginReminder.get();
            SettingsManager &settings = state.settingsManager();
            const auto follow = [&settings, entry] {
                if (settings.settingsRead())
                    entry->follow(settings.settings().loginReminder);
            };
            QObject::connect(&settings, &SettingsManager::settingsReadChanged, entry, follow);
            QObject::connect(&settings, &SettingsManager::settingsChanged, entry, follow);
            QObject::connect(entry, &LoginReminder::applied, &notices,
                             [&notices](bool, const QString &error) {
                                 if (!error.isEmpty())
                                     notices.reportProblem(error);
                             });
        }
    }
    // --smoke-test: start, report the loaded board's first frame and the memory, and quit.
    std::unique_ptr<SmokeTest> check;
    if (smokeTest)
        check = std::make_unique<SmokeTest>(state, engine);

    startup.begin();
    const int status = app.exec();
    // Changes asked for just before closing are still written; a disk that hangs does not keep
    // the program from ending.
    if (!state.drain(2000))
        std::_Exit(status);
    return status;
}
