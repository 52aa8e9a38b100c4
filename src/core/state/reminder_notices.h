// SPDX-FileCopyrightText: 2027 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "reminder_schedule.h"

#include <QHash>
#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>

class AppSupportDirectory;
class BoardClock;
class DesktopNotifier;
class DiskQueue;
class ReminderManager;
class SettingsManager;
class WorkspaceManager;

// The reminders said on the desktop while the program runs: the cards due today or overdue at
// the time of day the settings give, and the cards that go stale, several at once in one
// notification. What was said is kept per workspace in "reminders-said.json" in the program's
// own support folder (never the workspace), so a second start the same day says nothing again.
// A notification's "Open" asks the window for the card (or, for several, the reminder panel);
// "Tomorrow" holds its cards until the next day.
class ReminderNotices : public QObject
{
    Q_OBJECT

public:
    ReminderNotices(const Board &board, ReminderManager &reminders, SettingsManager &settings,
                    WorkspaceManager &workspace, BoardClock &clock,
                    std::shared_ptr<const AppSupportDirectory> support, QObject *parent = nullptr);
    ~ReminderNotices() override;

    // The desktop's service; none (the default, and in tests of the window) says nothing.
    void setNotifier(std::shared_ptr<DesktopNotifier> notifier);

    // The log file's path; empty when the platform has no support folder.
    QString filePath() const;
    bool isLoaded() const { return m_loaded; }
    // What was said in the workspace open now.
    ReminderLog log() const;
    // Looks now rather than after the short pause that gathers changes into one notification
    // (tests; the pause is what keeps a burst of changes from being a burst of notifications).
    void checkNow();
    bool drain(int ms);
    // Something about the reminders failed that the user should hear of (the login entry not
    // written): said on the message line.
    void reportProblem(const QString &message) { emit problem(message); }

    // Wait this long after a change before saying anything, so that what changes together is
    // said together.
    static constexpr int GatherMs = 1500;

signals:
    // "Open" on a notification of one card.
    void openTaskRequested(const QString &taskKey);
    // "Open" on a notification of several cards.
    void openRemindersRequested();
    // A notification was handed to the desktop (tests, the trace).
    void noticeSent(uint id, const QString &summary, const QStringList &taskKeys);
    void problem(const QString &message);

private:
    // A notifier, the log and the board are there, and some kind of reminder is on.
    bool ready() const;
    void schedule();
    void check();
    void actionInvoked(uint id, const QString &action);
    void load();
    void scheduleWrite();
    void write();
    ReminderSchedule::Rules rules() const;

    const Board &m_board;
    ReminderManager &m_reminders;
    SettingsManager &m_settings;
    WorkspaceManager &m_workspace;
    BoardClock &m_clock;
    std::shared_ptr<const AppSupportDirectory> m_support;
    std::shared_ptr<DesktopNotifier> m_notifier;
    std::unique_ptr<DiskQueue> m_disk;
    // Per workspace folder.
    QHash<QString, ReminderLog> m_logs;
    bool m_loaded = false;
    QTimer m_gather;
    QTimer m_writeTimer;
    // The notifications on screen: their cards.
    QHash<uint, QStringList> m_shown;
    // After the service refused a notification, it is not asked again before this moment.
    qint64 m_quietUntilMs = 0;
};
