// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

// Hue, chroma and tone: CAM16 hue and chroma with CIE L* as tone, the colour space Material's
// dynamic colour is built on.
class Hct
{
public:
    static Hct fromArgb(quint32 argb);
    // The sRGB colour of this hue, chroma and tone; where that chroma is out of gamut, the
    // in-gamut colour of the same hue and tone with the most chroma.
    static quint32 solve(double hue, double chroma, double tone);

    double hue() const { return m_hue; }
    double chroma() const { return m_chroma; }
    double tone() const { return m_tone; }

private:
    double m_hue = 0;
    double m_chroma = 0;
    double m_tone = 0;
};
