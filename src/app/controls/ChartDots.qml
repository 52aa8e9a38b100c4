// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

import QtQuick
import Trevik

// A chart's dots in one colour: small closed polygons (FlowPlot makes them), painted in one
// pass (DotField). Its owner gives it the plot's size.
DotField {}
