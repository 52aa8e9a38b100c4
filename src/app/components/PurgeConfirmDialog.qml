// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Trevik

// The question before every permanent deletion started by hand, with the texts of its three
// uses. It deletes nothing itself: the caller acts on `confirmed` alone. Its words are true to
// what follows: the files go from the disk, and Undo can bring them back while this run keeps
// its history (until the program closes or another workspace opens).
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
    text: use === PurgeConfirmDialog.OneTask ? qsTr("\"%1\" will be deleted from the disk. Undo can bring it back until Trevik closes or another workspace opens.").arg(TextBlocks.preview(taskTitle, 0))
        : use === PurgeConfirmDialog.DeletedColumn ? qsTr("All %n task(s) in the Deleted column will be deleted from the disk. Undo can bring them back until Trevik closes or another workspace opens.", "", count)
        : hidden > 0 ? qsTr("The %n task(s) the filter shows will be deleted from the disk. Undo can bring them back until Trevik closes or another workspace opens.", "", count)
                       + " " + qsTr("%n task(s) hidden by the filter stay in the Bin.", "", hidden)
        : qsTr("All %n task(s) in the Bin will be deleted from the disk. Undo can bring them back until Trevik closes or another workspace opens.", "", count)
    confirmText: use === PurgeConfirmDialog.OneTask ? qsTr("Delete")
               : use === PurgeConfirmDialog.DeletedColumn ? qsTr("Purge")
               : hidden > 0 ? qsTr("Purge Shown") : qsTr("Purge All")
    confirmColor: AppTheme.colors.danger

    onClosed: destroy()
}
