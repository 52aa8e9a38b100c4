// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls

// A scroll bar shown for as long as the content is longer than its view, so that it is plain
// there is more (the style shows one only while scrolling). Not before the view has its size: a
// page is made before it is sized, the bar would turn on and off again, and the style fades a bar
// out over seconds, the window drawing frames all that while.
ScrollBar {
    // The content's length and the view's along the bar.
    required property real contentLength
    required property real viewLength

    policy: viewLength > 0 && contentLength > viewLength ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
}
