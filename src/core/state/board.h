// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "records/task.h"

#include <QHash>
#include <QMetaType>
#include <QObject>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>
#include <vector>

using TaskPtr = std::shared_ptr<Task>;
using TaskList = std::vector<TaskPtr>;

// What one notification of the board says changed, task by task. A task object keeps its
// identity while it is on the board: a change rewrites it in place.
struct BoardChange
{
    struct Changed
    {
        TaskPtr task;
        // Its place in the lists may differ: its column, its last move or its key changed.
        bool reordered = false;
    };

    // Every task may be another one now (a workspace was loaded): views start over.
    bool reset = false;
    std::vector<TaskPtr> inserted;
    std::vector<Changed> changed;
    // With their content as it was when they left the board.
    std::vector<TaskPtr> removed;

    bool isEmpty() const
    {
        return !reset && inserted.empty() && changed.empty() && removed.empty();
    }
    size_t size() const { return inserted.size() + changed.size() + removed.size(); }
    QStringList insertedKeys() const;
    QStringList changedKeys() const;
    QStringList removedKeys() const;
};
Q_DECLARE_METATYPE(BoardChange)

// The board in memory: every task of the workspace (the Bin included), each column kept sorted,
// lookups by key and by id, and the queries every screen draws from. It knows nothing of disks
// or threads: the workspace's writer and folder sync change it, and it tells its observers what
// changed, once per commit.
class Board : public QObject
{
    Q_OBJECT

public:
    // A board's lists and lookups, built away from the user-interface thread when a workspace is
    // loaded, then taken over whole.
    struct Contents
    {
        TaskList tasks;
        QHash<QString, TaskPtr> byKey;
        // By id, how many cards carry it in a file not named after it (usually none at all).
        QHash<QString, int> oddIds;
        // The five columns' (the Bin's last), then the Archive's.
        std::array<TaskList, 6> columns;
    };
    static constexpr size_t ArchiveList = 5;

    explicit Board(QObject *parent = nullptr);

    // Builds the lists and lookups of these tasks; may run on any thread.
    static Contents build(TaskList tasks);

    // Changes. Each is recorded and told to the observers at the next commit.
    void reset(Contents contents);
    void insert(TaskPtr task);
    // Makes `task` (a task on the board) the version `next`, keeping the object.
    void replace(const TaskPtr &task, Task next);
    void remove(const std::vector<const Task *> &tasks);
    // Tells the observers what changed since the last commit; nothing when nothing did.
    void commit();
    bool hasUncommitted() const { return m_reset || !m_entries.empty(); }

    // Queries.
    const TaskList &tasks() const { return m_tasks; }
    TaskPtr find(const QString &key) const { return m_byKey.value(key); }
    // Whether this very object is on the board (not only a task with its key).
    bool contains(const TaskPtr &task) const;
    // A column's tasks, last moved first, ties by key; archived tasks are in none of them.
    const TaskList &column(TaskColumn column) const;
    // The archived tasks, in the same order.
    const TaskList &archive() const { return m_columns[ArchiveList]; }
    int count(TaskColumn column) const { return int(this->column(column).size()); }
    // The order of every column: last moved first; ties by key, so the order is total.
    static bool columnOrder(const TaskPtr &a, const TaskPtr &b);

    // Enlisted, In Progress and Blocked: the columns whose cards are reminded of.
    static bool isWorking(TaskColumn column)
    {
        return column != TaskColumn::Done && column != TaskColumn::Deleted;
    }
    // Whether a task is a Bin entry deleted before `cutOff`: what the automatic purge deletes.
    // An archived card never is, whatever column its file names: the Archive keeps it.
    static bool isOldBinEntry(const Task &task, DateTime cutOff)
    {
        return task.column == TaskColumn::Deleted && !task.archived && task.deletedAt
            && *task.deletedAt < cutOff;
    }
    // Whether a task has been idle for `days` whole days or more at `nowUsecs` (the reminders'
    // rule; only the working columns' tasks are reminded of).
    static bool isStale(const Task &task, qint64 nowUsecs, int days)
    {
        return (nowUsecs - task.lastMovedAt.usecsSinceEpoch()) / DateTime::UsecsPerDay >= days;
    }
    // The tasks of Enlisted, In Progress and Blocked idle for `days` whole days or more at
    // `nowUsecs`, longest idle first.
    TaskList reminders(qint64 nowUsecs, int days) const;
    int reminderCount(qint64 nowUsecs, int days) const;
    // The next moment after `nowUsecs` at which a working card becomes stale; none when none will.
    std::optional<qint64> nextReminderAt(qint64 nowUsecs, int days) const;

    // The cards of Enlisted, In Progress and Blocked due on `lastDay` or before, earliest
    // first (ties: the column order).
    TaskList dueBy(const QDate &lastDay) const;

    // The cards carrying this id, the one whose file is named after it first.
    TaskList conflictGroup(const QString &id) const;
    int idCount(const QString &id) const;
    // Whether another card carries the same id (each is in its own file).
    bool isConflicted(const Task &task) const { return idCount(task.id) > 1; }

signals:
    void changed(const BoardChange &change);

private:
    enum class Entry { None, Inserted, Changed, Reordered, Removed };

    void note(const TaskPtr &task, Entry entry);
    void placeInColumn(const TaskPtr &task);
    void takeFromColumn(const TaskPtr &task);
    void countId(const Task &task, int delta);
    // The cards of this id redraw when it had, or now has, more than one card (their mark).
    void noteIdGroup(const QString &id, int countBefore);
    using StaleRange = std::pair<TaskList::const_iterator, TaskList::const_iterator>;
    std::array<StaleRange, 3> staleRanges(qint64 nowUsecs, int days) const;

    TaskList m_tasks;
    QHash<QString, TaskPtr> m_byKey;
    QHash<QString, int> m_oddIds;
    std::array<TaskList, 6> m_columns;

    // What changed since the last commit: each task once, in the order first met.
    bool m_reset = false;
    std::vector<std::pair<TaskPtr, Entry>> m_entries;
    QHash<const Task *, size_t> m_entryOf;
};
