/*
 * Carries the user's settings between memory and a preference store. Loading passes each stored
 * value through a strict reader, so a missing, mistyped or out-of-range entry becomes a fallback
 * instead of an error. Saving writes under the same keys, which must stay in step with the ones
 * loading reads. Whether a workspace was chosen is a separate flag under its own key, which
 * neither loading nor saving the settings touches.
 */
#include "app_settings.h"

#include "services/preference_store.h"

namespace {

const QString UserNameKey = QStringLiteral("tv_userName");
const QString ThemeModeKey = QStringLiteral("tv_themeMode");
const QString WorkspaceDirKey = QStringLiteral("tv_workspaceDir");
const QString ReminderDaysKey = QStringLiteral("tv_reminderDays");
const QString AutoPurgeEnabledKey = QStringLiteral("tv_autoPurgeEnabled");
const QString AutoPurgeDaysKey = QStringLiteral("tv_autoPurgeDays");
const QString WorkspaceChosenKey = QStringLiteral("tv_workspaceChosen");

// Typed stores (macOS) give typed values back; INI files give text. Both are read strictly.
std::optional<QString> readText(const PreferenceStore &store, const QString &key)
{
    const auto value = store.value(key);
    // A stored number or boolean counts as absent rather than being turned into text. An empty
    // string does come back as a value, not as nullopt.
    if (!value || value->typeId() != QMetaType::QString)
        return std::nullopt;
    return value->toString();
}

// An out-of-range value gives the fallback and is not clamped: with the range 0 to 2 and fallback
// 0, a stored 3 reads as 0, not 2.
int readInt(const PreferenceStore &store, const QString &key, int min, int max, int fallback)
{
    const auto value = store.value(key);
    if (!value)
        return fallback;
    bool ok = false;
    int result = 0;
    switch (value->typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::QString: {
        // The range is checked on the 64-bit value, before narrowing: 4294967297 cast to int first
        // would usually become 1 and pass as valid.
        const qlonglong wide = value->toLongLong(&ok);
        ok = ok && wide >= min && wide <= max;
        result = int(wide);
        break;
    }
    // Other types, such as a double or a boolean, leave ok false and so end in the fallback.
    default:
        break;
    }
    return ok ? result : fallback;
}

bool readBool(const PreferenceStore &store, const QString &key, bool fallback)
{
    const auto value = store.value(key);
    if (!value)
        return fallback;
    if (value->typeId() == QMetaType::Bool)
        return value->toBool();
    // Only these exact lower-case words count; "True", "1" or an integer 1 gives the fallback.
    if (value->typeId() == QMetaType::QString) {
        const QString text = value->toString();
        if (text == QStringLiteral("true"))
            return true;
        if (text == QStringLiteral("false"))
            return false;
    }
    return fallback;
}

} // namespace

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

AppSettings AppSettings::load(const PreferenceStore &store)
{
    AppSettings settings;
    settings.userName = readText(store, UserNameKey);
    // The bounds keep a stray stored number from being cast to the enum.
    settings.themeMode = ThemeMode(readInt(store, ThemeModeKey, 0, 2, 0));
    settings.workspaceDir = readText(store, WorkspaceDirKey);
    settings.reminderDays
        = readInt(store, ReminderDaysKey, MinReminderDays, MaxReminderDays, DefaultReminderDays);
    settings.autoPurgeEnabled = readBool(store, AutoPurgeEnabledKey, false);
    settings.autoPurgeDays = readInt(store, AutoPurgeDaysKey, MinAutoPurgeDays, MaxAutoPurgeDays,
                                     DefaultAutoPurgeDays);
    return settings;
}

void AppSettings::save(PreferenceStore &store) const
{
    // Removing the key makes the next load see no name; otherwise the one stored earlier would
    // come back.
    if (userName && !userName->isEmpty())
        store.setValue(UserNameKey, *userName);
    else
        store.remove(UserNameKey);
    store.setValue(ThemeModeKey, int(themeMode));
    if (workspaceDir)
        store.setValue(WorkspaceDirKey, *workspaceDir);
    store.setValue(ReminderDaysKey, reminderDays);
    store.setValue(AutoPurgeEnabledKey, autoPurgeEnabled);
    store.setValue(AutoPurgeDaysKey, autoPurgeDays);
}

bool AppSettings::workspaceChosen(const PreferenceStore &store)
{
    return readBool(store, WorkspaceChosenKey, false);
}

void AppSettings::markWorkspaceChosen(PreferenceStore &store)
{
    store.setValue(WorkspaceChosenKey, true);
}
