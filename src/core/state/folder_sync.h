// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <functional>

class Board;
class TaskWriter;
class Workspace;

// Keeps the board in step with its folder when other programs (a sync client, another device)
// add, change, rename or remove task files: once the folder has been quiet for a moment it looks
// at what changed (reading only the files whose stamp differs) and applies it to the board in
// one commit. Cards with a change of their own being written are left to the writer, whose
// check finds the other program's change.
class FolderSync : public QObject
{
    Q_OBJECT

public:
    // How long the folder must be quiet before a look, the longest a reported change waits, and
    // when a workspace whose watch began too late for its load is looked at in full.
    static constexpr int QuietMs = 200;
    static constexpr int MaxDelayMs = 800;
    static constexpr int AfterLoadMs = 1000;
    // Where the folder cannot be watched, it is looked at this often (and whenever the window
    // becomes active).
    static constexpr int PollMs = 10'000;

    FolderSync(Board &board, TaskWriter &writer, QObject *parent = nullptr);

    // Follows this workspace from now on.
    void setWorkspace(Workspace *workspace);
    // While this says so (a workspace is being loaded, and reads the folder itself), looks wait.
    void setPausedWhile(std::function<bool()> paused) { m_paused = std::move(paused); }
    // Looks at the whole folder now, rather than when the watcher next reports a change.
    void checkNow();
    bool isScheduled() const { return m_timer.isActive(); }
    // Whether changes in the folder are seen as they happen, or only by looking now and then.
    bool isWatching() const { return m_watching; }
    // Tests look more often than PollMs.
    void setPollInterval(int ms) { m_poll.setInterval(ms); }

signals:
    // Changes made by another program are on the board now.
    void changedOnDisk(const QStringList &keys);
    // The task files that cannot be read, by key, sorted: after every look at the folder.
    void unreadableFound(const QStringList &keys);
    void watchingChanged();

private:
    void schedule();
    void rescan();

    Board &m_board;
    TaskWriter &m_writer;
    Workspace *m_workspace = nullptr;
    std::function<bool()> m_paused;
    QTimer m_timer;
    QTimer m_poll;
    bool m_watching = true;
    QElapsedTimer m_firstUnscannedChange;
    bool m_running = false;
    bool m_again = false;
    bool m_full = false;
};
