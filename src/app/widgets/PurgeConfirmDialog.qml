// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Trevik

// The question before every permanent deletion started by hand, with the texts of its three
// uses. It deletes nothing itself: the caller acts on `confirmed` alone.
ConfirmDialog {
    id: dialog

    enum Use {
        // "Purge All" in the Bin's header.
        WholeBin,
        // "Purge" on one Bin entry; `taskTitle` names it.
        OneTask,
        // "Purge Deleted Now" on the settings page.
        DeletedColumn
    }

    property int use: PurgeConfirmDialog.WholeBin
    property string taskTitle

    objectName: "purgeConfirmation"
    title: use === PurgeConfirmDialog.OneTask ? qsTr("Delete permanently?")
         : use === PurgeConfirmDialog.DeletedColumn ? qsTr("Purge deleted tasks?") : qsTr("Purge everything?")
    // The title as stored, between straight quotes; a title of megabytes only by its start.
    text: use === PurgeConfirmDialog.OneTask ? qsTr("\"%1\" will be gone forever.").arg(TextBlocks.preview(taskTitle, 0))
        : use === PurgeConfirmDialog.DeletedColumn ? qsTr("All tasks in the Deleted column will be permanently removed.")
        : qsTr("All tasks in the Bin will be permanently deleted. This cannot be undone.")
    confirmText: use === PurgeConfirmDialog.OneTask ? qsTr("Delete")
               : use === PurgeConfirmDialog.DeletedColumn ? qsTr("Purge") : qsTr("Purge All")
    confirmColor: AppTheme.colors.danger

    onClosed: destroy()
}
