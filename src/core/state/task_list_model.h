// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "filter_manager.h"
#include "reminder_manager.h"
#include "task_manager.h"

#include <QAbstractListModel>
#include <QPointer>

// A live list of tasks for a view: one board column, the Bin, the stale cards or the cards due. It
// follows the board's notifications, which name the tasks that came, changed or went, and turns
// each into row insertions, removals, moves and data changes, so views keep their delegates and
// scroll position.
class TaskListModel : public QAbstractListModel
{
    Q_OBJECT
    // The board it lists and what a row shows of a task.
    Q_PROPERTY(TaskManager *tasks READ tasks WRITE setTasks NOTIFY tasksChanged)
    // The quick filter its rows match; none: every card.
    Q_PROPERTY(FilterManager *filter READ filter WRITE setFilter NOTIFY filterChanged)
    // Where the stale and the due cards come from (the Reminders and Due sources).
    Q_PROPERTY(ReminderManager *reminders READ reminders WRITE setReminders NOTIFY remindersChanged)
    Q_PROPERTY(Source source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(int column READ columnIndex WRITE setColumnIndex NOTIFY columnChanged)
    // How the rows are sorted (AppSettings::columnOrders' keys): "moved" (last moved first, the
    // board's order), "due" (soonest first, then those without), "priority" (high first),
    // "title" (A to Z, case aside) or "created" (newest first); ties go by the board's order.
    Q_PROPERTY(QString order READ order WRITE setOrder NOTIFY orderChanged)
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
    // How many cards the list holds without the quick filter.
    Q_PROPERTY(int total READ total NOTIFY totalChanged)

public:
    // Reminders: the stale cards; Due: the cards due by tomorrow (ReminderManager::dueTasks);
    // Archive: the archived cards.
    enum class Source { Column, Bin, Reminders, Due, Archive };
    Q_ENUM(Source)

    enum Role {
        TaskRole = Qt::UserRole + 1, // TaskData
    };

    // Past this many tasks in one notification, starting the list over is cheaper than moving
    // rows one by one.
    static constexpr size_t MaxIncrementalChanges = 64;
    // A new filter changes a list by runs of rows taken out or put in, worked through from the
    // top, where the user looks: past this many runs, the rest is replaced in one go.
    static constexpr int MaxFilterRuns = 32;

    explicit TaskListModel(QObject *parent = nullptr);

    TaskManager *tasks() const { return m_tasks; }
    void setTasks(TaskManager *tasks);
    FilterManager *filter() const { return m_filterFace; }
    void setFilter(FilterManager *filter);
    ReminderManager *reminders() const { return m_reminders; }
    void setReminders(ReminderManager *reminders);
    Source source() const { return m_source; }
    void setSource(Source source);
    TaskColumn column() const { return m_column; }
    void setColumn(TaskColumn column);
    int columnIndex() const { return int(m_column); }
    QString order() const;
    void setOrder(const QString &order);
    void setColumnIndex(int column);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int total() const { return int(m_total); }
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    // The row of the task with this key, or -1.
    Q_INVOKABLE int indexOfKey(const QString &key) const;
    // The tasks shown, by key and version (TaskData::version): what a question about every row
    // shown counts, and what its action must then act on alone.
    Q_INVOKABLE QVariantMap shownVersions() const;

signals:
    void orderChanged();
    void tasksChanged();
    void filterChanged();
    void remindersChanged();
    void sourceChanged();
    void columnChanged();
    void countChanged();
    void totalChanged();

private:
    // The filter changed, or another filter was given.
    void filterMoved();
    const TaskFilter &currentFilter() const;
    // The list as the board has it now.
    // With `total`, how many it holds without the quick filter.
    TaskList query(size_t *total = nullptr) const;
    void reset();
    void apply(const BoardChange &change);
    // The reminders follow the clock as well as the board: a new list is compared with the rows.
    void refreshReminders();
    bool followsClock() const { return m_source == Source::Reminders || m_source == Source::Due; }
    // The quick filter changed: the rows that still match stay, and keep their views.
    void refilter();
    // Whether this task belongs in this list now (for the lists that are one column): in its
    // column, and matching the quick filter.
    bool belongs(const TaskPtr &task) const;
    // The size of a column or the Bin without the filter, from the board.
    size_t unfilteredSize() const;
    void setTotal(size_t total);
    int rowOf(const Task *task) const;
    void removeRow(int row);
    // Inserts the task where the list's order puts it among the rows.
    void insertSorted(const TaskPtr &task);
    // Whether the row stands where the list's order puts it among its neighbours.
    bool inOrderAt(int row) const;
    // The list's order: whether `a` comes before `b`.
    bool before(const TaskPtr &a, const TaskPtr &b) const;

    enum class Order { Moved, Due, Priority, Title, Created };

    QPointer<TaskManager> m_tasks;
    QPointer<FilterManager> m_filterFace;
    QPointer<ReminderManager> m_reminders;
    QMetaObject::Connection m_boardConnection;
    QMetaObject::Connection m_filterConnection;
    QMetaObject::Connection m_remindersConnection;
    Source m_source = Source::Column;
    TaskColumn m_column = TaskColumn::Enlisted;
    Order m_order = Order::Moved;
    // The tasks shown, in order.
    TaskList m_rows;
    size_t m_total = 0;
    // The filter the rows were chosen with.
    TaskFilter m_filter;
    // The rows of the filters shown before, while the board has not changed: a key that takes
    // a letter back shows them again without a look at the whole column.
    std::vector<std::pair<TaskFilter, TaskList>> m_earlier;
    static constexpr size_t MaxEarlier = 12;
};
