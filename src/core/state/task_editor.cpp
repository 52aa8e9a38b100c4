// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "task_editor.h"

#include "records/repeat_rule.h"
#include "records/task_tags.h"

#include <QCoreApplication>

namespace {

// Field snapshots kept for the editor's own undo.
constexpr size_t FieldHistoryDepth = 100;

} // namespace

// Holds one card's editing session: what is typed (m_fields and m_due), the record it started from
// (m_base), the undo steps and the draft. The key, column and drafts are to be set before begin(),
// which runs once and loads the card or its draft. Changes then end in updateDraft(), which works
// out hasChanges() and keeps or discards the draft. The watcher brings in changes made elsewhere,
// as merged fields or a notice. Saving hands base and typed values to the TaskManager, and track()
// turns the outcome into finished() or a notice. After close(), updateDraft() and dropDraft()
// leave the stored draft alone.
TaskEditor::TaskEditor(QObject *parent)
    : QObject(parent)
{
    connect(&m_watcher, &TaskWatcher::taskChanged, this, [this] {
        emit taskChanged();
        taskChangedOnBoard();
    });
    connect(&m_watcher, &TaskWatcher::presentChanged, this, &TaskEditor::goneChanged);
    connect(&m_watcher, &TaskWatcher::changedElsewhere, this, [this] {
        // A notice already showing, such as Conflict, is not replaced by this one.
        if (m_editing && m_notice == None)
            setNotice(ChangedElsewhere);
    });
    connect(&m_watcher, &TaskWatcher::removedElsewhere, this,
            [this] { setNotice(RemovedElsewhere); });
    // A conflict copy kept under a new id: the editor, and its draft, follow it.
    connect(&m_watcher, &TaskWatcher::keyChanged, this, [this] {
        if (!m_watcher.isPresent() || m_watcher.key() == m_key)
            return;
        // The rename needs the old key as well as the new, so it comes before m_key is
        // overwritten.
        if (m_drafts && !m_closed)
            m_drafts->rename(m_key, m_watcher.key());
        m_key = m_watcher.key();
        emit taskKeyChanged();
    });
}

void TaskEditor::setTasks(TaskManager *tasks)
{
    if (m_tasks == tasks)
        return;
    m_tasks = tasks;
    m_watcher.setTasks(tasks);
    emit tasksChanged();
}

void TaskEditor::setDrafts(EditorDrafts *drafts)
{
    if (m_drafts == drafts)
        return;
    m_drafts = drafts;
    emit draftsChanged();
}

void TaskEditor::setTaskKey(const QString &key)
{
    if (m_key == key)
        return;
    // Set before the watcher's key, so that a keyChanged sent from within setKey() finds both
    // equal, and its handler neither renames a draft nor emits taskKeyChanged a second time.
    m_key = key;
    m_watcher.setKey(key);
    emit taskKeyChanged();
}

void TaskEditor::setColumn(int column)
{
    if (m_column == column)
        return;
    m_column = column;
    emit columnChanged();
}

TaskEdits::Fields TaskEditor::newBase()
{
    return {QString(), QString(), QStringList(), QString(), 0, QString()};
}

TaskEdits::Fields TaskEditor::fieldsOf(const TaskData &task)
{
    // The rule goes through RepeatRule to its JSON text, the form setRepeat() stores, so the two
    // compare as strings. The repeat member is always set, empty without a rule, which is why
    // fromTask() and taskChangedOnBoard() may dereference it.
    const auto rule = RepeatRule::fromMap(task.repeat());
    return {task.title, task.details,  task.tags,
            task.due,   task.priority, rule ? QString::fromStdString(rule->toJson()) : QString()};
}

// The one way a typed change enters the fields with an undo step. The change is made on a copy, so
// one that alters nothing leaves the history, the signals and the draft alone.
void TaskEditor::changeField(Field field, const std::function<void(Typed &)> &change)
{
    Typed next = m_fields;
    change(next);
    if (next == m_fields)
        return;
    // A run of typing in one field is one step; a chip, a day or another field starts the next.
    if (field != m_lastChanged || field == Field::Tags) {
        // The step holds the state before the change. Typing "a", "b", "c" into the title stores
        // one step, the title before "a", since the second and third letters find m_lastChanged
        // already at Title.
        m_undo.emplace_back(m_fields, m_due);
        // The 101st step pushes out the oldest.
        if (m_undo.size() > FieldHistoryDepth)
            m_undo.erase(m_undo.begin());
    }
    // Cleared within a run of typing too: the redo steps lead on from a state that has just been
    // left.
    m_redo.clear();
    m_lastChanged = field;
    m_fields = std::move(next);
    emit fieldsChanged();
    emit fieldHistoryChanged();
    updateDraft();
}

