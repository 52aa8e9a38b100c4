#pragma once

#include "preference_store.h"

#include <QSettings>

// The platform store through QSettings: the user defaults domain on macOS, an INI file under
// the XDG config folder on Linux. Every write is flushed at once so a failure is reported.
class SettingsPreferenceStore final : public PreferenceStore
{
public:
    // The store of the application (organisation "Orvane", application "Trevik").
    SettingsPreferenceStore();
    // A store in an INI file of its own, for tools and tests.
    explicit SettingsPreferenceStore(const QString &iniPath);

    std::optional<QVariant> value(const QString &key) const override;
    void setValue(const QString &key, const QVariant &value) override;
    void remove(const QString &key) override;

private:
    void flush();

    QSettings m_settings;
};
