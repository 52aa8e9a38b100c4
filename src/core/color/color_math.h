// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>
#include <array>

// sRGB, CIE XYZ and L* conversions shared by the colour-science classes. Colours are ARGB
// integers (0xAARRGGBB); linear RGB and XYZ are on a 0 to 100 scale.
namespace ColorMath {

using Vec3 = std::array<double, 3>;

double linearized(int channel);
int delinearized(double linear);
Vec3 linearRgbFromArgb(quint32 argb);
quint32 argbFromLinearRgb(const Vec3 &linear);
Vec3 xyzFromArgb(quint32 argb);
quint32 argbFromXyz(const Vec3 &xyz);
double yFromLstar(double lstar);
double lstarFromY(double y);
double lstarFromArgb(quint32 argb);
quint32 argbFromLstar(double lstar);
Vec3 multiply(const Vec3 &row, const std::array<Vec3, 3> &matrix);
double sanitizeDegrees(double degrees);

inline constexpr std::array<Vec3, 3> SrgbToXyz = {{
    {0.41233895, 0.35762064, 0.18051042},
    {0.2126, 0.7152, 0.0722},
    {0.01932141, 0.11916382, 0.95034478},
}};
inline constexpr std::array<Vec3, 3> XyzToSrgb = {{
    {3.2413774792388685, -1.5376652402851851, -0.49885366846268053},
    {-0.9691452513005321, 1.8758853451067872, 0.04156585616912061},
    {0.05562093689691305, -0.20395524564742123, 1.0571799111220335},
}};
inline constexpr Vec3 WhitePointD65 = {95.047, 100.0, 108.883};

} // namespace ColorMath
