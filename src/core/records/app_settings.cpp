// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app_settings.h"

#include <QDir>
#include <algorithm>

// Members without a parameter here, such as the notices, column sorts and archive settings, keep
// the defaults from their declarations.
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

// Works on a copy, while the checks read this object's own members, so clearing a list in the
// result loses nothing still to be read.
AppSettings AppSettings::normalized() const
{
    AppSettings result = *this;
    switch (themeMode) {
    case ThemeMode::System:
    case ThemeMode::Light:
    case ThemeMode::Dark:
        break;
    // Reached when a number outside the enumerators was cast to ThemeMode.
    default:
        result.themeMode = ThemeMode::System;
    }
    // Only the lower bound is applied: 0 becomes 1, while 400 stays 400.
    result.reminderDays = std::max(reminderDays, MinReminderDays);
    result.autoPurgeDays = std::max(autoPurgeDays, MinAutoPurgeDays);
    if (noticeMinutes < 0 || noticeMinutes >= MinutesPerDay)
        result.noticeMinutes = DefaultNoticeMinutes;
    // As the purge's: below the page's range its minimum, above it as stored (never sooner).
    result.autoArchiveDays = std::max(autoArchiveDays, MinAutoArchiveDays);
    // Four known sorts, or none at all while every column is sorted as by default.
    result.columnOrders.clear();
    // Short lists are filled up and extra entries dropped: {"due"} becomes due, moved, moved,
    // moved.
    for (int column = 0; column < 4; ++column)
        result.columnOrders << columnOrder(column);
    // Both forms mean the same sorting, but the defaulted operator== would tell them apart, so one
    // is kept.
    if (result.columnOrders.count(columnOrderKeys().constFirst()) == 4)
        result.columnOrders.clear();
    result.recentWorkspaces.clear();
    // Goes from oldest to newest because recentWith() puts each folder in front: for [A, B], B
    // goes in first, then A, giving [A, B] again. A duplicate keeps its newest place.
    for (auto folder = recentWorkspaces.crbegin(); folder != recentWorkspaces.crend(); ++folder)
        result.recentWorkspaces = recentWith(result.recentWorkspaces, *folder);
    return result;
}

QStringList AppSettings::columnOrderKeys()
{
    return {QStringLiteral("moved"), QStringLiteral("due"), QStringLiteral("priority"),
            QStringLiteral("title"), QStringLiteral("created")};
}

QString AppSettings::columnOrder(int column) const
{
    // The bounds test comes first because at() must not be given an index outside the list.
    const QString order
        = column >= 0 && column < columnOrders.size() ? columnOrders.at(column) : QString();
    return columnOrderKeys().contains(order) ? order : columnOrderKeys().constFirst();
}

QStringList AppSettings::recentWith(const QStringList &recent, const QString &folder)
{
    QStringList list = recent;
    if (!folder.isEmpty() && QDir::isAbsolutePath(folder)) {
        // Cleaning lets different spellings of a path match as one entry: "/a/b/../c/" becomes
        // "/a/c".
        const QString clean = QDir::cleanPath(folder);
        list.removeAll(clean);
        list.prepend(clean);
    }
    // Runs even when the folder was refused, so an overlong list is still cut from its oldest end.
    while (list.size() > MaxRecentWorkspaces)
        list.removeLast();
    return list;
}
