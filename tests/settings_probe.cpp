// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

// Reads the settings from an INI file as a freshly started program does and prints them on one
// line: settings_probe INI. Used by the test that checks what a restarted app reads back.

#include "records/app_settings.h"
#include "services/settings_preference_store.h"
#include "services/stored_settings.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    try {
        const SettingsPreferenceStore store(QString::fromLocal8Bit(argv[1]));
        const AppSettings s = StoredSettings::load(store);
        std::printf(
            "%s|%d|%s|%d|%d|%d|%d|%s|%d%d%d|%d|%s|%d|%d\n", qPrintable(s.userName.value_or("-")),
            int(s.themeMode), qPrintable(s.workspaceDir.value_or("-")), s.reminderDays,
            int(s.autoPurgeEnabled), s.autoPurgeDays, int(StoredSettings::workspaceChosen(store)),
            qPrintable(s.recentWorkspaces.join(QLatin1Char(';'))), int(s.dueNotices),
            int(s.staleNotices), int(s.loginReminder), s.noticeMinutes,
            qPrintable(s.columnOrders.join(QLatin1Char(','))), int(s.autoArchiveEnabled),
            s.autoArchiveDays);
    } catch (const std::exception &error) {
        std::printf("error: %s\n", error.what());
        return 1;
    }
    return 0;
}
