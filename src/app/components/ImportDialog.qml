// SPDX-FileCopyrightText: 2027 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trevik

// What a file of another tool comes to before anything is written: how many cards go to each
// column, what was left out or guessed and why, the choices the format allows; Import writes
// them as new tasks, one step to undo.
DialogFrame {
    id: dialog

    // A path or a file: URL.
    required property string file
    readonly property alias session: session
    property PendingOperation _pending: null

    function _import() {
        const pending = session.importCards()
        if (!pending)
            return
        _pending = pending
        const source = session.source
        pending.finished.connect(() => {
            if (dialog)
                dialog._pending = null
            if (!pending.succeeded)
                return
            Messages.showUndoable(qsTr("Imported %n card(s) from %1", "", Number(pending.result)).arg(source), pending)
            if (dialog)
                dialog.close()
        })
    }

    objectName: "importDialog"
    maximumWidth: 520
    iconName: "file_download"
    title: qsTr("Import")
    subtitle: session.file.split("/").pop()
    onClosed: destroy()
    Component.onCompleted: session.read()

    ImportSession {
        id: session

        tasks: TaskManager
        file: dialog.file
        onOptionsChanged: read()
    }

    Label {
        objectName: "importReading"
        Layout.fillWidth: true
        visible: session.state === ImportSession.Reading
        text: qsTr("Reading the file…")
        color: AppTheme.current.onSurfaceVariant
        font.pixelSize: AppTheme.sizes.body
    }

    Label {
        objectName: "importError"
        Layout.fillWidth: true
        visible: session.state === ImportSession.Failed
        text: session.error
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: AppTheme.colors.danger
        font.pixelSize: AppTheme.sizes.body
    }

    Label {
        objectName: "importSummary"
        Layout.fillWidth: true
        visible: session.state === ImportSession.Ready
        text: session.total === 0 ? qsTr("Nothing to import from %1.").arg(session.source)
                                  : qsTr("%n card(s) from %1, each a new task:", "", session.total).arg(session.source)
        wrapMode: Text.Wrap
        color: AppTheme.current.onSurface
        font.pixelSize: AppTheme.sizes.body
        font.weight: Font.DemiBold
    }

    // A row per column that gets cards.
    Repeater {
        model: session.state === ImportSession.Ready ? [0, 1, 2, 3, 4] : []

        RowLayout {
            id: row

            required property int modelData
            readonly property int count: session.perColumn[modelData] ?? 0

            objectName: "importColumn-" + ColumnStyle.key(modelData)
            Layout.fillWidth: true
            visible: count > 0
            spacing: AppTheme.spacing.small
            Accessible.role: Accessible.StaticText
            Accessible.name: qsTr("%1: %2").arg(ColumnStyle.label(modelData)).arg(count)

            Icon {
                name: ColumnStyle.icon(row.modelData)
                size: 18
                color: ColumnStyle.color(row.modelData)
            }

            Label {
                Layout.fillWidth: true
                text: ColumnStyle.label(row.modelData)
                color: AppTheme.current.onSurface
                font.pixelSize: AppTheme.sizes.bodySmall
            }

            Label {
                text: row.count
                color: AppTheme.current.onSurface
                font.pixelSize: AppTheme.sizes.bodySmall
                font.weight: Font.DemiBold
            }
        }
    }

    // CSV: which of its columns holds each field, guessed from the header; the user's to change.
    SectionLabel {
        Layout.topMargin: AppTheme.spacing.small
        visible: session.csvHeader.length > 0 && session.state !== ImportSession.Reading
        text: qsTr("Fields")
    }

    Repeater {
        model: session.csvHeader.length > 0 && session.state !== ImportSession.Reading
               ? [{key: "title", label: qsTr("Title")}, {key: "details", label: qsTr("Details")},
                  {key: "column", label: qsTr("Column")}, {key: "tags", label: qsTr("Tags")},
                  {key: "due", label: qsTr("Due date")}, {key: "created", label: qsTr("Created")}]
               : []

        RowLayout {
            id: fieldRow

            required property var modelData

            objectName: "csvField-" + modelData.key
            Layout.fillWidth: true
            spacing: AppTheme.spacing.small

            Label {
                Layout.fillWidth: true
                text: fieldRow.modelData.label
                color: AppTheme.current.onSurface
                font.pixelSize: AppTheme.sizes.bodySmall
            }

            ComboBox {
                objectName: "csvFieldColumn"
                implicitContentWidthPolicy: ComboBox.WidestText
                font.pixelSize: AppTheme.sizes.bodySmall
                Accessible.name: qsTr("Column of the file for %1").arg(fieldRow.modelData.label)
                //: A CSV field that no column of the file holds.
                model: [qsTr("(none)")].concat(session.csvHeader)
                currentIndex: (session.csvFields[fieldRow.modelData.key] ?? -1) + 1
                onActivated: index => session.setCsvField(fieldRow.modelData.key, index - 1)
                // The file's names are plain text, never markup.
                delegate: ItemDelegate {
                    id: choice

                    required property string modelData
                    required property int index

                    width: ListView.view ? ListView.view.width : implicitWidth
                    contentItem: Label {
                        text: choice.modelData
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: AppTheme.sizes.bodySmall
                    }
                }
            }
        }
    }

    // Where each list, heading or status goes, guessed from its name; the user's to change.
    SectionLabel {
        Layout.topMargin: AppTheme.spacing.small
        visible: session.state === ImportSession.Ready && session.groups.length > 0
        text: qsTr("Where they go")
    }

    Repeater {
        model: session.state === ImportSession.Ready ? session.groups : []

        RowLayout {
            id: mapping

            required property var modelData
            required property int index

            objectName: "importGroup-" + index
            Layout.fillWidth: true
            visible: modelData.column !== TaskColumn.Deleted
            spacing: AppTheme.spacing.small

            Label {
                Layout.fillWidth: true
                text: mapping.modelData.name
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: AppTheme.current.onSurface
                font.pixelSize: AppTheme.sizes.bodySmall
            }

            ComboBox {
                objectName: "importGroupColumn"
                // As wide as its longest column name: none is cut.
                implicitContentWidthPolicy: ComboBox.WidestText
                font.pixelSize: AppTheme.sizes.bodySmall
                Accessible.name: qsTr("Column for %1").arg(mapping.modelData.name)
                model: ColumnStyle.working.map(column => ColumnStyle.label(column))
                currentIndex: ColumnStyle.working.indexOf(mapping.modelData.column)
                onActivated: index => session.setGroupColumn(mapping.modelData.name, ColumnStyle.working[index])
            }
        }
    }

    // What was left out or guessed; names from the file are plain text.
    Repeater {
        model: session.state === ImportSession.Ready ? session.notes : []

        Label {
            required property string modelData

            objectName: "importNote"
            Layout.fillWidth: true
            text: modelData
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: AppTheme.current.onSurfaceVariant
            font.pixelSize: AppTheme.sizes.caption
        }
    }

    // A text file's encoding: UTF-8 unless the user says otherwise.
    RowLayout {
        objectName: "encodingRow"
        Layout.fillWidth: true
        visible: session.isText || session.latin1 || session.encoding !== ""
        spacing: AppTheme.spacing.small

        Label {
            Layout.fillWidth: true
            text: qsTr("The text's encoding")
            color: AppTheme.current.onSurface
            font.pixelSize: AppTheme.sizes.bodySmall
        }

        ComboBox {
            // The names the system's converters know; Latin-1 as the session's own choice.
            readonly property var names: ["", "latin1", "windows-1252", "utf-16", "iso-8859-15"]

            objectName: "encodingChoice"
            implicitContentWidthPolicy: ComboBox.WidestText
            font.pixelSize: AppTheme.sizes.bodySmall
            Accessible.name: qsTr("The text's encoding")
            model: [qsTr("UTF-8"), qsTr("Latin-1 (Western European)"), qsTr("Windows-1252"),
                    qsTr("UTF-16"), qsTr("Latin-9 (with the euro sign)")]
            currentIndex: session.latin1 ? 1 : Math.max(0, names.indexOf(session.encoding))
            onActivated: index => {
                session.latin1 = index === 1
                session.encoding = index === 1 ? "" : names[index]
            }
        }
    }

    CheckBox {
        objectName: "archivedToBinBox"
        visible: session.isTrello
        text: qsTr("Bring the archived cards into the Bin")
        checked: session.archivedToBin
        onToggled: session.archivedToBin = checked
    }

    footer: [
        Item {
            Layout.fillWidth: true
        },
        AppButton {
            objectName: "cancelImportButton"
            kind: AppButton.Outlined
            color: AppTheme.current.onSurface
            text: qsTr("Cancel")
            onClicked: dialog.close()
        },
        AppButton {
            objectName: "importButton"
            iconName: "file_download"
            text: qsTr("Import")
            enabled: session.state === ImportSession.Ready && session.total > 0 && dialog._pending === null
            onClicked: dialog._import()
        }
    ]
}
