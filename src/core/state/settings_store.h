// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "records/app_settings.h"
#include "services/disk_queue.h"

#include <QString>
#include <functional>
#include <memory>

class PreferenceStore;

// The settings in the preference store, read and written on a queue of their own, so that a
// preference store that does not answer never holds the user-interface thread.
class SettingsStore
{
public:
    struct Stored
    {
        AppSettings settings;
        // Whether a workspace was ever chosen.
        bool chosen = false;
        // The store could not be read; empty when it could.
        QString error;
    };

    explicit SettingsStore(std::shared_ptr<PreferenceStore> preferences);

    // Reads the settings; `done` runs on this thread with what was stored.
    void load(std::function<void(Stored)> done);
    // Stores every field of `settings` and, with `markChosen`, that a workspace was chosen;
    // `done` runs with the failure, empty on success.
    void save(const AppSettings &settings, bool markChosen, std::function<void(QString)> done);
    bool drain(int ms) { return m_queue.drain(ms); }

private:
    std::shared_ptr<PreferenceStore> m_preferences;
    DiskQueue m_queue;
};
