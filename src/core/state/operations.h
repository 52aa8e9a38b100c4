// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pending_operation.h"

#include <QObject>

// Where every operation of the board state begins and ends: it makes the pending operation a
// caller keeps, finishes it with its outcome, and is the one place that passes the outcomes
// people must hear of on to the message line.
class Operations : public QObject
{
    Q_OBJECT

public:
    using Kind = PendingOperation::Kind;
    using Outcome = PendingOperation::Outcome;

    explicit Operations(QObject *parent = nullptr);

    PendingOperation *begin(Kind kind);
    void finish(PendingOperation *operation, Outcome outcome, const QString &message = QString(),
                const QString &result = QString());
    // Finishes on the next turn of the event loop, so that the caller has the operation first.
    void finishLater(PendingOperation *operation, Outcome outcome,
                     const QString &message = QString(), const QString &result = QString());
    // A failure that belongs to no caller's operation (the automatic purge at start-up).
    void report(Kind kind, Outcome outcome, const QString &message);

signals:
    // After the operation's own notification.
    void finished(PendingOperation::Kind kind, PendingOperation::Outcome outcome);
    // A failure the user must hear of, in the system's words.
    void failureReported(PendingOperation::Kind kind, PendingOperation::Outcome outcome,
                         const QString &message);
};
