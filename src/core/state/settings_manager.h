// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board_operations.h"
#include "records/app_settings.h"
#include "settings_store.h"

#include <QObject>
#include <functional>
#include <memory>

class PreferenceStore;

// The settings in force, and saving the settings page's copy of them.
class SettingsManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(AppSettings settings READ settings NOTIFY settingsChanged)
    // The root observes the theme mode alone, through its own signal.
    Q_PROPERTY(ThemeModes::ThemeMode themeMode READ themeMode NOTIFY themeModeChanged)
    // True once the stored settings have been read (or could not be): from then on themeMode is
    // the stored one, so the window can show its first frame in it.
    Q_PROPERTY(bool settingsRead READ settingsRead NOTIFY settingsReadChanged)

public:
    // Moves the board to the folder of `settings` (read first), then stores them: the
    // workspace's part of saving settings that name another folder.
    using FolderSwitch = std::function<void(PendingOperation *, const AppSettings &)>;

    SettingsManager(std::shared_ptr<PreferenceStore> preferences, BoardOperations &board,
                    QObject *parent = nullptr);

    void setFolderSwitch(FolderSwitch folderSwitch) { m_folderSwitch = std::move(folderSwitch); }

    const AppSettings &settings() const { return m_settings; }
    ThemeMode themeMode() const { return m_settings.themeMode; }
    bool settingsRead() const { return m_settingsRead; }
    SettingsStore &store() { return m_store; }

    // Keeps the given record (as `AppSettings::normalized` gives it) as the settings in force,
    // then purges the Bin automatically when that is on (a step undo can take back). A new
    // folder is checked and read before anything is stored.
    Q_INVOKABLE PendingOperation *updateSettings(const AppSettings &settings);
    // A column's sort (AppSettings::columnOrders' keys), chosen in its header: stored alone,
    // nothing else of the settings saved or run.
    Q_INVOKABLE PendingOperation *setColumnOrder(int column, const QString &order);
    Q_INVOKABLE QString columnOrder(int column) const { return m_settings.columnOrder(column); }
    // How many Bin entries saving these settings would purge automatically.
    Q_INVOKABLE int autoPurgeCount(const AppSettings &settings) const;

    // The settings in force from now on, as stored or as the workspace's steps made them.
    void setSettings(const AppSettings &settings);
    void markSettingsRead();

    static QString notAbsolute(const QString &path);

signals:
    void settingsChanged();
    void themeModeChanged();
    void settingsReadChanged();
    // The stale threshold changed: the reminders are worked out anew.
    void reminderDaysChanged();
    void recentWorkspacesChanged();

private:
    SettingsStore m_store;
    BoardOperations &m_ops;
    FolderSwitch m_folderSwitch;
    AppSettings m_settings;
    bool m_settingsRead = false;
};
