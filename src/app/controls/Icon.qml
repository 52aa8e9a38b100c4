// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick

// A Material Icons glyph, named by its ligature ("inbox", "delete_forever"): from the outlined
// set unless `filled` asks for the solid one.
Text {
    property string name
    property real size: 20
    property bool filled: false

    text: name
    textFormat: Text.PlainText
    font.family: filled ? "Material Icons" : "Material Icons Outlined"
    font.pixelSize: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    width: size
    height: size
}
