// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup_trace.h"

#include "services/logging.h"

#include <QElapsedTimer>
#include <QtGlobal>

bool StartupTrace::enabled()
{
    // TREVIK_TRACE_STARTUP is the older switch the benchmarks set; it turns the category on.
    static const bool asked = [] {
        if (qEnvironmentVariableIsSet("TREVIK_TRACE_STARTUP"))
            QLoggingCategory::setFilterRules(QStringLiteral("trevik.startup.debug=true"));
        return true;
    }();
    Q_UNUSED(asked)
    return lcStartup().isDebugEnabled();
}

void StartupTrace::mark(const char *phase)
{
    if (!enabled())
        return;
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    // "trevik.startup:     42.0 ms  engine made": the benchmarks read the lines in this form.
    qCDebug(lcStartup, "%8.1f ms  %s", double(clock.nsecsElapsed()) / 1e6, phase);
}
