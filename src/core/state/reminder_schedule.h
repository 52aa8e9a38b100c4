// SPDX-FileCopyrightText: 2027 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QString>
#include <functional>
#include <vector>

// What the desktop has been told, per card (by the key of its file): so that a due card is said
// once a day, a stale card once per spell of idling, and a card held with "Tomorrow" waits for
// the next day. Kept in the program's own support folder, one per workspace.
struct ReminderLog
{
    // The file in the support folder, every workspace's log in it.
    static constexpr QLatin1StringView FileName {"reminders-said.json"};

    // The day each card was last said as due.
    QHash<QString, QDate> dueSaid;
    // The move (lastMovedAt, µs) whose idle spell was last said as stale: a card that moves and
    // goes stale again is said again.
    QHash<QString, qint64> staleSaid;
    // The first day each held card may be said again.
    QHash<QString, QDate> heldUntil;

    QJsonObject toJson() const;
    static ReminderLog fromJson(const QJsonObject &object);
    // Forgets the entries of cards no longer in a working column (`working` says, by key) and
    // the days that have passed, so the file stays the size of what is due.
    void prune(const std::function<bool(const QString &key)> &working, const QDate &today);
    bool isEmpty() const { return dueSaid.isEmpty() && staleSaid.isEmpty() && heldUntil.isEmpty(); }

    friend bool operator==(const ReminderLog &, const ReminderLog &) = default;
};

// One card a notification speaks of.
struct ReminderNotice
{
    enum class Kind { DueToday, Overdue, Stale };

    QString key;
    QString title;
    Kind kind = Kind::DueToday;
    QDate due;
    qint64 movedAtUsecs = 0;
    // Whole days since it last moved.
    int idleDays = 0;
};

// The desktop reminders' rules: which cards to say now, and in what words. Pure: the time, the
// cards and what was said before are handed in.
namespace ReminderSchedule {

struct Rules
{
    bool due = true;
    bool stale = false;
    // The stale threshold, in whole days (the bell's own).
    int staleDays = 3;
    // The time of day due cards are said, in minutes after midnight, on the wall clock.
    int noticeMinutes = 9 * 60;
};

// The working cards due today or before, and those stale (longest idle first), from a list of
// tasks (the command that runs without the board).
struct Candidates
{
    TaskList due;
    TaskList stale;
};
Candidates candidatesOf(const std::vector<TaskPtr> &tasks, qint64 nowUsecs, const QDate &today,
                        int staleDays);

// What to say at `now` (in the user's time): the due and overdue cards once the wall clock has
// reached the notice time today (a time the clocks skip counts as passed), each once a day; the
// stale cards at once, each once per idle spell; none held until a later day. A card both due
// and stale is said once, as due. Due cards first (overdue before today's), then stale ones.
std::vector<ReminderNotice> toSay(const Candidates &cards, const QDateTime &now, const Rules &rules,
                                  const ReminderLog &log);
// Notes them as said today.
void markSaid(ReminderLog &log, const std::vector<ReminderNotice> &said, const QDate &today);
// "Tomorrow": these cards are not said again before the next day.
void holdUntilTomorrow(ReminderLog &log, const QStringList &keys, const QDate &today);
// The moment today's due cards are said: the notice time on `day`, in the user's time.
QDateTime noticeTime(const QDate &day, int noticeMinutes);

// A notification's words, as plain text: several cards make one notification, their titles in
// the body (at most `MaxTitles`, then how many more).
struct Text
{
    QString summary;
    QString body;
};
constexpr int MaxTitles = 8;
Text textOf(const std::vector<ReminderNotice> &notices);

} // namespace ReminderSchedule
