// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "date_time.h"
#include "details_text.h"
#include "file_members.h"
#include "file_stamp.h"
#include "task_column.h"
#include "task_marks.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <string>

struct TaskFileFields;
class RepeatRule;

// One card of the board: what its file holds, and where that file is. The board state owns
// every Task; views get copies of what they show.
class Task
{
public:
    // A new task in Enlisted with a random version-4 UUID, created and entered now, that entry
    // its first recorded move (TaskMoves); its file will be named after the id.
    static Task create(const QString &title, const QString &details);
    // The reading rules, applied to a file's members as the reader found them; nullopt when the
    // file breaks one. TaskFileReader turns a file's bytes into those members.
    static std::optional<Task> fromFields(const TaskFileFields &fields);

    // Enters the target column now, stamping lastMovedAt and that column's timestamp, and
    // records the move among the file's moves.
    void moveTo(TaskColumn target);

    // The exact bytes of the task file: compact UTF-8, the known keys in a fixed order, then the
    // members this program does not read as they were written, no trailing newline. Only the
    // file's content: `key` and `stamp` are not in it.
    std::string toJsonString() const;

    std::optional<DateTime> &enteredAt(TaskColumn column);
    const std::optional<DateTime> &enteredAt(TaskColumn column) const;

    QString id;
    QString title;
    QString details;
    TaskColumn column = TaskColumn::Enlisted;
    // Its priority, whether it recurs (a readable "repeat" rule, see RepeatRule) and whether it
    // is in the Archive, as its members say (see TaskPriority, TaskArchive); beside the column,
    // where they take no room of their own.
    TaskPriority::Level priority = TaskPriority::None;
    bool repeats = false;
    bool archived = false;
    DateTime createdAt;
    DateTime lastMovedAt;
    std::optional<DateTime> enlistedAt;
    std::optional<DateTime> inProgressAt;
    std::optional<DateTime> doneAt;
    std::optional<DateTime> blockedAt;
    std::optional<DateTime> deletedAt;
    // What the file holds beyond the keys above, kept for writing back; none for most tasks.
    // The tags are among them (see TaskTags).
    std::shared_ptr<const FileMembers> unknown;
    // The tags the file gives, as shown.
    QStringList tags;
    // The day it is due, if the file gives one (see TaskDue).
    std::optional<QDate> due;
    // Title, details and tags as the quick filter searches them (SearchText::ofTask), and the
    // details' checklist count; made again whenever one of them changes, so that neither a
    // keystroke of the filter nor a card's redraw works them out.
    QByteArray searchText;
    DetailsText::ChecklistCount checklist;

    void refreshFromTexts();
    // New tags (cleaned): into the file's members and the searched text.
    void setTags(const QStringList &tags);
    // A new due day, or none: into the file's members.
    void setDue(std::optional<QDate> due);
    void setPriority(TaskPriority::Level level);
    // A new rule, or none: into the file's members.
    void setRepeat(const std::optional<RepeatRule> &rule);
    // Into the Archive (at that time) or out of it.
    void setArchived(std::optional<DateTime> at);
    // The priority, the rule and the Archive mark, read again from the file's members.
    void readMarks();

    // The name of the task's file without ".json": the id for tasks this program created, or
    // whatever name the file was loaded under (renamed by hand, a sync client's conflict copy).
    // Unique on the board, so it tells two files with the same id apart: every change of a
    // task is written to its own file and no other.
    QString key;
    // The file as this program last read or wrote it; a default stamp for a task not yet saved.
    FileStamp stamp;
};
