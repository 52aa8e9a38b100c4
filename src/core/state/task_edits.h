// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "task_writer.h"

#include <QCoreApplication>
#include <QStringList>
#include <QVariantMap>
#include <optional>

// The rules that turn what the user did into the next version of a task, as it is on the board
// when the change is written: pure functions, so each is a table of cases.
class TaskEdits
{
    Q_DECLARE_TR_FUNCTIONS(TaskEdits)

public:
    // The editor's fields, each present only when the editor has it: the title, the details,
    // the tags, the due day ("YYYY-MM-DD", or "" for none), the priority (TaskPriority's
    // level) and the repeat rule (RepeatRule::toJson, or "" for none).
    struct Fields
    {
        std::optional<QString> title;
        std::optional<QString> details;
        std::optional<QStringList> tags;
        std::optional<QString> due;
        std::optional<int> priority;
        std::optional<QString> repeat;

        // From a map of "title", "details", "tags" (a list), "due", "priority" (a number) and
        // "repeat" (a rule's map, RepeatRule::toMap; empty for none); missing keys stay absent.
        static Fields fromMap(const QVariantMap &map);
        // As `current` has them now, every field present.
        static Fields of(const Task &current);
        friend bool operator==(const Fields &, const Fields &) = default;
    };

    // An edit from what the editor showed (`base`) to what the user made of it (`edited`),
    // field by field onto the task as it is now: a field the user left alone (absent from
    // `edited`, or as it was shown) takes whatever it is now; a field the user changed that is
    // now neither as shown nor as the user made it is a Conflict, and nothing is built. No
    // `next` when nothing would change.
    static TaskWriter::Built merge(const Fields &base, const Fields &edited, const Task &current);

    // Which copy a field of two copies of one task is taken from.
    enum class Side { Kept, Other };
    struct CopyChoices
    {
        Side title = Side::Kept;
        Side details = Side::Kept;
        Side due = Side::Kept;

        // From a map of "title", "details" and "due", each "kept" or "other" (kept if missing).
        static CopyChoices fromMap(const QVariantMap &map);
    };

    // Two copies of one task (a sync client's conflict copy beside the original) made one, onto
    // `kept` (its file, id and members this program does not read): the title, the details and
    // the due day from the side chosen (through `merge`, as an edit would write them); the tags
    // and the recorded moves of both, joined; the checklist items of the other side kept too,
    // each ticked where either side ticked it; the column, with its time, of the copy moved
    // last, and for each column the later time it was entered.
    static Task mergeCopies(const Task &kept, const Task &other, const CopyChoices &choices);

    // The next occurrence of a recurring task, `finished` as it is once it entered Done, made on
    // `today`: a new task in Enlisted due on the rule's next day, with the same title, details
    // (every checklist item unticked), tags, priority and rule, and nothing else of its file
    // (its moves start afresh). Its id is derived from the finished task's (nextOccurrenceId),
    // so that two devices finishing the same card make the same one. None when the task does not
    // recur.
    static std::optional<Task> nextOccurrence(const Task &finished, const QDate &today);
    static QString nextOccurrenceId(const QString &id);

    // Ticks or clears the checklist item on this line of the details (counted from 0), as a
    // view showed them (`shownDetails`): only that one character changes. Details changed
    // since: ChangedElsewhere; the line no checklist item: InvalidInput.
    static TaskWriter::Built tick(const QString &shownDetails, int line, bool checked,
                                  const Task &current);
};
