// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup_trace.h"

#include <QElapsedTimer>
#include <QtGlobal>
#include <cstdio>

// Prints timed start-up marks to standard error; the environment variable is looked up once, so
// setting it later in the run changes nothing.
bool StartupTrace::enabled()
{
    static const bool on = qEnvironmentVariableIsSet("TREVIK_TRACE_STARTUP");
    return on;
}

void StartupTrace::mark(const char *phase)
{
    if (!enabled())
        return;
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    std::fprintf(stderr, "startup %8.1f ms  %s\n", double(clock.nsecsElapsed()) / 1e6, phase);
}
