// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "undo_manager.h"

#include <algorithm>

using Kind = PendingOperation::Kind;
using Outcome = PendingOperation::Outcome;

UndoManager::UndoManager(BoardOperations &board, FileRestorer &restorer, QObject *parent)
    : QObject(parent)
    , m_ops(board)
    , m_restorer(restorer)
{
    // The history keeps the whole state and nothing is copied here, so passing its signal on is
    // enough to refresh canUndo, canRedo and undoStep, which read it afresh each time.
    connect(&m_ops.history(), &UndoHistory::changed, this, &UndoManager::historyChanged);
}

// Undo and redo share this path: take the next step, mark it as being replayed, hand its files to
// the restorer, and settle the step in the history once the restorer reports. The operation is
// returned in every case, a refused one included, so the caller has something to follow.
PendingOperation *UndoManager::replay(bool backwards)
{
    PendingOperation *operation = m_ops.begin(backwards ? Kind::Undo : Kind::Redo);
    if (m_ops.refuseWhileLoading(operation))
        return operation;
    const UndoHistory::Step *step
        = backwards ? m_ops.history().nextUndo() : m_ops.history().nextRedo();
    if (!step) {
        m_ops.operations().finishLater(operation, Outcome::NotFound,
                                       backwards ? tr("There is nothing to undo.")
                                                 : tr("There is nothing to redo."));
        return operation;
    }
    // Backwards, the files go back from "after" to "before", the last one changed first.
    std::vector<FileRestorer::Replacement> files;
    for (const FileChange &change : step->changes) {
        // A replacement names the key, the content expected on disk now, then the content to put
        // there. For a step that created a file, before is empty: undo passes {key, after, none}
        // and the file goes, redo passes {key, none, after} and it comes back.
        files.push_back(backwards
                            ? FileRestorer::Replacement {change.key, change.after, change.before}
                            : FileRestorer::Replacement {change.key, change.before, change.after});
        // A purged file taken back whose name another file took since comes back beside it:
        // the others of the step still come back, and nothing is lost.
        files.back().besideIfTaken = backwards && !change.after && change.before;
    }
    if (backwards)
        std::reverse(files.begin(), files.end());
    // The step is a pointer into the history's own list, which begin, clear or a later action may
    // alter, so the callback gets copies of what it needs.
    const quint64 id = step->id;
    const QString name = step->name;
    // The files there once it is done, in the order they were changed.
    QStringList present;
    // A file the replay removes is left out: undoing a creation lists nothing, undoing a purge
    // lists the purged key.
    for (const FileChange &change : step->changes)
        if (backwards ? change.before.has_value() : change.after.has_value())
            present << change.key;
    // Marked before the restorer starts, because each branch of the callback ends the mark,
    // through undone, redone, drop or failed. A new branch must do so too, or the step would stay
    // passed over.
    m_ops.history().begin(id);
    m_restorer.restore(
        std::move(files),
        [this, operation, backwards, id, name, present](const FileRestorer::Result &result) {
            using Refusal = FileRestorer::Refusal;
            switch (result.outcome) {
            case Outcome::Done: {
                QString said = (backwards ? tr("Undid %1") : tr("Redid %1")).arg(name);
                if (!result.besides.empty()) {
                    // Redone as recorded, it would delete the other file at that name: the step
                    // goes, the ones before it stay.
                    m_ops.history().drop(id);
                    QStringList titles;
                    // Each entry pairs the recorded key with the key the copy got. A copy not
                    // found on the board has no title to show, though the count in the message
                    // still includes it.
                    for (const auto &[key, beside] : result.besides)
                        if (const TaskPtr task = m_ops.board().find(beside))
                            titles << BoardOperations::quoted(task->title);
                    said += u' '
                        + tr("%n task(s) came back beside another task file that took the name "
                             "meanwhile, as a copy of its own: %1.",
                             "", int(result.besides.size()))
                              .arg(titles.join(QStringLiteral(", ")));
                } else if (backwards) {
                    m_ops.history().undone(id);
                } else {
                    m_ops.history().redone(id);
                }
                QStringList keys;
                // The recorded keys are swapped for those really in use: with a and b present and
                // a brought back as a2, the list becomes a2, b.
                for (const QString &key : present) {
                    const auto beside
                        = std::find_if(result.besides.begin(), result.besides.end(),
                                       [&key](const auto &entry) { return entry.first == key; });
                    keys << (beside != result.besides.end() ? beside->second : key);
                }
                // The history is settled before the operation ends, so whoever reacts to the end
                // already sees the next step to undo or redo.
                m_ops.operations().finish(operation, Outcome::Done, QString(), said);
                emit replayed(keys);
                return;
            }
            case Outcome::ChangedElsewhere:
            case Outcome::RemovedElsewhere: {
                // It can never be done again as it was recorded: the steps before it stay.
                m_ops.history().drop(id);
                // The refusal picks the wording only; the outcome is passed on as the restorer
                // gave it.
                const QString why = result.refusal == Refusal::NameTaken
                    ? tr("a task file of the same name has appeared since")
                    : result.refusal == Refusal::Removed
                    ? tr("the task was removed by another program (a sync client, "
                         "another device) since")
                    : tr("the task was changed by another program (a sync client, "
                         "another device) since");
                // Both texts go into one arg call, which fills the places in a single pass.
                // Chained calls would take a "%2" inside a task's title for a place to fill.
                m_ops.operations().finish(operation, result.outcome,
                                          (backwards ? tr("Could not undo the %1: %2.")
                                                     : tr("Could not redo the %1: %2."))
                                              .arg(name, why));
                return;
            }
            // Nothing is wrong with the recorded step here, so it stays in the history and can be
            // tried again.
            case Outcome::Busy:
                m_ops.history().failed(id);
                m_ops.operations().finish(
                    operation, Outcome::Busy,
                    (backwards ? tr("Could not undo the %1 yet: the task is still being saved.")
                               : tr("Could not redo the %1 yet: the task is still being saved."))
                        .arg(name));
                return;
            // Other failures also keep the step. When the restorer gives no error text, the
            // message about loading stands in, so the sentence never ends after its colon.
            default:
                m_ops.history().failed(id);
                m_ops.operations().finish(
                    operation, result.outcome,
                    (backwards ? tr("Could not undo the %1: %2") : tr("Could not redo the %1: %2"))
                        .arg(name,
                             result.error.isEmpty() ? BoardOperations::stillLoading()
                                                    : result.error));
                return;
            }
        });
    return operation;
}
