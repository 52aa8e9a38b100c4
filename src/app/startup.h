// SPDX-FileCopyrightText: 2027 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickWindow>
#include <memory>
#include <set>

class GraphicsCheck;
class KanbanState;
class QQmlApplicationEngine;

// Start-up as steps, each said once as it is reached (the start-up trace listens), and the one
// place that decides when the window is made. The workspace starts loading first and runs on
// while the window is made, so a board that takes long to load shows its progress. The window's
// types are compiled meanwhile on the engine's loading thread, and the graphics check runs on a
// thread of its own. The window is made once
//   - the window's QML is compiled, and
//   - the stored settings are read (so the first frame is in the stored theme), or a short wait
//     has passed (a disk slow to answer does not hold the window back), and
//   - the graphics check has returned (Qt keeps its answer unguarded: nothing may make a window
//     before), and the icon fonts and pictures read ahead are there.
// Each of these is checked in code where the window is made.
class Startup : public QObject
{
    Q_OBJECT

public:
    enum class Step {
        LoadingBegun,
        SettingsRead,
        EngineReady,
        QmlCompiled,
        WaitedEnough,
        GraphicsChecked,
        WindowLoading,
        WindowMade,
        WindowShown,
        FirstFrame,
        BoardLoaded,
        LoadFailed,
        LoadHandledBeforeWindow,
        LoadHandledWithWindow,
    };
    Q_ENUM(Step)

    // The longest the window waits for the settings before it is made anyway.
    static constexpr int WindowWaitMs = 100;

    // `graphics`: the check asked ahead, or none where the program asks none.
    Startup(KanbanState &state, QQmlApplicationEngine &engine, GraphicsCheck *graphics,
            QObject *parent = nullptr);
    ~Startup() override;

    // What begin() starts: the workspace's loading and the window, or (the screen gallery's
    // scenes of a board not yet loaded) the window alone.
    enum class Begin { LoadAndWindow, WindowOnly };
    // Begins loading the workspace and compiling the window's QML; the window follows.
    void begin(Begin what = Begin::LoadAndWindow);
    bool reached(Step step) const { return m_reached.count(step) > 0; }
    QQuickWindow *window() const { return m_window; }
    // What the start-up trace calls each step.
    static const char *traceName(Step step);

signals:
    void stepReached(Startup::Step step);
    void windowMade(QQuickWindow *window);

private:
    void reach(Step step);
    // Makes the window once every step it needs is reached; before, does nothing.
    void makeWindowWhenReady();
    void followWindow(QQuickWindow *window);

    KanbanState &m_state;
    QQmlApplicationEngine &m_engine;
    GraphicsCheck *m_graphics;
    std::unique_ptr<QQmlComponent> m_compiled;
    std::set<Step> m_reached;
    QPointer<QQuickWindow> m_window;
    // Followed until the step they report is reached.
    QMetaObject::Connection m_frames;
    QMetaObject::Connection m_loadHandled;
};
