// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board.h"

#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <limits>
#include <unordered_set>

namespace {

// Keeps the task list, the lookup by key, the odd-id counts and the six sorted lists in step while
// tasks are inserted, rewritten or removed. Each change goes through note, which folds repeated
// changes of one task into a single entry, and commit turns the entries into one signal. The order
// of steps matters: a task must leave its sorted list while its old fields still stand, and id
// counts are read before a change so that noteIdGroup can compare. The reminder queries lean on
// the sort order to find stale tasks without testing each one.
size_t columnIndex(TaskColumn column)
{
    return size_t(column);
}

// The list a task is kept in: its column's, or the Archive's after them.
size_t listIndex(const Task &task)
{
    return task.archived ? Board::ArchiveList : columnIndex(task.column);
}

QStringList keysOf(const std::vector<TaskPtr> &tasks)
{
    QStringList keys;
    keys.reserve(qsizetype(tasks.size()));
    for (const TaskPtr &task : tasks)
        keys << task->key;
    return keys;
}

} // namespace

QStringList BoardChange::insertedKeys() const
{
    return keysOf(inserted);
}

QStringList BoardChange::changedKeys() const
{
    QStringList keys;
    keys.reserve(qsizetype(changed.size()));
    for (const Changed &entry : changed)
        keys << entry.task->key;
    return keys;
}

QStringList BoardChange::removedKeys() const
{
    return keysOf(removed);
}

Board::Board(QObject *parent)
    : QObject(parent)
{
}

bool Board::columnOrder(const TaskPtr &a, const TaskPtr &b)
{
    if (a->lastMovedAt != b->lastMovedAt)
        return a->lastMovedAt > b->lastMovedAt;
    return a->key < b->key;
}

Board::Contents Board::build(TaskList tasks)
{
    Contents contents;
    const qsizetype count = qsizetype(tasks.size());
    // The lookup by key on a second thread of the pool, the columns here.
    QFuture<void> keys = QtConcurrent::run([&contents, &tasks, count] {
        contents.byKey.reserve(count);
        for (const TaskPtr &task : tasks)
            contents.byKey.insert(task->key, task);
    });
    // Both threads only read `tasks` and each writes members of `contents` the other leaves alone,
    // so no lock is needed.
    for (const TaskPtr &task : tasks) {
        if (task->key != task->id)
            ++contents.oddIds[task->id];
        contents.columns[listIndex(*task)].push_back(task);
    }
    // Sorted once here, kept sorted from now on.
    for (TaskList &column : contents.columns)
        std::sort(column.begin(), column.end(), columnOrder);
    // The other thread works on these locals by reference, and the move below empties the list it
    // walks, so it must have ended first.
    keys.waitForFinished();
    contents.tasks = std::move(tasks);
    return contents;
}

void Board::reset(Contents contents)
{
    m_tasks = std::move(contents.tasks);
    m_byKey = std::move(contents.byKey);
    m_oddIds = std::move(contents.oddIds);
    m_columns = std::move(contents.columns);
    // A reset speaks for every task: entries gathered before it are dropped, and note ignores
    // later ones until the next commit.
    m_reset = true;
    m_entries.clear();
    m_entryOf.clear();
}

void Board::note(const TaskPtr &task, Entry entry)
{
    if (m_reset)
        return;
    const auto found = m_entryOf.constFind(task.get());
    if (found == m_entryOf.cend()) {
        // The raw pointer is a sound key because the entry holds a shared pointer to the task, so
        // its address cannot be reused before the commit.
        m_entryOf.insert(task.get(), m_entries.size());
        m_entries.emplace_back(task, entry);
        return;
    }
    // Folds the new event into the one already held. A task inserted and then changed stays
    // Inserted, one changed and then moved becomes Reordered, and one inserted and then removed
    // ends as None, which commit skips.
    Entry &current = m_entries[*found].second;
    switch (entry) {
    case Entry::None:
        break;
    case Entry::Inserted:
        // Back on the board after leaving it in the same commit: it is where it was, changed.
        current = current == Entry::None ? Entry::Inserted : Entry::Reordered;
        break;
    case Entry::Changed:
        // Inserted and Reordered already tell observers more than Changed does, so neither is
        // lowered to it.
        if (current == Entry::None || current == Entry::Removed)
            current = Entry::Changed;
        break;
    case Entry::Reordered:
        if (current != Entry::Inserted)
            current = Entry::Reordered;
        break;
    case Entry::Removed:
        // Inserted and removed again before anyone heard of it: nothing to tell.
        current = current == Entry::Inserted ? Entry::None : Entry::Removed;
        break;
    }
}

void Board::commit()
{
    if (!hasUncommitted())
        return;
    BoardChange change;
    change.reset = std::exchange(m_reset, false);
    for (auto &[task, entry] : m_entries) {
        switch (entry) {
        case Entry::None:
            break;
        case Entry::Inserted:
            change.inserted.push_back(std::move(task));
            break;
        case Entry::Changed:
        case Entry::Reordered:
            change.changed.push_back({std::move(task), entry == Entry::Reordered});
            break;
        case Entry::Removed:
            change.removed.push_back(std::move(task));
            break;
        }
    }
    // Emptied before the signal goes out, so a directly connected slot that changes the board
    // starts a fresh batch instead of adding to this one.
    m_entries.clear();
    m_entryOf.clear();
    // Entries may all have cancelled out to None, and then there is nothing to tell although
    // hasUncommitted was true.
    if (!change.isEmpty())
        emit changed(change);
}

