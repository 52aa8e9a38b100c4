#pragma once

#include "state/pending_operation.h"

#include <QObject>
#include <QTest>
#include <memory>

// The outcome of a board operation, recorded from the moment it is made (the operation itself
// is deleted soon after it finishes).
class OperationResult
{
public:
    explicit OperationResult(PendingOperation *operation)
        : m_outcome(std::make_shared<Outcome>())
    {
        QObject::connect(operation, &PendingOperation::finished, &m_receiver,
                         [outcome = m_outcome](const QString &error) {
                             outcome->done = true;
                             outcome->error = error;
                         });
    }

    bool done() const { return m_outcome->done; }
    // Waits up to `ms` for the end; the error, empty on success, or "timed out".
    QString wait(int ms = 10000) const
    {
        if (!QTest::qWaitFor([this] { return m_outcome->done; }, ms))
            return QStringLiteral("timed out");
        return m_outcome->error;
    }

private:
    struct Outcome
    {
        bool done = false;
        QString error;
    };
    std::shared_ptr<Outcome> m_outcome;
    QObject m_receiver;
};

// Waits for a board operation to finish and gives its error: empty on success.
inline QString awaitOperation(PendingOperation *operation, int ms = 10000)
{
    return OperationResult(operation).wait(ms);
}
