// SPDX-FileCopyrightText: 2027 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stored_workspace.h"

#include "records/app_settings.h"
#include "services/app_support_directory.h"
#include "services/stored_settings.h"

#include <QDir>

// Finds the workspace folder from the stored settings without starting the board. It answers with
// nothing when no workspace was chosen, with the stored path when that is absolute, and otherwise
// with the default folder.
StoredWorkspace StoredWorkspace::read(const PreferenceStore &preferences,
                                      const AppSupportDirectory &appSupport)
{
    StoredWorkspace stored;
    stored.chosen = StoredSettings::workspaceChosen(preferences);
    if (!stored.chosen)
        return stored;
    const AppSettings settings = StoredSettings::load(preferences);
    const QString defaultFolder = appSupport.defaultWorkspace();
    if (settings.workspaceDir && QDir::isAbsolutePath(*settings.workspaceDir)) {
        // Both sides are cleaned before they are compared, so "/a/b/" and "/a/b" count as the same
        // folder.
        stored.folder = QDir::cleanPath(*settings.workspaceDir);
        // The default folder, stored by "Use Default", is still the default one.
        stored.isDefault
            = !defaultFolder.isEmpty() && stored.folder == QDir::cleanPath(defaultFolder);
    } else {
        // This may be empty, and isDefault is true even then.
        stored.folder = defaultFolder;
        stored.isDefault = true;
    }
    return stored;
}
