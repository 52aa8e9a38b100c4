// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "state/pending_operation.h"

#include <QObject>
#include <QTest>
#include <memory>

// How a board operation ended, recorded from the moment it is made (the operation itself is
// deleted soon after it finishes).
class OperationResult
{
public:
    using Outcome = PendingOperation::Outcome;

    explicit OperationResult(PendingOperation *operation)
        : m_ending(std::make_shared<Ending>())
    {
        QObject::connect(operation, &PendingOperation::finished, &m_receiver,
                         [ending = m_ending, operation] {
                             ending->done = true;
                             ending->outcome = operation->outcome();
                             ending->message = operation->message();
                             ending->result = operation->result();
                         });
    }

    bool done() const { return m_ending->done; }
    // Waits up to `ms` for the end; the message, empty on success, or "timed out".
    QString wait(int ms = 10000) const
    {
        if (!QTest::qWaitFor([this] { return m_ending->done; }, ms))
            return QStringLiteral("timed out");
        return m_ending->message;
    }
    Outcome outcome() const { return m_ending->outcome; }
    const QString &result() const { return m_ending->result; }

private:
    struct Ending
    {
        bool done = false;
        Outcome outcome = Outcome::Done;
        QString message;
        QString result;
    };
    std::shared_ptr<Ending> m_ending;
    QObject m_receiver;
};

// Waits for a board operation to finish and gives its message: empty on success.
inline QString awaitOperation(PendingOperation *operation, int ms = 10000)
{
    return OperationResult(operation).wait(ms);
}

// Waits for a board operation to finish and gives its outcome.
inline PendingOperation::Outcome awaitOutcome(PendingOperation *operation, int ms = 10000)
{
    OperationResult result(operation);
    if (result.wait(ms) == QLatin1String("timed out") && !result.done())
        QTest::qFail("the operation did not finish", __FILE__, __LINE__);
    return result.outcome();
}
