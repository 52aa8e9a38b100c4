// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui_locale.h"

namespace {

// Keeps the one locale the functions below share: set assigns through this reference and the
// others read it afresh, so a change applies from the next call. It starts as British English.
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

QString UiLocale::shortMonth(int month)
{
    static const char *const english[]
        = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // The range check keeps the index inside the table; other months, like other languages, go to
    // QLocale.
    if (inUse().language() == QLocale::English && month >= 1 && month <= 12)
        return QString::fromLatin1(english[month - 1]);
    return inUse().monthName(month, QLocale::ShortFormat);
}

QString UiLocale::date(const QDate &day, const QString &format)
{
    // Each "MMM" that is not part of "MMMM" becomes the month's name, quoted as text.
    QString written;
    for (qsizetype at = 0; at < format.size();) {
        qsizetype run = 0;
        while (at + run < format.size() && format[at + run] == u'M')
            ++run;
        if (run == 3) {
            // Unquoted, toString would read the M of "Mar" as a month code. In September "d MMM
            // yyyy" becomes "d 'Sep' yyyy".
            written += u'\'' + shortMonth(day.month()) + u'\'';
            at += run;
        } else if (run > 0) {
            written += format.mid(at, run);
            at += run;
        } else {
            written += format[at++];
        }
    }
    return inUse().toString(day, written);
}
