// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "color_scheme.h"

#include "color_math.h"
#include "hct.h"
#include "tonal_palette.h"

// Turns one seed colour into a light or dark set of roles. Only the seed's hue is used; its own
// chroma and tone are dropped, so two seeds of equal hue give the same scheme. Each role is a
// palette tone worked out by Hct::solve, with `dark` choosing between two tones.
ColorScheme ColorScheme::tonalSpot(quint32 seed, bool dark)
{
    const double hue = Hct::fromArgb(seed).hue();
    const TonalPalette primary {hue, 36.0};
    const TonalPalette secondary {hue, 16.0};
    // The sum can pass a full turn: a hue of 330 gives 390, the same angle as 30.
    const TonalPalette tertiary {ColorMath::sanitizeDegrees(hue + 60.0), 24.0};
    const TonalPalette neutral {hue, 6.0};
    const TonalPalette neutralVariant {hue, 8.0};

    // Tones for the light scheme, then the dark one.
    auto pick = [dark](const TonalPalette &palette, double light, double darkTone) {
        return palette.tone(dark ? darkTone : light);
    };
    ColorScheme scheme;
    scheme.primary = pick(primary, 40, 80);
    scheme.onPrimary = pick(primary, 100, 20);
    scheme.primaryContainer = pick(primary, 90, 30);
    scheme.onPrimaryContainer = pick(primary, 30, 90);
    scheme.secondary = pick(secondary, 40, 80);
    scheme.tertiary = pick(tertiary, 40, 80);
    scheme.surface = pick(neutral, 98, 6);
    scheme.onSurface = pick(neutral, 10, 90);
    scheme.surfaceContainerHighest = pick(neutral, 90, 22);
    scheme.onSurfaceVariant = pick(neutralVariant, 30, 80);
    scheme.outline = pick(neutralVariant, 50, 60);
    scheme.outlineVariant = pick(neutralVariant, 80, 30);
    return scheme;
}
