// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "records/date_time.h"

#include <QDateTime>
#include <QObject>
#include <QTimer>
#include <set>

// The time the screens show, as one input they bind to: it ticks at every new minute (ages,
// the greeting and the date change on minute boundaries, midnight among them) and at any moment
// asked for in between (a card crossing the reminder threshold, an age label about to change).
// Between ticks nothing runs. "Now" comes from the program's Clock, so tests can fix it; after
// moving a fixed clock they call `tick`.
class BoardClock : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QDateTime now READ now NOTIFY ticked)
    // The same in microseconds since the epoch (see TimeFormat.ageSince).
    Q_PROPERTY(qint64 nowUsecs READ nowUsecs NOTIFY ticked)

public:
    // More wake-ups than this are not kept (the latest go): a minute's tick comes anyway.
    static constexpr size_t MaxWakeUps = 256;

    explicit BoardClock(QObject *parent = nullptr);

    // The time of the last tick.
    QDateTime now() const;
    qint64 nowUsecs() const { return m_now; }

    // Asks for a tick at this moment as well; a moment already past is ignored.
    Q_INVOKABLE void wakeAt(const QDateTime &when);
    Q_INVOKABLE void wakeAtUsecs(qint64 usecs);
    // Reads the clock now and tells the views.
    Q_INVOKABLE void tick();
    // When the next tick is due, for tests.
    qint64 nextTickUsecs() const { return m_next; }

signals:
    void ticked();

private:
    void schedule();

    QTimer m_timer;
    qint64 m_now = 0;
    qint64 m_next = 0;
    std::set<qint64> m_wakeUps;
};
