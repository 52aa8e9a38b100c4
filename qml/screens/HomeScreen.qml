import QtQuick
import QtQuick.Controls
import Trevik

Item {
    Label {
        anchors.centerIn: parent
        text: TimeFormat.greetingLine(KanbanState.userName)
        color: AppTheme.current.largeTitleColor
    }
}