void TaskEditor::setTitle(const QString &title)
{
    changeField(Field::Title, [&](Typed &fields) { fields.title = title; });
}

void TaskEditor::setDetails(const QString &details)
{
    changeField(Field::Details, [&](Typed &fields) { fields.details = details; });
}

void TaskEditor::setTags(const QStringList &tags)
{
    changeField(Field::Tags, [&](Typed &fields) { fields.tags = tags; });
}

void TaskEditor::setDueText(const QString &text)
{
    changeField(Field::Due, [&](Typed &fields) { fields.dueText = text; });
}

// Sets the day itself, beside the text that setDueText() takes. It adds no undo step, because
// every snapshot carries m_due along with the fields.
void TaskEditor::setDue(const QString &due)
{
    if (m_due == due)
        return;
    m_due = due;
    emit fieldsChanged();
    updateDraft();
}

void TaskEditor::setTagText(const QString &text)
{
    changeField(Field::TagText, [&](Typed &fields) { fields.tagText = text; });
}

void TaskEditor::setPriority(int priority)
{
    if (priority < TaskPriority::None || priority > TaskPriority::High)
        return;
    changeField(Field::Priority, [&](Typed &fields) { fields.priority = priority; });
}

namespace {

std::optional<RepeatRule> ruleOf(const QString &json)
{
    return json.isEmpty() ? std::nullopt : RepeatRule::fromJson(json.toStdString());
}

} // namespace

QVariantMap TaskEditor::repeat() const
{
    const auto rule = ruleOf(m_fields.repeat);
    return rule ? rule->toMap() : QVariantMap();
}

void TaskEditor::setRepeat(const QVariantMap &map)
{
    QString json;
    if (!map.isEmpty()) {
        const auto rule = RepeatRule::fromMap(map);
        // A map that makes no valid rule leaves the present one as it is; only an empty map clears
        // it.
        if (!rule)
            return;
        json = QString::fromStdString(rule->toJson());
    }
    // Every change of the rule is a step of its own, like a chip or a day.
    m_lastChanged = Field::None;
    changeField(Field::Repeat, [&](Typed &fields) { fields.repeat = json; });
}

QString TaskEditor::repeatWords() const
{
    const auto rule = ruleOf(m_fields.repeat);
    return rule ? rule->words() : QString();
}

void TaskEditor::setRepeatPart(const QString &part, const QVariant &value)
{
    QVariantMap map = repeat();
    // The first part chosen on a card without a rule starts from the default rule. The whole map
    // then goes through setRepeat(), so a part that would make the rule invalid changes nothing.
    if (map.isEmpty())
        map = RepeatRule().toMap();
    map.insert(part, value);
    // A new unit starts without the days of the last one.
    if (part == QLatin1String("unit")) {
        map.remove(QStringLiteral("weekdays"));
        map.remove(QStringLiteral("day"));
        map.remove(QStringLiteral("month"));
    }
    setRepeat(map);
}

bool TaskEditor::repeatsOn(int weekday) const
{
    const auto rule = ruleOf(m_fields.repeat);
    // The weekdays are a bit mask with day 1 in bit 0. A mask of 5 (binary 101) holds days 1 and
    // 3: for day 3 the test is 5 & 4. The range check keeps the shift between 0 and 6.
    return rule && weekday >= 1 && weekday <= 7 && (rule->weekdays & (1 << (weekday - 1)));
}

void TaskEditor::toggleRepeatDay(int weekday)
{
    auto rule = ruleOf(m_fields.repeat);
    if (!rule || rule->unit != RepeatRule::Unit::Week || weekday < 1 || weekday > 7)
        return;
    // Flips the one bit: day 3 turns a mask of 5 into 1, and 1 back into 5. The result still has
    // to pass setRepeat(), which drops a rule that fromMap() refuses.
    rule->weekdays ^= 1 << (weekday - 1);
    setRepeat(rule->toMap());
}

bool TaskEditor::hasChanges() const
{
    if (!m_editing)
        return false;
    const TaskEdits::Fields &base = m_base;
    const QString baseDue = base.due.value_or(QString());
    // The day counts as changed only when both the text and the day differ from the base. A day
    // written in another way that comes to the same date is no change.
    const bool dueChanged = m_fields.dueText.trimmed() != baseDue && m_due != baseDue;
    // Text still waiting in the tag field counts as a change, so closing the dialog does not lose
    // it.
    return m_fields.title != base.title.value_or(QString())
        || m_fields.details != base.details.value_or(QString())
        || m_fields.tags != base.tags.value_or(QStringList()) || dueChanged
        || m_fields.priority != base.priority.value_or(0)
        || m_fields.repeat != base.repeat.value_or(QString())
        || !m_fields.tagText.trimmed().isEmpty();
}

