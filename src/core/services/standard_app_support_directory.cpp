// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "standard_app_support_directory.h"

#include <QStandardPaths>

QString StandardAppSupportDirectory::path() const
{
#ifdef Q_OS_MACOS
    // ~/Library/Application Support/<bundle identifier>, as macOS apps keep it.
    const QString support = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return support.isEmpty() ? QString() : support + QStringLiteral("/com.orvane.Trevik");
#else
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
#endif
}
