// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "storage_error.h"

#include <QCoreApplication>
#include <cstring>

// Composes the "reason (path)" text once in the base exception, where message() later reads it
// back, and keeps path and reason separately too.
StorageError::StorageError(const QString &path, int error)
    : StorageError(path, QString::fromLocal8Bit(std::strerror(error)))
{
    // The delegated constructor leaves this 0; openTasksDirIfAny compares it with ENOTDIR.
    m_error = error;
}

StorageError::StorageError(const QString &path, const QString &reason)
    : std::runtime_error((reason + QStringLiteral(" (") + path + u')').toStdString())
    , m_path(path)
    , m_reason(reason)
{
}

QString StorageError::message() const
{
    return QString::fromStdString(what());
}

// Goes through the text constructor, so error() stays 0.
ChangedElsewhereError::ChangedElsewhereError(const QString &path)
    : StorageError(
        path,
        QCoreApplication::translate("StorageError", "The file was changed by another program"))
{
}
