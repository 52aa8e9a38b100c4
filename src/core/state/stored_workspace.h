// SPDX-FileCopyrightText: 2027 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class AppSupportDirectory;
class PreferenceStore;

// The workspace folder the stored settings name, as the commands that run without a window
// (`--add`, `--check`) find it.
struct StoredWorkspace
{
    // Whether a workspace was ever chosen; without one, `folder` is empty.
    bool chosen = false;
    // Empty when none can be named (not chosen, or the platform gives no folder for the default).
    QString folder;
    // The default folder, which the program makes when it is first needed; a folder the user
    // chose is never made (it may be a synced drive not mounted).
    bool isDefault = false;

    // Throws PreferenceError when the settings cannot be read.
    static StoredWorkspace read(const PreferenceStore &preferences,
                                const AppSupportDirectory &appSupport);
};
