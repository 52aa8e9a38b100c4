// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "file_change.h"

#include <QObject>
#include <QString>
#include <vector>

// One call of an operation while its disk or platform work runs: views keep it to learn when
// the operation is over and how it ended, e.g. to close a dialog only after the change was
// written. It finishes exactly once, never before the call that made it has returned, and is
// deleted soon after.
//
// How it ended is a typed outcome: screens branch on it, never on the message, which is for
// people.
class PendingOperation : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Kind kind READ kind CONSTANT)
    Q_PROPERTY(bool done READ isDone NOTIFY finished)
    Q_PROPERTY(Outcome outcome READ outcome NOTIFY finished)
    Q_PROPERTY(bool succeeded READ succeeded NOTIFY finished)
    Q_PROPERTY(QString message READ message NOTIFY finished)
    Q_PROPERTY(QString result READ result NOTIFY finished)
    // The step of the undo history that takes this action back (0: none), known once it ended.
    Q_PROPERTY(int undoStep READ undoStep NOTIFY finished)

public:
    enum class Kind {
        Initialize,
        SetWorkspace,
        UseDefaultWorkspace,
        UpdateSettings,
        CreateTask,
        UpdateTask,
        MoveTask,
        PurgeTask,
        ManualPurgeDeleted,
        ResolveConflict,
        ChooseFolder,
        OpenLink,
        Undo,
        Redo,
        // Says why each task file that cannot be read cannot be.
        DescribeUnreadable,
    };
    Q_ENUM(Kind)

    enum class Outcome {
        // It happened (or there was nothing to do).
        Done,
        // No card has that key (any more).
        NotFound,
        // Another program (a sync client, another device) changed the task's file: nothing was
        // written, and the board now shows the file as it is.
        ChangedElsewhere,
        // Another program removed the task's file: nothing was written, the card is gone.
        RemovedElsewhere,
        // An edit met changes made elsewhere to the same fields: nothing was written; the user
        // decides which to keep.
        Conflict,
        // A workspace is being loaded; board operations wait for it.
        StillLoading,
        // A change of the same card is still being written.
        Busy,
        // The file system refused (a full disk, a read-only folder, a folder gone).
        DiskError,
        // The folder cannot be a workspace (missing, not a folder, not writable).
        FolderUnusable,
        // The preference store could not be read or written.
        PreferenceError,
        // What was handed in cannot be used (a relative folder path).
        InvalidInput,
        // A newer call of the same kind took its place.
        Superseded,
        // The user cancelled (the folder chooser).
        Cancelled,
        // The platform cannot do it (no application opens the link).
        Unavailable,
    };
    Q_ENUM(Outcome)

    explicit PendingOperation(Kind kind, QObject *parent = nullptr);

    Kind kind() const { return m_kind; }
    bool isDone() const { return m_done; }
    Outcome outcome() const { return m_outcome; }
    bool succeeded() const { return m_done && m_outcome == Outcome::Done; }
    // What went wrong, in the system's words; empty when it succeeded.
    const QString &message() const { return m_message; }
    // What the operation made: the new task's key for CreateTask, the chosen folder for
    // ChooseFolder.
    const QString &result() const { return m_result; }

    // Whether the message line tells the user of this outcome. Outcomes that the screen which
    // asked shows itself (a folder it cannot use, a preference it could not store), or that
    // need no word (a cancellation, a card that went meanwhile), stay off it.
    static bool reachesMessageLine(Outcome outcome);

    void finish(Outcome outcome, const QString &message = QString(),
                const QString &result = QString());

    // An action the user can take back says what it is, as "Undid …" goes on ("move of "Plan"
    // to Done"), and the parts writing its files record each file's bytes before and after.
    // Operations without a name are not recorded.
    void setUndoName(const QString &name) { m_undoName = name; }
    const QString &undoName() const { return m_undoName; }
    bool isRecorded() const { return !m_undoName.isEmpty(); }
    // A later change of a file already recorded keeps the first "before".
    void recordChange(FileChange change);
    // A file was changed whose former bytes could not be read: the action cannot be taken back.
    void loseRecord() { m_recordLost = true; }
    bool recordLost() const { return m_recordLost; }
    const std::vector<FileChange> &changes() const { return m_changes; }
    int undoStep() const { return m_undoStep; }
    void setUndoStep(int step) { m_undoStep = step; }

signals:
    void finished();

private:
    Kind m_kind;
    bool m_done = false;
    Outcome m_outcome = Outcome::Done;
    QString m_message;
    QString m_result;
    QString m_undoName;
    std::vector<FileChange> m_changes;
    bool m_recordLost = false;
    int m_undoStep = 0;
};
