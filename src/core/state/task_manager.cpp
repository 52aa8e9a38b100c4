// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "task_manager.h"

#include "records/clock.h"
#include "records/details_text.h"
#include "records/repeat_rule.h"
#include "records/task_due.h"
#include "task_edits.h"

#include <QHash>
#include <QSet>
#include <QUuid>
#include <algorithm>

using Kind = PendingOperation::Kind;

// Two relays from the layers below. The writer's savingChanged is passed on as it is. A board
// change drops the cached tag list and then compares the Bin and Archive counts with the ones last
// announced, so a change that leaves a count as it was sends no signal for it.
TaskManager::TaskManager(BoardOperations &board, QObject *parent)
    : QObject(parent)
    , m_ops(board)
{
    connect(&m_ops.writer(), &TaskWriter::savingChanged, this, &TaskManager::savingChanged);
    connect(&m_ops.board(), &Board::changed, this, [this] {
        // tagsInUse() builds the list again when it is next asked for, so a run of board changes
        // costs nothing here.
        m_tagsInUse.reset();
        // The new count is stored before the signal goes out, so a slot that leads back here
        // compares with the count just announced.
        if (deletedCount() != m_notifiedDeletedCount) {
            m_notifiedDeletedCount = deletedCount();
            emit deletedCountChanged();
        }
        if (archivedCount() != m_notifiedArchivedCount) {
            m_notifiedArchivedCount = archivedCount();
            emit archivedCountChanged();
        }
    });
}

// Builds the task in memory first, then hands it to the writer, alone or with its next occurrence.
// Optional values that do not hold are passed over rather than refused: a due text TaskDue cannot
// read leaves the card without that day, and a priority outside the known levels leaves the one
// Task::create gave.
PendingOperation *TaskManager::createTask(const QString &title, const QString &details,
                                          TaskColumn target, const QStringList &tags,
                                          const QString &due, int priority,
                                          const QVariantMap &repeat)
{
    PendingOperation *operation = m_ops.begin(Kind::CreateTask);
    if (m_ops.refuseWhileLoading(operation))
        return operation;
    Task task = Task::create(title, details);
    if (!tags.isEmpty())
        task.setTags(tags);
    if (const auto day = TaskDue::fromText(due))
        task.setDue(day);
    if (priority > TaskPriority::None && priority <= TaskPriority::High)
        task.setPriority(TaskPriority::Level(priority));
    if (!repeat.isEmpty())
        task.setRepeat(RepeatRule::fromMap(repeat));
    // Has to come before the next occurrence is worked out below, because nextOccurrence expects
    // the task as it is once it entered Done.
    if (target != TaskColumn::Enlisted)
        task.moveTo(target);
    m_ops.record(operation, tr("creation of %1").arg(BoardOperations::quoted(task.title)));
    // Made finished, a recurring card brings its next occurrence at once, as a move would.
    std::optional<Task> next = target == TaskColumn::Done
        ? TaskEdits::nextOccurrence(task, Clock::current().now().toQDateTime().date())
        : std::nullopt;
    if (!next) {
        m_ops.writer().create(operation, std::move(task));
        return operation;
    }
    // Copied now, since the task itself is moved into the vector below. The operation's result is
    // the key of the card asked for, not that of its next occurrence.
    const QString made = task.key;
    std::vector<Task> both;
    both.push_back(std::move(task));
    both.push_back(std::move(*next));
    createTogether(operation, std::move(both), made);
    return operation;
}

