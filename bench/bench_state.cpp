// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

// The board state at scale: start-up against the floor of reading the files, the queries every
// redraw makes, one move (memory, disk with fsync, notification), and what follows another
// program changing one file: a look at the whole folder (as when the window becomes active),
// and the watcher's path from the write to the board's notification; and the quick filter's share
// of a keystroke: the four column lists told of a new filter (median over a word typed and
// erased letter by letter).
//   bench_state [--moves]   (with --moves every file records its moves, as files this program
//                            writes now do; without, as those of the versions before it)

#include "services/settings_preference_store.h"
#include "services/storage_service.h"
#include "state/kanban_state.h"
#include "state/task_list_model.h"
#include "workspace_generator.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const bool moves = app.arguments().contains(QStringLiteral("--moves"));
    std::printf("%8s %10s %10s %7s %14s %12s %10s %10s %11s %10s\n", "tasks", "floor ms",
                "start ms", "ratio", "column ms", "reminders ms", "move ms", "rescan ms",
                "watched ms", "filter ms");
    for (int count : {10'000, 100'000}) {
        QTemporaryDir dir;
        generateWorkspace(dir.path(), count, false, moves);
        auto prefs = std::make_shared<SettingsPreferenceStore>(dir.filePath("prefs.ini"));
        prefs->setValue("tv_workspaceDir", dir.path());
        prefs->setValue("tv_workspaceChosen", true);
        readAllFiles(dir.path() + "/tasks");

        const double floorMs = medianMs(3, [&] { return readAllFiles(dir.path() + "/tasks"); });
        std::unique_ptr<KanbanState> state;
        const double startMs = medianMs(3, [&] {
            state = std::make_unique<KanbanState>(prefs, std::make_shared<NoAppSupport>());
            QEventLoop loop;
            QObject::connect(&state->operations(), &Operations::finished, &loop, &QEventLoop::quit);
            state->workspaceManager().initialize();
            loop.exec();
            return 0;
        });
        if (int(state->board().tasks().size()) != count) {
            std::fprintf(stderr, "loaded %zu of %d\n", state->board().tasks().size(), count);
            return 1;
        }

        size_t sink = 0;
        const double columnMs
            = medianMs(9, [&] { return state->board().column(TaskColumn::InProgress); });
        const double remindersMs
            = medianMs(9, [&] { return state->reminderManager().reminders(); });
        sink = state->board().column(TaskColumn::InProgress).size()
            + state->reminderManager().reminders().size();
        int notified = 0;
        QObject::connect(&state->board(), &Board::changed, [&] { ++notified; });
        const auto candidates = state->board().column(TaskColumn::Enlisted);
        size_t next = 0;
        // From the call to the notification, the file written (with fsync) in between.
        const double moveMs = medianMs(9, [&] {
            QEventLoop loop;
            PendingOperation *move
                = state->taskManager().moveTask(candidates[next++]->key, TaskColumn::Done);
            QObject::connect(move, &PendingOperation::finished, &loop, &QEventLoop::quit);
            loop.exec();
            return 0;
        });
        if (notified != 9 || sink == 0)
            return 1;

        // Another program appends to one file (still valid JSON); the board rescans at once.
        int reloaded = 0;
        QObject::connect(&state->taskManager(), &TaskManager::changedOnDisk, [&] { ++reloaded; });
        const auto others = state->board().column(TaskColumn::Blocked);
        size_t other = 0;
        const auto appendToNextFile = [&] {
            QFile file(dir.path() + "/tasks/" + others[other++]->key + ".json");
            if (file.open(QIODevice::Append))
                file.write("\n");
        };
        const auto reloadMs = [&](bool lookNow) {
            return medianMs(9, [&] {
                appendToNextFile();
                QEventLoop loop;
                QObject::connect(&state->taskManager(), &TaskManager::changedOnDisk, &loop,
                                 &QEventLoop::quit);
                if (lookNow)
                    state->workspaceManager().checkForChanges();
                loop.exec();
                return 0;
            });
        };
        const double rescanMs = reloadMs(true);
        // The same change found by the watcher: from the write to the board's notification,
        // the quiet time before a rescan included.
        const double watchedMs = reloadMs(false);
        if (reloaded != 18)
            return 1;
        // The quick filter: every column's list follows it.
        std::vector<std::unique_ptr<TaskListModel>> columns;
        for (const TaskColumn column : TaskColumnLabel::working) {
            columns.push_back(std::make_unique<TaskListModel>());
            columns.back()->setColumn(column);
            columns.back()->setTasks(&state->taskManager());
            columns.back()->setFilter(&state->filterManager());
        }
        const QString word = QStringLiteral("number 12");
        std::vector<QString> typed;
        for (qsizetype i = 1; i <= word.size(); ++i)
            typed.push_back(word.left(i));
        for (qsizetype i = word.size() - 1; i >= 0; --i)
            typed.push_back(word.left(i));
        size_t step = 0;
        const double filterMs = medianMs(int(typed.size()), [&] {
            state->filterManager().setFilterText(typed[step++]);
            return 0;
        });
        std::printf("%8d %10.1f %10.1f %7.2f %14.2f %12.2f %10.2f %10.2f %11.1f %10.2f\n", count,
                    floorMs, startMs, startMs / floorMs, columnMs, remindersMs, moveMs, rescanMs,
                    watchedMs, filterMs);
    }
    return 0;
}