// Puts in a whole state without adding an undo step or touching the draft; the callers see to
// both. The fields and the day are both assigned before the signal, so a listener does not see one
// without the other.
void TaskEditor::setFields(const Typed &fields, const QString &due)
{
    const bool changed = !(fields == m_fields) || due != m_due;
    m_fields = fields;
    m_due = due;
    if (changed)
        emit fieldsChanged();
}

void TaskEditor::fromTask()
{
    const TaskData &now = m_watcher.task();
    if (isNew()) {
        m_base = newBase();
        setFields({}, QString());
    } else {
        // The base and the fields start equal, so hasChanges() is false until something is typed.
        m_base = fieldsOf(now);
        setFields(
            {now.title, now.details, now.tags, now.due, QString(), now.priority, *m_base.repeat},
            now.due);
    }
    // The snapshots belong to the text just replaced, so undo must not reach back to them.
    m_undo.clear();
    m_redo.clear();
    m_lastChanged = Field::None;
    emit fieldHistoryChanged();
}

void TaskEditor::begin()
{
    if (m_begun)
        return;
    m_begun = true;
    // Drafts are looked up by key and column, so the card's own column takes the place of the one
    // given before the search.
    if (!isNew() && m_watcher.isPresent())
        m_column = m_watcher.task().column;
    const EditorDrafts::Draft *draft = m_drafts ? m_drafts->find(m_key, m_column) : nullptr;
    if (!draft) {
        fromTask();
        // A card that exists opens for viewing, a new one straight for typing.
        setEditing(isNew());
        updateDraft();
        return;
    }
    // The base is the one the draft was typed against, not the card as it is now. A save can then
    // still tell the user's changes from those made meanwhile, and the comparison below can notice
    // the latter.
    m_base = isNew() ? newBase() : draft->base;
    // The day as typed is what the field parses again; a draft keeps the day it said, too.
    setFields({draft->title, draft->details, draft->tags, draft->dueText, draft->tagText,
               draft->priority, draft->repeat},
              draft->dueText.trimmed());
    setEditing(true);
    setDraftRestored(true, draft->savedAt);
    if (isGone())
        setNotice(RemovedElsewhere);
    else if (!isNew()) {
        // The task changed since the draft was typed: a save merges, as it would have then.
        const TaskData &now = m_watcher.task();
        if (!(fieldsOf(now) == m_base))
            setNotice(ChangedElsewhere);
    }
    updateDraft();
}

void TaskEditor::startEditing()
{
    fromTask();
    setNotice(None);
    setEditing(true);
    updateDraft();
}

QVariantMap TaskEditor::editedMap() const
{
    return {{QStringLiteral("title"), m_fields.title.trimmed()},
            {QStringLiteral("details"), m_fields.details.trimmed()},
            {QStringLiteral("tags"), m_fields.tags},
            {QStringLiteral("due"), m_due},
            {QStringLiteral("priority"), m_fields.priority},
            {QStringLiteral("repeat"), repeat()}};
}

QVariantMap TaskEditor::baseMap() const
{
    // A member that is unset is left out of the map, which keeps "not known" apart from "empty".
    QVariantMap map;
    if (m_base.title)
        map.insert(QStringLiteral("title"), *m_base.title);
    if (m_base.details)
        map.insert(QStringLiteral("details"), *m_base.details);
    if (m_base.tags)
        map.insert(QStringLiteral("tags"), *m_base.tags);
    if (m_base.due)
        map.insert(QStringLiteral("due"), *m_base.due);
    if (m_base.priority)
        map.insert(QStringLiteral("priority"), *m_base.priority);
    if (m_base.repeat) {
        // Turned from JSON into map form, because editedMap() gives the rule as a map and the two
        // are compared side by side.
        const auto rule = ruleOf(*m_base.repeat);
        map.insert(QStringLiteral("repeat"), rule ? rule->toMap() : QVariantMap());
    }
    return map;
}