bool Board::contains(const TaskPtr &task) const
{
    return task && m_byKey.value(task->key) == task;
}

const TaskList &Board::column(TaskColumn column) const
{
    return m_columns[columnIndex(column)];
}

void Board::insert(TaskPtr task)
{
    // Read before the lookup and the counts change. A second card with this id takes the count
    // from 1 to 2, and noteIdGroup then has both cards redrawn.
    const int before = idCount(task->id);
    m_byKey.insert(task->key, task);
    countId(*task, +1);
    placeInColumn(task);
    m_tasks.push_back(task);
    note(task, Entry::Inserted);
    noteIdGroup(task->id, before);
}

void Board::replace(const TaskPtr &task, Task next)
{
    // A copy, because the task is overwritten below and the old id is still needed after that.
    const QString oldId = task->id;
    const bool renamed = next.key != task->key || next.id != oldId;
    const int oldBefore = idCount(oldId);
    const int newBefore = idCount(next.id);
    if (renamed)
        countId(*task, -1);
    if (next.key != task->key) {
        m_byKey.remove(task->key);
        m_byKey.insert(next.key, task);
    }
    const bool reordered = next.column != task->column || next.lastMovedAt != task->lastMovedAt
        || next.key != task->key || next.archived != task->archived;
    // takeFromColumn picks the list and searches it by the task's present fields, so this has to
    // happen before they are overwritten.
    if (reordered)
        takeFromColumn(task);
    *task = std::move(next);
    if (reordered)
        placeInColumn(task);
    if (renamed)
        countId(*task, +1);
    note(task, reordered ? Entry::Reordered : Entry::Changed);
    // A new id can shrink one group and grow another, so both are looked at. If only the key
    // changed, the two ids are equal and the second call adds nothing, as note folds repeats.
    if (renamed) {
        noteIdGroup(oldId, oldBefore);
        noteIdGroup(task->id, newBefore);
    }
}

void Board::remove(const std::vector<const Task *> &tasks)
{
    if (tasks.empty())
        return;
    std::unordered_set<const Task *> gone;
    std::array<bool, std::tuple_size_v<decltype(m_columns)>> columns {};
    std::vector<std::pair<QString, int>> ids;
    for (const Task *task : tasks) {
        const auto found = m_byKey.constFind(task->key);
        // Skips a task that is not on the board, or whose key now belongs to another object. A
        // pointer listed twice is skipped the second time, since its key is already gone.
        if (found == m_byKey.cend() || found->get() != task)
            continue;
        ids.emplace_back(task->id, idCount(task->id));
        note(*found, Entry::Removed);
        // m_tasks still holds the task until the loop is over, so reading it after this line is
        // valid.
        m_byKey.erase(found);
        countId(*task, -1);
        gone.insert(task);
        columns[listIndex(*task)] = true;
    }
    const auto isGone = [&](const TaskPtr &task) {
        return gone.contains(task.get());
    };
    // One pass after the loop removes all the tasks together and keeps the order of the rest.
    std::erase_if(m_tasks, isGone);
    for (size_t i = 0; i < m_columns.size(); ++i) {
        if (columns[i])
            std::erase_if(m_columns[i], isGone);
    }
    // Must wait until m_tasks is purged: conflictGroup scans that list, and noting a removed card
    // as Changed would replace its Removed entry.
    for (const auto &[id, before] : ids)
        noteIdGroup(id, before);
}

void Board::placeInColumn(const TaskPtr &task)
{
    TaskList &list = m_columns[listIndex(*task)];
    list.insert(std::upper_bound(list.begin(), list.end(), task, columnOrder), task);
}

void Board::takeFromColumn(const TaskPtr &task)
{
    TaskList &list = m_columns[listIndex(*task)];
    // The search uses the task's own sort values and lands at the first place it could stand. The
    // walk then compares pointers, so a different task of equal rank is not taken out.
    auto found = std::lower_bound(list.begin(), list.end(), task, columnOrder);
    while (found != list.end() && *found != task)
        ++found;
    if (found != list.end())
        list.erase(found);
}

int Board::idCount(const QString &id) const
{
    // Every card named after its id is the only one with that name; the others are counted.
    const auto found = m_byKey.constFind(id);
    // A file named after the id counts only if it carries that id too. With key "a" and key
    // "a-copy" both carrying id "a", this gives 1 and m_oddIds gives 1, so the count is 2.
    const int named = found != m_byKey.cend() && (*found)->id == id ? 1 : 0;
    return named + m_oddIds.value(id);
}

void Board::countId(const Task &task, int delta)
{
    if (task.key == task.id)
        return;
    // The index operator starts a missing id at zero. Entries that fall back to zero are dropped,
    // so the hash holds only ids with an odd card.
    if ((m_oddIds[task.id] += delta) <= 0)
        m_oddIds.remove(task.id);
}

