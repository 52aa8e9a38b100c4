// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui_locale.h"

namespace {

// Holds one process-wide locale, British English until set() replaces it; current() returns a
// copy, which later changes do not reach.
QLocale &inUse()
{
    static QLocale locale(QLocale::English, QLocale::UnitedKingdom);
    return locale;
}

} // namespace

QLocale UiLocale::current()
{
    return inUse();
}

void UiLocale::set(const QLocale &locale)
{
    inUse() = locale;
}
