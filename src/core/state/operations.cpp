// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "operations.h"

#include <QPointer>
#include <QTimer>

// Hands out pending operations parented to this object and ends them along one path: the failure
// report goes out first, then the operation's own notification, then the general one. Finishing a
// null or already finished operation does nothing.
Operations::Operations(QObject *parent)
    : QObject(parent)
{
}

PendingOperation *Operations::begin(Kind kind)
{
    return new PendingOperation(kind, this);
}

void Operations::finish(PendingOperation *operation, Outcome outcome, const QString &message,
                        const QString &result)
{
    if (!operation || operation->isDone())
        return;
    const Kind kind = operation->kind();
    report(kind, outcome, message);
    operation->finish(outcome, message, result);
    emit finished(kind, outcome);
}

void Operations::finishLater(PendingOperation *operation, Outcome outcome, const QString &message,
                             const QString &result)
{
    // The operation is the timer's context object, so the call is dropped if it is destroyed
    // first.
    QTimer::singleShot(0, operation, [this, operation, outcome, message, result] {
        finish(operation, outcome, message, result);
    });
}

void Operations::report(Kind kind, Outcome outcome, const QString &message)
{
    if (PendingOperation::reachesMessageLine(outcome))
        emit failureReported(kind, outcome, message);
}