// Writes several new tasks as one batch and puts them on the board only once the batch reports
// back. The caller has begun and recorded the operation. `result` is what the operation finishes
// with: a key from createTask, the number of cards from importCards.
void TaskManager::createTogether(PendingOperation *operation, std::vector<Task> made,
                                 const QString &result)
{
    std::vector<FileBatch::Step> steps;
    steps.reserve(made.size());
    // One step for each task, in the same order, so that stamps[i] in the callback belongs to
    // made[i]. The empty stamp goes with a key that has no file yet; steps for existing cards pass
    // the task's own stamp instead.
    for (const Task &task : made)
        steps.push_back({task.key, task.toJsonString(), FileStamp()});
    m_ops.writer().writeTogether(
        operation, {}, std::move(steps),
        [this, operation, made = std::move(made), result](FileBatch::Result &written) mutable {
            for (size_t i = 0; i < made.size(); ++i) {
                // Set before the insert, so that the board's task carries the stamp of the file
                // just written. Later steps for this card pass that stamp on, and the Bin's
                // versions are made from it.
                made[i].stamp = written.stamps[i];
                m_ops.board().insert(std::make_shared<Task>(std::move(made[i])));
            }
            // One commit after the loop covers the whole batch.
            m_ops.board().commit();
            m_ops.operations().finish(operation, Outcome::Done, QString(), result);
        });
}

// The merge runs inside the writer's change, against the task as it is then, not as it was found
// here. With a title shown as "A" and edited to "B", a current "A" becomes "B", while a current
// "C" is a conflict and nothing is built.
PendingOperation *TaskManager::editTask(const QString &key, const QVariantMap &base,
                                        const QVariantMap &edited)
{
    PendingOperation *operation = m_ops.begin(Kind::UpdateTask);
    const TaskPtr task = m_ops.taskFor(operation, key);
    if (!task)
        return operation;
    const TaskEdits::Fields shown = TaskEdits::Fields::fromMap(base);
    const TaskEdits::Fields made = TaskEdits::Fields::fromMap(edited);
    m_ops.record(operation, tr("edit of %1").arg(BoardOperations::quoted(task->title)));
    m_ops.writer().change(
        operation, task,
        [shown, made](const Task &current) { return TaskEdits::merge(shown, made, current); },
        true);
    return operation;
}

// Settles an edit that met another change by keeping both: the task as it is now goes to a new
// card under a new id, and the user's text goes onto the original key. With "C" on the board and
// "B" in the editor, the new card reads "C" and the original "B".
PendingOperation *TaskManager::keepBothVersions(const QString &key, const QVariantMap &edited)
{
    PendingOperation *operation = m_ops.begin(Kind::UpdateTask);
    const TaskPtr task = m_ops.taskFor(operation, key);
    if (!task)
        return operation;
    const TaskEdits::Fields made = TaskEdits::Fields::fromMap(edited);
    m_ops.record(operation,
                 tr("keeping both versions of %1").arg(BoardOperations::quoted(task->title)));
    m_ops.writer().whenIdle(task, [this, operation, task, made] {
        // The wait may have outlasted the card, so it is looked for again. Each early return in
        // this callback must release the task first, or later changes waiting for it would not go
        // on.
        if (!m_ops.board().contains(task)) {
            m_ops.writer().release(task);
            m_ops.operations().finishLater(operation, Outcome::RemovedElsewhere,
                                           TaskWriter::removedElsewhereMessage(task->title));
            return;
        }
        // The user's text over every field, onto the task as it is now.
        TaskWriter::Built mine = TaskEdits::merge(TaskEdits::Fields::of(*task), made, *task);
        // The base is the task itself, so no field can be in conflict. A missing `next` therefore
        // means that the user's text equals what is there, and a second card would be a plain
        // double.
        if (!mine.next) {
            m_ops.writer().release(task);
            m_ops.operations().finishLater(operation, Outcome::Done, QString(), task->key);
            return;
        }
        Task copy = *task;
        // Everything else, such as column, tags and recorded moves, stays as in the original. The
        // key follows the new id, and the stamp is emptied because this card has no file yet.
        copy.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        copy.key = copy.id;
        copy.stamp = FileStamp();
        // The order matters to the callback: stamps[0] is the copy's and stamps[1] the original's.
        std::vector<FileBatch::Step> steps {{copy.key, copy.toJsonString(), FileStamp()},
                                            {task->key, mine.next->toJsonString(), task->stamp}};
        m_ops.writer().writeTogether(
            operation, {task}, std::move(steps),
            [this, operation, task, copy = std::move(copy),
             next = std::move(*mine.next)](FileBatch::Result &result) mutable {
                copy.stamp = result.stamps[0];
                next.stamp = result.stamps[1];
                // Taken before `next` is moved into the board.
                const QString key = next.key;
                m_ops.board().insert(std::make_shared<Task>(std::move(copy)));
                // The card may have left the board while the files were being written; then only
                // the copy is put there.
                if (m_ops.board().contains(task))
                    m_ops.board().replace(task, std::move(next));
                m_ops.board().commit();
                m_ops.operations().finish(operation, Outcome::Done, QString(), key);
            });
    });
    return operation;
}

