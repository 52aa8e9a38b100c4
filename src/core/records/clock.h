// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "records/date_time.h"

// Where "now" comes from. The program reads the system clock; tests install a fixed one.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual DateTime now() const = 0;

    static const Clock &current();
    // Installs a clock for the whole program; nullptr goes back to the system clock.
    static void setCurrent(const Clock *clock);
};
