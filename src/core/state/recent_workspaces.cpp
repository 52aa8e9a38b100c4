// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recent_workspaces.h"

#include <QDir>
#include <QFileInfo>
#include <QVariantMap>

// Remembers which listed folders are missing and serves the list with that mark. check tests a
// copy of the list on the queue, and its second callback stores the answer; entries reads the last
// stored answer without touching the disk, so a folder counts as present until a check finds it
// gone.
void RecentWorkspaces::check(std::function<void()> changed)
{
    m_queue.post(
        [folders = m_folders] {
            QSet<QString> gone;
            for (const QString &folder : folders) {
                if (!QFileInfo(folder).isDir())
                    gone.insert(folder);
            }
            return gone;
        },
        [this, changed = std::move(changed)](QSet<QString> gone) {
            if (gone == m_gone)
                return;
            m_gone = std::move(gone);
            changed();
        });
}

QVariantList RecentWorkspaces::entries(const QString &current) const
{
    QVariantList list;
    // cleanPath drops a trailing slash, so "/a/b/" matches a stored "/a/b".
    const QString inUse = current.isEmpty() ? QString() : QDir::cleanPath(current);
    for (const QString &folder : m_folders) {
        if (folder == inUse)
            continue;
        list << QVariantMap {{QStringLiteral("path"), folder},
                             {QStringLiteral("gone"), m_gone.contains(folder)}};
    }
    return list;
}
