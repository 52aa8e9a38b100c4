// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stored_settings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <algorithm>
#include <climits>

namespace {

// Translates between an AppSettings record and a flat preference store. Loading pulls each entry
// through a strict reader that gives nothing or a default when the type does not fit, then passes
// the whole record through normalized(). Saving writes the same keys back, so a key's text and its
// value format must stay as they are for existing settings to be found. The workspace-chosen mark
// is kept beside the record: neither load nor save touches it.
const QString UserNameKey = QStringLiteral("tv_userName");
const QString ThemeModeKey = QStringLiteral("tv_themeMode");
const QString WorkspaceDirKey = QStringLiteral("tv_workspaceDir");
const QString ReminderDaysKey = QStringLiteral("tv_reminderDays");
const QString AutoPurgeEnabledKey = QStringLiteral("tv_autoPurgeEnabled");
const QString AutoPurgeDaysKey = QStringLiteral("tv_autoPurgeDays");
const QString DueNoticesKey = QStringLiteral("tv_dueNotices");
const QString StaleNoticesKey = QStringLiteral("tv_staleNotices");
const QString NoticeMinutesKey = QStringLiteral("tv_noticeMinutes");
const QString LoginReminderKey = QStringLiteral("tv_loginReminder");
const QString AutoArchiveEnabledKey = QStringLiteral("tv_autoArchiveEnabled");
const QString AutoArchiveDaysKey = QStringLiteral("tv_autoArchiveDays");
// The four columns' sorts as one text: "moved,due,moved,title".
const QString ColumnOrdersKey = QStringLiteral("tv_columnOrders");
const QString WorkspaceChosenKey = QStringLiteral("tv_workspaceChosen");
// A JSON array of folder paths, as text: the same in an INI file and a typed store, and a list
// of one is still a list.
const QString RecentWorkspacesKey = QStringLiteral("tv_recentWorkspaces");

// Typed stores (macOS) give typed values back; INI files give text. Both are read strictly.
std::optional<QString> readText(const PreferenceStore &store, const QString &key)
{
    const auto value = store.value(key);
    // No conversion is tried: a number held under a text key counts as absent.
    if (!value || value->typeId() != QMetaType::QString)
        return std::nullopt;
    return value->toString();
}

// A whole number, held as one or as its text; numbers beyond an int's range are taken as the
// nearest int, so a very long purge age never turns into a short one.
int readInt(const PreferenceStore &store, const QString &key, int fallback)
{
    const auto value = store.value(key);
    if (!value)
        return fallback;
    // Choosing by the held type keeps QVariant from converting: a bool or a double ends in the
    // default branch and gives the fallback.
    switch (value->typeId()) {
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
        // Clamped while still 64 bits wide, because the cast alone could change the value:
        // 3000000000 becomes 2147483647, not a negative number.
        return int(std::clamp<qlonglong>(value->toLongLong(), INT_MIN, INT_MAX));
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        // An unsigned value needs only the upper bound.
        return int(std::min<qulonglong>(value->toULongLong(), INT_MAX));
    case QMetaType::QString: {
        // Spaces around the number are accepted, so " 30 " reads as 30, but "30 days" gives the
        // fallback.
        const QString text = value->toString().trimmed();
        bool ok = false;
        const qlonglong number = text.toLongLong(&ok);
        if (ok)
            return int(std::clamp<qlonglong>(number, INT_MIN, INT_MAX));
        // Digits beyond even a 64-bit number.
        static const QRegularExpression digits(QStringLiteral("^[+-]?[0-9]+$"));
        // toLongLong fails alike for overflow and for text that is no number; the pattern tells
        // them apart. A 1 followed by thirty zeros gives INT_MAX, the same with a minus sign
        // INT_MIN, and "12abc" the fallback.
        if (digits.match(text).hasMatch())
            return text.startsWith(u'-') ? INT_MIN : INT_MAX;
        return fallback;
    }
    default:
        return fallback;
    }
}

// Accepts a real bool or exactly "true" or "false". Anything else, such as "True", "1" or the
// integer 1, gives the fallback, so each caller's fallback decides what an unreadable entry means.
bool readBool(const PreferenceStore &store, const QString &key, bool fallback)
{
    const auto value = store.value(key);
    if (!value)
        return fallback;
    if (value->typeId() == QMetaType::Bool)
        return value->toBool();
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

namespace StoredSettings {

AppSettings load(const PreferenceStore &store)
{
    AppSettings settings;
    settings.userName = readText(store, UserNameKey);
    // The cast checks no range itself; that is left to normalized() at the end.
    settings.themeMode = ThemeMode(readInt(store, ThemeModeKey, int(ThemeMode::System)));
    settings.workspaceDir = readText(store, WorkspaceDirKey);
    settings.reminderDays = readInt(store, ReminderDaysKey, AppSettings::DefaultReminderDays);
    settings.autoPurgeEnabled = readBool(store, AutoPurgeEnabledKey, false);
    settings.autoPurgeDays = readInt(store, AutoPurgeDaysKey, AppSettings::DefaultAutoPurgeDays);
    settings.dueNotices = readBool(store, DueNoticesKey, true);
    settings.staleNotices = readBool(store, StaleNoticesKey, false);
    settings.noticeMinutes = readInt(store, NoticeMinutesKey, AppSettings::DefaultNoticeMinutes);
    settings.loginReminder = readBool(store, LoginReminderKey, false);
    settings.autoArchiveEnabled = readBool(store, AutoArchiveEnabledKey, false);
    settings.autoArchiveDays
        = readInt(store, AutoArchiveDaysKey, AppSettings::DefaultAutoArchiveDays);
    // An absent entry leaves the record's own default orders in place, while an empty text splits
    // into a list of one empty string.
    if (const auto orders = readText(store, ColumnOrdersKey))
        settings.columnOrders = orders->split(u',');
    if (const auto recent = readText(store, RecentWorkspacesKey)) {
        // Text that is not valid JSON, or whose top level is not an array, gives an empty array
        // here, so the loop adds nothing.
        const QJsonDocument document = QJsonDocument::fromJson(recent->toUtf8());
        for (const QJsonValue &folder : document.array()) {
            // A wrong element is skipped alone; the folders around it are kept in their order.
            if (folder.isString())
                settings.recentWorkspaces << folder.toString();
        }
    }
    return settings.normalized();
}

void save(const AppSettings &settings, PreferenceStore &store)
{
    // An empty name is stored as no entry, so the next load gives an unset name, not an empty one.
    if (settings.userName && !settings.userName->isEmpty())
        store.setValue(UserNameKey, *settings.userName);
    else
        store.remove(UserNameKey);
    // Stored by number, so changing the values of ThemeMode would change the meaning of settings
    // already saved.
    store.setValue(ThemeModeKey, int(settings.themeMode));
    // An unset folder writes nothing: an earlier entry stays and comes back with the next load.
    if (settings.workspaceDir)
        store.setValue(WorkspaceDirKey, *settings.workspaceDir);
    store.setValue(ReminderDaysKey, settings.reminderDays);
    store.setValue(AutoPurgeEnabledKey, settings.autoPurgeEnabled);
    store.setValue(AutoPurgeDaysKey, settings.autoPurgeDays);
    store.setValue(DueNoticesKey, settings.dueNotices);
    store.setValue(StaleNoticesKey, settings.staleNotices);
    store.setValue(NoticeMinutesKey, settings.noticeMinutes);
    store.setValue(LoginReminderKey, settings.loginReminder);
    store.setValue(AutoArchiveEnabledKey, settings.autoArchiveEnabled);
    store.setValue(AutoArchiveDaysKey, settings.autoArchiveDays);
    // The one field normalized on the way out; the others are written as the record holds them.
    store.setValue(ColumnOrdersKey, settings.normalized().columnOrders.join(u','));
    if (settings.recentWorkspaces.isEmpty()) {
        store.remove(RecentWorkspacesKey);
    } else {
        // JSON quotes each path, so a folder with a comma in its name survives, which a joined
        // text like the column orders' could not promise.
        const QJsonArray folders = QJsonArray::fromStringList(settings.recentWorkspaces);
        store.setValue(RecentWorkspacesKey,
                       QString::fromUtf8(QJsonDocument(folders).toJson(QJsonDocument::Compact)));
    }
}

bool workspaceChosen(const PreferenceStore &store)
{
    // A missing or unreadable mark counts as not chosen.
    return readBool(store, WorkspaceChosenKey, false);
}

void markWorkspaceChosen(PreferenceStore &store)
{
    store.setValue(WorkspaceChosenKey, true);
}

} // namespace StoredSettings
