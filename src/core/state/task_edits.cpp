// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "task_edits.h"

#include "records/details_text.h"
#include "records/lone_surrogates.h"
#include "records/raw_json.h"
#include "records/repeat_rule.h"
#include "records/task_due.h"
#include "records/task_moves.h"
#include "records/task_tags.h"

#include <QUuid>
#include <algorithm>
#include <set>

using Outcome = PendingOperation::Outcome;

namespace {

// An absent or invalid entry gives nullopt, which merge reads as "field not given"; an entry
// holding an empty string is a real value, the user having cleared the field.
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
    // These are references, so the Fields objects a Field is built from must outlive it; in merge
    // they are parameters and locals of the same call.
    const std::optional<T> &base;
    const std::optional<T> &edited;
    const T &now;

    // A field that was not given is never edited. One given without a base counts as edited, since
    // an empty optional differs from any value.
    bool isEdited() const { return edited && edited != base; }
    // With base "A" and edited "B", a stored "C" clashes. A stored "A" does not (only the user
    // changed it), nor does a stored "B" (both made the same change).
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
    fields.priority = member<int>(map, QStringLiteral("priority"));
    // A rule that fromMap cannot read becomes the empty string, which means "no rule", and not an
    // absent field. Rules are held as JSON text so that merge can compare them as plain strings.
    if (const auto rule = member<QVariantMap>(map, QStringLiteral("repeat"))) {
        const auto read = RepeatRule::fromMap(*rule);
        fields.repeat = read ? QString::fromStdString(read->toJson()) : QString();
    }
    return fields;
}

namespace {

// A rule that cannot be read gives the same empty text as no rule at all, so comparing these texts
// cannot tell the two apart.
QString repeatOf(const Task &task)
{
    if (!task.repeats)
        return {};
    const auto rule = RepeatRule::read(task.unknown.get());
    return rule ? QString::fromStdString(rule->toJson()) : QString();
}

} // namespace

// Fills all six fields, with empty text for no due day or no rule; merge and mergeCopies
// dereference them unchecked because of that. The values must stay in the order in which Fields
// declares its members.
TaskEdits::Fields TaskEdits::Fields::of(const Task &current)
{
    return {current.title,         current.details,
            current.tags,          current.due ? TaskDue::toText(*current.due) : QString(),
            int(current.priority), repeatOf(current)};
}

// Three-way merge, field by field: base is what the user started from, given what they left,
// current what is stored now. The result holds a Conflict, or the task to write in `next`, or
// neither when there is nothing to write.
TaskWriter::Built TaskEdits::merge(const Fields &base, const Fields &given, const Task &current)
{
    Fields edited = given;
    // Cleaned before the comparisons, so that the tags compared are the ones that would be stored.
    if (edited.tags)
        edited.tags = TaskTags::clean(*edited.tags);
    const Fields now = Fields::of(current);
    const Field<QString> title {base.title, edited.title, *now.title};
    const Field<QString> details {base.details, edited.details, *now.details};
    const Field<QStringList> tags {base.tags, edited.tags, *now.tags};
    const Field<QString> due {base.due, edited.due, *now.due};
    const Field<int> priority {base.priority, edited.priority, *now.priority};
    const Field<QString> repeat {base.repeat, edited.repeat, *now.repeat};

    TaskWriter::Built built;
    // One clash refuses the whole edit: a new title is not written either when only the due day
    // clashes.
    if (title.clashes() || details.clashes() || tags.clashes() || due.clashes()
        || priority.clashes() || repeat.clashes()) {
        built.outcome = Outcome::Conflict;
        built.message
            = tr("\"%1\" was changed by another program while you edited it").arg(current.title);
        return built;
    }
    // Starting from the stored task keeps what another program changed in fields the user left
    // alone, along with the members held in `unknown`.
    Task next = current;
    if (title.isEdited())
        next.title = LoneSurrogates::cleaned(*edited.title);
    if (details.isEdited())
        next.details = LoneSurrogates::cleaned(*edited.details);
    if (due.isEdited() && *now.due != *edited.due)
        next.setDue(TaskDue::fromText(*edited.due));
    // Out-of-range levels are clamped: 7 becomes 3. If the stored level is 3 already, the
    // comparison at the end finds no difference in it.
    if (priority.isEdited() && *now.priority != *edited.priority)
        next.setPriority(TaskPriority::Level(std::clamp(*edited.priority, 0, 3)));
    // A rule the program cannot read stays as written until the user sets one.
    if (repeat.isEdited() && *now.repeat != *edited.repeat) {
        next.setRepeat(edited.repeat->isEmpty()
                           ? std::nullopt
                           : RepeatRule::fromJson(edited.repeat->toStdString()));
    }
    // New tags make the searched text anew; new words in the title or details here.
    if (tags.isEdited() && current.tags != *edited.tags)
        next.setTags(*edited.tags);
    else if (next.title != current.title || next.details != current.details)
        next.refreshFromTexts();
    // Compares results, not edits, because cleaning or clamping can turn an edit back into the
    // stored value. A changed repeat rule shows up in `unknown`, where the rule is read from.
    if (next.title != current.title || next.details != current.details || next.tags != current.tags
        || next.due != current.due || next.priority != current.priority
        || next.unknown != current.unknown)
        built.next = std::move(next);
    return built;
}

