// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "preference_store.h"
#include "records/app_settings.h"

// The settings as the preference store holds them: one entry per field under keys starting
// with "tv_".
namespace StoredSettings {

// Reads the record: an absent entry, or one of the wrong type, gives its default; the values
// are then taken as `AppSettings::normalized` gives them.
AppSettings load(const PreferenceStore &store);
// Writes every field in order; never removes a stored workspace folder. Throws on failure.
void save(const AppSettings &settings, PreferenceStore &store);
// Whether the user chose a workspace folder (or took the default on purpose).
bool workspaceChosen(const PreferenceStore &store);
void markWorkspaceChosen(PreferenceStore &store);

} // namespace StoredSettings
