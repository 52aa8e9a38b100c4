// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trevik

// A message to the maker, composed here and handed to the user's mail client as a mailto: link;
// the app itself sends nothing.
DialogFrame {
    id: dialog

    readonly property var feedbackTypes: [qsTr("General"), qsTr("Bug Report"), qsTr("Feature Request"), qsTr("Other")]
    property string _feedbackType: "General"
    readonly property alias subjectField: subjectField
    readonly property alias messageField: messageArea.textArea
    // A send waiting for the platform's answer.
    property PendingOperation _sending: null

    function _send() {
        const link = MailLink.feedback(MakerInfo.feedbackAddress, _feedbackType, subjectField.text,
                                       messageField.text)
        _sending = Platform.openLink(link)
    }

    objectName: "feedbackDialog"
    minimumWidth: 380
    maximumWidth: 480
    iconName: "mail_outline"
    iconColor: AppTheme.current.primary
    title: qsTr("Send Feedback")
    titleColor: AppTheme.current.primary
    subtitle: MakerInfo.feedbackAddress
    subtitleColor: Qt.alpha(AppTheme.current.primary, AppTheme.alpha.strong)
    subtitleFamily: "monospace"
    headerTint: Qt.alpha(AppTheme.current.primaryContainer, AppTheme.alpha.surface)
    headerRule: Qt.alpha(AppTheme.current.primary, AppTheme.alpha.medium)
    bodySpacing: 6

    onOpened: messageField.forceActiveFocus()
    onClosed: destroy()

    Connections {
        target: dialog._sending

        function onFinished() {
            const sending = dialog._sending
            dialog._sending = null
            if (!dialog.opened)
                return
            if (sending.succeeded)
                dialog.close()
            else if (sending.outcome === PendingOperation.InvalidInput)
                Messages.show(qsTr("The message is too long to hand to the mail app. Shorten it, or email us at %1 and attach it.")
                              .arg(MakerInfo.feedbackAddress))
            else
                Messages.show(qsTr("Could not open mail app. Email us at %1").arg(MakerInfo.feedbackAddress))
        }
    }

    SectionLabel {
        text: qsTr("Type")
        font.letterSpacing: 0.6
    }

    Flow {
        objectName: "typeChips"
        Accessible.role: Accessible.Grouping
        Accessible.name: qsTr("Type")
        Layout.fillWidth: true
        Layout.bottomMargin: AppTheme.spacing.medium
        spacing: AppTheme.spacing.medium
        Repeater {
            model: dialog.feedbackTypes

            Chip {
                required property string modelData

                objectName: "chip-" + modelData
                text: modelData
                selected: dialog._feedbackType === modelData
                onClicked: dialog._feedbackType = modelData
            }
        }
    }

    SectionLabel {
        text: qsTr("Subject")
    }

    AppTextField {
        id: subjectField

        objectName: "subjectField"
        Accessible.name: qsTr("Subject")
        Layout.fillWidth: true
        Layout.bottomMargin: AppTheme.spacing.medium
        text: qsTr("Trevik Feedback")
        placeholderText: qsTr("Brief summary")
    }

    SectionLabel {
        text: qsTr("Message")
    }

    AppTextArea {
        id: messageArea

        Layout.fillWidth: true
        textArea.objectName: "messageField"
        accessibleName: qsTr("Message")
        placeholderText: qsTr("Describe the issue, feature request, or anything on your mind…")
    }

    Label {
        objectName: "mailNote"
        Layout.fillWidth: true
        Layout.topMargin: AppTheme.spacing.small
        text: qsTr("Tapping \"Open Mail App\" will compose the email in your\ndefault mail client. No data is sent automatically.")
        wrapMode: Text.Wrap
        font.pixelSize: AppTheme.sizes.caption
        font.italic: true
        color: AppTheme.current.onSurfaceVariant
    }

    footer: [
        AppButton {
            objectName: "cancelButton"
            kind: AppButton.Outlined
            color: AppTheme.current.onSurface
            text: qsTr("Cancel")
            onClicked: dialog.close()
        },
        Item {
            Layout.fillWidth: true
        },
        AppButton {
            objectName: "sendButton"
            iconName: "send"
            text: qsTr("Open Mail App")
            font.bold: true
            onClicked: dialog._send()
        }
    ]
}
