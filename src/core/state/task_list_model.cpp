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
    const Task &task = *m_rows[size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return task.title;
    case TaskRole:
        return QVariant::fromValue(m_state ? m_state->viewOf(task) : TaskData(task));
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> TaskListModel::roleNames() const
{
    return {{TaskRole, "task"}};
}

const KanbanState::TaskList &TaskListModel::query()
{
    if (m_state) {
        switch (m_source) {
        case Source::Column:
            return m_state->tasksInColumn(m_column);
        case Source::Bin:
            return m_state->deletedTasks();
        case Source::Reminders:
            m_queried = m_state->reminders();
            return m_queried;
        }
    }
    m_queried.clear();
    return m_queried;
}

bool TaskListModel::belongs(const Task *task) const
{
    const TaskColumn column = m_source == Source::Bin ? TaskColumn::Deleted : m_column;
    return task->column == column && m_state->findTask(task->key).get() == task;
}

void TaskListModel::updateRow(size_t i)
{
    emit dataChanged(index(int(i)), index(int(i)));
}

void TaskListModel::reset(const KanbanState::TaskList &tasks)
{
    const size_t before = m_rows.size();
    beginResetModel();
    m_rows = tasks;
    endResetModel();
    if (before != m_rows.size())
        emit countChanged();
}

void TaskListModel::refresh()
{
    const KanbanState::TaskList &next = query();
    if (!m_state || m_state->everythingTouched() || m_source == Source::Reminders)
        compareAll(next);
    else
        compareTouched(next);
}

void TaskListModel::compareTouched(const KanbanState::TaskList &next)
{
    const size_t before = m_rows.size();
    const auto touched = [this](const KanbanState::TaskPtr &row) {
        return m_state->wasTouched(row.get());
    };
    const auto ordered = [](const KanbanState::TaskPtr &a, const KanbanState::TaskPtr &b) {
        return KanbanState::columnOrder(a, b);
    };

    // Rows of tasks that left the list, or whose place in it changed, go; what stays is then in
    // the list's order, since every untouched task kept its place.
    std::vector<size_t> leaving;
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (touched(m_rows[i]) && !belongs(m_rows[i].get()))
            leaving.push_back(i);
    }
    const auto removeRows = [&] {
        // Bottom up, in contiguous runs.
        for (size_t end = leaving.size(); end > 0;) {
            size_t begin = end - 1;
            while (begin > 0 && leaving[begin - 1] + 1 == leaving[begin])
                --begin;
            beginRemoveRows(QModelIndex(), int(leaving[begin]), int(leaving[end - 1]));
            m_rows.erase(m_rows.begin() + qsizetype(leaving[begin]),
                         m_rows.begin() + qsizetype(leaving[end - 1]) + 1);
            endRemoveRows();
            end = begin;
        }
        leaving.clear();
    };
    removeRows();
    for (bool again = true; again;) {
        for (size_t i = 0; i < m_rows.size(); ++i) {
            if (touched(m_rows[i])
                && ((i > 0 && !ordered(m_rows[i - 1], m_rows[i]))
                    || (i + 1 < m_rows.size() && !ordered(m_rows[i], m_rows[i + 1]))))
                leaving.push_back(i);
        }
        again = !leaving.empty();
        removeRows();
    }

    // The rows are now an ordered part of the list: merge in what is missing, in runs.
    size_t row = 0;
    for (size_t i = 0; i < next.size();) {
        if (row < m_rows.size() && m_rows[row] == next[i]) {
            if (touched(m_rows[row]))
                updateRow(row);
            ++row;
            ++i;
            continue;
        }
        size_t end = i + 1;
        while (end < next.size() && (row >= m_rows.size() || m_rows[row] != next[end]))
            ++end;
        beginInsertRows(QModelIndex(), int(row), int(row + (end - i) - 1));
        m_rows.insert(m_rows.begin() + qsizetype(row), next.begin() + qsizetype(i),
                      next.begin() + qsizetype(end));
        endInsertRows();
        row += end - i;
        i = end;
    }
    if (before != m_rows.size())
        emit countChanged();
}

void TaskListModel::compareAll(const KanbanState::TaskList &next)
{
    // A large list filling an empty one, or emptied (the first load of a board, another
    // workspace): a reset, without comparing anything.
    if ((m_rows.empty() && next.size() > MaxIncrementalChanges)
        || (next.empty() && m_rows.size() > MaxIncrementalChanges)) {
        reset(next);
        return;
    }
    const size_t before = m_rows.size();

    std::unordered_set<const Task *> nextSet;
    nextSet.reserve(next.size());
    for (const auto &task : next)
        nextSet.insert(task.get());
    std::unordered_set<const Task *> currentSet;
    currentSet.reserve(m_rows.size());
    for (const KanbanState::TaskPtr &row : m_rows)
        currentSet.insert(row.get());

    size_t removals = 0;
    for (const KanbanState::TaskPtr &row : m_rows)
        removals += !nextSet.contains(row.get());
    size_t insertions = 0;
    for (const auto &task : next)
        insertions += !currentSet.contains(task.get());
    if (removals > MaxIncrementalChanges || insertions > MaxIncrementalChanges) {
        reset(next);
        return;
    }

    // Removals, bottom up, in contiguous runs.
    for (int last = int(m_rows.size()) - 1; last >= 0;) {
        if (nextSet.contains(m_rows[size_t(last)].get())) {
            --last;
            continue;
        }
        int first = last;
        while (first > 0 && !nextSet.contains(m_rows[size_t(first - 1)].get()))
            --first;
        beginRemoveRows(QModelIndex(), first, last);
        m_rows.erase(m_rows.begin() + first, m_rows.begin() + last + 1);
        endRemoveRows();
        last = first - 1;
    }

    // Then walk the new order: keep, move up, or insert; and report changed content.
    for (size_t i = 0; i < next.size(); ++i) {
        const auto &task = next[i];
        if (i < m_rows.size() && m_rows[i] == task)
            continue;
        auto found = std::find_if(m_rows.begin() + qsizetype(i), m_rows.end(),
                                  [&](const KanbanState::TaskPtr &row) { return row == task; });
        if (found != m_rows.end()) {
            const int from = int(found - m_rows.begin());
            beginMoveRows(QModelIndex(), from, from, QModelIndex(), int(i));
            KanbanState::TaskPtr moved = std::move(*found);
            m_rows.erase(found);
            m_rows.insert(m_rows.begin() + qsizetype(i), std::move(moved));
            endMoveRows();
        } else {
            beginInsertRows(QModelIndex(), int(i), int(i));
            m_rows.insert(m_rows.begin() + qsizetype(i), task);
            endInsertRows();
        }
    }
    // Any row may read differently now (one signal: views redraw only what they show).
    if (!m_rows.empty())
        emit dataChanged(index(0), index(int(m_rows.size()) - 1));
    if (before != m_rows.size())
        emit countChanged();
}

int TaskListModel::indexOfKey(const QString &key) const
{
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i]->key == key)
            return int(i);
    }
    return -1;
}
