#include "task_list_model.h"

#include <unordered_set>

namespace {

// Past this many insertions or removals a reset is cheaper than row-by-row signals.
constexpr size_t MaxIncrementalChanges = 64;

} // namespace

TaskListModel::TaskListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

void TaskListModel::setState(KanbanState *state)
{
    if (m_state == state)
        return;
    if (m_state)
        disconnect(m_state, nullptr, this, nullptr);
    m_state = state;
    if (m_state)
        connect(m_state, &KanbanState::changed, this, &TaskListModel::refresh);
    reset(query());
    emit stateChanged();
}

void TaskListModel::setSource(Source source)
{
    if (m_source == source)
        return;
    m_source = source;
    reset(query());
    emit sourceChanged();
}

void TaskListModel::setColumn(TaskColumn column)
{
    if (m_column == column)
        return;
    m_column = column;
    reset(query());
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
    const Task &task = *m_rows[size_t(index.row())].task;
    switch (role) {
    case Qt::DisplayRole:
        return task.title;
    case TaskRole: {
        TaskData data(task);
        data.conflicted = m_state && m_state->isConflicted(task);
        return QVariant::fromValue(data);
    }
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> TaskListModel::roleNames() const
{
    return {{TaskRole, "task"}};
}

TaskListModel::Row TaskListModel::rowFor(const KanbanState::TaskPtr &task) const
{
    return {task,          task->title,
            task->details, task->lastMovedAt,
            task->key,     m_state && m_state->isConflicted(*task)};
}

KanbanState::TaskList TaskListModel::query() const
{
    if (!m_state)
        return {};
    switch (m_source) {
    case Source::Column:
        return m_state->tasksInColumn(m_column);
    case Source::Bin:
        return m_state->deletedTasks();
    case Source::Reminders:
        return m_state->reminders();
    }
    return {};
}

void TaskListModel::updateRow(size_t i)
{
    Row &row = m_rows[i];
    const Task &task = *row.task;
    if (row.title == task.title && row.details == task.details
        && row.lastMovedAt == task.lastMovedAt && row.key == task.key
        && row.conflicted == (m_state && m_state->isConflicted(task)))
        return;
    row = rowFor(row.task);
    emit dataChanged(index(int(i)), index(int(i)));
}

void TaskListModel::reset(const KanbanState::TaskList &tasks)
{
    const size_t before = m_rows.size();
    beginResetModel();
    m_rows.clear();
    m_rows.reserve(tasks.size());
    for (const auto &task : tasks)
        m_rows.push_back(rowFor(task));
    endResetModel();
    if (before != m_rows.size())
        emit countChanged();
}

void TaskListModel::refresh()
{
    const KanbanState::TaskList next = query();
    const size_t before = m_rows.size();

    std::unordered_set<const Task *> nextSet;
    nextSet.reserve(next.size());
    for (const auto &task : next)
        nextSet.insert(task.get());
    std::unordered_set<const Task *> currentSet;
    currentSet.reserve(m_rows.size());
    for (const Row &row : m_rows)
        currentSet.insert(row.task.get());

    size_t removals = 0;
    for (const Row &row : m_rows)
        removals += !nextSet.contains(row.task.get());
    size_t insertions = 0;
    for (const auto &task : next)
        insertions += !currentSet.contains(task.get());
    if (removals > MaxIncrementalChanges || insertions > MaxIncrementalChanges) {
        reset(next);
        return;
    }

    // Removals, bottom up, in contiguous runs.
    for (int last = int(m_rows.size()) - 1; last >= 0;) {
        if (nextSet.contains(m_rows[size_t(last)].task.get())) {
            --last;
            continue;
        }
        int first = last;
        while (first > 0 && !nextSet.contains(m_rows[size_t(first - 1)].task.get()))
            --first;
        beginRemoveRows(QModelIndex(), first, last);
        m_rows.erase(m_rows.begin() + first, m_rows.begin() + last + 1);
        endRemoveRows();
        last = first - 1;
    }

    // Then walk the new order: keep, move up, or insert; and report changed content.
    for (size_t i = 0; i < next.size(); ++i) {
        const auto &task = next[i];
        if (i < m_rows.size() && m_rows[i].task == task) {
            updateRow(i);
            continue;
        }
        auto found = std::find_if(m_rows.begin() + qsizetype(i), m_rows.end(),
                                  [&](const Row &row) { return row.task == task; });
        if (found != m_rows.end()) {
            const int from = int(found - m_rows.begin());
            beginMoveRows(QModelIndex(), from, from, QModelIndex(), int(i));
            Row moved = std::move(*found);
            m_rows.erase(found);
            m_rows.insert(m_rows.begin() + qsizetype(i), std::move(moved));
            endMoveRows();
            updateRow(i);
        } else {
            beginInsertRows(QModelIndex(), int(i), int(i));
            m_rows.insert(m_rows.begin() + qsizetype(i), rowFor(task));
            endInsertRows();
        }
    }
    if (before != m_rows.size())
        emit countChanged();
}

int TaskListModel::indexOfKey(const QString &key) const
{
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].task->key == key)
            return int(i);
    }
    return -1;
}
