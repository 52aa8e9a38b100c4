// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "task_edits.h"

#include "records/details_text.h"
#include "records/lone_surrogates.h"
#include "records/task_due.h"
#include "records/task_tags.h"

using Outcome = PendingOperation::Outcome;

namespace {

template<typename T> std::optional<T> member(const QVariantMap &map, const QString &name)
{
    const auto found = map.find(name);
    if (found == map.end() || !found->isValid())
        return std::nullopt;
    return found->value<T>();
}

// One field: whether the user changed it, and whether it now clashes with another change.
template<typename T> struct Field
{
    const std::optional<T> &base;
    const std::optional<T> &edited;
    const T &now;

    bool isEdited() const { return edited && edited != base; }
    bool clashes() const { return isEdited() && now != base && now != *edited; }
};

} // namespace

TaskEdits::Fields TaskEdits::Fields::fromMap(const QVariantMap &map)
{
    Fields fields;
    fields.title = member<QString>(map, QStringLiteral("title"));
    fields.details = member<QString>(map, QStringLiteral("details"));
    fields.tags = member<QStringList>(map, QStringLiteral("tags"));
    fields.due = member<QString>(map, QStringLiteral("due"));
    return fields;
}

TaskEdits::Fields TaskEdits::Fields::of(const Task &current)
{
    return {current.title, current.details, current.tags,
            current.due ? TaskDue::toText(*current.due) : QString()};
}

TaskWriter::Built TaskEdits::merge(const Fields &base, const Fields &given, const Task &current)
{
    Fields edited = given;
    if (edited.tags)
        edited.tags = TaskTags::clean(*edited.tags);
    const Fields now = Fields::of(current);
    const Field<QString> title {base.title, edited.title, *now.title};
    const Field<QString> details {base.details, edited.details, *now.details};
    const Field<QStringList> tags {base.tags, edited.tags, *now.tags};
    const Field<QString> due {base.due, edited.due, *now.due};

    TaskWriter::Built built;
    if (title.clashes() || details.clashes() || tags.clashes() || due.clashes()) {
        built.outcome = Outcome::Conflict;
        built.message
            = tr("\"%1\" was changed by another program while you edited it").arg(current.title);
        return built;
    }
    Task next = current;
    if (title.isEdited())
        next.title = LoneSurrogates::cleaned(*edited.title);
    if (details.isEdited())
        next.details = LoneSurrogates::cleaned(*edited.details);
    if (due.isEdited() && *now.due != *edited.due)
        next.setDue(TaskDue::fromText(*edited.due));
    // New tags make the searched text anew; new words in the title or details here.
    if (tags.isEdited() && current.tags != *edited.tags)
        next.setTags(*edited.tags);
    else if (next.title != current.title || next.details != current.details)
        next.refreshFromTexts();
    if (next.title != current.title || next.details != current.details || next.tags != current.tags
        || next.due != current.due)
        built.next = std::move(next);
    return built;
}

TaskWriter::Built TaskEdits::tick(const QString &shownDetails, int line, bool checked,
                                  const Task &current)
{
    TaskWriter::Built built;
    if (current.details != shownDetails) {
        built.outcome = Outcome::ChangedElsewhere;
        built.message = TaskWriter::changedElsewhereMessage(current.title);
        return built;
    }
    const std::optional<QString> details
        = DetailsText::withItemChecked(current.details, line, checked);
    if (!details) {
        built.outcome = Outcome::InvalidInput;
        built.message = tr("That line is no checklist item.");
        return built;
    }
    if (*details != current.details) {
        built.next = current;
        built.next->details = *details;
        built.next->refreshFromTexts();
    }
    return built;
}
