// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <stdexcept>

// A failure of the file system: the path involved and the system's reason, e.g. "No space left
// on device (/home/me/Trevik/tasks/1f2e….json)".
class StorageError : public std::runtime_error
{
public:
    StorageError(const QString &path, int error);
    // A failure the system has no code for; `reason` says what is wrong with `path`.
    StorageError(const QString &path, const QString &reason);

    const QString &path() const { return m_path; }
    int error() const { return m_error; }
    // The reason alone, without the path.
    const QString &reason() const { return m_reason; }
    // The reason followed by the path, as the user is shown it.
    QString message() const;

private:
    QString m_path;
    QString m_reason;
    int m_error = 0;
};

// A task's file is no longer the one this program last read or wrote: another program (a sync
// client, another device) changed, replaced or removed it. Nothing was written.
class ChangedElsewhereError : public StorageError
{
public:
    explicit ChangedElsewhereError(const QString &path);
};
