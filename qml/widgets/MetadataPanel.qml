import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Trevik

// A task's timeline: when it was created and when it last entered each column, in a fixed order;
// times it does not hold are left out.
Rectangle {
    id: panel

    property var task: ({})

    readonly property var rows: {
        const all = [["Created", task.createdAt], ["Enlisted", task.enlistedAt],
                     ["In Progress", task.inProgressAt], ["Done", task.doneAt],
                     ["Blocked", task.blockedAt], ["Deleted", task.deletedAt]]
        return all.filter(row => row[1] !== undefined && row[1] !== null)
    }

    implicitHeight: layout.implicitHeight + 28
    radius: 12
    color: {
        const c = AppTheme.current.surfaceContainerHighest
        return Qt.rgba(c.r, c.g, c.b, 0.3)
    }
    border.width: 1
    border.color: {
        const c = AppTheme.current.outlineVariant
        return Qt.rgba(c.r, c.g, c.b, 0.5)
    }

    ColumnLayout {
        id: layout

        x: 14
        y: 14
        width: parent.width - 28
        spacing: 6

        Label {
            text: "Timeline"
            font.pixelSize: 12
            font.bold: true
            color: AppTheme.current.onSurfaceVariant
        }

        Repeater {
            model: panel.rows

            RowLayout {
                required property var modelData

                objectName: "timelineRow"
                spacing: 0

                Label {
                    Layout.preferredWidth: 90
                    text: modelData[0]
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                    color: AppTheme.current.onSurface
                }

                Label {
                    text: TimeFormat.timestamp(modelData[1])
                    font.pixelSize: 13
                    color: AppTheme.current.onSurfaceVariant
                }
            }
        }
    }
}
