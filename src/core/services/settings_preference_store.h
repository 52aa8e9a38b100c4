// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "preference_store.h"

#include <QSettings>
#include <memory>

// The platform store through QSettings: the user defaults domain on macOS, an INI file under
// the XDG config folder elsewhere. The store is opened at its first use, so that whichever
// thread does the preference work is the one that waits on the disk; a settings file that is
// not a regular file, or cannot be read, is an error and is never opened. Every write is
// flushed at once so that a failure is reported.
class SettingsPreferenceStore final : public PreferenceStore
{
public:
    // The store of the application (organisation "Orvane", application "Trevik").
    SettingsPreferenceStore();
    // A store in an INI file of its own, for tools and tests.
    explicit SettingsPreferenceStore(const QString &iniPath);
    ~SettingsPreferenceStore() override;

    std::optional<QVariant> value(const QString &key) const override;
    void setValue(const QString &key, const QVariant &value) override;
    void remove(const QString &key) override;

    // The file the settings live in; empty where the platform keeps them elsewhere (macOS).
    const QString &fileName() const { return m_path; }

private:
    QSettings &settings() const;
    void flush();

    QString m_path;
    mutable std::unique_ptr<QSettings> m_settings;
};