void Board::noteIdGroup(const QString &id, int countBefore)
{
    // A card alone before and after has no mark to change. Going from 2 to 1 must still pass, so
    // that the card left behind loses its mark.
    if (countBefore <= 1 && idCount(id) <= 1)
        return;
    for (const TaskPtr &task : conflictGroup(id))
        note(task, Entry::Changed);
}

TaskList Board::conflictGroup(const QString &id) const
{
    // Rare (conflict copies): a scan of the board is fine.
    TaskList group;
    for (const TaskPtr &task : m_tasks) {
        if (task->id == id)
            group.push_back(task);
    }
    // The file named after the id keeps it; failing that, the first by name.
    std::sort(group.begin(), group.end(), [&](const TaskPtr &a, const TaskPtr &b) {
        const bool aOwn = a->key == id;
        const bool bOwn = b->key == id;
        return aOwn != bOwn ? aOwn : a->key < b->key;
    });
    return group;
}

std::array<Board::StaleRange, 3> Board::staleRanges(qint64 nowUsecs, int days) const
{
    // Each working column is last moved first, so its stale tasks are one run at its end.
    const auto stale = [&](const TaskPtr &task) {
        return isStale(*task, nowUsecs, days);
    };
    std::array<StaleRange, 3> ranges;
    size_t i = 0;
    for (TaskColumn column : {TaskColumn::Enlisted, TaskColumn::InProgress, TaskColumn::Blocked}) {
        const TaskList &list = m_columns[columnIndex(column)];
        // With a limit of 7 days and cards idle for 0, 2, 9 and 12 days, the run starts at the
        // third card. The iterators hold only until the column is next changed.
        ranges[i++] = {std::partition_point(list.begin(), list.end(),
                                            [&](const TaskPtr &task) { return !stale(task); }),
                       list.end()};
    }
    return ranges;
}

TaskList Board::reminders(qint64 nowUsecs, int days) const
{
    // Longest idle first: the stale runs merged from their ends.
    auto ranges = staleRanges(nowUsecs, days);
    TaskList result;
    size_t total = 0;
    for (const auto &[first, last] : ranges)
        total += size_t(last - first);
    result.reserve(total);
    while (result.size() < total) {
        size_t oldest = ranges.size();
        for (size_t i = 0; i < ranges.size(); ++i) {
            if (ranges[i].first == ranges[i].second)
                continue;
            // columnOrder is true when its first card moved later, so the other card has been idle
            // longer and takes the lead. An index equal to the number of ranges means that no
            // candidate has been found yet.
            if (oldest == ranges.size()
                || columnOrder(*(ranges[oldest].second - 1), *(ranges[i].second - 1)))
                oldest = i;
        }
        // The decrement takes the card and shrinks its run by one, so the next card in that column
        // competes in the next round.
        result.push_back(*--ranges[oldest].second);
    }
    return result;
}

TaskList Board::dueBy(const QDate &lastDay) const
{
    TaskList due;
    for (TaskColumn column : {TaskColumn::Enlisted, TaskColumn::InProgress, TaskColumn::Blocked}) {
        for (const TaskPtr &task : m_columns[size_t(column)]) {
            if (task->due && *task->due <= lastDay)
                due.push_back(task);
        }
    }
    // Each column was sorted on its own, so cards due on the same day but from different columns
    // still need columnOrder between them.
    std::stable_sort(due.begin(), due.end(), [](const TaskPtr &a, const TaskPtr &b) {
        return *a->due != *b->due ? *a->due < *b->due : columnOrder(a, b);
    });
    return due;
}

int Board::reminderCount(qint64 nowUsecs, int days) const
{
    int count = 0;
    for (const auto &[first, last] : staleRanges(nowUsecs, days))
        count += int(last - first);
    return count;
}

std::optional<qint64> Board::nextReminderAt(qint64 nowUsecs, int days) const
{
    // The longest idle card of each column that is not stale yet is the next to become so.
    std::optional<qint64> next;
    const size_t working[]
        = {columnIndex(TaskColumn::Enlisted), columnIndex(TaskColumn::InProgress),
           columnIndex(TaskColumn::Blocked)};
    const auto ranges = staleRanges(nowUsecs, days);
    for (size_t i = 0; i < ranges.size(); ++i) {
        const TaskList &list = m_columns[working[i]];
        // An empty or wholly stale column has no card left that could become stale.
        if (ranges[i].first == list.begin())
            continue;
        const qint64 moved = (*(ranges[i].first - 1))->lastMovedAt.usecsSinceEpoch();
        const __int128 at = __int128(moved) + __int128(days) * DateTime::UsecsPerDay;
        // A card last moved on day 10 with a limit of 7 is reported for day 17. The sum is made in
        // 128 bits, and a moment too late for 64 bits is left out instead of wrapping round.
        if (at > nowUsecs && at <= std::numeric_limits<qint64>::max())
            next = std::min(next.value_or(std::numeric_limits<qint64>::max()), qint64(at));
    }
    return next;
}