// The checklist is read here only to name the item in the operation's text. Whether the line
// really is an item is decided by TaskEdits::tick, so a line without one gives an empty name here
// and InvalidInput there.
PendingOperation *TaskManager::setChecklistItem(const QString &key, const QString &shownDetails,
                                                int line, bool checked)
{
    PendingOperation *operation = m_ops.begin(Kind::UpdateTask);
    const TaskPtr task = m_ops.taskFor(operation, key);
    if (!task)
        return operation;
    const auto items = DetailsText::checklist(shownDetails);
    const auto item = std::find_if(items.begin(), items.end(),
                                   [line](const auto &entry) { return entry.line == line; });
    const QString itemText = item != items.end() ? item->text : QString();
    m_ops.record(operation,
                 (checked ? tr("ticking of %1 in %2") : tr("unticking of %1 in %2"))
                     .arg(BoardOperations::quoted(itemText), BoardOperations::quoted(task->title)));
    m_ops.writer().change(operation, task, [shownDetails, line, checked](const Task &current) {
        return TaskEdits::tick(shownDetails, line, checked, current);
    });
    return operation;
}

// An ordinary move rewrites one file through the writer's change. Finishing a recurring card may
// write two, so it takes the path of finishRecurring.
PendingOperation *TaskManager::moveTask(const QString &key, TaskColumn target)
{
    PendingOperation *operation = m_ops.begin(Kind::MoveTask);
    const TaskPtr task = m_ops.taskFor(operation, key);
    if (!task)
        return operation;
    const QString title = BoardOperations::quoted(task->title);
    m_ops.record(operation,
                 target == TaskColumn::Deleted
                     ? tr("move of %1 to the Bin").arg(title)
                     : tr("move of %1 to %2").arg(title, TaskColumnLabel::label(target)));
    // An archived recurring card does not go this way: moving it to Done takes it out of the
    // Archive and makes no next occurrence.
    if (target == TaskColumn::Done && task->repeats && !task->archived) {
        finishRecurring(operation, task);
        return operation;
    }
    m_ops.writer().change(operation, task, [target](const Task &current) {
        TaskWriter::Built built;
        // Already there: nothing is changed or written. A move takes a card out of the Archive.
        if (current.column != target || current.archived) {
            built.next = current;
            built.next->setArchived(std::nullopt);
            // A card archived in Done and moved to Done only leaves the Archive; moveTo is not
            // called for the column it is already in.
            if (current.column != target)
                built.next->moveTo(target);
        }
        return built;
    });
    return operation;
}

