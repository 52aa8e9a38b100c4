// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "theme_definition.h"

#include "color/color_scheme.h"

#include <QMetaProperty>

namespace {

// Both themes' schemes are derived from this one colour, and it is handed out as `seed`. The
// focused field border repeats the value as a literal in both themes, so a new seed has to be
// entered there too.
constexpr quint32 SeedColor = 0xFF4F46E5;

// Goes through fromRgba because QColor's constructor from a QRgb drops the alpha: the light
// theme's 0x10000000 shadow would turn into opaque black.
QColor argb(quint32 value)
{
    return QColor::fromRgba(value);
}

void applyScheme(ThemeDefinition &theme, const ColorScheme &scheme)
{
    theme.primary = argb(scheme.primary);
    theme.onPrimary = argb(scheme.onPrimary);
    theme.primaryContainer = argb(scheme.primaryContainer);
    theme.onPrimaryContainer = argb(scheme.onPrimaryContainer);
    theme.surface = argb(scheme.surface);
    theme.onSurface = argb(scheme.onSurface);
    theme.onSurfaceVariant = argb(scheme.onSurfaceVariant);
    theme.outline = argb(scheme.outline);
    theme.outlineVariant = argb(scheme.outlineVariant);
    theme.surfaceContainerHighest = argb(scheme.surfaceContainerHighest);
}

// Blends each channel on its own, alpha included and not premultiplied. lerp() calls it only with
// t strictly between 0 and 1, so no channel leaves the range of its two inputs.
QColor mix(const QColor &a, const QColor &b, qreal t)
{
    return QColor::fromRgbF(
        a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
        a.blueF() + (b.blueF() - a.blueF()) * t, a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

} // namespace

ThemeDefinition ThemeDefinition::light()
{
    // Static, so the scheme is solved on the first call only; later calls just fill in a new
    // ThemeDefinition from it.
    static const ColorScheme scheme = ColorScheme::tonalSpot(SeedColor, false);
    ThemeDefinition theme;
    theme.isDark = false;
    theme.seed = argb(SeedColor);
    theme.windowBackground = argb(0xFFF1F5F9);
    theme.cardBackground = argb(0xFFFFFFFF);
    theme.topBarBackground = argb(0xFFFFFFFF);
    theme.topBarForeground = argb(0xFF0F172A);
    theme.topBarShadow = argb(0x10000000);
    theme.sidePanelBackground = argb(0xFFFFFFFF);
    theme.fieldFill = argb(0xFFF8FAFC);
    theme.fieldBorder = argb(0xFFE2E8F0);
    theme.fieldBorderFocused = argb(0xFF4F46E5);
    applyScheme(theme, scheme);
    theme.largeTitleColor = argb(0xFF0F172A);
    theme.mediumTitleColor = argb(0xFF1E293B);
    theme.mediumBodyColor = argb(0xFF475569);
    theme.smallBodyColor = argb(0xFF94A3B8);
    theme.smallLabelColor = argb(0xFF94A3B8);
    // The message colours run against the theme: dark behind light text here, light behind dark
    // text in dark().
    theme.messageBackground = argb(0xFF1E293B);
    theme.messageText = argb(0xFFF8FAFC);
    theme.messageAction = argb(0xFFA5B4FC);
    theme.dueOverdue = argb(0xFFB91C1C);
    theme.dueSoon = argb(0xFF92400E);
    theme.priorityHigh = argb(0xFFA21CAF);
    theme.matchFill = argb(0xFFFFE08A);
    return theme;
}

ThemeDefinition ThemeDefinition::dark()
{
    static const ColorScheme scheme = ColorScheme::tonalSpot(SeedColor, true);
    ThemeDefinition theme;
    theme.isDark = true;
    theme.seed = argb(SeedColor);
    theme.windowBackground = argb(0xFF0F172A);
    theme.cardBackground = argb(0xFF1E293B);
    theme.topBarBackground = argb(0xFF1E293B);
    theme.topBarForeground = argb(0xFFF1F5F9);
    // Transparent black, like the light theme's shadow but for its alpha, so a blend between the
    // two only fades the shadow.
    theme.topBarShadow = QColor(Qt::transparent);
    theme.sidePanelBackground = argb(0xFF1E293B);
    theme.fieldFill = argb(0xFF0F172A);
    theme.fieldBorder = argb(0xFF334155);
    theme.fieldBorderFocused = argb(0xFF4F46E5);
    applyScheme(theme, scheme);
    // The dark theme has no text styles of its own; these follow the scheme's light-on-dark
    // text at the light theme's sizes.
    theme.largeTitleColor = argb(scheme.onSurface);
    theme.mediumTitleColor = argb(scheme.onSurface);
    theme.mediumBodyColor = argb(scheme.onSurfaceVariant);
    theme.smallBodyColor = argb(0xFF94A3B8);
    theme.smallLabelColor = argb(0xFF94A3B8);
    theme.messageBackground = argb(0xFFE2E8F0);
    theme.messageText = argb(0xFF0F172A);
    theme.messageAction = argb(0xFF4338CA);
    theme.dueOverdue = argb(0xFFFCA5A5);
    theme.dueSoon = argb(0xFFFCD34D);
    theme.priorityHigh = argb(0xFFF0ABFC);
    theme.matchFill = argb(0xFF5C4813);
    return theme;
}

ThemeDefinition ThemeDefinition::lerp(const ThemeDefinition &a, const ThemeDefinition &b, qreal t)
{
    // The ends, and any t beyond them, give an exact copy of one theme, with no rounding from the
    // mixing.
    if (t <= 0.0)
        return a;
    if (t >= 1.0)
        return b;
    // Whatever is not a colour cannot be blended and comes from the nearer theme: `isDark` flips
    // at t = 0.5, which already counts as b.
    ThemeDefinition r = t < 0.5 ? a : b;
    const QMetaObject &meta = staticMetaObject;
    // Walks the declared properties, so a new colour blends without a change here as long as it is
    // a writable Q_PROPERTY; otherwise it would jump at the halfway point.
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        if (property.metaType() != QMetaType::fromType<QColor>())
            continue;
        const QColor from = property.readOnGadget(&a).value<QColor>();
        const QColor to = property.readOnGadget(&b).value<QColor>();
        // For example, from light to dark at t = 0.2 the card background's red goes from 255
        // towards 30 and gets 255 - 225 * 0.2 = 210.
        property.writeOnGadget(&r, mix(from, to, t));
    }
    return r;
}
