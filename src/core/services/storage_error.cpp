#include "storage_error.h"

#include <cstring>

StorageError::StorageError(const QString &path, int error)
    : std::runtime_error(
        (QString::fromLocal8Bit(std::strerror(error)) + QStringLiteral(" (") + path + u')')
            .toStdString())
    , m_path(path)
    , m_error(error)
{
}

QString StorageError::reason() const
{
    return QString::fromLocal8Bit(std::strerror(m_error));
}
