// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Shapes

// A chart's dots in one colour, for a Shape: small closed polygons (FlowPlot makes them).
ShapePath {
    id: dots

    property color color
    property var paths: []

    strokeColor: "transparent"
    // Dots that overlap fill each other's gap.
    fillRule: ShapePath.WindingFill
    fillColor: color

    PathMultiline {
        paths: dots.paths
    }
}