// Moves the card to Done and adds its next occurrence in the same batch. The caller's checks were
// made before the wait, so presence and column are looked at again once the card is idle.
void TaskManager::finishRecurring(PendingOperation *operation, const TaskPtr &task)
{
    m_ops.writer().whenIdle(task, [this, operation, task] {
        if (!m_ops.board().contains(task)) {
            m_ops.writer().release(task);
            m_ops.operations().finishLater(operation, Outcome::RemovedElsewhere,
                                           TaskWriter::removedElsewhereMessage(task->title));
            return;
        }
        // An earlier change in the queue may have finished it already, or it stood in Done from
        // the start. Going on would move it a second time.
        if (task->column == TaskColumn::Done) {
            m_ops.writer().release(task);
            m_ops.operations().finishLater(operation, Outcome::Done);
            return;
        }
        // Worked on as a copy: the board's task stays as it is until the files are written.
        Task finished = *task;
        finished.moveTo(TaskColumn::Done);
        // One next occurrence per finished card: finishing it again, here or on another device
        // (whose copy the folder brought), finds it there.
        std::optional<Task> next
            = TaskEdits::nextOccurrence(finished, Clock::current().now().toQDateTime().date());
        // The id is derived from the finished card's, so a card moved to Done, back and to Done
        // again yields the same id. If the first occurrence is still on the board, the count is
        // above 0 and only the move is written.
        if (next && m_ops.board().idCount(next->id) > 0)
            next.reset();
        // Undo says what it takes back: both cards.
        if (next)
            operation->setUndoName(tr("move of %1 to %2, with its next card")
                                       .arg(BoardOperations::quoted(task->title),
                                            TaskColumnLabel::label(TaskColumn::Done)));
        std::vector<FileBatch::Step> steps {{task->key, finished.toJsonString(), task->stamp}};
        // The second step exists only with a next card, so the callback may read stamps[1] only
        // under the same condition.
        if (next)
            steps.push_back({next->key, next->toJsonString(), FileStamp()});
        m_ops.writer().writeTogether(
            operation, {task}, std::move(steps),
            [this, operation, task, finished = std::move(finished),
             next = std::move(next)](FileBatch::Result &result) mutable {
                finished.stamp = result.stamps[0];
                if (m_ops.board().contains(task))
                    m_ops.board().replace(task, std::move(finished));
                // The next card is added even if the finished one left the board during the write,
                // as its file exists by now.
                if (next) {
                    next->stamp = result.stamps[1];
                    m_ops.board().insert(std::make_shared<Task>(std::move(*next)));
                }
                m_ops.board().commit();
                m_ops.operations().finish(operation, Outcome::Done, QString(), task->key);
            });
    });
}

// Starts from a new task and carries over chosen fields instead of copying the whole, so the
// recorded moves, the archived mark and members this program does not read stay behind. The copy
// of an archived card is thus not archived, and a recurring card copied in Done brings no next
// occurrence.
PendingOperation *TaskManager::duplicateTask(const QString &key)
{
    PendingOperation *operation = m_ops.begin(Kind::CreateTask);
    const TaskPtr task = m_ops.taskFor(operation, key);
    if (!task)
        return operation;
    Task copy = Task::create(task->title, task->details);
    copy.setTags(task->tags);
    copy.setDue(task->due);
    copy.setPriority(task->priority);
    // `repeats` only tells that there is a rule; the rule itself is read from the members kept in
    // `unknown`.
    if (task->repeats)
        copy.setRepeat(RepeatRule::read(task->unknown.get()));
    if (task->column != TaskColumn::Enlisted)
        copy.moveTo(task->column);
    m_ops.record(operation, tr("copy of %1").arg(BoardOperations::quoted(task->title)));
    m_ops.writer().create(operation, std::move(copy));
    return operation;
}

// A value out of range is brought to the nearest level, 7 to 3 and -2 to 0, where createTask
// passes it over.
PendingOperation *TaskManager::setPriority(const QString &key, int priority)
{
    PendingOperation *operation = m_ops.begin(Kind::UpdateTask);
    const TaskPtr task = m_ops.taskFor(operation, key);
    if (!task)
        return operation;
    const auto level = TaskPriority::Level(std::clamp(priority, 0, 3));
    m_ops.record(operation, tr("priority of %1").arg(BoardOperations::quoted(task->title)));
    m_ops.writer().change(operation, task, [level](const Task &current) {
        TaskWriter::Built built;
        // With the level already set, `next` stays empty and nothing is written.
        if (current.priority != level) {
            built.next = current;
            built.next->setPriority(level);
        }
        return built;
    });
    return operation;
}

// The column is checked inside the change, on the task as it is then, because a move waiting ahead
// of this one may have taken the card out of Done. A card already archived keeps its first
// archiving time.
PendingOperation *TaskManager::archiveTask(const QString &key)
{
    PendingOperation *operation = m_ops.begin(Kind::MoveTask);
    const TaskPtr task = m_ops.taskFor(operation, key);
    if (!task)
        return operation;
    m_ops.record(operation, tr("archiving of %1").arg(BoardOperations::quoted(task->title)));
    m_ops.writer().change(operation, task, [](const Task &current) {
        TaskWriter::Built built;
        if (current.column != TaskColumn::Done) {
            // Only what is finished goes to the Archive: the card moved on meanwhile.
            built.outcome = Outcome::ChangedElsewhere;
            built.message = TaskWriter::changedElsewhereMessage(current.title);
        } else if (!current.archived) {
            built.next = current;
            built.next->setArchived(Clock::current().now());
        }
        return built;
    });
    return operation;
}

