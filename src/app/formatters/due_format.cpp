// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "due_format.h"

#include "records/task_column.h"
#include "records/task_due.h"
#include "records/ui_locale.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

namespace {

// Turns a task's due text into the words and the urgency shown for it, and turns typed text into
// due text. label and urgency both read the day with TaskDue::fromText, count whole days from the
// local date of `now`, and share the test below, so a card in Done or Deleted is neither late nor
// pressing in either. parse accepts typed text or gives an empty string, and whyNotADay then reads
// the same text again, on its own, to explain the refusal. Nothing is kept between calls but the
// compiled patterns.
bool finished(int column)
{
    return column == int(TaskColumn::Done) || column == int(TaskColumn::Deleted);
}

// The year is left out only when it is today's: seen from 30 Dec 2026, a day two weeks on reads
// "Fri, 15 Jan 2027", not "Fri, 15 Jan".
QString shortDay(const QDate &day, const QDate &today)
{
    return UiLocale::date(day,
                          day.year() == today.year() ? QStringLiteral("ddd, d MMM")
                                                     : QStringLiteral("ddd, d MMM yyyy"));
}

} // namespace

DueFormat::DueFormat(QObject *parent)
    : QObject(parent)
{
}

QString DueFormat::label(const QString &due, const QDateTime &now, int column)
{
    const std::optional<QDate> day = TaskDue::fromText(due);
    if (!day)
        return QString();
    // The date is taken after the change to local time: late in the evening UTC it may already be
    // tomorrow here, and the count of days would be one off.
    const QDate today = now.toLocalTime().date();
    // Tested before the days are counted, so that a finished card whose day has passed never reads
    // as overdue.
    if (finished(column))
        return QCoreApplication::translate("DueFormat", "Due on %1").arg(shortDay(*day, today));
    const qint64 days = today.daysTo(*day);
    if (days < 0)
        return QCoreApplication::translate("DueFormat", "Overdue %n day(s)", nullptr, int(-days));
    if (days == 0)
        return QCoreApplication::translate("DueFormat", "Due today");
    if (days == 1)
        return QCoreApplication::translate("DueFormat", "Due tomorrow");
    // A day a week off is still counted ("in 7 days"); from 8 on the date is named.
    if (days <= 7)
        return QCoreApplication::translate("DueFormat", "Due in %n day(s)", nullptr, int(days));
    return QCoreApplication::translate("DueFormat", "Due on %1").arg(shortDay(*day, today));
}

int DueFormat::urgency(const QString &due, const QDateTime &now, int column)
{
    const std::optional<QDate> day = TaskDue::fromText(due);
    if (!day || finished(column))
        return NotDue;
    const qint64 days = now.toLocalTime().date().daysTo(*day);
    // -1 is Overdue, 0 and 1 are Soon, 2 and beyond are Later.
    return days < 0 ? Overdue : days <= 1 ? Soon : Later;
}

QString DueFormat::day(const QString &due)
{
    const std::optional<QDate> day = TaskDue::fromText(due);
    return day ? UiLocale::date(*day, QStringLiteral("ddd, d MMM yyyy")) : QString();
}

QString DueFormat::parse(const QString &typed)
{
    const QString text = typed.trimmed();
    if (const auto iso = TaskDue::fromText(text))
        return TaskDue::toText(*iso);
    static const QRegularExpression numeric(
        QStringLiteral(R"(^(\d{1,2})[./](\d{1,2})[./](\d{4})$)"));
    // Day first: "3/1/2025" becomes 2025-01-03. Text of this shape is settled here, so "31.2.2025"
    // gives an empty string and is not tried as a month name.
    if (const auto match = numeric.match(text); match.hasMatch()) {
        const QDate day(match.captured(3).toInt(), match.captured(2).toInt(),
                        match.captured(1).toInt());
        return day.isValid() ? TaskDue::toText(day) : QString();
    }
    // Month names are read in English whatever language the window shows.
    const QLocale english(QLocale::English);
    for (const QString &format : {QStringLiteral("d MMM yyyy"), QStringLiteral("d MMMM yyyy")}) {
        const QDate day = english.toDate(text, format);
        if (day.isValid())
            return TaskDue::toText(day);
    }
    return QString();
}

// Meant for text that parse has refused: month names are not read here, so "3 Jan 2025", which
// parse takes, would be called no day.
QString DueFormat::whyNotADay(const QString &typed)
{
    const QString text = typed.trimmed();
    // The forms with numbers: year, month and day, whichever way round they were typed.
    static const QRegularExpression iso(QStringLiteral(R"(^(\d{4})-(\d{1,2})-(\d{1,2})$)"));
    static const QRegularExpression numeric(
        QStringLiteral(R"(^(\d{1,2})[./](\d{1,2})[./](\d{4})$)"));
    int year = 0;
    int month = 0;
    int day = 0;
    if (const auto match = iso.match(text); match.hasMatch()) {
        year = match.captured(1).toInt();
        month = match.captured(2).toInt();
        day = match.captured(3).toInt();
    } else if (const auto match = numeric.match(text); match.hasMatch()) {
        day = match.captured(1).toInt();
        month = match.captured(2).toInt();
        year = match.captured(3).toInt();
    } else {
        return tr("Not a day: type it as YYYY-MM-DD.");
    }
    // The month is checked first because the length of the month below can only be asked of a real
    // one.
    if (month < 1 || month > 12)
        return tr("There is no month %1: the month comes between 1 and 12.").arg(month);
    // For 2027-02-30 this is 28, and the message names February 2027 and its 28 days.
    const int days = QDate(year, month, 1).daysInMonth();
    if (day < 1 || day > days)
        return tr("%1 has only %n day(s).", nullptr, days)
            .arg(UiLocale::current().toString(QDate(year, month, 1), QStringLiteral("MMMM yyyy")));
    return QString();
}

QString DueFormat::weekdayName(int weekday)
{
    return UiLocale::current().dayName(weekday, QLocale::LongFormat);
}

QString DueFormat::shortWeekdayName(int weekday)
{
    return UiLocale::current().dayName(weekday, QLocale::ShortFormat);
}
