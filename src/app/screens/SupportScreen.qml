// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trevik

// Who makes the app and how to support them: the maker, the free-software note, PayPal and UPI
// details with copy controls, and a link to write to the maker. Links go to the platform only
// when some application can open them.
AppPage {
    id: page

    // Hands a link to the application that handles it; when none can, says so with the address,
    // as the feedback dialog does.
    function _open(link) {
        const opening = Platform.openLink(link)
        opening.finished.connect(() => {
            if (opening.succeeded)
                return
            if (link.startsWith("mailto:"))
                Messages.show(qsTr("Could not open mail app. Email us at %1").arg(MakerInfo.feedbackAddress))
            else
                Messages.show(qsTr("Could not open a web browser. The address is %1").arg(link))
        })
    }

    objectName: "supportScreen"
    title: qsTr("Support Us")
    headerName: "supportBar"

    // A control reached with Tab below or above the visible part scrolls into view.
    FocusFollower {
        flickable: scroller
        controls: column
        window: page.Window.window
        enabled: page.visible
    }

    Flickable {
        id: scroller

        anchors.fill: parent
        contentHeight: column.implicitHeight + 48
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {
            Accessible.name: qsTr("Scroll the page")
        }

        ColumnLayout {
            id: column

            width: Math.min(520, scroller.width - 48)
            x: (scroller.width - width) / 2
            y: 24
            spacing: 0

            // The maker.
            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: AppTheme.spacing.inset
                RoundedImage {
                    objectName: "makerLogo"
                    accessibleName: qsTr("%1 logo").arg(MakerInfo.name)
                    implicitWidth: 52
                    implicitHeight: 52
                    source: MakerInfo.logo
                    radius: AppTheme.radius.large
                    backgroundColor: AppTheme.current.windowBackground
                    fallback: Component {
                        Icon {
                            objectName: "logoFallback"
                            name: "favorite"
                            filled: true
                            size: 52
                            color: AppTheme.colors.heart
                        }
                    }
                }

                ColumnLayout {
                    spacing: AppTheme.spacing.tiny
                    Label {
                        text: MakerInfo.name
                        font.pixelSize: AppTheme.sizes.display
                        font.weight: Font.ExtraBold
                        color: AppTheme.current.onSurface
                    }

                    Label {
                        objectName: "website"
                        text: MakerInfo.website
                        textFormat: Text.PlainText
                        font.pixelSize: AppTheme.sizes.label
                        color: AppTheme.current.onSurfaceVariant
                    }
                }
            }

            // The free-software note.
            Rectangle {
                Layout.fillWidth: true
                Layout.topMargin: AppTheme.spacing.xxlarge
                implicitHeight: note.implicitHeight + 32
                radius: AppTheme.radius.column
                border.width: 1
                border.color: Qt.alpha(AppTheme.current.primary, AppTheme.alpha.outline)
                gradient: Gradient {
                    orientation: Gradient.Horizontal

                    GradientStop {
                        position: 0
                        color: Qt.alpha(AppTheme.current.primaryContainer, AppTheme.alpha.secondary)
                    }

                    // The very light green would leave the dark theme's light text unreadable;
                    // there the note fades to a dim green instead.
                    GradientStop {
                        position: 1
                        color: AppTheme.isDark ? Qt.alpha(AppTheme.colors.upiTint, AppTheme.alpha.pressed)
                                               : AppTheme.colors.noteGreen
                    }
                }

                Label {
                    id: note

                    objectName: "freeNote"
                    x: 20
                    y: 16
                    width: parent.width - 40
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    lineHeight: 1.6
                    text: qsTr("Trevik is completely free — no subscriptions, no ads, no accounts.\nIf it helps you stay organised, consider buying us a coffee ☕")
                    font.pixelSize: AppTheme.sizes.body
                    font.weight: Font.Medium
                    color: AppTheme.current.onPrimaryContainer
                }
            }

            SupportCard {
                objectName: "paypalCard"
                Layout.topMargin: AppTheme.spacing.page
                iconName: "payment"
                // PayPal's navy disappears on the dark card; its lighter blue stands in there.
                iconColor: AppTheme.isDark ? AppTheme.colors.paypalBlue : AppTheme.colors.paypalNavy
                tint: AppTheme.colors.paypalBlue
                title: qsTr("PayPal")

                InfoRow {
                    objectName: "emailRow"
                    label: qsTr("Email")
                    value: MakerInfo.paypalEmail
                }

                InfoRow {
                    objectName: "linkRow"
                    Layout.topMargin: AppTheme.spacing.medium
                    label: qsTr("Link")
                    value: MakerInfo.paypalMe
                    tappable: true
                    onTapped: page._open("https://" + MakerInfo.paypalMe)
                }

                AppButton {
                    objectName: "donateButton"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: AppTheme.spacing.inset
                    color: AppTheme.colors.paypalBlue
                    iconName: "open_in_new"
                    text: qsTr("Donate via PayPal")
                    font.bold: true
                    onClicked: page._open("https://" + MakerInfo.paypalMe)
                }
            }

            SupportCard {
                objectName: "upiCard"
                Layout.topMargin: AppTheme.spacing.xlarge
                iconName: "qr_code"
                iconColor: AppTheme.colors.upiGreen
                tint: AppTheme.colors.upiTint
                title: qsTr("UPI  (India)")

                RoundedImage {
                    objectName: "upiCode"
                    accessibleName: qsTr("UPI payment QR code")
                    Layout.alignment: Qt.AlignHCenter
                    // 260 square, or as wide as a narrow window leaves.
                    Layout.fillWidth: true
                    Layout.maximumWidth: 260
                    implicitWidth: 260
                    implicitHeight: status === Image.Ready ? width : 100
                    source: MakerInfo.upiQrCode
                    radius: AppTheme.radius.large
                    fallback: Component {
                        Rectangle {
                            objectName: "upiFallback"
                            width: 260
                            height: 100
                            radius: AppTheme.radius.medium
                            color: AppTheme.colors.placeholderFill

                            Label {
                                anchors.centerIn: parent
                                text: qsTr("UPI QR not found")
                                color: AppTheme.colors.placeholderText
                            }
                        }
                    }
                }

                Label {
                    Layout.fillWidth: true
                    Layout.topMargin: AppTheme.spacing.regular
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: qsTr("Scan with PhonePe, GPay, Paytm or any UPI app")
                    font.pixelSize: AppTheme.sizes.label
                    font.weight: Font.Medium
                    color: AppTheme.current.onSurfaceVariant
                }
            }

            AppButton {
                objectName: "mailButton"
                Layout.fillWidth: true
                Layout.topMargin: AppTheme.spacing.page
                kind: AppButton.Outlined
                color: AppTheme.current.primary
                iconName: "mail_outline"
                text: qsTr("Send Feedback")
                onClicked: page._open(MailLink.plainFeedback(MakerInfo.feedbackAddress))
            }
        }
    }

    // A titled card: an icon on a tinted tile and a bold title, then its items at full width.
    component SupportCard: Item {
        id: card

        required property string iconName
        required property color iconColor
        required property color tint
        required property string title
        default property alias items: itemColumn.data

        Layout.fillWidth: true
        implicitHeight: cardColumn.implicitHeight + 34

        SoftShadow {
            anchors.fill: box
            color: Qt.alpha("black", 0.04)
            blur: 8
            offsetY: 2
            radius: AppTheme.radius.column
        }

        Rectangle {
            id: box

            anchors.fill: parent
            radius: AppTheme.radius.column
            color: AppTheme.current.cardBackground
            border.width: 1
            border.color: Qt.alpha(AppTheme.current.outlineVariant, AppTheme.alpha.half)
        }

        ColumnLayout {
            id: cardColumn

            x: 18
            y: 16
            width: parent.width - 36
            spacing: AppTheme.spacing.xlarge
            RowLayout {
                spacing: AppTheme.spacing.regular
                Rectangle {
                    implicitWidth: 32
                    implicitHeight: 32
                    radius: 9
                    color: Qt.alpha(card.tint, AppTheme.alpha.soft)

                    Icon {
                        anchors.centerIn: parent
                        name: card.iconName
                        size: 18
                        color: card.iconColor
                    }
                }

                Label {
                    text: card.title
                    font.pixelSize: AppTheme.sizes.mediumTitle
                    font.bold: true
                    color: AppTheme.current.onSurface
                }
            }

            ColumnLayout {
                id: itemColumn

                Layout.fillWidth: true
                // A layout is no wider than its widest child unless told otherwise, and centred
                // items need the card's whole width.
                Layout.maximumWidth: Number.POSITIVE_INFINITY
                spacing: 0
            }
        }
    }

    // One labelled value with a copy control; a tappable value is shown as a link.
    component InfoRow: Rectangle {
        id: row

        required property string label
        required property string value
        property bool tappable: false
        // True while the row confirms a copy.
        property bool _copied: false

        signal tapped()

        // Puts the whole value on the clipboard and confirms for 2 seconds. Every click runs on
        // its own: a second click does not lengthen the first one's confirmation.
        function _copy() {
            Platform.copyText(value)
            _copied = true
            // The confirmation ends by itself; a later one does not end it sooner.
            copyEnd.createObject(row).triggered.connect(() => { row._copied = false })
        }

        Layout.fillWidth: true
        implicitHeight: rowLayout.implicitHeight + 18
        radius: AppTheme.radius.small
        color: Qt.alpha(AppTheme.current.surfaceContainerHighest, AppTheme.alpha.surface)
        border.width: 1
        border.color: Qt.alpha(AppTheme.current.outlineVariant, AppTheme.alpha.muted)

        Component {
            id: copyEnd

            Timer {
                interval: AppTheme.motion.confirmationMs
                running: true
                onTriggered: destroy()
            }
        }

        RowLayout {
            id: rowLayout

            x: 12
            y: 9
            width: parent.width - 24
            spacing: AppTheme.spacing.medium
            Label {
                Layout.preferredWidth: 44
                text: row.label
                font.pixelSize: AppTheme.sizes.caption
                font.bold: true
                font.letterSpacing: 0.5
                color: AppTheme.current.onSurfaceVariant
            }

            Label {
                objectName: "value"
                Accessible.role: row.tappable ? Accessible.Link : Accessible.StaticText
                Accessible.name: text
                Accessible.onPressAction: {
                    if (row.tappable)
                        row.tapped()
                }
                Layout.fillWidth: true
                text: row.value
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.family: "monospace"
                font.pixelSize: AppTheme.sizes.bodySmall
                font.weight: Font.Medium
                font.underline: row.tappable
                // The brand's blue is too dark to read on the dark card: a lighter blue there.
                color: !row.tappable ? AppTheme.current.onSurface
                                     : AppTheme.isDark ? AppTheme.colors.linkOnDark : AppTheme.colors.paypalBlue

                MouseArea {
                    anchors.fill: parent
                    enabled: row.tappable
                    cursorShape: row.tappable ? Qt.PointingHandCursor : Qt.ArrowCursor
                    onClicked: row.tapped()
                }
            }

            IconButton {
                objectName: "copyButton"
                size: IconButton.Size.Small
                iconName: row._copied ? "check" : "content_copy"
                iconColor: row._copied ? AppTheme.colors.copied : AppTheme.current.onSurfaceVariant
                tooltip: row._copied ? qsTr("Copied!") : qsTr("Copy")
                Accessible.name: row._copied ? qsTr("%1 copied").arg(row.label) : qsTr("Copy %1").arg(row.label)
                onClicked: row._copy()
            }
        }
    }
}
