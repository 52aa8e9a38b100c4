#pragma once

#include <QString>
#include <stdexcept>

// A failure of the file system: what was being done, to which path, and the system's reason.
class StorageError : public std::runtime_error
{
public:
    StorageError(const QString &path, int error);

    const QString &path() const { return m_path; }
    int error() const { return m_error; }
    // The system's own wording, e.g. "No space left on device".
    QString reason() const;

private:
    QString m_path;
    int m_error;
};
