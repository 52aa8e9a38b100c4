// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "hct.h"

#include "cam16.h"
#include "color_math.h"

#include <optional>

namespace {

using ColorMath::Vec3;

// Linear RGB of the colour with CAM16 hue and chroma whose Y is `targetY`. Y grows with J at a
// fixed hue and chroma, so J is found by bisection.
Vec3 linearRgbWithY(double hue, double chroma, double targetY)
{
    double low = 0.0;
    double high = 150.0;
    Vec3 xyz {};
    for (int i = 0; i < 60; ++i) {
        const double j = (low + high) / 2.0;
        xyz = Cam16::xyzFromJch(j, chroma, hue);
        if (xyz[1] < targetY)
            low = j;
        else
            high = j;
    }
    return ColorMath::multiply(xyz, ColorMath::XyzToSrgb);
}

bool inGamut(const Vec3 &linear)
{
    constexpr double Tolerance = 1e-7;
    for (double channel : linear) {
        if (channel < -Tolerance || channel > 100.0 + Tolerance)
            return false;
    }
    return true;
}

} // namespace

Hct Hct::fromArgb(quint32 argb)
{
    const Cam16 cam = Cam16::fromArgb(argb);
    Hct hct;
    hct.m_hue = cam.hue;
    hct.m_chroma = cam.chroma;
    hct.m_tone = ColorMath::lstarFromArgb(argb);
    return hct;
}

quint32 Hct::solve(double hue, double chroma, double tone)
{
    if (chroma < 0.0001 || tone < 0.0001 || tone > 99.9999)
        return ColorMath::argbFromLstar(tone);
    hue = ColorMath::sanitizeDegrees(hue);
    const double targetY = ColorMath::yFromLstar(tone);

    const Vec3 exact = linearRgbWithY(hue, chroma, targetY);
    if (inGamut(exact))
        return ColorMath::argbFromLinearRgb(exact);

    // Out of gamut: the colours of this hue and tone are in gamut from grey up to some chroma;
    // find that limit.
    double low = 0.0;
    double high = chroma;
    Vec3 best = linearRgbWithY(hue, 0.0, targetY);
    for (int i = 0; i < 50; ++i) {
        const double mid = (low + high) / 2.0;
        const Vec3 candidate = linearRgbWithY(hue, mid, targetY);
        if (inGamut(candidate)) {
            low = mid;
            best = candidate;
        } else {
            high = mid;
        }
    }
    return ColorMath::argbFromLinearRgb(best);
}
