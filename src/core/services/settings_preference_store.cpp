#include "settings_preference_store.h"

SettingsPreferenceStore::SettingsPreferenceStore() = default;

SettingsPreferenceStore::SettingsPreferenceStore(const QString &iniPath)
    : m_settings(iniPath, QSettings::IniFormat)
{
}

std::optional<QVariant> SettingsPreferenceStore::value(const QString &key) const
{
    if (!m_settings.contains(key))
        return std::nullopt;
    return m_settings.value(key);
}

void SettingsPreferenceStore::setValue(const QString &key, const QVariant &value)
{
    m_settings.setValue(key, value);
    flush();
}

void SettingsPreferenceStore::remove(const QString &key)
{
    m_settings.remove(key);
    flush();
}

void SettingsPreferenceStore::flush()
{
    m_settings.sync();
    switch (m_settings.status()) {
    case QSettings::NoError:
        return;
    case QSettings::AccessError:
        throw PreferenceError("The settings could not be written: access denied ("
                              + m_settings.fileName().toStdString() + ")");
    case QSettings::FormatError:
        throw PreferenceError("The settings file is damaged (" + m_settings.fileName().toStdString()
                              + ")");
    }
}
