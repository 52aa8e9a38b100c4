// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

namespace ThemeModes {
Q_NAMESPACE

// The stored indices are fixed: system 0, light 1, dark 2.
enum class ThemeMode { System = 0, Light = 1, Dark = 2 };
Q_ENUM_NS(ThemeMode)
} // namespace ThemeModes

using ThemeModes::ThemeMode;

// The user's settings (StoredSettings keeps them in the preference store). A value type: the
// settings page edits a copy and hands it back to the board state.
class AppSettings
{
    Q_GADGET
    // For views: an absent name or folder reads as the empty text, and the empty text sets none.
    Q_PROPERTY(QString userName READ userNameText WRITE setUserNameText)
    Q_PROPERTY(ThemeModes::ThemeMode themeMode MEMBER themeMode)
    Q_PROPERTY(QString workspaceDir READ workspaceDirText WRITE setWorkspaceDirText)
    Q_PROPERTY(int reminderDays MEMBER reminderDays)
    Q_PROPERTY(bool autoPurgeEnabled MEMBER autoPurgeEnabled)
    Q_PROPERTY(int autoPurgeDays MEMBER autoPurgeDays)
    // Desktop notifications: of cards due today or overdue, of cards that went stale, the time
    // of day the due ones are said (minutes after midnight), and a summary when the user logs
    // in (an autostart entry running `trevik --remind`).
    Q_PROPERTY(bool dueNotices MEMBER dueNotices)
    Q_PROPERTY(bool staleNotices MEMBER staleNotices)
    Q_PROPERTY(int noticeMinutes MEMBER noticeMinutes)
    Q_PROPERTY(bool loginReminder MEMBER loginReminder)
    // The workspace folders used last, newest first (read only: the board state keeps it).
    Q_PROPERTY(QStringList recentWorkspaces MEMBER recentWorkspaces)
    // How each of the four columns is sorted (Enlisted, In Progress, Done, Blocked): "moved"
    // (last moved first, the default), "due", "priority", "title" or "created".
    Q_PROPERTY(QStringList columnOrders MEMBER columnOrders)
    // Done cards go to the Archive once they have been done this many days.
    Q_PROPERTY(bool autoArchiveEnabled MEMBER autoArchiveEnabled)
    Q_PROPERTY(int autoArchiveDays MEMBER autoArchiveDays)

public:
    static constexpr int DefaultReminderDays = 3;
    static constexpr int DefaultAutoPurgeDays = 30;
    // The ranges the settings page offers. Larger values are kept as they are (a purge age is
    // never made shorter than the one chosen); smaller ones count as the minimum.
    static constexpr int MinReminderDays = 1;
    static constexpr int MaxReminderDays = 30;
    static constexpr int MinAutoPurgeDays = 1;
    static constexpr int MaxAutoPurgeDays = 365;
    static constexpr int MaxRecentWorkspaces = 5;
    static constexpr int DefaultAutoArchiveDays = 30;
    static constexpr int MinAutoArchiveDays = 1;
    static constexpr int MaxAutoArchiveDays = 365;
    // Every sort a column offers, the default first.
    static QStringList columnOrderKeys();
    // A column's sort (TaskColumn's index), "moved" when it has none of the others.
    QString columnOrder(int column) const;
    // 09:00.
    static constexpr int DefaultNoticeMinutes = 9 * 60;
    static constexpr int MinutesPerDay = 24 * 60;

    AppSettings() = default;
    AppSettings(std::optional<QString> userName, ThemeMode themeMode,
                std::optional<QString> workspaceDir, int reminderDays, bool autoPurgeEnabled,
                int autoPurgeDays);

    // The one rule for values from the store and values handed in by the settings page: a
    // theme mode that is none of the three is the system's; a reminder threshold or purge age
    // below 1 day is 1 day; anything larger stays as it is; a time of day outside the day is the
    // default one.
    AppSettings normalized() const;
    // `recent` with `folder` first: full paths only, each once, at most MaxRecentWorkspaces.
    static QStringList recentWith(const QStringList &recent, const QString &folder);

    QString userNameText() const { return userName.value_or(QString()); }
    void setUserNameText(const QString &text);
    QString workspaceDirText() const { return workspaceDir.value_or(QString()); }
    void setWorkspaceDirText(const QString &text);

    friend bool operator==(const AppSettings &, const AppSettings &) = default;

    std::optional<QString> userName;
    ThemeMode themeMode = ThemeMode::System;
    std::optional<QString> workspaceDir;
    int reminderDays = DefaultReminderDays;
    bool autoPurgeEnabled = false;
    int autoPurgeDays = DefaultAutoPurgeDays;
    bool dueNotices = true;
    bool staleNotices = false;
    int noticeMinutes = DefaultNoticeMinutes;
    bool loginReminder = false;
    QStringList recentWorkspaces;
    QStringList columnOrders;
    bool autoArchiveEnabled = false;
    int autoArchiveDays = DefaultAutoArchiveDays;
};
