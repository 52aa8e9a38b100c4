// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "file_change.h"

#include <QObject>
#include <QString>
#include <optional>
#include <vector>

class PendingOperation;

// The board actions of this run that can be taken back and done again, newest last: each as the
// task files it changed, byte for byte before and after. It is kept in memory only, for one
// workspace. What it knows of the files says nothing of whether they are still so: undoing and
// redoing check that against the disk (FileRestorer).
class UndoHistory : public QObject
{
    Q_OBJECT

public:
    // Steps kept; the oldest go first.
    static constexpr int Depth = 100;

    struct Step
    {
        // Unique within the run; never 0.
        quint64 id = 0;
        // "move of "Plan" to Done", as "Undid …" goes on.
        QString name;
        std::vector<FileChange> changes;
    };

    explicit UndoHistory(QObject *parent = nullptr);

    // Follows an operation the user can take back (PendingOperation::isRecorded): when it ends
    // having changed files, it is the step an undo takes back next, and what was undone can no
    // longer be redone.
    void follow(PendingOperation *operation);

    // The step an undo takes back now, or a redo does again; null when there is none. Steps
    // being undone or redone are passed over, so that a second undo takes the one before.
    const Step *nextUndo() const { return next(m_undo); }
    const Step *nextRedo() const { return next(m_redo); }
    // The id of nextUndo(), 0 when there is none.
    quint64 undoId() const;

    // The step is being undone or redone until one of the calls below says how that ended.
    void begin(quint64 id);
    // The step was undone (redone): it moves over to be redone (undone) next. A step no longer
    // in the history (cleared meanwhile) is left out.
    void undone(quint64 id);
    void redone(quint64 id);
    // Undoing or redoing it failed for now (a busy card, a disk error): it stays where it was.
    void failed(quint64 id);
    // The step can no longer be taken back or done again (its files changed elsewhere): it
    // leaves the history, and the steps before it stay.
    void drop(quint64 id);
    // A workspace was changed for another.
    void clear();

signals:
    // What undo or redo would do changed.
    void changed();

private:
    void push(std::vector<Step> &list, Step step);
    // Takes the step with this id out of `list`.
    std::optional<Step> take(std::vector<Step> &list, quint64 id);
    const Step *next(const std::vector<Step> &list) const;

    std::vector<Step> m_undo;
    std::vector<Step> m_redo;
    quint64 m_lastId = 0;
    // The steps being undone or redone.
    std::vector<quint64> m_replaying;
};
