// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>

// The language dates and numbers are shown in: that of the translation in use, English (as the
// screens were designed) when there is none.
namespace UiLocale {

QLocale current();
void set(const QLocale &locale);

} // namespace UiLocale
