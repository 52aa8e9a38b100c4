// SPDX-FileCopyrightText: 2027 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import Trevik

// A page pushed over the home screen (settings, support, flow): the window's background, a
// header with the page's title and a back arrow, and three ways back that do the same: the
// arrow, Escape and the mouse's back button. A page that must ask first (changes not saved)
// sets `leavesAtOnce` to false and leaves from `onBackRequested` itself.
Page {
    id: page

    property bool leavesAtOnce: true
    // What tests and the gallery find the header by.
    property alias headerName: bar.objectName
    readonly property alias pageHeader: bar

    // The arrow, Escape or the mouse's back button.
    signal backRequested()

    function goBack() {
        if (leavesAtOnce)
            pop()
        else
            backRequested()
    }

    // Back to the page below, if this one is still on top.
    function pop() {
        if (StackView.view && StackView.view.currentItem === page)
            StackView.view.pop()
    }

    Accessible.name: title
    focus: true

    Keys.onEscapePressed: goBack()

    // The mouse's back button leaves the page too; other buttons pass through.
    MouseArea {
        anchors.fill: parent
        z: 1
        acceptedButtons: Qt.BackButton
        onClicked: page.goBack()
    }

    background: Rectangle {
        color: AppTheme.current.windowBackground
    }

    header: PageHeader {
        id: bar

        title: page.title
        onBack: page.goBack()
    }
}
