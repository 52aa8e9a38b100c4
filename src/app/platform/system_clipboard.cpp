// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "system_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

// Reads and writes the clipboard through QGuiApplication, so an application object must exist
// before either call.
void SystemClipboard::setText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

QString SystemClipboard::text() const
{
    return QGuiApplication::clipboard()->text();
}