// Ties the end of an operation to the editor and returns the same operation. With `closes`,
// success also emits finished(). A failure keeps the draft, so nothing typed is lost by it.
PendingOperation *TaskEditor::track(PendingOperation *operation, bool closes)
{
    QPointer<TaskEditor> self(this);
    connect(operation, &PendingOperation::finished, this, [self, operation, closes] {
        if (!self)
            return;
        if (operation->succeeded()) {
            // On disk now, even when the dialog closed meanwhile: the draft has done its work.
            if (self->m_drafts)
                self->m_drafts->discard(self->m_key, self->m_column);
            self->setDraftRestored(false);
            if (closes)
                emit self->finished(operation);
            return;
        }
        switch (operation->outcome()) {
        case PendingOperation::Outcome::Conflict:
            self->setNotice(Conflict);
            break;
        case PendingOperation::Outcome::RemovedElsewhere:
            self->setNotice(RemovedElsewhere);
            break;
        // Matters only while typing: a dialog that just shows the card has no text that could
        // differ from it.
        case PendingOperation::Outcome::ChangedElsewhere:
            if (self->m_editing)
                self->setNotice(ChangedElsewhere);
            break;
        default:
            break;
        }
    });
    return operation;
}

// Returns null when nothing was started: without a TaskManager, or with a title that is empty once
// trimmed, for which refused() carries the words.
PendingOperation *TaskEditor::save()
{
    if (!m_tasks)
        return nullptr;
    const QString title = m_fields.title.trimmed();
    if (title.isEmpty()) {
        emit refused(QCoreApplication::translate("TaskEditor", "Title cannot be empty."));
        return nullptr;
    }
    // A task that is gone is saved as a new one, in its column.
    if (isNew() || isGone()) {
        const int column = isNew() ? m_column : int(m_watcher.task().column);
        return track(m_tasks->createTask(title, m_fields.details.trimmed(),
                                         TaskColumns::TaskColumn(column), m_fields.tags, m_due,
                                         m_fields.priority, repeat()),
                     true);
    }
    // Both the base and the typed values are passed. With a base title "A" and a typed "A", the
    // title was not touched here, whatever the file says by now.
    return track(m_tasks->editTask(m_key, baseMap(), editedMap()), true);
}

void TaskEditor::cancel()
{
    // A new or gone card has no stored state to go back to, so the typed text stays.
    if (isNew() || isGone())
        return;
    // The draft and its restored mark go first; the updateDraft() that setEditing() runs then
    // finds nothing to keep.
    dropDraft();
    fromTask();
    setNotice(None);
    setEditing(false);
}

PendingOperation *TaskEditor::moveToBin()
{
    if (!m_tasks)
        return nullptr;
    // Typed changes are not written along with the move, and on success track() discards their
    // draft.
    return track(m_tasks->moveTask(m_key, TaskColumns::TaskColumn::Deleted), true);
}

PendingOperation *TaskEditor::keepMine()
{
    if (!m_tasks)
        return nullptr;
    const TaskData &now = m_watcher.task();
    // The card as it is now serves as the base, in place of the one typing began from. With a base
    // title "A", theirs "B" and a typed "C", save() passes "A" and "C", while this passes "B" and
    // "C", so their change no longer stands against the typed one.
    const QVariantMap current {
        {QStringLiteral("title"), now.title},       {QStringLiteral("details"), now.details},
        {QStringLiteral("tags"), now.tags},         {QStringLiteral("due"), now.due},
        {QStringLiteral("priority"), now.priority}, {QStringLiteral("repeat"), now.repeat()}};
    return track(m_tasks->editTask(m_key, current, editedMap()), true);
}

void TaskEditor::keepTheirs()
{
    dropDraft();
    fromTask();
    setNotice(None);
    setEditing(false);
}

PendingOperation *TaskEditor::keepBoth()
{
    if (!m_tasks)
        return nullptr;
    return track(m_tasks->keepBothVersions(m_key, editedMap()), true);
}

void TaskEditor::discardDraft()
{
    dropDraft();
    fromTask();
    setNotice(None);
    // A new card stays open for typing with its fields emptied; one that exists goes back to being
    // shown.
    setEditing(isNew());
}

// Returns whether unsaved changes were there. A second call returns false and does nothing.
bool TaskEditor::close()
{
    if (m_closed)
        return false;
    const bool kept = hasChanges();
    // The draft is settled before m_closed is set, since both calls leave the stored draft alone
    // once it is.
    if (!kept)
        dropDraft();
    else
        updateDraft();
    // What the board does from now on (the dialog still fades out) is not typed by the user.
    m_closed = true;
    return kept;
}

void TaskEditor::undoFields()
{
    if (m_undo.empty())
        return;
    m_redo.emplace_back(m_fields, m_due);
    // Taken as a copy, because pop_back() destroys the element.
    const auto [fields, due] = m_undo.back();
    m_undo.pop_back();
    // Without this, typing on in the same field would count as part of the earlier run and add no
    // step, and the state just restored could not be reached again.
    m_lastChanged = Field::None;
    // Going through changeField() instead would clear the redo steps and add an undo step.
    setFields(fields, due);
    emit fieldHistoryChanged();
    updateDraft();
}

