// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cam16.h"

#include <cmath>
#include <numbers>

namespace {

// Converts colours to CAM16 and back. fromArgb() goes by way of XYZ to fromXyz(), which adapts and
// compresses the channels and derives hue, J and chroma from them; xyzFromJch() undoes those steps
// in reverse order. Both directions must be given the same viewing conditions, and a constant
// changed in one has to change in the other. Hues are in degrees outside and divided by Degrees
// for the trigonometric functions.
constexpr double Degrees = 180.0 / std::numbers::pi;

double signum(double x)
{
    return x < 0 ? -1.0 : x > 0 ? 1.0 : 0.0;
}

} // namespace

Cam16 Cam16::fromArgb(quint32 argb, const ViewingConditions &vc)
{
    return fromXyz(ColorMath::xyzFromArgb(argb), vc);
}

Cam16 Cam16::fromXyz(const ColorMath::Vec3 &xyz, const ViewingConditions &vc)
{
    const ColorMath::Vec3 rgbC = ColorMath::multiply(xyz, Cam16Matrices::XyzToCam16Rgb);
    ColorMath::Vec3 rgbA;
    for (int i = 0; i < 3; ++i) {
        const double dc = vc.rgbD[i] * rgbC[i];
        // The power is taken of the absolute value, since a negative base would give NaN; signum()
        // puts the sign back on the next line.
        const double af = std::pow(vc.fl * std::abs(dc) / 100.0, 0.42);
        rgbA[i] = signum(dc) * 400.0 * af / (af + 27.13);
    }
    const double a = (11.0 * rgbA[0] - 12.0 * rgbA[1] + rgbA[2]) / 11.0;
    const double b = (rgbA[0] + rgbA[1] - 2.0 * rgbA[2]) / 9.0;
    const double u = (20.0 * rgbA[0] + 20.0 * rgbA[1] + 21.0 * rgbA[2]) / 20.0;
    const double p2 = (40.0 * rgbA[0] + 20.0 * rgbA[1] + rgbA[2]) / 20.0;

    Cam16 cam;
    cam.hue = ColorMath::sanitizeDegrees(std::atan2(b, a) * Degrees);
    const double ac = p2 * vc.nbb;
    cam.j = 100.0 * std::pow(ac / vc.aw, vc.c * vc.z);
    // A full turn does not alter the cosine below, which is why xyzFromJch() can use its hue
    // unshifted.
    const double huePrime = cam.hue < 20.14 ? cam.hue + 360.0 : cam.hue;
    const double eHue = 0.25 * (std::cos(huePrime / Degrees + 2.0) + 3.8);
    const double p1 = 50000.0 / 13.0 * eHue * vc.nc * vc.ncb;
    const double t = p1 * std::hypot(a, b) / (u + 0.305);
    const double alpha = std::pow(t, 0.9) * std::pow(1.64 - std::pow(0.29, vc.n), 0.73);
    cam.chroma = alpha * std::sqrt(cam.j / 100.0);
    return cam;
}

ColorMath::Vec3 Cam16::xyzFromJch(double j, double chroma, double hue, const ViewingConditions &vc)
{
    // Zero J would divide by zero here. With alpha 0, t, a and b all become 0, leaving a grey, or
    // black when J is 0.
    const double alpha = (chroma == 0.0 || j == 0.0) ? 0.0 : chroma / std::sqrt(j / 100.0);
    const double t = std::pow(alpha / std::pow(1.64 - std::pow(0.29, vc.n), 0.73), 1.0 / 0.9);
    const double hRad = hue / Degrees;
    const double eHue = 0.25 * (std::cos(hRad + 2.0) + 3.8);
    const double ac = vc.aw * std::pow(j / 100.0, 1.0 / vc.c / vc.z);
    const double p1 = eHue * (50000.0 / 13.0) * vc.nc * vc.ncb;
    const double p2 = ac / vc.nbb;
    const double hSin = std::sin(hRad);
    const double hCos = std::cos(hRad);
    // The hue fixes the direction of (a, b); gamma is the length along it that yields t, found by
    // solving the forward formula for t.
    const double gamma = 23.0 * (p2 + 0.305) * t / (23.0 * p1 + 11.0 * t * hCos + 108.0 * t * hSin);
    const double a = gamma * hCos;
    const double b = gamma * hSin;
    const ColorMath::Vec3 rgbA = {(460.0 * p2 + 451.0 * a + 288.0 * b) / 1403.0,
                                  (460.0 * p2 - 891.0 * a - 261.0 * b) / 1403.0,
                                  (460.0 * p2 - 220.0 * a - 6300.0 * b) / 1403.0};
    ColorMath::Vec3 rgbF;
    for (int i = 0; i < 3; ++i) {
        // Inverts the compression, whose results stay below 400. A larger value makes the divisor
        // negative, and the power would then be NaN: 500 gives 13565 / -100, which is raised to 0.
        const double base = std::max(0.0, 27.13 * std::abs(rgbA[i]) / (400.0 - std::abs(rgbA[i])));
        rgbF[i] = signum(rgbA[i]) * (100.0 / vc.fl) * std::pow(base, 1.0 / 0.42) / vc.rgbD[i];
    }
    return ColorMath::multiply(rgbF, Cam16Matrices::Cam16RgbToXyz);
}
