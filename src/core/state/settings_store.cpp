// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings_store.h"

#include "services/logging.h"
#include "services/preference_store.h"
#include "services/stored_settings.h"

#include <QCoreApplication>

// Runs each read and write of the preference store as a job on m_queue, with the caller's callback
// handed over beside it. A job captures the shared pointer by value, so the store lives at least
// as long as the job. A std::exception does not leave the job: it is logged and comes back as
// text, in Stored::error from load() and as the returned string from save().
SettingsStore::SettingsStore(std::shared_ptr<PreferenceStore> preferences)
    : m_preferences(std::move(preferences))
{
}

void SettingsStore::load(std::function<void(Stored)> done)
{
    m_queue.post(
        [preferences = m_preferences]() -> Stored {
            Stored stored;
            try {
                // A null store is thrown as an error too, so it takes the same way out as a read
                // that fails.
                if (!preferences)
                    throw PreferenceError(
                        QCoreApplication::translate("SettingsStore",
                                                    "The preference store is not available")
                            .toStdString());
                stored.settings = StoredSettings::load(*preferences);
                // Should this throw, the settings read just before stay in the result, next to the
                // error.
                stored.chosen = StoredSettings::workspaceChosen(*preferences);
            } catch (const std::exception &error) {
                qCWarning(lcSettings) << "the settings could not be read:" << error.what();
                stored.error = QString::fromStdString(error.what());
            }
            return stored;
        },
        std::move(done));
}

void SettingsStore::save(const AppSettings &settings, bool markChosen,
                         std::function<void(QString)> done)
{
    m_queue.post(
        [preferences = m_preferences, settings, markChosen]() -> QString {
            try {
                if (!preferences)
                    throw PreferenceError(
                        QCoreApplication::translate("SettingsStore",
                                                    "The preference store is not available")
                            .toStdString());
                StoredSettings::save(settings, *preferences);
                // Marked only after the settings are written: a save that throws leaves the mark
                // untouched.
                if (markChosen)
                    StoredSettings::markWorkspaceChosen(*preferences);
            } catch (const std::exception &error) {
                qCWarning(lcSettings) << "the settings could not be stored:" << error.what();
                return QString::fromStdString(error.what());
            }
            return QString();
        },
        std::move(done));
}
