// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pending_operation.h"

// Holds the state of one operation: finishing it fixes the outcome and texts, notifies listeners
// and schedules deletion, while recorded file changes are merged by key.
PendingOperation::PendingOperation(Kind kind, QObject *parent)
    : QObject(parent)
    , m_kind(kind)
{
}

bool PendingOperation::reachesMessageLine(Outcome outcome)
{
    switch (outcome) {
    case Outcome::ChangedElsewhere:
    case Outcome::RemovedElsewhere:
    case Outcome::StillLoading:
    case Outcome::Busy:
    case Outcome::DiskError:
        return true;
    case Outcome::Done:
    case Outcome::NotFound:
    case Outcome::Conflict: // the editor asks the user instead
    case Outcome::FolderUnusable:
    case Outcome::PreferenceError:
    case Outcome::InvalidInput:
    case Outcome::Superseded:
    case Outcome::Cancelled:
    case Outcome::Unavailable:
        return false;
    }
    return false;
}

void PendingOperation::finish(Outcome outcome, const QString &message, const QString &result)
{
    if (m_done)
        return;
    // Set before the signal, so a slot that calls finish again returns at once and slots read
    // final values.
    m_done = true;
    m_outcome = outcome;
    m_message = outcome == Outcome::Done ? QString() : message;
    m_result = result;
    emit finished();
    deleteLater();
}

void PendingOperation::recordChange(FileChange change)
{
    // Changes A to B and then B to C under one key leave a single entry, A to C.
    for (FileChange &recorded : m_changes) {
        if (recorded.key == change.key) {
            recorded.after = std::move(change.after);
            return;
        }
    }
    m_changes.push_back(std::move(change));
}
