// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app_support_directory.h"

// The per-user application data folder: ~/.local/share/Orvane/Trevik on Linux,
// ~/Library/Application Support/com.orvane.Trevik on macOS.
class StandardAppSupportDirectory final : public AppSupportDirectory
{
public:
    QString path() const override;
};
