// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "records/clock.h"

// A clock that says whatever the test sets; installs itself for its lifetime.
class FixedClock final : public Clock
{
public:
    explicit FixedClock(DateTime now)
        : m_now(now)
    {
        Clock::setCurrent(this);
    }
    ~FixedClock() override { Clock::setCurrent(nullptr); }

    DateTime now() const override { return m_now; }
    void set(DateTime now) { m_now = now; }
    void advance(qint64 usecs) { m_now = m_now.addUsecs(usecs); }

private:
    DateTime m_now;
};
