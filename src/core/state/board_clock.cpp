// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board_clock.h"

#include "records/clock.h"

#include <limits>

namespace {

constexpr qint64 MinuteUsecs = 60 * DateTime::UsecsPerSecond;

qint64 nextMinute(qint64 usecs)
{
    // Floor division, so that times before 1970 round the same way.
    qint64 minutes = usecs / MinuteUsecs;
    if (usecs % MinuteUsecs < 0)
        --minutes;
    return (minutes + 1) * MinuteUsecs;
}

} // namespace

BoardClock::BoardClock(QObject *parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    // A coarse timer may fire a few seconds late; a minute's label should not.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &BoardClock::tick);
    m_now = Clock::current().now().usecsSinceEpoch();
    schedule();
}

QDateTime BoardClock::now() const
{
    return QDateTime::fromMSecsSinceEpoch(m_now / 1000);
}

void BoardClock::wakeAt(const QDateTime &when)
{
    if (when.isValid())
        wakeAtUsecs(when.toMSecsSinceEpoch() * 1000);
}

void BoardClock::wakeAtUsecs(qint64 usecs)
{
    if (usecs <= m_now)
        return;
    m_wakeUps.insert(usecs);
    while (m_wakeUps.size() > MaxWakeUps)
        m_wakeUps.erase(std::prev(m_wakeUps.end()));
    if (usecs < m_next)
        schedule();
}

void BoardClock::tick()
{
    m_now = Clock::current().now().usecsSinceEpoch();
    m_wakeUps.erase(m_wakeUps.begin(), m_wakeUps.upper_bound(m_now));
    schedule();
    emit ticked();
}

void BoardClock::schedule()
{
    m_next = nextMinute(m_now);
    if (!m_wakeUps.empty())
        m_next = std::min(m_next, *m_wakeUps.begin());
    // The timer runs on the real clock; a fixed clock in tests never reaches its moment, and
    // tests tick by hand.
    const qint64 waitUsecs = m_next - Clock::current().now().usecsSinceEpoch();
    const qint64 waitMs = std::clamp<qint64>((waitUsecs + 999) / 1000, 1, 60'000);
    m_timer.start(int(waitMs));
}
