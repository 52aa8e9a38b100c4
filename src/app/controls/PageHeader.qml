// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trevik

// The bar at the top of a page, in the top bar's colour with a rule beneath. A page of its own
// (settings, support) gives it a title, and it shows a back arrow before it; the home screen
// puts its own content in instead.
Rectangle {
    id: bar

    property string title

    signal back()

    implicitHeight: 60
    color: AppTheme.current.topBarBackground

    // Made for the pages with a title: the home screen's bar has none.
    Loader {
        anchors.fill: parent
        anchors.leftMargin: AppTheme.spacing.medium
        anchors.rightMargin: AppTheme.spacing.xlarge
        active: bar.title !== ""

        sourceComponent: RowLayout {
            readonly property alias backButton: backButton
            readonly property alias titleLabel: titleLabel

            spacing: AppTheme.spacing.medium

            IconButton {
                id: backButton

                objectName: "backButton"
                iconName: "arrow_back"
                iconColor: AppTheme.current.topBarForeground
                tooltip: qsTr("Back")
            }

            ColoredLabel {
                id: titleLabel

                objectName: "pageHeaderTitle"
                Layout.fillWidth: true
                font.pixelSize: AppTheme.sizes.largeTitle
                font.bold: true
                color: AppTheme.current.topBarForeground
            }
        }
        // Wired from here, outside the row's own component.
        onLoaded: {
            item.titleLabel.text = Qt.binding(() => bar.title)
            item.backButton.clicked.connect(bar.back)
        }
    }

    Rectangle {
        z: 1
        anchors.bottom: parent.bottom
        width: parent.width
        height: AppTheme.spacing.hairline
        color: Qt.alpha(AppTheme.current.outlineVariant, AppTheme.alpha.surface)
    }
}
