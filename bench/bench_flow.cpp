// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

// The Flow page's figures for a board whose files record their moves, loaded by the board state
// from disk: what the user-interface thread spends copying the cards' fields, the four charts
// worked out for 12 and 26 weeks (on the calling thread, sharing the cards among threads as the
// page does), and FlowModel's whole refresh, from the call to the figures being in, with the
// longest the user-interface thread was kept from its other work meanwhile (the longest gap
// between the turns of a timer that asks for one every millisecond). Medians of five runs.
//   bench_flow [tasks…]   (1,000, 10,000 and 100,000 by default)

#include "flow/flow_model.h"
#include "records/task_moves.h"
#include "services/settings_preference_store.h"
#include "state/kanban_state.h"
#include "workspace_generator.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    std::vector<int> counts;
    for (int i = 1; i < argc; ++i)
        counts.push_back(QString::fromLocal8Bit(argv[i]).toInt());
    if (counts.empty())
        counts = {1'000, 10'000, 100'000};
    std::printf("%8s %8s %10s %12s %12s %12s %10s\n", "tasks", "moves", "copy ms", "12 weeks ms",
                "26 weeks ms", "refresh ms", "stall ms");
    for (int count : counts) {
        QTemporaryDir dir;
        generateWorkspace(dir.path(), count, false, true);
        auto prefs = std::make_shared<SettingsPreferenceStore>(dir.filePath("prefs.ini"));
        prefs->setValue("tv_workspaceDir", dir.path());
        prefs->setValue("tv_workspaceChosen", true);
        KanbanState state(prefs, std::make_shared<NoAppSupport>());
        {
            QEventLoop loop;
            QObject::connect(&state.operations(), &Operations::finished, &loop, &QEventLoop::quit);
            state.workspaceManager().initialize();
            loop.exec();
        }
        size_t moves = 0;
        for (const TaskPtr &task : state.board().tasks())
            moves += TaskMoves::read(task->unknown.get()).size();

        std::vector<FlowCard> cards;
        const double copyMs = medianMs(5, [&] {
            cards.clear();
            cards.reserve(state.board().tasks().size());
            for (const TaskPtr &task : state.board().tasks())
                cards.push_back(FlowCard::of(*task));
            return 0;
        });
        FlowFigures::Options options;
        options.nowUsecs = state.clock().nowUsecs();
        options.weeks = 12;
        const double twelveMs = medianMs(5, [&] { return FlowFigures::compute(cards, options); });
        options.weeks = 26;
        const double twentySixMs
            = medianMs(5, [&] { return FlowFigures::compute(cards, options); });

        FlowModel model;
        model.setActive(false);
        model.setTasks(&state.taskManager());
        model.setClock(&state.clock());
        std::vector<double> held;
        const double refreshMs = medianMs(5, [&] {
            QEventLoop loop;
            QObject::connect(&model, &FlowModel::figuresChanged, &loop, &QEventLoop::quit);
            QElapsedTimer sinceTurn;
            double longest = 0;
            QTimer turns;
            turns.setInterval(1);
            QObject::connect(&turns, &QTimer::timeout, [&] {
                longest = std::max(longest, double(sinceTurn.nsecsElapsed()) / 1e6);
                sinceTurn.restart();
            });
            turns.start();
            sinceTurn.start();
            model.refresh();
            loop.exec();
            longest = std::max(longest, double(sinceTurn.nsecsElapsed()) / 1e6);
            held.push_back(longest);
            return 0;
        });
        std::sort(held.begin(), held.end());
        std::printf("%8d %8zu %10.1f %12.1f %12.1f %12.1f %10.1f\n", count, moves, copyMs, twelveMs,
                    twentySixMs, refreshMs, held[held.size() / 2]);
    }
    return 0;
}
