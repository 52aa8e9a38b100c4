// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/disk_queue.h"

#include <QSet>
#include <QStringList>
#include <QVariantList>
#include <functional>

// The workspaces used last, as the settings page lists them, and which of their folders have
// gone. Whether a folder is there is looked at on a queue of its own: a synced or network drive
// that does not answer holds up nothing else.
class RecentWorkspaces
{
public:
    void setFolders(const QStringList &folders) { m_folders = folders; }
    // Looks at every folder again; `changed` runs on this thread once the answer differs.
    void check(std::function<void()> changed);
    // For the settings page: {path, gone} for each folder but the one in use, newest first.
    QVariantList entries(const QString &current) const;

private:
    QStringList m_folders;
    QSet<QString> m_gone;
    DiskQueue m_queue;
};
