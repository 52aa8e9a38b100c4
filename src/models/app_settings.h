#pragma once

#include <QString>
#include <optional>

class PreferenceStore;

enum class ThemeMode { System = 0, Light = 1, Dark = 2 };

// The user's settings, one preference entry per field under keys starting with "tv_".
class AppSettings
{
public:
    static constexpr int DefaultReminderDays = 3;
    static constexpr int DefaultAutoPurgeDays = 30;
    // The ranges the settings page offers; a stored value outside them loads as the default.
    static constexpr int MinReminderDays = 1;
    static constexpr int MaxReminderDays = 30;
    static constexpr int MinAutoPurgeDays = 1;
    static constexpr int MaxAutoPurgeDays = 365;

    AppSettings() = default;
    AppSettings(std::optional<QString> userName, ThemeMode themeMode,
                std::optional<QString> workspaceDir, int reminderDays, bool autoPurgeEnabled,
                int autoPurgeDays);

    // Reads the record; an absent entry, or one of the wrong type or range, gives its default.
    static AppSettings load(const PreferenceStore &store);
    // Writes every field in order; never removes a stored workspace folder. Throws on failure.
    void save(PreferenceStore &store) const;
    static bool workspaceChosen(const PreferenceStore &store);
    static void markWorkspaceChosen(PreferenceStore &store);

    // A field-by-field copy for editing without touching the settings in force.
    AppSettings copyWith() const { return *this; }

    friend bool operator==(const AppSettings &, const AppSettings &) = default;

    std::optional<QString> userName;
    ThemeMode themeMode = ThemeMode::System;
    std::optional<QString> workspaceDir;
    int reminderDays = DefaultReminderDays;
    bool autoPurgeEnabled = false;
    int autoPurgeDays = DefaultAutoPurgeDays;
};
