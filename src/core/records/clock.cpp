// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "clock.h"

#include <atomic>
#include <chrono>

namespace {

// Supplies the current time from the clock installed for the program, or from the system clock,
// cut to whole microseconds, while none is installed.
class SystemClock final : public Clock
{
public:
    DateTime now() const override
    {
        const auto since = std::chrono::system_clock::now().time_since_epoch();
        return DateTime::fromUsecsSinceEpoch(
            std::chrono::duration_cast<std::chrono::microseconds>(since).count());
    }
};

const SystemClock systemClock;
std::atomic<const Clock *> installed = nullptr;

} // namespace

const Clock &Clock::current()
{
    const Clock *clock = installed.load(std::memory_order_acquire);
    return clock ? *clock : systemClock;
}

void Clock::setCurrent(const Clock *clock)
{
    // Release pairs with the acquire in current(), so a thread that sees the new pointer also sees
    // the clock it points to fully built.
    installed.store(clock, std::memory_order_release);
}
