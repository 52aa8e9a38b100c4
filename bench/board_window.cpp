// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board_window.h"

#include "services/settings_preference_store.h"
#include "services/standard_app_support_directory.h"

#include <QEventLoop>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

// Each wait here spins a local event loop until a signal ends it, so a QCoreApplication must
// already exist; item lookup is a plain recursive walk.
std::unique_ptr<KanbanState> loadBoardState(const QString &workspace)
{
    auto prefs = std::make_shared<SettingsPreferenceStore>(workspace + "/prefs.ini");
    prefs->setValue("tv_workspaceDir", workspace);
    prefs->setValue("tv_workspaceChosen", true);
    auto state
        = std::make_unique<KanbanState>(prefs, std::make_shared<StandardAppSupportDirectory>());
    // Only a raw pointer is registered; the returned unique_ptr stays the owner, so the caller
    // must keep it while QML uses the instance.
    KanbanState::setInstance(state.get());
    QEventLoop loop;
    QObject::connect(&state->operations(), &Operations::finished, &loop, &QEventLoop::quit);
    state->workspaceManager().initialize();
    loop.exec();
    return state;
}

bool waitForFrame(QQuickWindow *window, int timeoutMs)
{
    QEventLoop loop;
    QObject::connect(window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
    // Exit code 1 marks the time-out, since quit() gives 0. With the loop as context, returning
    // early cancels the timer.
    QTimer::singleShot(timeoutMs, &loop, [&loop] { loop.exit(1); });
    window->update();
    return loop.exec() == 0;
}

QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    if (root->objectName() == name)
        return root;
    // Depth first through visual children, so the first match in that order wins.
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}
