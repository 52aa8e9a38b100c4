// SPDX-FileCopyrightText: 2027 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support_file.h"

#include "app_support_directory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>

namespace SupportFile {

// Finds, reads and writes small files in the support folder. Failures come back as error text
// instead of exceptions, and an empty path means there is no folder to use.
QString pathIn(const AppSupportDirectory *support, const QString &name)
{
    const QString folder = support ? support->path() : QString();
    return folder.isEmpty() ? QString() : folder + u'/' + name;
}

Read readObject(const QString &path)
{
    Read read;
    QFile file(path);
    // A missing file is no error: both the object and the error stay empty.
    if (!file.exists())
        return read;
    if (!file.open(QIODevice::ReadOnly)) {
        read.error = file.errorString();
        return read;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError)
        read.error = error.errorString();
    else
        read.object = document.object();
    return read;
}

QString write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    // QSaveFile writes to a temporary file and replaces the target only in commit(), which also
    // fails after a failed write.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    file.write(bytes);
    return file.commit() ? QString() : file.errorString();
}

} // namespace SupportFile
