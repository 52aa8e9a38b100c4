// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "color_math.h"

// The CAM16 viewing conditions: what the eye is adapted to. The standard ones are those of
// Material's HCT: D65 white, adapting luminance of a mid-grey surround, average surround.
struct ViewingConditions
{
    static const ViewingConditions &standard();
    static ViewingConditions make(const ColorMath::Vec3 &whitePoint, double adaptingLuminance,
                                  double backgroundLstar, double surround,
                                  bool discountingIlluminant);

    double n = 0;
    double aw = 0;
    double nbb = 0;
    double ncb = 0;
    double c = 0;
    double nc = 0;
    ColorMath::Vec3 rgbD {};
    double fl = 0;
    double fLRoot = 0;
    double z = 0;
};

// Linear RGB (as XYZ) to the cone space CAM16 adapts in, and back.
namespace Cam16Matrices {
inline constexpr std::array<ColorMath::Vec3, 3> XyzToCam16Rgb = {{
    {0.401288, 0.650173, -0.051461},
    {-0.250268, 1.204414, 0.045854},
    {-0.002079, 0.048952, 0.953127},
}};
inline constexpr std::array<ColorMath::Vec3, 3> Cam16RgbToXyz = {{
    {1.8620678, -1.0112547, 0.14918678},
    {0.38752654, 0.62144744, -0.00897398},
    {-0.0158415, -0.03412294, 1.0499644},
}};
} // namespace Cam16Matrices
