// The board state at scale: start-up against the floor of reading the files, the queries every
// redraw makes, and one move (memory, disk with fsync, notification).

#include "services/app_support_directory.h"
#include "services/settings_preference_store.h"
#include "services/storage_service.h"
#include "state/kanban_state.h"
#include "workspace_generator.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

class NoAppSupport final : public AppSupportDirectory
{
public:
    QString path() const override { return QString(); }
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    std::printf("%8s %10s %10s %7s %14s %12s %10s\n", "tasks", "floor ms", "start ms", "ratio",
                "column ms", "reminders ms", "move ms");
    for (int count : {10'000, 100'000}) {
        QTemporaryDir dir;
        generateWorkspace(dir.path(), count);
        auto prefs = std::make_shared<SettingsPreferenceStore>(dir.filePath("prefs.ini"));
        prefs->setValue("tv_workspaceDir", dir.path());
        prefs->setValue("tv_workspaceChosen", true);
        readAllFiles(dir.path() + "/tasks");

        const double floorMs = medianMs(3, [&] { return readAllFiles(dir.path() + "/tasks"); });
        std::unique_ptr<KanbanState> state;
        const double startMs = medianMs(3, [&] {
            state = std::make_unique<KanbanState>(prefs, std::make_shared<NoAppSupport>());
            QEventLoop loop;
            QObject::connect(state.get(), &KanbanState::finished, &loop, &QEventLoop::quit);
            state->initialize();
            loop.exec();
            return 0;
        });
        if (int(state->tasks().size()) != count) {
            std::fprintf(stderr, "loaded %zu of %d\n", state->tasks().size(), count);
            return 1;
        }

        size_t sink = 0;
        const double columnMs
            = medianMs(9, [&] { return state->tasksInColumn(TaskColumn::InProgress); });
        const double remindersMs = medianMs(9, [&] { return state->reminders(); });
        sink = state->tasksInColumn(TaskColumn::InProgress).size() + state->reminders().size();
        int notified = 0;
        QObject::connect(state.get(), &KanbanState::changed, [&] { ++notified; });
        const auto candidates = state->tasksInColumn(TaskColumn::Enlisted);
        size_t next = 0;
        // From the call to the notification, the file written (with fsync) in between.
        const double moveMs = medianMs(9, [&] {
            QEventLoop loop;
            PendingOperation *move = state->moveTask(candidates[next++]->key, TaskColumn::Done);
            QObject::connect(move, &PendingOperation::finished, &loop, &QEventLoop::quit);
            loop.exec();
            return 0;
        });
        if (notified != 9 || sink == 0)
            return 1;
        std::printf("%8d %10.1f %10.1f %7.2f %14.2f %12.2f %10.2f\n", count, floorMs, startMs,
                    startMs / floorMs, columnMs, remindersMs, moveMs);
    }
    return 0;
}
