// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Dialogs
import Trevik

// The platform's folder chooser; it answers its FolderChoice once.
FolderDialog {
    required property FolderChoice choice

    onAccepted: choice.accept(selectedFolder)
    onRejected: choice.cancel()
}
