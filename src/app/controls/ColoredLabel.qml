// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick.Templates as T

// A label in the controls' font whose colour its user always sets. The style's own Label binds
// its colours to the style's attached object, which every label then makes for itself; the
// board shows several labels on every card and none of them uses the style's colours.
T.Label {}
