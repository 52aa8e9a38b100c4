// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QUrl>

// Hands a URI to the default application for its scheme (mail client, web browser).
class LinkOpener
{
public:
    virtual ~LinkOpener() = default;
    // Whether some application is registered for the URI's scheme.
    virtual bool canOpen(const QUrl &url) const = 0;
    virtual bool open(const QUrl &url) = 0;
};
