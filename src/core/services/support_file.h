// SPDX-FileCopyrightText: 2027 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// The program's own small JSON files in its support folder (the editor's drafts, what the
// reminders said): read whole, written whole by rename. Called on a queue, never on the
// user-interface thread.
class AppSupportDirectory;

namespace SupportFile {

// The file of this name in the support folder; empty when the platform has none.
QString pathIn(const AppSupportDirectory *support, const QString &name);

struct Read
{
    // Empty when the file is not there yet.
    QJsonObject object;
    // Why it could not be read; empty when it could (or is not there).
    QString error;
};

Read readObject(const QString &path);
// The folder made if need be; the error, or empty.
QString write(const QString &path, const QByteArray &bytes);

} // namespace SupportFile
