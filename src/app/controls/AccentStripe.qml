// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick

// A coloured stripe down the left edge of a rounded card that follows the card's rounded
// corners: the left edge of a card-sized rounded shape, clipped to the stripe's width.
Item {
    id: stripe

    property color color
    // The corner radius of the card it sits on.
    property real radius

    width: 3.5
    height: parent ? parent.height : 0
    clip: true

    Rectangle {
        width: stripe.parent ? stripe.parent.width : 0
        height: stripe.height
        radius: stripe.radius
        color: stripe.color
    }
}
