#include "task_data.h"

TaskData::TaskData(const Task &task)
    : key(task.key)
    , id(task.id)
    , title(task.title)
    , details(task.details)
    , column(int(task.column))
    , createdAt(task.createdAt.toQDateTime())
    , lastMovedAt(task.lastMovedAt.toQDateTime())
{
    if (task.deletedAt)
        deletedAt = task.deletedAt->toQDateTime();
    m_timeline.push_back({QStringLiteral("Created"), createdAt});
    for (TaskColumn c : TaskColumnLabel::all) {
        if (const auto &entered = task.enteredAt(c))
            m_timeline.push_back({TaskColumnLabel::label(c), entered->toQDateTime()});
    }
}

QVariantList TaskData::timeline() const
{
    QVariantList rows;
    rows.reserve(qsizetype(m_timeline.size()));
    for (const TimelineEntry &entry : m_timeline)
        rows << QVariant::fromValue(entry);
    return rows;
}
