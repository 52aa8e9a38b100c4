// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "task_data.h"

#include "records/card_path.h"
#include "records/repeat_rule.h"
#include "records/task_due.h"
#include "records/task_marks.h"

#include <QCoreApplication>

// Turns a Task into a value that views can copy and compare. The constructor copies the plain
// fields and keeps two sources for later: m_card, from which timeline() builds its rows, and
// m_members, from which the repeat rule and the Archive's time are read on each call. The static
// helpers give the version text that ties an action to the file state a view has seen.
TaskData::TaskData(const Task &task)
    : key(task.key)
    , id(task.id)
    , title(task.title)
    , details(task.details)
    , tags(task.tags)
    , column(int(task.column))
    , priority(int(task.priority))
    , repeats(task.repeats)
    , archived(task.archived)
    , createdAt(task.createdAt.toQDateTime())
    , lastMovedAt(task.lastMovedAt.toQDateTime())
    , lastMovedUsecs(task.lastMovedAt.usecsSinceEpoch())
    , version(versionOf(task.stamp))
{
    if (task.due)
        due = TaskDue::toText(*task.due);
    checklistTotal = task.checklist.total;
    checklistDone = task.checklist.done;
    if (task.deletedAt)
        deletedAt = task.deletedAt->toQDateTime();
    m_card = FlowCard::of(task);
    // For other cards the pointer stays null, and repeat(), repeatWords() and archivedAt() pass
    // that null on to their readers. Comparing two TaskData compares this pointer, not the members
    // behind it.
    if (task.repeats || task.archived)
        m_members = task.unknown;
}

QString TaskData::priorityLabel() const
{
    return TaskPriority::label(TaskPriority::Level(priority));
}

QVariantMap TaskData::repeat() const
{
    const auto rule = RepeatRule::read(m_members.get());
    return rule ? rule->toMap() : QVariantMap();
}

QString TaskData::repeatWords() const
{
    const auto rule = RepeatRule::read(m_members.get());
    return rule ? rule->words() : QString();
}

QDateTime TaskData::archivedAt() const
{
    const auto at = TaskArchive::read(m_members.get());
    return at ? at->toQDateTime() : QDateTime();
}

QVariantList TaskData::timeline() const
{
    // Worked out when a view asks (the editor): the lists build a TaskData for every card.
    const auto viewTime = [](qint64 usecs) {
        return DateTime::fromUsecsSinceEpoch(usecs).toQDateTime();
    };
    QVariantList rows;
    rows << QVariant::fromValue(
        TimelineEntry {QCoreApplication::translate("TaskData", "Created"), createdAt});
    // How long it spent in each column, when every move since it was made is on record: the
    // stays that ended (the one under way grows with the clock, so views add it).
    const CardPath path = CardPath::of(m_card);
    std::array<qint64, 5> spent = {};
    // One slot per column, where -1 stands for "not known" and stays when the path is incomplete.
    // Otherwise the times come in microseconds and are cut to milliseconds: 1500000 becomes 1500.
    spent.fill(-1);
    if (path.isComplete()) {
        spent = path.timeIn(m_card.lastMovedAt);
        for (qint64 &usecs : spent)
            usecs /= 1000;
    }
    for (TaskColumn c : TaskColumnLabel::all) {
        const qint64 entered = m_card.entered[size_t(c)];
        // A column the card has not entered gets no row, so the number of rows varies from card to
        // card.
        if (entered != FlowCard::None) {
            rows << QVariant::fromValue(TimelineEntry {TaskColumnLabel::label(c), viewTime(entered),
                                                       spent[size_t(c)], c == m_card.column});
        }
    }
    return rows;
}

QVariantMap TaskData::versionsOf(const std::vector<std::shared_ptr<Task>> &tasks)
{
    QVariantMap versions;
    for (const auto &task : tasks)
        versions.insert(task->key, versionOf(task->stamp));
    return versions;
}

QString TaskData::versionOf(const FileStamp &stamp)
{
    // Device 1, inode 42, size 300 and times 5 and 6 give "1:42:300:5:6". The colons keep
    // neighbouring numbers apart, so 1 and 42 cannot read like 14 and 2.
    return QStringLiteral("%1:%2:%3:%4:%5")
        .arg(stamp.device)
        .arg(stamp.inode)
        .arg(stamp.size)
        .arg(stamp.modifiedNs)
        .arg(stamp.changedNs);
}