QString TaskEdits::nextOccurrenceId(const QString &id)
{
    // A fixed namespace of this program's own: the same finished card gives the same next id
    // on every device.
    static const QUuid Namespace(QStringLiteral("5b0d6c62-4a39-4f0e-9d57-3c1e2f8a7d41"));
    // A version 5 UUID is a hash of namespace and name, with nothing random in it. Changing the
    // namespace or the form of the input would give devices different ids for the same occurrence,
    // and so two cards instead of one.
    return QUuid::createUuidV5(Namespace, id.toUtf8()).toString(QUuid::WithoutBraces);
}

// Builds a separate task and leaves the finished one untouched. Nothing comes back when the task
// does not repeat, is not done, or has a rule that cannot be read.
std::optional<Task> TaskEdits::nextOccurrence(const Task &finished, const QDate &today)
{
    if (!finished.repeats || !finished.doneAt)
        return std::nullopt;
    const auto rule = RepeatRule::read(finished.unknown.get());
    if (!rule)
        return std::nullopt;
    const QDate finishedOn = finished.doneAt->toQDateTime().date();
    // A rule counting from the due day falls back to the day of finishing when the task has no due
    // day.
    const QDate start
        = rule->from == RepeatRule::From::Due && finished.due ? *finished.due : finishedOn;
    QString details = finished.details;
    // The new card starts with its checklist unticked. Line numbers come from the finished text
    // while the copy is being changed, which relies on unticking an item not moving any lines.
    for (const auto &item : DetailsText::checklist(finished.details)) {
        if (item.checked)
            details = DetailsText::withItemChecked(details, item.line, false).value_or(details);
    }
    Task next = Task::create(finished.title, details);
    // Replaces the id that the new task came with by the derived one; the key has to follow it.
    next.id = nextOccurrenceId(finished.id);
    next.key = next.id;
    next.setTags(finished.tags);
    next.setPriority(finished.priority);
    next.setDue(rule->nextDue(finished.due, finishedOn, today));
    next.setRepeat(rule->settledOn(start));
    return next;
}

TaskWriter::Built TaskEdits::tick(const QString &shownDetails, int line, bool checked,
                                  const Task &current)
{
    TaskWriter::Built built;
    // `line` counts in the text the user saw. Had a line been inserted above it since, the same
    // number could point at another item, so any difference in the details refuses the tick.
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
    // Ticking an item that is ticked already leaves `next` empty, so there is nothing to write.
    if (*details != current.details) {
        built.next = current;
        built.next->details = *details;
        built.next->refreshFromTexts();
    }
    return built;
}

// Only the exact text "other" picks the other copy; a missing or unknown choice falls back to the
// kept one.
TaskEdits::CopyChoices TaskEdits::CopyChoices::fromMap(const QVariantMap &map)
{
    const auto side = [&map](const char *name) {
        return map.value(QLatin1String(name)).toString() == QLatin1String("other") ? Side::Other
                                                                                   : Side::Kept;
    };
    return {side("title"), side("details"), side("due")};
}

