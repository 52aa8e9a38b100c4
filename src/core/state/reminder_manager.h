// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board.h"
#include "board_clock.h"
#include "records/task_filter.h"

#include <QDate>
#include <QObject>
#include <functional>
#include <vector>

// The reminders: the working cards idle for the stale threshold or longer, and those due today
// or tomorrow, or overdue. They follow the clock as well as the board.
class ReminderManager : public QObject
{
    Q_OBJECT
    // The cards in either list, each once: what the bell counts.
    Q_PROPERTY(int reminderCount READ reminderCount NOTIFY remindersChanged)

public:
    // `reminderDays`: the stale threshold in force.
    ReminderManager(const Board &board, BoardClock &clock, std::function<int()> reminderDays,
                    QObject *parent = nullptr);

    // The tasks idle for the threshold or longer, longest idle first, now.
    TaskList reminders() const;
    // The working tasks due today or tomorrow, or overdue: earliest first.
    TaskList dueTasks() const;
    int reminderCount() const;
    // How many of the bell's cards (each once) match the quick filter with this text: the panel
    // says how many the filter hides.
    Q_INVOKABLE int reminderCountMatching(const QString &filterText) const;
    // Today in the user's time, as the board's clock has it.
    static QDate today();

    // The threshold changed: the stale list is worked out anew.
    void thresholdChanged() { update(true); }

signals:
    // The lists may differ: the board, the threshold or the time changed.
    void remindersChanged();

private:
    void boardChanged(const BoardChange &change);
    void update(bool listChanged);
    // The bell's count: the stale cards, and those of `due` that are not stale too.
    int countWith(const TaskList &due) const;

    const Board &m_board;
    BoardClock &m_clock;
    std::function<int()> m_reminderDays;
    int m_notifiedCount = 0;
    // The due list as last told, to tell when the day's change changes it.
    std::vector<const Task *> m_notifiedDue;
};
