// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "color_math.h"
#include "viewing_conditions.h"

// A colour in the CAM16 appearance model: lightness J, chroma C and hue h (degrees).
struct Cam16
{
    double hue = 0;
    double chroma = 0;
    double j = 0;

    static Cam16 fromArgb(quint32 argb,
                          const ViewingConditions &vc = ViewingConditions::standard());
    static Cam16 fromXyz(const ColorMath::Vec3 &xyz,
                         const ViewingConditions &vc = ViewingConditions::standard());
    // The XYZ colour (0 to 100 scale) with this J, C and h; may lie outside sRGB.
    static ColorMath::Vec3 xyzFromJch(double j, double chroma, double hue,
                                      const ViewingConditions &vc = ViewingConditions::standard());
};
