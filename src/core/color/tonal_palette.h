// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

// All tones of one hue at one chroma.
struct TonalPalette
{
    double hue = 0;
    double chroma = 0;

    quint32 tone(double t) const;
};
