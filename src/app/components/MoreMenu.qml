// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import Trevik

// The top bar's "More" menu in narrow windows: Help, Support Us, Send Feedback, and in the
// narrowest windows the Flow page too. Made when first opened: most windows are wide enough
// never to need it.
Menu {
    id: moreMenu

    // The narrowest windows reach the Flow page from here.
    property bool veryNarrow: false
    // The entry is there only while the window is that narrow, so that the keys never land on
    // one that is not shown.
    property MenuItem flowEntry: null

    signal flowRequested()
    signal helpRequested()
    signal supportRequested()
    signal feedbackRequested()

    objectName: "moreMenu"

    onAboutToShow: {
        if (veryNarrow && !flowEntry) {
            flowEntry = flowEntryComponent.createObject(moreMenu)
            // Once the menu has closed and given the keyboard back, so that the page opened
            // takes it.
            flowEntry.triggered.connect(() => Qt.callLater(moreMenu.flowRequested))
            insertItem(0, flowEntry)
        } else if (!veryNarrow && flowEntry) {
            takeItem(0).destroy()
            flowEntry = null
        }
    }

    Component {
        id: flowEntryComponent

        MenuItem {
            objectName: "moreFlow"
            height: AppTheme.control.menuItem
            text: qsTr("Flow")
            contentItem: MenuEntry {
                iconName: "insights"
                text: qsTr("Flow")
                color: AppTheme.current.onSurface
            }
        }
    }

    MenuItem {
        objectName: "moreHelp"
        height: AppTheme.control.menuItem
        text: qsTr("Help")
        contentItem: MenuEntry {
            iconName: "help_outline"
            text: qsTr("Help")
            color: AppTheme.current.onSurface
        }
        onTriggered: moreMenu.helpRequested()
    }

    MenuItem {
        objectName: "moreSupport"
        height: AppTheme.control.menuItem
        text: qsTr("Support Us")
        contentItem: MenuEntry {
            iconName: "favorite_border"
            text: qsTr("Support Us")
            color: AppTheme.current.onSurface
        }
        onTriggered: moreMenu.supportRequested()
    }

    MenuItem {
        objectName: "moreFeedback"
        height: AppTheme.control.menuItem
        text: qsTr("Send Feedback")
        contentItem: MenuEntry {
            iconName: "mail_outline"
            text: qsTr("Send Feedback")
            color: AppTheme.current.onSurface
        }
        onTriggered: moreMenu.feedbackRequested()
    }
}
