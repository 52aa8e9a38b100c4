// SPDX-FileCopyrightText: 2027 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "workspace_check.h"

#include "services/storage_error.h"
#include "services/storage_service.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace WorkspaceCheck {

namespace {

QString say(const char *text)
{
    return QCoreApplication::translate("WorkspaceCheck", text);
}

} // namespace

Report check(const QString &workspace, bool isDefault)
{
    Report report;
    const QString folder = QDir::cleanPath(QFileInfo(workspace).absoluteFilePath());
    if (isDefault && !QFileInfo::exists(folder)) {
        report.text
            = QCoreApplication::translate("WorkspaceCheck", "%1: no task files yet.").arg(folder);
        return report;
    }
    if (!QFileInfo(folder).isDir()) {
        report.exitCode = 1;
        report.text = QCoreApplication::translate("WorkspaceCheck",
                                                  "The workspace folder \"%1\" is not there.")
                          .arg(folder);
        return report;
    }
    try {
        const StorageService storage(folder);
        std::vector<QString> unreadable;
        const size_t readable = storage.loadAllSharedTasks(&unreadable).size();
        std::sort(unreadable.begin(), unreadable.end());
        const QString tasks = storage._tasksDir();
        if (unreadable.empty()) {
            report.text = QCoreApplication::translate("WorkspaceCheck",
                                                      "%1: all %n task file(s) can be read.", "",
                                                      int(readable))
                              .arg(tasks);
            return report;
        }
        report.exitCode = 1;
        report.text = QCoreApplication::translate(
                          "WorkspaceCheck", "%1: %n task file(s) cannot be read, and %2 can:", "",
                          int(unreadable.size()))
                          .arg(tasks)
                          .arg(readable);
        for (const QString &key : unreadable) {
            QString why = storage.whyUnreadable(key);
            if (why.isEmpty())
                why = say(QT_TRANSLATE_NOOP("WorkspaceCheck", "It can be read now."));
            report.text += QStringLiteral("\n  %1.json: %2").arg(key, why);
        }
    } catch (const StorageError &error) {
        report.exitCode = 1;
        report.text = QCoreApplication::translate("WorkspaceCheck",
                                                  "The workspace folder cannot be read: %1")
                          .arg(error.message());
    }
    return report;
}

} // namespace WorkspaceCheck
