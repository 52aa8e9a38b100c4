// SPDX-FileCopyrightText: 2027 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reminder_schedule.h"

#include <QCoreApplication>
#include <QJsonValue>
#include <QSet>
#include <algorithm>

namespace {

// Takes minutes since midnight, 0 to 1439: 570 gives 9:30. From 1440 on the hour would be 24 or
// more, which makes an invalid QTime.
QTime timeOfDay(int minutes)
{
    return QTime(minutes / 60, minutes % 60);
}

QJsonObject daysToJson(const QHash<QString, QDate> &days)
{
    QJsonObject object;
    for (auto it = days.begin(); it != days.end(); ++it)
        object[it.key()] = it.value().toString(Qt::ISODate);
    return object;
}

QHash<QString, QDate> daysFromJson(const QJsonValue &value)
{
    QHash<QString, QDate> days;
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QDate day = QDate::fromString(it.value().toString(), Qt::ISODate);
        // An entry that is no ISO date is dropped by itself; the other cards keep theirs.
        if (day.isValid())
            days.insert(it.key(), day);
    }
    return days;
}

} // namespace

QJsonObject ReminderLog::toJson() const
{
    QJsonObject stale;
    // The move times are microsecond counts written as strings, because a JSON number read as a
    // double is exact only up to 2^53. fromJson() expects strings and drops anything that does not
    // parse as a whole number.
    for (auto it = staleSaid.begin(); it != staleSaid.end(); ++it)
        stale[it.key()] = QString::number(it.value());
    return {{QStringLiteral("due"), daysToJson(dueSaid)},
            {QStringLiteral("stale"), stale},
            {QStringLiteral("held"), daysToJson(heldUntil)}};
}

ReminderLog ReminderLog::fromJson(const QJsonObject &object)
{
    ReminderLog log;
    log.dueSaid = daysFromJson(object.value(u"due"));
    log.heldUntil = daysFromJson(object.value(u"held"));
    const QJsonObject stale = object.value(u"stale").toObject();
    for (auto it = stale.begin(); it != stale.end(); ++it) {
        bool ok = false;
        const qint64 moved = it.value().toString().toLongLong(&ok);
        if (ok)
            log.staleSaid.insert(it.key(), moved);
    }
    return log;
}

// Keeps the log from growing with cards that are gone and days that are over. erase() returns the
// next entry, so the iterator only steps on when nothing was removed.
void ReminderLog::prune(const std::function<bool(const QString &key)> &working, const QDate &today)
{
    // With today the 10th, an entry of the 10th stays, since it keeps the card from being said
    // twice today; one of the 9th goes.
    for (auto it = dueSaid.begin(); it != dueSaid.end();)
        it = (!working(it.key()) || it.value() < today) ? dueSaid.erase(it) : ++it;
    // A hold until today has run out, matching the test in toSay(): on the 10th, a hold until the
    // 10th goes and one until the 11th stays.
    for (auto it = heldUntil.begin(); it != heldUntil.end();)
        it = (!working(it.key()) || it.value() <= today) ? heldUntil.erase(it) : ++it;
    // No date limit here: the entry must last as long as the card sits unmoved, or the card would
    // be said stale again.
    for (auto it = staleSaid.begin(); it != staleSaid.end();)
        it = !working(it.key()) ? staleSaid.erase(it) : ++it;
}