void TaskEditor::redoFields()
{
    if (m_redo.empty())
        return;
    // No trimming is needed here: each redo step came from an undo that took one off m_undo, so
    // the two together stay within the depth.
    m_undo.emplace_back(m_fields, m_due);
    const auto [fields, due] = m_redo.back();
    m_redo.pop_back();
    m_lastChanged = Field::None;
    setFields(fields, due);
    emit fieldHistoryChanged();
    updateDraft();
}

void TaskEditor::setEditing(bool editing)
{
    if (m_editing == editing)
        return;
    m_editing = editing;
    emit editingChanged();
    // hasChanges() is false whenever editing is off, so switching it can change the answer with no
    // field touched.
    updateDraft();
}

void TaskEditor::setNotice(Notice notice)
{
    if (m_notice == notice)
        return;
    m_notice = notice;
    emit noticeChanged();
}

void TaskEditor::setDraftRestored(bool restored, qint64 at)
{
    if (m_draftRestored == restored && m_draftSavedAt == at)
        return;
    m_draftRestored = restored;
    m_draftSavedAt = at;
    emit draftRestoredChanged();
}

void TaskEditor::updateDraft()
{
    // Worked out ahead of the early returns, so hasChangesChanged() is emitted on each flip even
    // without a draft store or after close().
    const bool changes = hasChanges();
    if (changes != m_hadChanges) {
        m_hadChanges = changes;
        emit hasChangesChanged();
    }
    if (!m_begun || m_closed || !m_drafts)
        return;
    if (!changes) {
        // Back as it was: nothing to keep, unless a restored draft still waits to be decided on.
        if (!m_draftRestored)
            m_drafts->discard(m_key, m_column);
        return;
    }
    EditorDrafts::Draft draft;
    draft.taskKey = m_key;
    draft.column = m_column;
    // Kept with the draft so that begin() can later compare it with the card and merge. The day is
    // stored only as text, and begin() sets m_due from it.
    draft.base = m_base;
    draft.title = m_fields.title;
    draft.details = m_fields.details;
    draft.tags = m_fields.tags;
    draft.dueText = m_fields.dueText;
    draft.tagText = m_fields.tagText;
    draft.priority = m_fields.priority;
    draft.repeat = m_fields.repeat;
    m_drafts->keep(std::move(draft));
}

void TaskEditor::dropDraft()
{
    if (m_drafts && !m_closed)
        m_drafts->discard(m_key, m_column);
    // The mark is cleared even when there is no store to discard from.
    setDraftRestored(false);
}

// While editing, a field the user has not touched shows what it is now: a save writes what the
// fields show.
void TaskEditor::taskChangedOnBoard()
{
    if (!m_begun || m_closed || !m_editing || !m_watcher.isPresent() || isNew())
        return;
    const TaskData &now = m_watcher.task();
    // Starts as a copy of what is typed, so text waiting in the tag field and every touched field
    // carry over.
    Typed fields = m_fields;
    QString due = m_due;
    // Base "A", typed "A" and board "B" make both the base and the field "B". With a typed "C"
    // neither moves: the base stays "A", and a save can still see that both sides changed it.
    if (m_fields.title == m_base.title.value_or(QString())) {
        m_base.title = now.title;
        fields.title = now.title;
    }
    if (m_fields.details == m_base.details.value_or(QString())) {
        m_base.details = now.details;
        fields.details = now.details;
    }
    if (m_fields.tags == m_base.tags.value_or(QStringList())) {
        m_base.tags = now.tags;
        fields.tags = now.tags;
    }
    // Both the day and its text must match the base, so a day that is half typed is not
    // overwritten.
    if (m_due == m_base.due.value_or(QString()) && m_fields.dueText.trimmed() == m_due) {
        m_base.due = now.due;
        fields.dueText = now.due;
        due = now.due;
    }
    if (m_fields.priority == m_base.priority.value_or(0)) {
        m_base.priority = now.priority;
        fields.priority = now.priority;
    }
    const QString repeatNow = *fieldsOf(now).repeat;
    if (m_fields.repeat == m_base.repeat.value_or(QString())) {
        m_base.repeat = repeatNow;
        fields.repeat = repeatNow;
    }
    // The board's change goes in through setFields() and so makes no undo step of its own.
    setFields(fields, due);
    updateDraft();
}