// Archives the Done cards that have been finished for at least `days` days, as one operation.
// Returns null when there is nothing to do or changes are still unwritten, so the caller must
// allow for that. A card being written is left for a later call.
PendingOperation *TaskManager::archiveDoneAfter(int days)
{
    // Read once, so that every card is measured against the same moment and gets the same
    // archiving time.
    const DateTime now = Clock::current().now();
    TaskList old;
    for (const TaskPtr &task : m_ops.board().column(TaskColumn::Done)) {
        // A card without a finishing time is measured from its last move.
        const DateTime done = task->doneAt.value_or(task->lastMovedAt);
        // The division drops the part of a day: with `days` at 7, a card finished 6 days and 23
        // hours ago counts as 6 and stays, and one finished exactly 7 days ago goes.
        if ((now.usecsSinceEpoch() - done.usecsSinceEpoch()) / DateTime::UsecsPerDay >= days
            && !m_ops.writer().isWriting(task.get()))
            old.push_back(task);
    }
    // Asked before an operation is begun, so a run with nothing to do leaves no trace of one.
    if (old.empty() || m_ops.writer().hasUnwrittenChanges())
        return nullptr;
    PendingOperation *operation = m_ops.begin(Kind::MoveTask);
    if (m_ops.refuseWhileLoading(operation))
        return operation;
    // `old`, `steps`, `archived` and the stamps that come back all share one order; the callback
    // pairs them by index.
    std::vector<FileBatch::Step> steps;
    std::vector<Task> archived;
    for (const TaskPtr &task : old) {
        Task next = *task;
        next.setArchived(now);
        steps.push_back({task->key, next.toJsonString(), task->stamp});
        archived.push_back(std::move(next));
    }
    m_ops.record(operation, tr("automatic archiving of %n card(s)", nullptr, int(old.size())));
    m_ops.writer().writeTogether(
        operation, old, std::move(steps),
        [this, operation, old, archived = std::move(archived)](FileBatch::Result &result) mutable {
            for (size_t i = 0; i < old.size(); ++i) {
                archived[i].stamp = result.stamps[i];
                // A card that left the board during the write is passed over, and the others are
                // still replaced.
                if (m_ops.board().contains(old[i]))
                    m_ops.board().replace(old[i], std::move(archived[i]));
            }
            m_ops.board().commit();
            m_ops.operations().finish(operation, Outcome::Done);
        });
    return operation;
}

// The result is the number of cards as text, "0" for an empty list, which finishes without a batch
// and without a record.
PendingOperation *TaskManager::importCards(const std::vector<BoardImport::Card> &cards,
                                           const QString &source)
{
    PendingOperation *operation = m_ops.begin(Kind::CreateTask);
    if (m_ops.refuseWhileLoading(operation))
        return operation;
    if (cards.empty()) {
        m_ops.operations().finishLater(operation, Outcome::Done, QString(), QStringLiteral("0"));
        return operation;
    }
    std::vector<Task> made;
    made.reserve(cards.size());
    for (const BoardImport::Card &card : cards)
        made.push_back(BoardImport::taskOf(card));
    m_ops.record(operation,
                 tr("import of %n card(s) from %1", nullptr, int(cards.size())).arg(source));
    createTogether(operation, std::move(made), QString::number(cards.size()));
    return operation;
}

