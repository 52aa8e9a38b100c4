// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tonal_palette.h"

#include "hct.h"

quint32 TonalPalette::tone(double t) const
{
    return Hct::solve(hue, chroma, t);
}
