// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app_settings.h"

#include <QDir>
#include <algorithm>

AppSettings::AppSettings(std::optional<QString> userName, ThemeMode themeMode,
                         std::optional<QString> workspaceDir, int reminderDays,
                         bool autoPurgeEnabled, int autoPurgeDays)
    : userName(std::move(userName))
    , themeMode(themeMode)
    , workspaceDir(std::move(workspaceDir))
    , reminderDays(reminderDays)
    , autoPurgeEnabled(autoPurgeEnabled)
    , autoPurgeDays(autoPurgeDays)
{
}

void AppSettings::setUserNameText(const QString &text)
{
    userName = text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

void AppSettings::setWorkspaceDirText(const QString &text)
{
    workspaceDir = text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

AppSettings AppSettings::normalized() const
{
    AppSettings result = *this;
    switch (themeMode) {
    case ThemeMode::System:
    case ThemeMode::Light:
    case ThemeMode::Dark:
        break;
    default:
        result.themeMode = ThemeMode::System;
    }
    result.reminderDays = std::max(reminderDays, MinReminderDays);
    result.autoPurgeDays = std::max(autoPurgeDays, MinAutoPurgeDays);
    if (noticeMinutes < 0 || noticeMinutes >= MinutesPerDay)
        result.noticeMinutes = DefaultNoticeMinutes;
    result.recentWorkspaces.clear();
    for (auto folder = recentWorkspaces.crbegin(); folder != recentWorkspaces.crend(); ++folder)
        result.recentWorkspaces = recentWith(result.recentWorkspaces, *folder);
    return result;
}

QStringList AppSettings::recentWith(const QStringList &recent, const QString &folder)
{
    QStringList list = recent;
    if (!folder.isEmpty() && QDir::isAbsolutePath(folder)) {
        const QString clean = QDir::cleanPath(folder);
        list.removeAll(clean);
        list.prepend(clean);
    }
    while (list.size() > MaxRecentWorkspaces)
        list.removeLast();
    return list;
}