// Waits for changes of this card still under way, then deletes its file. A card already gone
// counts as Done here, where an edit would report RemovedElsewhere: what was asked for is already
// so.
PendingOperation *TaskManager::purgeTask(const QString &key)
{
    PendingOperation *operation = m_ops.begin(Kind::PurgeTask);
    const TaskPtr task = m_ops.taskFor(operation, key);
    if (!task)
        return operation;
    m_ops.record(operation, tr("deletion of %1").arg(BoardOperations::quoted(task->title)));
    m_ops.writer().whenIdle(task, [this, operation, task] {
        if (!m_ops.board().contains(task)) {
            // Nothing to delete: the next change of this card waiting goes on.
            m_ops.writer().release(task);
            m_ops.operations().finishLater(operation, Outcome::Done);
            return;
        }
        m_ops.writer().deleteFiles(operation, {*task});
    });
    return operation;
}

// Deletes exactly the cards the user was asked about. `shown` maps each key to the version seen,
// as binVersions() gives them. All are checked before any is deleted: if one of three was restored
// or edited meanwhile, none goes. A card that came into the Bin since is not in the map and stays.
PendingOperation *TaskManager::manualPurgeDeleted(const QVariantMap &shown)
{
    PendingOperation *operation = m_ops.begin(Kind::ManualPurgeDeleted);
    if (m_ops.refuseWhileLoading(operation))
        return operation;
    TaskList tasks;
    for (auto it = shown.begin(); it != shown.end(); ++it) {
        const TaskPtr task = m_ops.board().find(it.key());
        if (!task || task->column != TaskColumn::Deleted
            || TaskData::versionOf(task->stamp) != it.value().toString()) {
            m_ops.operations().finishLater(
                operation, Outcome::ChangedElsewhere,
                tr("The Bin changed while you were asked, so nothing was deleted."));
            return operation;
        }
        tasks.push_back(task);
    }
    // Unlike purgeTask, this does not wait for cards being saved but refuses the whole operation.
    if (m_ops.refuseWhileSaving(operation, tasks))
        return operation;
    // In the board's order of tasks: a purge stops at the first file it cannot delete.
    QSet<const Task *> chosen;
    for (const TaskPtr &task : tasks)
        chosen.insert(task.get());
    // The map is sorted by key, so the chosen cards are gathered again by walking the board.
    std::vector<Task> entries;
    for (const TaskPtr &task : m_ops.board().tasks())
        if (chosen.contains(task.get()))
            entries.push_back(*task);
    // An empty `shown` still goes on to deleteFiles, with no entries, but records nothing.
    if (!entries.empty())
        m_ops.record(operation, tr("emptying of the Bin"));
    m_ops.writer().deleteFiles(operation, std::move(entries));
    return operation;
}

// Covers the whole Bin, whatever filter a list has. Take it when the question is put to the user
// and hand it back to manualPurgeDeleted with the answer.
QVariantMap TaskManager::binVersions() const
{
    return TaskData::versionsOf(m_ops.board().column(TaskColumn::Deleted));
}

// Tags that differ only in case count as one, in the spelling met first on the board: "Home"
// followed by "home" gives "Home". The result is kept until the board next changes.
QStringList TaskManager::tagsInUse() const
{
    if (m_tagsInUse)
        return *m_tagsInUse;
    QHash<QString, QString> byFolded;
    for (const TaskPtr &task : m_ops.board().tasks()) {
        for (const QString &tag : task->tags) {
            const QString folded = tag.toCaseFolded();
            if (!byFolded.contains(folded))
                byFolded.insert(folded, tag);
        }
    }
    // The hash gives its values in no set order, so the sort is what makes the list steady.
    QStringList tags = byFolded.values();
    std::sort(tags.begin(), tags.end(), [](const QString &a, const QString &b) {
        return QString::localeAwareCompare(a, b) < 0;
    });
    m_tagsInUse = tags;
    return tags;
}

// An unknown key gives a default TaskData, not an error.
TaskData TaskManager::task(const QString &key) const
{
    const TaskPtr found = m_ops.board().find(key);
    return found ? viewOf(*found) : TaskData();
}

// The conflict mark is known to the board and not to the task, so a TaskData made from a task
// alone lacks it. Views should get their data through here, as TaskListModel::data does.
TaskData TaskManager::viewOf(const Task &task) const
{
    TaskData data(task);
    data.conflicted = m_ops.board().isConflicted(task);
    return data;
}
