// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "folder_choice.h"

FolderChoice::FolderChoice(FolderChooser::Done done, QObject *parent)
    : QObject(parent)
    , m_done(std::move(done))
{
}

void FolderChoice::accept(const QUrl &folder)
{
    finish(folder.isLocalFile() ? std::optional<QString>(folder.toLocalFile()) : std::nullopt);
}

void FolderChoice::cancel()
{
    finish(std::nullopt);
}

void FolderChoice::finish(std::optional<QString> path)
{
    if (!m_done)
        return;
    // Answered once; the dialog and this object go once the answer is given.
    auto done = std::exchange(m_done, nullptr);
    done(std::move(path));
    if (parent())
        parent()->deleteLater();
}
