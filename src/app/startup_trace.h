// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where start-up spends its time: with the trevik.startup category's debug messages on
// (QT_LOGGING_RULES=trevik.startup.debug=true, or TREVIK_TRACE_STARTUP set), each mark prints
// its name and the milliseconds since the first mark (the start of main). Costs nothing
// otherwise.
namespace StartupTrace {

bool enabled();
void mark(const char *phase);

} // namespace StartupTrace
