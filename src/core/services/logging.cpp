// SPDX-FileCopyrightText: 2027 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "logging.h"

// Defines the logging categories declared in the header, each with debug and info messages off
// until a logging rule enables them.
Q_LOGGING_CATEGORY(lcStorage, "trevik.storage", QtWarningMsg)
Q_LOGGING_CATEGORY(lcSync, "trevik.sync", QtWarningMsg)
Q_LOGGING_CATEGORY(lcStartup, "trevik.startup", QtWarningMsg)
Q_LOGGING_CATEGORY(lcSettings, "trevik.settings", QtWarningMsg)
Q_LOGGING_CATEGORY(lcPlatform, "trevik.platform", QtWarningMsg)