namespace {

// The chosen details, with the checklist items of the other side too: an item both hold (by its
// text) is ticked where either ticked it, an item only the other holds comes after the rest.
QString joinedChecklists(const QString &chosen, const QString &otherSide)
{
    // For example, "- [ ] Milk" joined with "- [x] Milk" and "- [ ] Eggs" gives "- [x] Milk", then
    // "- [ ] Eggs". New items are gathered in `added` and appended last, so the line numbers in
    // `mine` stay valid during the loop.
    const auto mine = DetailsText::checklist(chosen);
    const auto theirs = DetailsText::checklist(otherSide);
    QString details = chosen;
    QStringList added;
    for (const auto &item : theirs) {
        // Surrounding spaces do not count, and a text that occurs twice in the chosen details
        // matches its first item.
        const auto same = std::find_if(mine.begin(), mine.end(), [&item](const auto &entry) {
            return entry.text.trimmed() == item.text.trimmed();
        });
        if (same == mine.end()) {
            added << (item.checked ? QStringLiteral("- [x] ") : QStringLiteral("- [ ] "))
                    + item.text;
            continue;
        }
        // Ticks are only ever added: an item ticked here and open on the other side stays ticked.
        if (item.checked && !same->checked)
            details = DetailsText::withItemChecked(details, same->line, true).value_or(details);
    }
    if (added.isEmpty())
        return details;
    if (!details.isEmpty() && !details.endsWith(u'\n'))
        details += u'\n';
    return details + added.join(u'\n');
}

// The moves of both, oldest first, each once; entries this program cannot read are kept after
// them, as written. Null when neither holds any.
std::optional<std::string> joinedMoves(const FileMembers *kept, const FileMembers *other)
{
    struct Entry
    {
        // Empty for an entry that cannot be read; `text` is then the raw element. In both cases
        // `text` is what duplicates are found by and what is written out.
        std::optional<ColumnMove> move;
        std::string text;
    };
    std::vector<Entry> entries;
    std::set<std::string> seen;
    // Kept apart from `entries` being empty: a copy holding an empty list still yields "[]", not
    // null.
    bool any = false;
    for (const FileMembers *members : {kept, other}) {
        const auto raw = FileMembers::topValue(members, TaskMoves::Key);
        if (!raw || *raw == "null")
            continue;
        any = true;
        RawJson::eachElement(*raw, [&](std::string_view element) {
            // readValue expects a whole list, so each element is wrapped in brackets and read
            // alone; one unreadable entry then does not affect the others.
            const auto moves = TaskMoves::readValue("[" + std::string(element) + "]");
            Entry entry;
            if (!moves.empty()) {
                entry.move = moves.front();
                // Written anew from the parsed values, so the same move spaced differently in the
                // two files still counts as a duplicate.
                entry.text = TaskMoves::entryText(moves.front().column, moves.front().at);
            } else {
                entry.text = std::string(element);
            }
            if (seen.insert(entry.text).second)
                entries.push_back(std::move(entry));
        });
    }
    if (!any)
        return std::nullopt;
    // The sort must be stable: unreadable entries compare as equal, as do moves of the same time,
    // and these keep their order, the kept copy's first.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        if (a.move.has_value() != b.move.has_value())
            return a.move.has_value();
        return a.move && a.move->at < b.move->at;
    });
    // Beyond the limit entries are dropped from the front, the oldest moves first: two too many
    // means starting at index 2.
    const size_t from
        = entries.size() > size_t(TaskMoves::MaxKept) ? entries.size() - TaskMoves::MaxKept : 0;
    std::string value = "[";
    for (size_t i = from; i < entries.size(); ++i) {
        if (i > from)
            value += ',';
        value += entries[i].text;
    }
    return value + "]";
}

} // namespace

// Joins two copies of a task into one that is based on `kept`, whose priority, repeat rule and
// other `unknown` members stay; from the other's `unknown` only the moves are taken.
Task TaskEdits::mergeCopies(const Task &kept, const Task &other, const CopyChoices &choices)
{
    const Fields mine = Fields::of(kept);
    const Fields theirs = Fields::of(other);
    // Priority and repeat are left unset here, which merge takes as not edited.
    Fields chosen;
    chosen.title = choices.title == Side::Kept ? mine.title : theirs.title;
    chosen.details
        = joinedChecklists(choices.details == Side::Kept ? *mine.details : *theirs.details,
                           choices.details == Side::Kept ? *theirs.details : *mine.details);
    chosen.due = choices.due == Side::Kept ? mine.due : theirs.due;
    QStringList tags = kept.tags;
    tags << other.tags;
    chosen.tags = TaskTags::clean(tags);
    // Base and current are both the kept copy, so no field can clash and the outcome needs no
    // check. An empty `next` means that the choices changed nothing.
    TaskWriter::Built built = merge(mine, chosen, kept);
    Task merged = built.next ? std::move(*built.next) : kept;

    // Where the card is: as the copy that moved last left it.
    const Task &later = other.lastMovedAt > kept.lastMovedAt ? other : kept;
    merged.column = later.column;
    merged.lastMovedAt = later.lastMovedAt;
    merged.createdAt = std::min(kept.createdAt, other.createdAt);
    // For each column the later of the two entry times wins; if only one copy was ever there, its
    // time is used.
    for (TaskColumn column : TaskColumnLabel::all) {
        const auto &a = kept.enteredAt(column);
        const auto &b = other.enteredAt(column);
        if (a && b)
            merged.enteredAt(column) = std::max(*a, *b);
        else
            merged.enteredAt(column) = a ? a : b;
    }
    // Builds on `merged.unknown` and replaces just the moves, so the other members in it are
    // preserved.
    if (const auto moves = joinedMoves(kept.unknown.get(), other.unknown.get()))
        merged.unknown = FileMembers::withTopValue(merged.unknown, TaskMoves::Key, *moves);
    return merged;
}
