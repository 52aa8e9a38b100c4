// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import QtQuick.Controls
import Trevik

// The small bold caption above a field or a group: "Title", "Details", "Timeline".
Label {
    font.pixelSize: AppTheme.sizes.label
    font.bold: true
    color: AppTheme.current.onSurfaceVariant
}
