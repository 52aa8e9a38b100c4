// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings_manager.h"

#include "bin_purge.h"

#include <QDir>

using Kind = PendingOperation::Kind;
using Outcome = PendingOperation::Outcome;

// Keeps the settings in force in m_settings and changes them through two asynchronous paths, each
// reporting on a PendingOperation handed back at once. updateSettings puts a record in force only
// after the store has taken it, while setColumnOrder puts it in force first and takes it back when
// the store fails. Both end in setSettings, which compares the old record with the new and emits
// the signals. A save that names another folder leaves through m_folderSwitch, which must be set
// before then.
SettingsManager::SettingsManager(std::shared_ptr<PreferenceStore> preferences,
                                 BoardOperations &board, QObject *parent)
    : QObject(parent)
    , m_store(std::move(preferences))
    , m_ops(board)
{
}

QString SettingsManager::notAbsolute(const QString &path)
{
    return tr("A workspace folder must be given by its full path: \"%1\"").arg(path);
}

PendingOperation *SettingsManager::updateSettings(const AppSettings &given)
{
    PendingOperation *operation = m_ops.begin(Kind::UpdateSettings);
    AppSettings settings = given.normalized();
    // The recent workspaces are the workspace's to keep, whatever copy the page held.
    settings.recentWorkspaces = m_settings.recentWorkspaces;
    // A relative path would depend on the directory the process runs in, so it is refused before
    // the store or the folder switch sees it.
    if (settings.workspaceDir && !QDir::isAbsolutePath(*settings.workspaceDir)) {
        m_ops.operations().finishLater(operation, Outcome::InvalidInput,
                                       notAbsolute(*settings.workspaceDir));
        return operation;
    }
    if (m_ops.refuseWhileLoading(operation))
        return operation;
    // A new folder is read before anything is stored; its own auto-purge runs after reading.
    if (settings.workspaceDir && settings.workspaceDir != m_settings.workspaceDir) {
        Q_ASSERT_X(m_folderSwitch, "SettingsManager", "the root wires the folder switch");
        m_folderSwitch(operation, settings);
        return operation;
    }
    // The callback runs after this method has returned, so it holds its own copy of the settings
    // rather than a reference to them.
    m_store.save(settings, false, [this, operation, settings](QString error) {
        if (!error.isEmpty()) {
            m_ops.operations().finish(operation, Outcome::PreferenceError, error);
            return;
        }
        setSettings(settings);
        if (!settings.autoPurgeEnabled) {
            m_ops.operations().finish(operation, Outcome::Done);
            return;
        }
        // The new settings are in force whatever the purge comes to, and what it deletes can
        // be taken back like a purge by hand.
        const auto cutOff = BinPurge::cutOff(settings);
        m_ops.record(operation, tr("automatic purge of the Bin"));
        // Without a cut-off an empty list is still handed over, because nothing else on this
        // branch finishes the operation.
        m_ops.writer().deleteFiles(operation,
                                   cutOff
                                       ? BinPurge::entries(m_ops.board(), m_ops.writer(), *cutOff)
                                       : std::vector<Task>());
    });
    return operation;
}

PendingOperation *SettingsManager::setColumnOrder(int column, const QString &order)
{
    PendingOperation *operation = m_ops.begin(Kind::UpdateSettings);
    AppSettings settings = m_settings;
    // Rebuilt to exactly four entries, 0 to 3, read through columnOrder(), so the index used below
    // exists however many the list held before.
    settings.columnOrders.clear();
    for (int each = 0; each < 4; ++each)
        settings.columnOrders << m_settings.columnOrder(each);
    if (column < 0 || column >= 4 || !AppSettings::columnOrderKeys().contains(order)) {
        m_ops.operations().finishLater(operation, Outcome::InvalidInput, QString());
        return operation;
    }
    settings.columnOrders[column] = order;
    settings = settings.normalized();
    // Shown at once; a store that fails takes it back, and says so.
    const AppSettings before = m_settings;
    setSettings(settings);
    m_store.save(settings, false, [this, operation, before](QString error) {
        if (!error.isEmpty())
            setSettings(before);
        m_ops.operations().finish(
            operation, error.isEmpty() ? Outcome::Done : Outcome::PreferenceError, error);
    });
    return operation;
}

int SettingsManager::autoPurgeCount(const AppSettings &settings) const
{
    return BinPurge::count(m_ops.board(), m_ops.writer(), settings);
}

void SettingsManager::setSettings(const AppSettings &settings)
{
    if (settings == m_settings)
        return;
    // The new record is in place before the first signal goes out, so a slot that reads settings()
    // gets the new values; the old one is kept only to find which narrower signals apply.
    const AppSettings before = std::exchange(m_settings, settings);
    emit settingsChanged();
    if (before.themeMode != m_settings.themeMode)
        emit themeModeChanged();
    if (before.reminderDays != m_settings.reminderDays)
        emit reminderDaysChanged();
    if (before.recentWorkspaces != m_settings.recentWorkspaces)
        emit recentWorkspacesChanged();
}

void SettingsManager::markSettingsRead()
{
    // The flag goes from false to true once and is not set back here, so settingsReadChanged is
    // emitted at most once.
    if (m_settingsRead)
        return;
    m_settingsRead = true;
    emit settingsReadChanged();
}
