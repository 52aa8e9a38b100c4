// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "undo_history.h"

#include "pending_operation.h"

#include <algorithm>

// Two lists of steps, newest at the back, hold what can be undone and redone, and a third list
// holds the ids being replayed. A finished operation with recorded changes adds a step to the undo
// list and empties the redo list. begin() marks a step but leaves it in its list; undone(),
// redone(), failed() or drop() then removes the mark and moves, keeps or discards the step.
UndoHistory::UndoHistory(QObject *parent)
    : QObject(parent)
{
}

void UndoHistory::follow(PendingOperation *operation)
{
    // Connected as the operation is made, so this runs before whoever called it hears of the end
    // and can read the step from it.
    connect(operation, &PendingOperation::finished, this, [this, operation] {
        // Whatever the outcome: a purge stopped by a failure still deleted what it deleted.
        if (operation->changes().empty() || operation->recordLost())
            return;
        m_redo.clear();
        // Incrementing before use makes the first id 1, which leaves 0 free to mean "no step" in
        // undoId().
        push(m_undo, Step {++m_lastId, operation->undoName(), operation->changes()});
        operation->setUndoStep(int(m_lastId));
        emit changed();
    });
}

void UndoHistory::push(std::vector<Step> &list, Step step)
{
    if (list.size() >= size_t(Depth))
        list.erase(list.begin());
    list.push_back(std::move(step));
}

const UndoHistory::Step *UndoHistory::next(const std::vector<Step> &list) const
{
    // With steps 5, 6 and 7 in the list and 7 being replayed, this gives 6. The pointer leads into
    // the vector, so it holds only until that list changes.
    for (auto step = list.rbegin(); step != list.rend(); ++step) {
        if (std::find(m_replaying.begin(), m_replaying.end(), step->id) == m_replaying.end())
            return &*step;
    }
    return nullptr;
}

quint64 UndoHistory::undoId() const
{
    const Step *step = nextUndo();
    return step ? step->id : 0;
}

void UndoHistory::begin(quint64 id)
{
    m_replaying.push_back(id);
    emit changed();
}

void UndoHistory::failed(quint64 id)
{
    std::erase(m_replaying, id);
    emit changed();
}

std::optional<UndoHistory::Step> UndoHistory::take(std::vector<Step> &list, quint64 id)
{
    std::erase(m_replaying, id);
    const auto found
        = std::find_if(list.begin(), list.end(), [id](const Step &step) { return step.id == id; });
    if (found == list.end())
        return std::nullopt;
    // Moved out first, because erasing invalidates `found`.
    Step step = std::move(*found);
    list.erase(found);
    return step;
}

void UndoHistory::undone(quint64 id)
{
    if (std::optional<Step> step = take(m_undo, id))
        push(m_redo, std::move(*step));
    emit changed();
}

void UndoHistory::redone(quint64 id)
{
    if (std::optional<Step> step = take(m_redo, id))
        push(m_undo, std::move(*step));
    emit changed();
}

void UndoHistory::drop(quint64 id)
{
    if (!take(m_undo, id))
        take(m_redo, id);
    emit changed();
}

void UndoHistory::clear()
{
    if (m_undo.empty() && m_redo.empty())
        return;
    m_undo.clear();
    m_redo.clear();
    // An undo still under way may report its end after this; take() then finds no step and nothing
    // is moved.
    m_replaying.clear();
    emit changed();
}
