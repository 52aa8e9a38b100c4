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
    // How many tasks the deletion takes (WholeBin, DeletedColumn), and how many of the Bin's the
    // filter hides, which it leaves (WholeBin).
    property int count: 0
    property int hidden: 0

    objectName: "purgeConfirmation"
    title: use === PurgeConfirmDialog.OneTask ? qsTr("Delete permanently?")
         : use === PurgeConfirmDialog.DeletedColumn ? qsTr("Purge deleted tasks?")
         : hidden > 0 ? qsTr("Purge the tasks shown?") : qsTr("Purge everything?")
    // The title as stored, between straight quotes; a title of megabytes only by its start.
    text: use === PurgeConfirmDialog.OneTask ? qsTr("\"%1\" will be gone forever.").arg(TextBlocks.preview(taskTitle, 0))
        : use === PurgeConfirmDialog.DeletedColumn ? qsTr("All %n task(s) in the Deleted column will be permanently removed.", "", count)
        : hidden > 0 ? qsTr("The %n task(s) the filter shows will be permanently deleted. This cannot be undone.", "", count)
                       + " " + qsTr("%n task(s) hidden by the filter stay in the Bin.", "", hidden)
        : qsTr("All %n task(s) in the Bin will be permanently deleted. This cannot be undone.", "", count)
    confirmText: use === PurgeConfirmDialog.OneTask ? qsTr("Delete")
               : use === PurgeConfirmDialog.DeletedColumn ? qsTr("Purge")
               : hidden > 0 ? qsTr("Purge Shown") : qsTr("Purge All")
    confirmColor: AppTheme.colors.danger

    onClosed: destroy()
}
