// SPDX-FileCopyrightText: 2027 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class AppSupportDirectory;
class DesktopNotifier;
class PreferenceStore;

// `trevik --remind`: prints and says on the desktop what is due, overdue or stale, then waits
// for the notification to be closed (at most `MaxWaitMs`): its "Open" starts the board with the
// reminders shown. Returns the exit status.
namespace RemindCommand {

constexpr int MaxWaitMs = 30 * 60 * 1000;

int run(const PreferenceStore &preferences, const AppSupportDirectory &appSupport,
        DesktopNotifier &notifier);

} // namespace RemindCommand
