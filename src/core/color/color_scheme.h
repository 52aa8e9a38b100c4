// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

// The colour roles the screens use, generated from one seed colour by Material's "tonal spot"
// method: palettes take the seed's hue (tertiary +60°) at fixed chromas, roles are their tones.
struct ColorScheme
{
    static ColorScheme tonalSpot(quint32 seed, bool dark);

    quint32 primary = 0;
    quint32 onPrimary = 0;
    quint32 primaryContainer = 0;
    quint32 onPrimaryContainer = 0;
    quint32 secondary = 0;
    quint32 tertiary = 0;
    quint32 surface = 0;
    quint32 onSurface = 0;
    quint32 onSurfaceVariant = 0;
    quint32 outline = 0;
    quint32 outlineVariant = 0;
    quint32 surfaceContainerHighest = 0;
};
