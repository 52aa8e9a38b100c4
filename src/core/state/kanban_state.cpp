// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "kanban_state.h"

#include "services/disk_queue.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>

namespace {

// Carries out what the user asks of the board. An operation begins a PendingOperation, is checked
// (a load under way, an unknown key), and hands its disk work to the settings store, loader,
// writer, conflict resolver or restorer, whose callback finishes it; changes to task files are
// first named for the undo history. Loads share m_busyOperation: startLoad claims it, callbacks
// that may come too late compare it, endLoad releases it. A loaded folder becomes the board only
// through adopt, which moves the writer and folder sync over and clears the history. Board changes
// and clock ticks both end in updateReminders, which sets the next wake-up.
KanbanState *s_instance = nullptr;

} // namespace

KanbanState::KanbanState(std::shared_ptr<PreferenceStore> preferences,
                         std::shared_ptr<const AppSupportDirectory> appSupport)
    : m_writer(m_board, m_operations)
    , m_folderSync(m_board, m_writer)
    , m_resolver(m_board, m_writer, m_operations)
    , m_restorer(m_board, m_writer)
    , m_boardOperations(m_operations, m_board, m_writer, m_history,
                        [this] { return m_workspace.isOpen(); })
    , m_filter(m_board)
    , m_settings(std::move(preferences), m_boardOperations)
    , m_workspace(m_boardOperations, m_folderSync, m_settings, appSupport)
    , m_tasks(m_boardOperations)
    , m_conflictFace(m_boardOperations, m_resolver)
    , m_undo(m_boardOperations, m_restorer)
    , m_reminders(m_board, m_clock, [this] { return m_settings.settings().reminderDays; })
    , m_drafts(appSupport, [this] { return m_workspace.workspacePath(); })
    , m_notices(m_board, m_reminders, m_settings, m_workspace, m_clock, std::move(appSupport))
{
    QObject::connect(&m_workspace, &WorkspaceManager::workspacePathChanged, &m_drafts,
                     &EditorDrafts::workspaceChanged);
    m_settings.setFolderSwitch([this](PendingOperation *operation, const AppSettings &settings) {
        m_workspace.switchForSettings(operation, settings);
    });
    QObject::connect(&m_settings, &SettingsManager::reminderDaysChanged, &m_reminders,
                     &ReminderManager::thresholdChanged);
    // What another program changed reaches the board through the writer (a save that found the
    // file changed) or a look at the folder.
    QObject::connect(&m_writer, &TaskWriter::changedOnDisk, &m_tasks, &TaskManager::changedOnDisk);
    QObject::connect(&m_folderSync, &FolderSync::changedOnDisk, &m_tasks,
                     &TaskManager::changedOnDisk);
    // Done cards old enough go to the Archive when that is on: once a workspace is read and
    // when the settings are saved (not on a timer: a file that cannot be written would be
    // tried, and said, again and again).
    const auto archiveOld = [this] {
        const AppSettings &settings = m_settings.settings();
        if (settings.autoArchiveEnabled && m_workspace.isLoaded() && !m_workspace.isBusy())
            m_tasks.archiveDoneAfter(settings.autoArchiveDays);
    };
    QObject::connect(&m_settings, &SettingsManager::settingsChanged, &m_tasks, archiveOld,
                     Qt::QueuedConnection);
    QObject::connect(&m_workspace, &WorkspaceManager::busyChanged, &m_tasks, archiveOld,
                     Qt::QueuedConnection);
}

KanbanState::~KanbanState()
{
    if (s_instance == this)
        s_instance = nullptr;
}

void KanbanState::setInstance(KanbanState *state)
{
    s_instance = state;
}

KanbanState *KanbanState::instance()
{
    return s_instance;
}

bool KanbanState::drain(int ms)
{
    // A change waiting behind a write of the same task starts only once that write's result is
    // handed back here: results are taken in until nothing is left, or the time is up.
    QElapsedTimer elapsed;
    elapsed.start();
    for (;;) {
        const int left = int(ms - elapsed.elapsed());
        const int step = std::clamp(left, 0, 20);
        bool idle = m_settings.store().drain(step);
        idle = m_workspace.drainStep(step) && idle;
        idle = DiskQueue::drainRetired(step) && idle;
        idle = m_drafts.drain(step) && idle;
        idle = m_notices.drain(step) && idle;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (idle && !m_writer.hasUnwrittenChanges())
            return true;
        if (left <= 0)
            return false;
    }
}
