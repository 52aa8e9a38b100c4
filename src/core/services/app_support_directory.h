// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QString>

// The platform's per-user application-support folder of this program.
class AppSupportDirectory
{
public:
    virtual ~AppSupportDirectory() = default;
    // An empty path when the platform cannot tell.
    virtual QString path() const = 0;

    // The workspace folder used until the user chooses one: "Trevik" in the support folder;
    // empty when there is none.
    QString defaultWorkspace() const
    {
        const QString support = path();
        return support.isEmpty() ? QString()
                                 : support + QDir::separator() + QStringLiteral("Trevik");
    }

    // Said when the support folder is needed and the platform cannot tell it.
    static QString unknownMessage()
    {
        return QCoreApplication::translate(
            "AppSupportDirectory", "The application-support folder could not be determined");
    }
};
