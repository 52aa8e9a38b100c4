// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "link_opener.h"

// QDesktopServices for opening; "can open" asks the desktop's registered handler for the scheme
// (xdg-mime on Linux, Launch Services on macOS).
class DesktopLinkOpener final : public LinkOpener
{
public:
    bool canOpen(const QUrl &url) const override;
    bool open(const QUrl &url) override;
};
