// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reminder_manager.h"

#include "records/clock.h"

#include <QSet>
#include <algorithm>

namespace {

qint64 nowUsecs()
{
    return Clock::current().now().usecsSinceEpoch();
}

} // namespace

ReminderManager::ReminderManager(const Board &board, BoardClock &clock,
                                 std::function<int()> reminderDays, QObject *parent)
    : QObject(parent)
    , m_board(board)
    , m_clock(clock)
    , m_reminderDays(std::move(reminderDays))
{
    connect(&board, &Board::changed, this, &ReminderManager::boardChanged);
    connect(&clock, &BoardClock::ticked, this, [this] { update(false); });
}

void ReminderManager::boardChanged(const BoardChange &change)
{
    // The stale list can only differ when a task of a working column came, went or changed.
    bool working = change.reset;
    for (const TaskPtr &task : change.inserted)
        working = working || Board::isWorking(task->column);
    for (const BoardChange::Changed &entry : change.changed)
        working = working || entry.reordered || Board::isWorking(entry.task->column);
    for (const TaskPtr &task : change.removed)
        working = working || Board::isWorking(task->column);
    update(working);
}

void ReminderManager::update(bool listChanged)
{
    // Worked out once for the count and the comparison: it looks at every working card.
    const TaskList due = dueTasks();
    const int count = countWith(due);
    std::vector<const Task *> dueNow;
    dueNow.reserve(due.size());
    for (const TaskPtr &task : due)
        dueNow.push_back(task.get());
    if (listChanged || count != m_notifiedCount || dueNow != m_notifiedDue) {
        m_notifiedCount = count;
        m_notifiedDue = std::move(dueNow);
        emit remindersChanged();
    }
    // The clock wakes the board when the next card crosses the threshold, and at midnight,
    // when what is due changes.
    if (const auto next = m_board.nextReminderAt(nowUsecs(), m_reminderDays()))
        m_clock.wakeAtUsecs(*next);
    m_clock.wakeAt(QDateTime(today().addDays(1), QTime(0, 0)));
}

TaskList ReminderManager::reminders() const
{
    return m_board.reminders(nowUsecs(), m_reminderDays());
}

int ReminderManager::reminderCount() const
{
    return countWith(dueTasks());
}

int ReminderManager::countWith(const TaskList &due) const
{
    const qint64 now = nowUsecs();
    const int days = m_reminderDays();
    // A card both stale and due counts once.
    return m_board.reminderCount(now, days)
        + int(std::count_if(due.begin(), due.end(), [&](const TaskPtr &task) {
               return !Board::isStale(*task, now, days);
           }));
}

int ReminderManager::reminderCountMatching(const QString &filterText) const
{
    const TaskFilter filter(filterText);
    if (filter.isEmpty())
        return reminderCount();
    QSet<const Task *> matching;
    for (const TaskList &list : {reminders(), dueTasks()}) {
        for (const TaskPtr &task : list) {
            if (filter.matches(*task))
                matching.insert(task.get());
        }
    }
    return int(matching.size());
}

QDate ReminderManager::today()
{
    return Clock::current().now().toQDateTime().toLocalTime().date();
}

TaskList ReminderManager::dueTasks() const
{
    return m_board.dueBy(today().addDays(1));
}
