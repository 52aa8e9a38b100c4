// SPDX-FileCopyrightText: 2027 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "reminder_schedule.h"

#include <QString>
#include <vector>

class AppSupportDirectory;
class PreferenceStore;

// `trevik --remind`: what is due, overdue or stale in the workspace the settings name, worked
// out without the board and without writing anything (the settings, the workspace and what the
// reminders said are only read). Which kinds are said follows the settings; the time of day
// does not (it is said when asked), and cards held with "Tomorrow" wait.
namespace RemindSummary {

struct Result
{
    // 0: worked out (there may be nothing to say); 1: the workspace could not be read.
    int exitCode = 0;
    // What to print: the notification's words, or why there is none.
    QString printed;
    std::vector<ReminderNotice> notices;
    ReminderSchedule::Text text;
};

Result read(const PreferenceStore &preferences, const AppSupportDirectory &appSupport,
            const QDateTime &now);

} // namespace RemindSummary
