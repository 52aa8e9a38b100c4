// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The platform's per-user application-support folder of this program.
class AppSupportDirectory
{
public:
    virtual ~AppSupportDirectory() = default;
    // An empty path when the platform cannot tell.
    virtual QString path() const = 0;
};
