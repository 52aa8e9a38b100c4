// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <atomic>
#include <functional>
#include <memory>

class KanbanState;
class QQmlApplicationEngine;
class QQuickWindow;

// `trevik --smoke-test`: starts as usual, and once the first frame of the loaded board is on
// screen prints "Trevik: board loaded (N tasks)"; a second later it prints the resident memory
// (Linux) and ends. Installation checks and the start-up benchmarks read these lines. The line
// is printed on the render thread as that frame is swapped: the frame must be one synchronised
// after the board was loaded (a progress indicator animating on the render thread swaps frames
// of its own meanwhile), and the user-interface thread may be busy when it reaches the screen.
// A QML module the window or its dialogs cannot find ends it with status 1 and names it; with
// TREVIK_SMOKE_FOLDER_CHOOSER set it also opens the folder chooser (the installation checks:
// Qt's own chooser loads modules of its own) and says "Trevik: folder chooser opened".
class SmokeTest : public QObject
{
    Q_OBJECT

public:
    SmokeTest(KanbanState &state, QQmlApplicationEngine &engine, QObject *parent = nullptr);

private:
    void loaded(const QString &error);
    // Says the first frame that shows the loaded board, or after a while a window drawing none.
    void watchFrames(QQuickWindow *window, const std::function<void()> &settle);
    // Says the board is on screen; once only, from whichever thread gets there first.
    bool reportFrame();
    void reportMemory();
    // Opens the folder chooser, then ends.
    void openFolderChooser();
    void finish();

    KanbanState &m_state;
    QQmlApplicationEngine &m_engine;
    size_t m_taskCount = 0;
    std::atomic<bool> m_synced = false;
    std::atomic<bool> m_reported = false;
    std::shared_ptr<class QuickFolderChooser> m_chooser;
};
