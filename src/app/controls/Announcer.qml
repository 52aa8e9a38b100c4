// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Trevik

// Says a text to screen readers without showing it: a notification that appears, made anew for
// each text so that a repeat is heard too. One pixel, clipped, and drawn in no colour: a hidden
// item would not be read.
Item {
    id: announcer

    property Text _line: null

    function say(text) {
        if (_line)
            _line.destroy()
        _line = lineComponent.createObject(announcer, {text: text})
    }

    width: 1
    height: 1
    clip: true

    Component {
        id: lineComponent

        Text {
            objectName: "announcement"
            color: "transparent"
            textFormat: Text.PlainText
            Accessible.role: Accessible.Notification
            Accessible.name: text
        }
    }
}
