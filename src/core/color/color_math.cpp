// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "color_math.h"

#include <algorithm>
#include <cmath>

namespace ColorMath {

namespace {

// Converts between sRGB integers, linear RGB, XYZ and L*. The ARGB functions are chains of the
// small steps: bytes are linearized, then multiplied by a matrix, and the way back runs the
// inverse steps. L* depends on Y alone, the middle value of XYZ. Alpha is ignored on the way in
// and set to opaque on the way out.
constexpr double Epsilon = 216.0 / 24389.0;
constexpr double Kappa = 24389.0 / 27.0;

double labF(double t)
{
    // The two branches meet at Epsilon: the cube root gives 6/29, and (8 + 16) / 116 is the same.
    return t > Epsilon ? std::cbrt(t) : (Kappa * t + 16.0) / 116.0;
}

double labInvF(double ft)
{
    const double ft3 = ft * ft * ft;
    // The cube is compared, not ft, because Epsilon is a limit on t.
    return ft3 > Epsilon ? ft3 : (116.0 * ft - 16.0) / Kappa;
}

} // namespace

Vec3 multiply(const Vec3 &row, const std::array<Vec3, 3> &m)
{
    // Each result is one matrix row times the vector, so the matrices are written for column
    // vectors despite the parameter's name.
    return {row[0] * m[0][0] + row[1] * m[0][1] + row[2] * m[0][2],
            row[0] * m[1][0] + row[1] * m[1][1] + row[2] * m[1][2],
            row[0] * m[2][0] + row[1] * m[2][1] + row[2] * m[2][2]};
}

double linearized(int channel)
{
    const double normalized = channel / 255.0;
    return 100.0
        * (normalized <= 0.040449936 ? normalized / 12.92
                                     : std::pow((normalized + 0.055) / 1.055, 2.4));
}

int delinearized(double linear)
{
    const double normalized = linear / 100.0;
    // Negative values, from colours outside sRGB, take the linear branch and never reach the
    // power.
    const double encoded = normalized <= 0.0031308
        ? normalized * 12.92
        : 1.055 * std::pow(normalized, 1.0 / 2.4) - 0.055;
    // Colours outside sRGB are clipped channel by channel, which can shift their hue.
    return std::clamp(int(std::lround(encoded * 255.0)), 0, 255);
}

Vec3 linearRgbFromArgb(quint32 argb)
{
    return {linearized(int((argb >> 16) & 0xFF)), linearized(int((argb >> 8) & 0xFF)),
            linearized(int(argb & 0xFF))};
}

quint32 argbFromLinearRgb(const Vec3 &linear)
{
    return 0xFF000000u | quint32(delinearized(linear[0])) << 16
        | quint32(delinearized(linear[1])) << 8 | quint32(delinearized(linear[2]));
}

Vec3 xyzFromArgb(quint32 argb)
{
    return multiply(linearRgbFromArgb(argb), SrgbToXyz);
}

quint32 argbFromXyz(const Vec3 &xyz)
{
    return argbFromLinearRgb(multiply(xyz, XyzToSrgb));
}

double yFromLstar(double lstar)
{
    // For L* 50, 66 / 116 is about 0.569 and its cube 0.184, so Y is about 18.4.
    return 100.0 * labInvF((lstar + 16.0) / 116.0);
}

double lstarFromY(double y)
{
    return 116.0 * labF(y / 100.0) - 16.0;
}

double lstarFromArgb(quint32 argb)
{
    return lstarFromY(xyzFromArgb(argb)[1]);
}

quint32 argbFromLstar(double lstar)
{
    // Equal channels make a neutral grey, so one value serves all three.
    const int component = delinearized(yFromLstar(lstar));
    return 0xFF000000u | quint32(component) << 16 | quint32(component) << 8 | quint32(component);
}

double sanitizeDegrees(double degrees)
{
    degrees = std::fmod(degrees, 360.0);
    // fmod keeps the sign of its input: -30 stays -30 and becomes 330 here, while 725 is already
    // 5.
    return degrees < 0 ? degrees + 360.0 : degrees;
}

} // namespace ColorMath
