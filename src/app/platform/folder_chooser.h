// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <functional>
#include <optional>

// The operating system's folder chooser.
class FolderChooser
{
public:
    using Done = std::function<void(std::optional<QString> absolutePath)>;

    virtual ~FolderChooser() = default;
    // Opens the chooser; `done` gets the chosen folder's absolute path, or nullopt on cancel.
    virtual void choose(Done done) = 0;
};
