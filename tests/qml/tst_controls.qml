import QtQuick
import QtQuick.Controls
import QtTest
import Trevik

// The shared dialog pieces: the confirmation's three answers and the frame's closing and
// scrolling.
TestCase {
    id: testCase

    name: "Controls"
    when: windowShown
    visible: true
    width: 800
    height: 500

    Component {
        id: confirmComponent

        ConfirmDialog {
            title: "Delete permanently?"
            text: "\"A \"quoted\" title\" will be gone forever."
            confirmText: "Delete"
        }
    }

    Component {
        id: frameComponent

        DialogFrame {
            property alias filler: filler

            title: "Frame"
            maximumHeight: 300

            Rectangle {
                id: filler

                implicitWidth: 10
                implicitHeight: 900
            }
        }
    }

    SignalSpy {
        id: confirmed

        signalName: "confirmed"
    }

    SignalSpy {
        id: declined

        signalName: "declined"
    }

    function openConfirm() {
        const dialog = createTemporaryObject(confirmComponent, testCase)
        confirmed.target = dialog
        declined.target = dialog
        confirmed.clear()
        declined.clear()
        dialog.open()
        tryCompare(dialog, "opened", true)
        return dialog
    }

    function test_confirmationAnswers_data() {
        return [
            {tag: "confirm", action: "confirmButton", yes: 1, no: 0},
            {tag: "cancel", action: "cancelButton", yes: 0, no: 1},
            {tag: "click outside", action: "outside", yes: 0, no: 0},
            {tag: "escape", action: "escape", yes: 0, no: 0},
        ]
    }

    function test_confirmationAnswers(data) {
        const dialog = openConfirm()
        compare(findChild(dialog.contentItem, "confirmText").text,
                "\"A \"quoted\" title\" will be gone forever.")
        if (data.action === "outside")
            mouseClick(testCase, 10, 10)
        else if (data.action === "escape")
            keyClick(Qt.Key_Escape)
        else
            mouseClick(findChild(dialog.contentItem, data.action))
        tryCompare(dialog, "visible", false)
        compare(confirmed.count, data.yes)
        compare(declined.count, data.no)
    }

    function test_frameClosesOnOutsideClickOnlyWhenAllowed() {
        const frame = createTemporaryObject(frameComponent, testCase)
        frame.closeOnOutside = false
        frame.open()
        tryCompare(frame, "opened", true)
        mouseClick(testCase, 5, 5)
        wait(50)
        verify(frame.opened)
        mouseClick(findChild(frame.contentItem, "closeButton"))
        tryCompare(frame, "visible", false)

        frame.closeOnOutside = true
        frame.open()
        tryCompare(frame, "opened", true)
        mouseClick(testCase, 5, 5)
        tryCompare(frame, "visible", false)
    }

    function test_frameBodyScrollsWithinItsMaximumHeight() {
        const frame = createTemporaryObject(frameComponent, testCase)
        frame.open()
        tryCompare(frame, "opened", true)
        compare(frame.height, 300)
        const body = frame.bodyFlickable
        verify(body.interactive)
        verify(body.contentHeight > body.height)
        body.contentY = body.contentHeight - body.height
        verify(body.contentY > 0)
        frame.close()
    }
}
