// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

// The language dates and numbers are shown in: that of the translation in use, English (as the
// screens were designed) when there is none.
namespace UiLocale {

QLocale current();
void set(const QLocale &locale);

// A month's short name: in English always the three letters of the fixed table ("Sep", never
// "Sept" as some English locales give it), so that every date on screen reads alike.
QString shortMonth(int month);
// A day written in `format` (QLocale's), its "MMM" as shortMonth gives it.
QString date(const QDate &day, const QString &format);

} // namespace UiLocale
