// SPDX-FileCopyrightText: 2027 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup.h"

#include "app_setup.h"
#include "graphics_check.h"
#include "state/kanban_state.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>
#include <utility>

Startup::Startup(KanbanState &state, QQmlApplicationEngine &engine, GraphicsCheck *graphics,
                 QObject *parent)
    : QObject(parent)
    , m_state(state)
    , m_engine(engine)
    , m_graphics(graphics)
{
    WorkspaceManager &workspace = state.workspaceManager();
    connect(&state.settingsManager(), &SettingsManager::settingsReadChanged, this, [this] {
        reach(Step::SettingsRead);
        // Queued: the settings' own listeners (the theme) hear of them before the window is made.
        QMetaObject::invokeMethod(this, &Startup::makeWindowWhenReady, Qt::QueuedConnection);
    });
    // The loading ends just before the board is said to be loaded: the window's QML hears that
    // first, and a window made by then shows and makes the board's items before the load is
    // reported finished.
    connect(&workspace, &WorkspaceManager::busyChanged, this, [this, &workspace] {
        if (!workspace.isBusy())
            reach(workspace.startupError().isEmpty() ? Step::BoardLoaded : Step::LoadFailed);
    });
    m_loadHandled = connect(
        &state.operations(), &Operations::finished, this, [this](PendingOperation::Kind operation) {
            if (operation != PendingOperation::Kind::Initialize)
                return;
            // Loaded before the window, the board is made with it.
            disconnect(m_loadHandled);
            reach(m_window ? Step::LoadHandledWithWindow : Step::LoadHandledBeforeWindow);
        });
}

Startup::~Startup() = default;

const char *Startup::traceName(Step step)
{
    switch (step) {
    case Step::LoadingBegun:
        return "loading begun";
    case Step::SettingsRead:
        return "settings read";
    case Step::EngineReady:
        return "engine made";
    case Step::QmlCompiled:
        return "window: its QML compiled";
    case Step::WaitedEnough:
        return "window: waited for the settings";
    case Step::GraphicsChecked:
        return "window: graphics check answered";
    case Step::WindowLoading:
        return "window: loading its QML";
    case Step::WindowMade:
        return "window: made";
    case Step::WindowShown:
        return "window: shown";
    case Step::FirstFrame:
        return "first frame";
    case Step::BoardLoaded:
        return "board loaded into memory";
    case Step::LoadFailed:
        return "loading failed";
    case Step::LoadHandledBeforeWindow:
        return "load handled (before the window)";
    case Step::LoadHandledWithWindow:
        return "load handled (the board's items made)";
    }
    return "?";
}

void Startup::reach(Step step)
{
    if (!m_reached.insert(step).second)
        return;
    emit stepReached(step);
}

void Startup::begin(Begin what)
{
    if (what == Begin::LoadAndWindow) {
        m_state.workspaceManager().initialize();
        reach(Step::LoadingBegun);
    }
    // The window's types are compiled from here on by the engine's loading thread.
    AppSetup::addModule(m_engine);
    reach(Step::EngineReady);
    m_compiled = std::make_unique<QQmlComponent>(&m_engine, AppSetup::mainUrl(),
                                                 QQmlComponent::Asynchronous);
    const auto compiled = [this] {
        if (m_compiled->isLoading())
            return;
        reach(Step::QmlCompiled);
        makeWindowWhenReady();
    };
    connect(m_compiled.get(), &QQmlComponent::statusChanged, this, compiled);
    compiled();
    QTimer::singleShot(WindowWaitMs, this, [this] {
        reach(Step::WaitedEnough);
        makeWindowWhenReady();
    });
}

void Startup::makeWindowWhenReady()
{
    if (reached(Step::WindowMade) || !reached(Step::QmlCompiled)
        || !(reached(Step::SettingsRead) || reached(Step::WaitedEnough)))
        return;
    // Making the window takes the user-interface thread a while; the check has had the time
    // the QML took to compile.
    if (m_graphics)
        m_graphics->wait();
    reach(Step::GraphicsChecked);
    // The icon fonts and the pictures read ahead, the window's icon.
    AppSetup::prepareEngine(m_engine);
    Q_ASSERT(reached(Step::QmlCompiled) && reached(Step::GraphicsChecked));
    reach(Step::WindowLoading);
    m_engine.load(AppSetup::mainUrl());
    reach(Step::WindowMade);
    auto *window = qobject_cast<QQuickWindow *>(m_engine.rootObjects().value(0));
    if (!window)
        return;
    m_window = window;
    followWindow(window);
    emit windowMade(window);
}

void Startup::followWindow(QQuickWindow *window)
{
    // Already shown when the board was loaded before the window was made.
    if (window->isVisible())
        reach(Step::WindowShown);
    connect(window, &QWindow::visibleChanged, this, [this](bool visible) {
        if (visible)
            reach(Step::WindowShown);
    });
    // Frames are reported from the render thread: several may be queued before the first report
    // runs; the step is said once, and no later frame reports anything.
    m_frames = connect(window, &QQuickWindow::frameSwapped, this, [this] {
        disconnect(m_frames);
        reach(Step::FirstFrame);
    });
}
