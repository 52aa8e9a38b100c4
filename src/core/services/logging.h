// SPDX-FileCopyrightText: 2027 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLoggingCategory>

// What the program says about its own work, by subject. Warnings show by default; the rest is
// asked for with QT_LOGGING_RULES, for example "trevik.sync.debug=true" to see every look at the
// folder and what it found.
Q_DECLARE_LOGGING_CATEGORY(lcStorage) // trevik.storage: reading and writing task files
Q_DECLARE_LOGGING_CATEGORY(lcSync) // trevik.sync: what other programs changed in the folder
Q_DECLARE_LOGGING_CATEGORY(lcStartup) // trevik.startup: start-up's steps and their times
Q_DECLARE_LOGGING_CATEGORY(lcSettings) // trevik.settings: the preference store
Q_DECLARE_LOGGING_CATEGORY(lcPlatform) // trevik.platform: the desktop's services, one copy
