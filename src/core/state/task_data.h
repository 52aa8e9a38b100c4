// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "records/card_path.h"
#include "records/task.h"

#include <QDateTime>
#include <QObject>
#include <QVariantList>

// One row of a task's timeline: "Created" or a column's label, and when; for a column, how long
// the task has spent in it, when its moves are on record since it was made.
class TimelineEntry
{
    Q_GADGET
    Q_PROPERTY(QString label MEMBER label CONSTANT)
    Q_PROPERTY(QDateTime time MEMBER time CONSTANT)
    // Milliseconds spent in the column in the stays that ended; -1 when not known.
    Q_PROPERTY(qint64 spentMsecs MEMBER spentMsecs CONSTANT)
    // The task is in the column now: the time since its last move counts too.
    Q_PROPERTY(bool current MEMBER current CONSTANT)

public:
    friend bool operator==(const TimelineEntry &, const TimelineEntry &) = default;

    QString label;
    QDateTime time;
    qint64 spentMsecs = -1;
    bool current = false;
};

// What a view shows of a task, as one value: its fields with times in local view form (an
// absent time is an invalid date-time), and its timeline.
class TaskData
{
    Q_GADGET
    Q_PROPERTY(bool isValid READ isValid CONSTANT)
    // What the board's operations take to name this task (see Task::key).
    Q_PROPERTY(QString key MEMBER key CONSTANT)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString details MEMBER details CONSTANT)
    Q_PROPERTY(QStringList tags MEMBER tags CONSTANT)
    // The day it is due, "YYYY-MM-DD", or empty.
    Q_PROPERTY(QString due MEMBER due CONSTANT)
    // The checklist items of its details: how many, and how many ticked.
    Q_PROPERTY(int checklistTotal MEMBER checklistTotal CONSTANT)
    Q_PROPERTY(int checklistDone MEMBER checklistDone CONSTANT)
    Q_PROPERTY(int column MEMBER column CONSTANT)
    // TaskPriority's level: 0 none, 1 low, 2 medium, 3 high; and its name ("High"; "None").
    Q_PROPERTY(int priority MEMBER priority CONSTANT)
    Q_PROPERTY(QString priorityLabel READ priorityLabel CONSTANT)
    // It comes back when finished: its rule (RepeatRule::toMap; empty when it has none) and
    // the rule in words.
    Q_PROPERTY(bool repeats MEMBER repeats CONSTANT)
    Q_PROPERTY(QVariantMap repeat READ repeat CONSTANT)
    Q_PROPERTY(QString repeatWords READ repeatWords CONSTANT)
    // In the Archive, and since when.
    Q_PROPERTY(bool archived MEMBER archived CONSTANT)
    Q_PROPERTY(QDateTime archivedAt READ archivedAt CONSTANT)
    Q_PROPERTY(QDateTime createdAt MEMBER createdAt CONSTANT)
    Q_PROPERTY(QDateTime lastMovedAt MEMBER lastMovedAt CONSTANT)
    // The same in microseconds since the epoch, for what every card binds to (its age).
    Q_PROPERTY(qint64 lastMovedUsecs MEMBER lastMovedUsecs CONSTANT)
    Q_PROPERTY(QDateTime deletedAt MEMBER deletedAt CONSTANT)
    // When the task went into the Bin: its deletedAt, or its last move when it has none.
    Q_PROPERTY(QDateTime binnedAt READ binnedAt CONSTANT)
    // Another card carries the same id (a sync client's conflict copy, usually).
    Q_PROPERTY(bool conflicted MEMBER conflicted CONSTANT)
    // Which version of its file this is, as an opaque text: it differs whenever the file does.
    Q_PROPERTY(QString version MEMBER version CONSTANT)
    // The rows of the timeline: "Created", then each column the task entered, in column order.
    Q_PROPERTY(QVariantList timeline READ timeline CONSTANT)

public:
    TaskData() = default;
    explicit TaskData(const Task &task);

    bool isValid() const { return !key.isEmpty(); }
    static QString versionOf(const FileStamp &stamp);
    // These tasks by key and version: what a question about them counts, for its action to
    // act on those alone.
    static QVariantMap versionsOf(const std::vector<std::shared_ptr<Task>> &tasks);
    QDateTime binnedAt() const { return deletedAt.isValid() ? deletedAt : lastMovedAt; }
    QVariantList timeline() const;
    QString priorityLabel() const;
    QVariantMap repeat() const;
    QString repeatWords() const;
    QDateTime archivedAt() const;

    friend bool operator==(const TaskData &, const TaskData &) = default;

    QString key;
    QString id;
    QString title;
    QString details;
    QStringList tags;
    QString due;
    int checklistTotal = 0;
    int checklistDone = 0;
    int column = 0;
    int priority = 0;
    bool repeats = false;
    bool archived = false;
    QDateTime createdAt;
    QDateTime lastMovedAt;
    qint64 lastMovedUsecs = 0;
    QDateTime deletedAt;
    bool conflicted = false;
    QString version;

private:
    // What the timeline is made from.
    FlowCard m_card;
    // The members the rule and the Archive's time are read from when a view asks.
    std::shared_ptr<const FileMembers> m_members;
};
