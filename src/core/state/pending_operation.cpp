#include "pending_operation.h"

PendingOperation::PendingOperation(Kind kind, QObject *parent)
    : QObject(parent)
    , m_kind(kind)
{
}

void PendingOperation::finish(const QString &error, const QString &result)
{
    if (m_done)
        return;
    m_done = true;
    m_error = error;
    m_result = result;
    emit finished(error);
    deleteLater();
}
