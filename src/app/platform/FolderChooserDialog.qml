import QtQuick
import QtQuick.Dialogs
import Trevik

// The platform's folder chooser; it answers its FolderChoice once.
FolderDialog {
    required property FolderChoice choice

    onAccepted: choice.accept(selectedFolder)
    onRejected: choice.cancel()
}
