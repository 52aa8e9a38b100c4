// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import QtTest
import Trevik

// The shared dialog pieces: the confirmation's three answers and the frame's closing and
// scrolling; the soft shadow's layers.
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

    Component {
        id: areaComponent

        Column {
            property alias area: area
            property alias before: before
            property alias after: after

            width: 400

            AppTextField {
                id: before

                width: 400
            }

            AppTextArea {
                id: area

                width: 400
            }

            AppButton {
                id: after

                text: "Save"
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

    Component {
        id: shadowComponent

        SoftShadow {
            width: 100
            height: 50
            offsetY: 2
            color: Qt.rgba(0, 0, 0, 0.5)
        }
    }

    // The shadow's drawn layers, however they are made.
    function shadowLayers(item) {
        let layers = []
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (!child.visible)
                continue
            if (child instanceof Rectangle)
                layers.push(child)
            layers = layers.concat(shadowLayers(child))
        }
        return layers
    }

    function test_shadowSpreadsByItsBlurInLayers_data() {
        return [
            { tag: "sharp", blur: 1, layers: 1 },
            { tag: "a card at rest", blur: 4, layers: 2 },
            { tag: "a card lifted", blur: 6, layers: 3 },
            { tag: "a dragged card", blur: 18, layers: 9 }
        ]
    }

    function test_shadowSpreadsByItsBlurInLayers(data) {
        const shadow = createTemporaryObject(shadowComponent, testCase, { blur: data.blur })
        const layers = shadowLayers(shadow).sort((a, b) => a.width - b.width)
        compare(layers.length, data.layers)
        layers.forEach((layer, i) => {
            const spread = data.blur * (i + 1) / data.layers
            const at = layer.mapToItem(shadow, 0, 0)
            compare(at.x, -spread / 2)
            compare(at.y, 2 - spread / 2)
            compare(layer.width, 100 + spread)
            compare(layer.height, 50 + spread)
            fuzzyCompare(layer.color.a, 0.5 * 1.6 / data.layers, 0.01)
        })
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

    // At most six whole lines, with a scroll bar once the text is longer; Tab leaves the field.
    function test_textAreaShowsWholeLinesAndTabMovesOn() {
        const form = createTemporaryObject(areaComponent, testCase)
        const area = form.area
        const text = area.textArea
        waitForItemPolished(form)
        const chrome = text.topPadding + text.bottomPadding
        const bar = area.ScrollBar.vertical

        text.text = "one\ntwo"
        waitForItemPolished(form)
        const line = text.contentHeight / text.lineCount
        fuzzyCompare(area.height - chrome, 4 * line, 1)
        verify(!bar.visible || bar.policy === ScrollBar.AlwaysOff)

        const lines = []
        for (let i = 1; i <= 20; ++i)
            lines.push("line " + i + " gjpqy")
        text.text = lines.join("\n")
        waitForItemPolished(form)
        // Six whole lines, the sixth's descenders included; no seventh peeking in.
        fuzzyCompare(area.height - chrome, 6 * line, 1)
        compare(bar.policy, ScrollBar.AlwaysOn)
        verify(bar.visible)

        // Tab and Shift+Tab move on; the text keeps no tab character.
        text.forceActiveFocus()
        keyClick(Qt.Key_Tab)
        verify(form.after.activeFocus)
        text.forceActiveFocus()
        keyClick(Qt.Key_Backtab)
        verify(form.before.activeFocus)
        verify(text.text.indexOf("\t") < 0)
    }
}
