// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trevik

// The frame every dialog shares: a modal popup on a rounded card, a tinted header (icon, on a
// tile if one is given, title and subtitle, actions, the close cross), a body that scrolls when
// it does not fit, and a button row. The body's items go in as children; header actions and
// footer buttons through `headerActions` and `footer`.
ModalCard {
    id: frame

    property string iconName
    property color iconColor: AppTheme.current.primary
    // The tile behind the icon; none while transparent.
    property color iconTile: "transparent"
    property string title
    property string subtitle
    property color titleColor: AppTheme.current.onSurface
    property color subtitleColor: AppTheme.current.onSurfaceVariant
    property string subtitleFamily
    property color headerTint: "transparent"
    property color headerRule: AppTheme.current.outlineVariant
    property color closeColor: AppTheme.current.onSurfaceVariant
    property real minimumWidth: 400
    property real maximumWidth: 560
    property real maximumHeight: Number.POSITIVE_INFINITY
    property real bodySpacing: 8
    // False for a body that scrolls by itself (a list): it then gets the body's height.
    property bool bodyScrolls: true
    default property alias body: bodyColumn.data
    property alias headerActions: actions.data
    property alias footer: footerRow.data
    readonly property alias bodyFlickable: bodyFlick
    readonly property alias closeButton: closeButton

    // The control with the keyboard is always in view: one reached with Tab, or given the keys
    // as the dialog opens, scrolls the body to it.
    readonly property FocusFollower _follower: FocusFollower {
        flickable: bodyFlick
        controls: bodyColumn
        // A popup has no window of its own to ask: its overlay's is the one.
        window: frame.parent ? frame.parent.Window.window : null
        enabled: frame.opened && frame.bodyScrolls
        margin: AppTheme.spacing.medium
    }

    // The keyboard moves into the dialog as it opens (a screen reader speaks the dialog then):
    // to what the dialog chose itself, else to its first control.
    onOpened: Qt.callLater(() => {
        if (!frame.opened)
            return
        const window = frame.parent ? frame.parent.Window.window : null
        if (!holdsKeys(window ? window.activeFocusItem : null)) {
            const first = frame.contentItem.nextItemInFocusChain(true)
            const target = holdsKeys(first) ? first : closeButton
            target.forceActiveFocus(frame.focusReason)
        }
        _follower.show(window ? window.activeFocusItem : null)
    })

    // Whether `item` is one of the dialog's own (the popup itself is not).
    function holdsKeys(item) {
        for (let inside = item; inside; inside = inside.parent) {
            if (inside === frame.contentItem)
                return true
        }
        return false
    }

    accessibleName: title
    width: Math.min(maximumWidth, Math.max(minimumWidth, parent.width - 48), parent.width - 16)
    height: Math.min(implicitHeight, parent.height - 32, maximumHeight)

    contentItem: ColumnLayout {
        spacing: 0

        Item {
            objectName: "dialogHeader"
            Layout.fillWidth: true
            implicitHeight: frame.subtitle === "" ? 60 : 68
            clip: true

            // Rounded at the top with the card, square where it meets the body.
            Rectangle {
                width: parent.width
                height: parent.height + 20
                radius: AppTheme.radius.dialog
                color: frame.headerTint
            }

            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: frame.headerRule
            }

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: AppTheme.spacing.xxlarge
                anchors.rightMargin: AppTheme.spacing.large
                spacing: AppTheme.spacing.regular
                Rectangle {
                    readonly property bool tiled: frame.iconTile.a > 0

                    visible: frame.iconName !== ""
                    implicitWidth: tiled ? 36 : 22
                    implicitHeight: implicitWidth
                    radius: AppTheme.radius.medium
                    color: frame.iconTile

                    Icon {
                        anchors.centerIn: parent
                        name: frame.iconName
                        size: 22
                        color: frame.iconColor
                    }
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: AppTheme.spacing.hairline
                    Label {
                        objectName: "dialogTitle"
                        Layout.fillWidth: true
                        text: frame.title
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: AppTheme.sizes.dialogTitle
                        font.bold: true
                        color: frame.titleColor
                    }

                    Label {
                        objectName: "dialogSubtitle"
                        Layout.fillWidth: true
                        visible: frame.subtitle !== ""
                        text: frame.subtitle
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: frame.subtitleFamily !== "" ? AppTheme.sizes.caption : AppTheme.sizes.label
                        color: frame.subtitleColor

                        Binding on font.family {
                            when: frame.subtitleFamily !== ""
                            value: frame.subtitleFamily
                        }
                    }
                }

                RowLayout {
                    id: actions

                    visible: children.length > 0
                    spacing: AppTheme.spacing.small
                }

                IconButton {
                    id: closeButton

                    objectName: "closeButton"
                    tooltip: qsTr("Close")
                    iconName: "close"
                    iconColor: frame.closeColor
                    size: IconButton.Size.Compact
                    onClicked: frame.close()
                }
            }
        }

        Flickable {
            id: bodyFlick

            objectName: "dialogBody"
            Layout.fillWidth: true
            Layout.fillHeight: true
            implicitHeight: bodyColumn.implicitHeight + 40
            contentHeight: frame.bodyScrolls ? bodyColumn.implicitHeight + 40 : height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            interactive: frame.bodyScrolls && contentHeight > height
            ScrollBar.vertical: ScrollBar {
                Accessible.name: qsTr("Scroll %1").arg(frame.title)
                visible: frame.bodyScrolls
            }

            ColumnLayout {
                id: bodyColumn

                x: 20
                y: 20
                width: bodyFlick.width - 40
                height: frame.bodyScrolls ? implicitHeight : bodyFlick.height - 40
                spacing: frame.bodySpacing
            }
        }

        RowLayout {
            id: footerRow

            Layout.fillWidth: true
            Layout.leftMargin: AppTheme.spacing.xlarge
            Layout.rightMargin: AppTheme.spacing.xxlarge
            Layout.bottomMargin: AppTheme.spacing.wide
            Layout.topMargin: AppTheme.spacing.xsmall
            spacing: AppTheme.spacing.regular
            visible: children.length > 0
        }
    }
}
