// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "viewing_conditions.h"

#include <algorithm>
#include <cmath>
#include <numbers>

const ViewingConditions &ViewingConditions::standard()
{
    // Built on the first call and shared by reference afterwards. L* 50 has a Y of about 18.4, so
    // the adapting luminance comes to about 11.7.
    static const ViewingConditions conditions
        = make(ColorMath::WhitePointD65,
               200.0 / std::numbers::pi * ColorMath::yFromLstar(50.0) / 100.0, 50.0, 2.0, false);
    return conditions;
}

ViewingConditions ViewingConditions::make(const ColorMath::Vec3 &whitePoint,
                                          double adaptingLuminance, double backgroundLstar,
                                          double surround, bool discountingIlluminant)
{
    ViewingConditions vc;
    const ColorMath::Vec3 rgbW = ColorMath::multiply(whitePoint, Cam16Matrices::XyzToCam16Rgb);

    // Surround runs from 0 (dark) to 2 (average): 2 gives f = 1.0 and c = 0.69, 0 gives f = 0.8
    // and c = 0.525.
    const double f = 0.8 + surround / 10.0;
    vc.c = f >= 0.9 ? std::lerp(0.59, 0.69, (f - 0.9) * 10.0)
                    : std::lerp(0.525, 0.59, (f - 0.8) * 10.0);
    double d = discountingIlluminant
        ? 1.0
        : f * (1.0 - (1.0 / 3.6) * std::exp((-adaptingLuminance - 42.0) / 92.0));
    d = std::clamp(d, 0.0, 1.0);
    vc.nc = f;
    // Blends between no adaptation (d = 0, gain 1) and full adaptation (d = 1, where the white's
    // channel is scaled to 100).
    for (int i = 0; i < 3; ++i)
        vc.rgbD[i] = d * (100.0 / rgbW[i]) + 1.0 - d;

    const double k = 1.0 / (5.0 * adaptingLuminance + 1.0);
    const double k4 = k * k * k * k;
    const double k4F = 1.0 - k4;
    vc.fl = k4 * adaptingLuminance + 0.1 * k4F * k4F * std::cbrt(5.0 * adaptingLuminance);
    vc.fLRoot = std::pow(vc.fl, 0.25);
    vc.n = ColorMath::yFromLstar(backgroundLstar) / whitePoint[1];
    vc.z = 1.48 + std::sqrt(vc.n);
    vc.nbb = 0.725 / std::pow(vc.n, 0.2);
    vc.ncb = vc.nbb;

    // The white's own achromatic response, against which lightness is measured. It comes last
    // because it needs fl, rgbD and nbb.
    ColorMath::Vec3 rgbA;
    for (int i = 0; i < 3; ++i) {
        const double factor = std::pow(vc.fl * vc.rgbD[i] * rgbW[i] / 100.0, 0.42);
        rgbA[i] = 400.0 * factor / (factor + 27.13);
    }
    vc.aw = (2.0 * rgbA[0] + rgbA[1] + 0.05 * rgbA[2]) * vc.nbb;
    return vc;
}