namespace ReminderSchedule {

// A card may land in both lists; toSay() sees to it that it is said once.
Candidates candidatesOf(const std::vector<TaskPtr> &tasks, qint64 nowUsecs, const QDate &today,
                        int staleDays)
{
    Candidates cards;
    for (const TaskPtr &task : tasks) {
        if (!Board::isWorking(task->column))
            continue;
        if (task->due && *task->due <= today)
            cards.due.push_back(task);
        if (Board::isStale(*task, nowUsecs, staleDays))
            cards.stale.push_back(task);
    }
    // Longest idle first. Cards with the same move time keep the order they came in.
    std::stable_sort(cards.stale.begin(), cards.stale.end(),
                     [](const TaskPtr &a, const TaskPtr &b) {
                         return a->lastMovedAt.usecsSinceEpoch() < b->lastMovedAt.usecsSinceEpoch();
                     });
    return cards;
}

// Only reads the log; the caller notes the result with markSaid(). Due notices come before stale
// ones, which also decides the titles textOf() shows first.
std::vector<ReminderNotice> toSay(const Candidates &cards, const QDateTime &now, const Rules &rules,
                                  const ReminderLog &log)
{
    const QDateTime local = now.toLocalTime();
    const QDate today = local.date();
    // Held strictly before the date: a hold until the 11th silences the card on the 10th and lets
    // it through on the 11th.
    const auto held = [&](const Task &task) {
        const auto until = log.heldUntil.constFind(task.key);
        return until != log.heldUntil.constEnd() && *until > today;
    };
    const qint64 nowUsecs = now.toMSecsSinceEpoch() * 1000;
    // Whole days, rounded down: 2 days and 23 hours idle count as 2.
    const auto idleDays = [nowUsecs](const Task &task) {
        return int((nowUsecs - task.lastMovedAt.usecsSinceEpoch()) / DateTime::UsecsPerDay);
    };
    // A card due and stale is said as due, also before the notice time.
    QSet<QString> dueKeys;
    std::vector<ReminderNotice> due;
    if (rules.due) {
        const bool timeCome = local.time() >= timeOfDay(rules.noticeMinutes);
        for (const TaskPtr &task : cards.due) {
            // The list may reach further than today, as ReminderManager::dueTasks() includes
            // tomorrow's cards.
            if (!task->due || *task->due > today)
                continue;
            // Entered before the checks below, so a card that is held, already said or waiting for
            // the notice time does not slip out as stale instead. With rules.due off the set stays
            // empty, and an overdue card can be said as stale.
            dueKeys.insert(task->key);
            // A card never said gives a null date, which is not today. Since only today's date
            // blocks, an overdue card is said once a day until it is dealt with.
            if (!timeCome || held(*task) || log.dueSaid.value(task->key) == today)
                continue;
            due.push_back({task->key, task->title,
                           *task->due < today ? ReminderNotice::Kind::Overdue
                                              : ReminderNotice::Kind::DueToday,
                           *task->due, task->lastMovedAt.usecsSinceEpoch(), idleDays(*task)});
        }
        // Overdue first, the longest overdue first; then today's, in the order given.
        std::stable_sort(due.begin(), due.end(),
                         [](const auto &a, const auto &b) { return a.due < b.due; });
    }
    std::vector<ReminderNotice> said = std::move(due);
    if (rules.stale) {
        for (const TaskPtr &task : cards.stale) {
            const qint64 moved = task->lastMovedAt.usecsSinceEpoch();
            if (dueKeys.contains(task->key) || held(*task))
                continue;
            // The log keeps the move time the card was said with. The same time means the same
            // idle spell; a card moved since has a new time and is said again when it next goes
            // stale.
            const auto before = log.staleSaid.constFind(task->key);
            if (before != log.staleSaid.constEnd() && *before == moved)
                continue;
            said.push_back({task->key, task->title, ReminderNotice::Kind::Stale,
                            task->due.value_or(QDate()), moved, idleDays(*task)});
        }
    }
    return said;
}

void markSaid(ReminderLog &log, const std::vector<ReminderNotice> &said, const QDate &today)
{
    for (const ReminderNotice &notice : said) {
        // Said as due or as stale, a card is not said stale again for this idle spell.
        log.staleSaid.insert(notice.key, notice.movedAtUsecs);
        if (notice.kind != ReminderNotice::Kind::Stale)
            log.dueSaid.insert(notice.key, today);
    }
}

void holdUntilTomorrow(ReminderLog &log, const QStringList &keys, const QDate &today)
{
    // Replaces an earlier hold. From the 10th it stores the 11th, so the cards wait for the rest
    // of today only.
    for (const QString &key : keys)
        log.heldUntil.insert(key, today.addDays(1));
}

QDateTime noticeTime(const QDate &day, int noticeMinutes)
{
    // In local time, like the comparison in toSay(), so a wake at this moment finds the notice
    // time come.
    return QDateTime(day, timeOfDay(noticeMinutes));
}

Text textOf(const std::vector<ReminderNotice> &notices)
{
    Text text;
    if (notices.empty())
        return text;
    const int n = int(notices.size());
    const auto count = [&](ReminderNotice::Kind kind) {
        return int(
            std::count_if(notices.begin(), notices.end(),
                          [kind](const ReminderNotice &notice) { return notice.kind == kind; }));
    };
    const int today = count(ReminderNotice::Kind::DueToday);
    const int overdue = count(ReminderNotice::Kind::Overdue);
    const int stale = count(ReminderNotice::Kind::Stale);
    // A single card gets its kind as the summary and its title as the body; several share a
    // counted summary.
    if (n == 1) {
        switch (notices.front().kind) {
        case ReminderNotice::Kind::DueToday:
            text.summary = QCoreApplication::translate("ReminderSchedule", "Due today");
            break;
        case ReminderNotice::Kind::Overdue:
            text.summary = QCoreApplication::translate("ReminderSchedule", "Overdue");
            break;
        case ReminderNotice::Kind::Stale:
            text.summary = QCoreApplication::translate(
                "ReminderSchedule", "Not moved for %n day(s)", nullptr, notices.front().idleDays);
            break;
        }
        text.body = notices.front().title;
        return text;
    }
    // The order matters: stale == 0 is reached only when the cards are neither all due today nor
    // all overdue, so it means a mix of both. Two due today and one overdue give "3 card(s) are
    // due or overdue"; one due today and two stale need "attention".
    if (today == n)
        text.summary = QCoreApplication::translate("ReminderSchedule", "%n card(s) are due today",
                                                   nullptr, n);
    else if (overdue == n)
        text.summary
            = QCoreApplication::translate("ReminderSchedule", "%n card(s) are overdue", nullptr, n);
    else if (stale == n)
        text.summary = QCoreApplication::translate(
            "ReminderSchedule", "%n card(s) have not moved for days", nullptr, n);
    else if (stale == 0)
        text.summary = QCoreApplication::translate("ReminderSchedule",
                                                   "%n card(s) are due or overdue", nullptr, n);
    else
        text.summary = QCoreApplication::translate("ReminderSchedule",
                                                   "%n card(s) need your attention", nullptr, n);
    QStringList lines;
    // Titles keep the order given, up to MaxTitles; two cards beyond that add the line "and 2
    // more".
    for (int i = 0; i < std::min(n, MaxTitles); ++i)
        lines << notices[size_t(i)].title;
    if (n > MaxTitles)
        lines << QCoreApplication::translate("ReminderSchedule", "and %n more", nullptr,
                                             n - MaxTitles);
    text.body = lines.join(u'\n');
    return text;
}

} // namespace ReminderSchedule
