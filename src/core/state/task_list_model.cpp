// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "task_list_model.h"

#include "filter_match.h"

#include <unordered_set>

TaskListModel::TaskListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void TaskListModel::setTasks(TaskManager *tasks)
{
    if (m_tasks == tasks)
        return;
    disconnect(m_boardConnection);
    m_tasks = tasks;
    if (m_tasks) {
        m_boardConnection
            = connect(&m_tasks->board(), &Board::changed, this, [this](const BoardChange &change) {
                  if (!followsClock())
                      apply(change);
              });
    }
    reset();
    emit tasksChanged();
}

void TaskListModel::setFilter(FilterManager *filter)
{
    if (m_filterFace == filter)
        return;
    disconnect(m_filterConnection);
    m_filterFace = filter;
    if (m_filterFace)
        m_filterConnection = connect(m_filterFace, &FilterManager::filterChanged, this,
                                     &TaskListModel::filterMoved);
    // Only what another filter changes: nothing while it filters as no filter does.
    filterMoved();
    emit filterChanged();
}

void TaskListModel::setReminders(ReminderManager *reminders)
{
    if (m_reminders == reminders)
        return;
    disconnect(m_remindersConnection);
    m_reminders = reminders;
    if (m_reminders) {
        // Said for every change of the board that may concern the stale cards, too.
        m_remindersConnection
            = connect(m_reminders, &ReminderManager::remindersChanged, this, [this] {
                  if (followsClock())
                      refreshReminders();
              });
    }
    // Only the lists that follow the clock come from the reminders.
    if (followsClock())
        reset();
    emit remindersChanged();
}

void TaskListModel::filterMoved()
{
    if (followsClock())
        refreshReminders();
    else
        refilter();
}

const TaskFilter &TaskListModel::currentFilter() const
{
    static const TaskFilter none;
    return m_filterFace ? m_filterFace->filter() : none;
}

void TaskListModel::setSource(Source source)
{
    if (m_source == source)
        return;
    m_source = source;
    reset();
    emit sourceChanged();
}

void TaskListModel::setColumn(TaskColumn column)
{
    if (m_column == column)
        return;
    m_column = column;
    reset();
    emit columnChanged();
}

void TaskListModel::setColumnIndex(int column)
{
    if (const auto known = TaskColumnLabel::fromIndex(column))
        setColumn(*known);
}

int TaskListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant TaskListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const Task &task = *m_rows[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return task.title;
    case TaskRole:
        return QVariant::fromValue(m_tasks ? m_tasks->viewOf(task) : TaskData(task));
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> TaskListModel::roleNames() const
{
    return {{TaskRole, "task"}};
}

TaskList TaskListModel::query(size_t *total) const
{
    if (!m_tasks || (followsClock() && !m_reminders))
        return {};
    TaskList reminders;
    const TaskList *all = nullptr;
    switch (m_source) {
    case Source::Column:
        all = &m_tasks->board().column(m_column);
        break;
    case Source::Bin:
        all = &m_tasks->board().column(TaskColumn::Deleted);
        break;
    case Source::Archive:
        all = &m_tasks->board().archive();
        break;
    case Source::Reminders:
        reminders = m_reminders->reminders();
        all = &reminders;
        break;
    case Source::Due:
        reminders = m_reminders->dueTasks();
        all = &reminders;
        break;
    }
    if (total)
        *total = all->size();
    const TaskFilter &filter = currentFilter();
    TaskList rows;
    if (filter.isEmpty())
        rows = all == &reminders ? std::move(reminders) : *all;
    else // Only the matches are copied: a column can hold most of 100,000 tasks.
        rows = FilterMatch::matching(filter, *all);
    // The board keeps every column last moved first; another order is made here.
    if (m_order != Order::Moved && m_source == Source::Column)
        std::sort(rows.begin(), rows.end(),
                  [this](const TaskPtr &a, const TaskPtr &b) { return before(a, b); });
    return rows;
}

bool TaskListModel::before(const TaskPtr &a, const TaskPtr &b) const
{
    if (m_source == Source::Column) {
        switch (m_order) {
        case Order::Moved:
            break;
        case Order::Due:
            if (a->due != b->due) {
                // The soonest first; those without a day after every other.
                if (!a->due || !b->due)
                    return a->due.has_value();
                return *a->due < *b->due;
            }
            break;
        case Order::Priority:
            if (a->priority != b->priority)
                return a->priority > b->priority;
            break;
        case Order::Title:
            if (const int order = a->title.compare(b->title, Qt::CaseInsensitive); order != 0)
                return order < 0;
            break;
        case Order::Created:
            if (a->createdAt != b->createdAt)
                return a->createdAt > b->createdAt;
            break;
        }
    }
    return Board::columnOrder(a, b);
}

namespace {

constexpr std::array OrderKeys = {"moved", "due", "priority", "title", "created"};

} // namespace

QString TaskListModel::order() const
{
    return QString::fromLatin1(OrderKeys[size_t(m_order)]);
}

void TaskListModel::setOrder(const QString &key)
{
    const auto found = std::find_if(OrderKeys.begin(), OrderKeys.end(), [&key](const char *known) {
        return key == QLatin1String(known);
    });
    const Order order = found == OrderKeys.end() ? Order::Moved : Order(found - OrderKeys.begin());
    if (order == m_order)
        return;
    m_order = order;
    emit orderChanged();
    if (m_tasks)
        reset();
}

size_t TaskListModel::unfilteredSize() const
{
    if (!m_tasks)
        return 0;
    switch (m_source) {
    case Source::Column:
        return m_tasks->board().column(m_column).size();
    case Source::Bin:
        return m_tasks->board().column(TaskColumn::Deleted).size();
    case Source::Archive:
        return m_tasks->board().archive().size();
    case Source::Reminders:
    case Source::Due:
        break; // known only from a query
    }
    return 0;
}

void TaskListModel::setTotal(size_t total)
{
    if (total == m_total)
        return;
    m_total = total;
    emit totalChanged();
}

void TaskListModel::reset()
{
    const size_t before = m_rows.size();
    size_t total = 0;
    m_earlier.clear();
    beginResetModel();
    m_rows = query(&total);
    m_filter = currentFilter();
    endResetModel();
    if (before != m_rows.size())
        emit countChanged();
    setTotal(total);
}

void TaskListModel::refilter()
{
    // Other text, the same words (a space typed after a word): nothing to do.
    if (currentFilter() == m_filter)
        return;
    const TaskFilter filter = currentFilter();
    const size_t before = m_rows.size();
    size_t total = m_total;
    TaskList next;
    // Which of the rows stay, by their place before the change.
    std::vector<char> stays(m_rows.size());
    if (filter.narrows(m_filter)) {
        // Fewer cards match than before: only the rows need a look, not the whole column.
        stays = FilterMatch::each(filter, m_rows);
        for (size_t i = 0; i < m_rows.size(); ++i) {
            if (stays[i])
                next.push_back(m_rows[i]);
        }
    } else {
        const auto earlier = std::find_if(m_earlier.begin(), m_earlier.end(),
                                          [&](const auto &entry) { return entry.first == filter; });
        if (earlier != m_earlier.end())
            next = earlier->second;
        else
            next = query(&total);
        const bool widens = m_filter.narrows(filter);
        if (widens)
            std::fill(stays.begin(), stays.end(), char(1));
        else
            stays = FilterMatch::each(filter, m_rows);
    }
    // Kept for a key that takes this one back (the board unchanged meanwhile).
    std::erase_if(m_earlier, [&](const auto &entry) { return entry.first == m_filter; });
    if (m_earlier.size() == MaxEarlier)
        m_earlier.erase(m_earlier.begin());
    m_earlier.emplace_back(m_filter, m_rows);
    m_filter = filter;
    // The filter leaves the column's order as it was: the rows that stay are in `next` in the
    // same order, and between them come runs of rows that go and of rows that come.
    size_t row = 0; // in the rows as they are being changed
    size_t old = 0; // the same row's place before the change
    size_t at = 0; // in `next`
    int runs = 0;
    while (row < m_rows.size() || at < next.size()) {
        if (row < m_rows.size() && stays[old]) {
            if (at < next.size() && next[at] == m_rows[row]) {
                ++row;
                ++old;
                ++at;
                continue;
            }
        }
        if (runs == MaxFilterRuns) {
            if (row < m_rows.size()) {
                beginRemoveRows(QModelIndex(), int(row), int(m_rows.size()) - 1);
                m_rows.erase(m_rows.begin() + qsizetype(row), m_rows.end());
                endRemoveRows();
            }
            if (at < next.size()) {
                beginInsertRows(QModelIndex(), int(row), int(row + next.size() - at) - 1);
                m_rows.insert(m_rows.end(), next.begin() + qsizetype(at), next.end());
                endInsertRows();
            }
            break;
        }
        ++runs;
        if (row < m_rows.size() && !stays[old]) {
            size_t end = row + 1;
            while (end < m_rows.size() && !stays[old + end - row])
                ++end;
            beginRemoveRows(QModelIndex(), int(row), int(end) - 1);
            m_rows.erase(m_rows.begin() + qsizetype(row), m_rows.begin() + qsizetype(end));
            endRemoveRows();
            old += end - row;
            continue;
        }
        // Those that come before the next row that stays.
        size_t end = at + 1;
        while (end < next.size() && (row >= m_rows.size() || next[end] != m_rows[row]))
            ++end;
        beginInsertRows(QModelIndex(), int(row), int(row + end - at) - 1);
        m_rows.insert(m_rows.begin() + qsizetype(row), next.begin() + qsizetype(at),
                      next.begin() + qsizetype(end));
        endInsertRows();
        row += end - at;
        at = end;
    }
    if (before != m_rows.size())
        emit countChanged();
    setTotal(total);
}

bool TaskListModel::belongs(const TaskPtr &task) const
{
    const TaskColumn column = m_source == Source::Bin ? TaskColumn::Deleted : m_column;
    const bool inList
        = m_source == Source::Archive ? task->archived : task->column == column && !task->archived;
    return inList && m_tasks->board().contains(task) && currentFilter().matches(*task);
}

int TaskListModel::rowOf(const Task *task) const
{
    const auto found = std::find_if(m_rows.begin(), m_rows.end(),
                                    [task](const TaskPtr &row) { return row.get() == task; });
    return found == m_rows.end() ? -1 : int(found - m_rows.begin());
}

void TaskListModel::removeRow(int row)
{
    beginRemoveRows(QModelIndex(), row, row);
    m_rows.erase(m_rows.begin() + row);
    endRemoveRows();
}

bool TaskListModel::inOrderAt(int row) const
{
    if (m_order == Order::Moved)
        return true;
    const size_t at = size_t(row);
    return (at == 0 || !before(m_rows[at], m_rows[at - 1]))
        && (at + 1 >= m_rows.size() || !before(m_rows[at + 1], m_rows[at]));
}

void TaskListModel::insertSorted(const TaskPtr &task)
{
    const int row
        = int(std::upper_bound(m_rows.begin(), m_rows.end(), task,
                               [this](const TaskPtr &a, const TaskPtr &b) { return before(a, b); })
              - m_rows.begin());
    beginInsertRows(QModelIndex(), row, row);
    m_rows.insert(m_rows.begin() + row, task);
    endInsertRows();
}

void TaskListModel::apply(const BoardChange &change)
{
    // The rows kept for earlier filters are the board's of before.
    m_earlier.clear();
    if (change.reset || change.size() > MaxIncrementalChanges) {
        reset();
        return;
    }
    const size_t before = m_rows.size();
    // First every row that went or may stand elsewhere now leaves; what stays is then in the
    // column's order, since every other task kept its place.
    std::vector<TaskPtr> arriving;
    for (const TaskPtr &task : change.removed) {
        const int row = rowOf(task.get());
        if (row >= 0)
            removeRow(row);
    }
    for (const BoardChange::Changed &entry : change.changed) {
        // In place and still shown; a card that comes to match the filter arrives below. In a
        // column sorted by its fields, an edit may move it.
        const int row = rowOf(entry.task.get());
        if (!entry.reordered && row >= 0 && belongs(entry.task) && inOrderAt(row))
            continue;
        if (row >= 0)
            removeRow(row);
        if (belongs(entry.task))
            arriving.push_back(entry.task);
    }
    for (const TaskPtr &task : change.inserted) {
        if (belongs(task))
            arriving.push_back(task);
    }
    // Then they come in where the order puts them.
    for (const TaskPtr &task : arriving) {
        if (rowOf(task.get()) < 0)
            insertSorted(task);
    }
    // Rows that stayed in place but read differently (a new title, a conflict mark).
    for (const BoardChange::Changed &entry : change.changed) {
        if (entry.reordered)
            continue;
        const int row = rowOf(entry.task.get());
        if (row >= 0)
            emit dataChanged(index(row), index(row));
    }
    if (before != m_rows.size())
        emit countChanged();
    setTotal(unfilteredSize());
}

void TaskListModel::refreshReminders()
{
    // Short, and shown only while the reminder panel is open: compared whole.
    size_t total = 0;
    const TaskList next = query(&total);
    if (next.size() > MaxIncrementalChanges && m_rows.empty()) {
        reset();
        return;
    }
    const size_t before = m_rows.size();
    std::unordered_set<const Task *> nextSet;
    for (const TaskPtr &task : next)
        nextSet.insert(task.get());
    for (int row = int(m_rows.size()) - 1; row >= 0; --row) {
        if (!nextSet.contains(m_rows[size_t(row)].get()))
            removeRow(row);
    }
    // Walk the new order: keep, move up, or insert.
    for (size_t i = 0; i < next.size(); ++i) {
        const TaskPtr &task = next[i];
        if (i < m_rows.size() && m_rows[i] == task)
            continue;
        const int from = rowOf(task.get());
        if (from >= 0) {
            beginMoveRows(QModelIndex(), from, from, QModelIndex(), int(i));
            TaskPtr moved = std::move(m_rows[size_t(from)]);
            m_rows.erase(m_rows.begin() + from);
            m_rows.insert(m_rows.begin() + qsizetype(i), std::move(moved));
            endMoveRows();
        } else {
            beginInsertRows(QModelIndex(), int(i), int(i));
            m_rows.insert(m_rows.begin() + qsizetype(i), task);
            endInsertRows();
        }
    }
    // The ages they show follow the clock.
    if (!m_rows.empty())
        emit dataChanged(index(0), index(int(m_rows.size()) - 1));
    if (before != m_rows.size())
        emit countChanged();
    setTotal(total);
}

int TaskListModel::indexOfKey(const QString &key) const
{
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i]->key == key)
            return int(i);
    }
    return -1;
}

QVariantMap TaskListModel::shownVersions() const
{
    return TaskData::versionsOf(m_rows);
}
