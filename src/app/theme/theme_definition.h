// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// One theme's values: the fixed window, card and bar colours, the text-field look, the text
// styles, and the colour scheme generated from the seed.
class ThemeDefinition
{
    Q_GADGET
    QML_VALUE_TYPE(themeDefinition)
    Q_PROPERTY(bool isDark MEMBER isDark)
    Q_PROPERTY(QColor seed MEMBER seed)
    Q_PROPERTY(QColor windowBackground MEMBER windowBackground)
    Q_PROPERTY(QColor cardBackground MEMBER cardBackground)
    Q_PROPERTY(QColor topBarBackground MEMBER topBarBackground)
    Q_PROPERTY(QColor topBarForeground MEMBER topBarForeground)
    Q_PROPERTY(QColor topBarShadow MEMBER topBarShadow)
    Q_PROPERTY(QColor sidePanelBackground MEMBER sidePanelBackground)
    Q_PROPERTY(QColor fieldFill MEMBER fieldFill)
    Q_PROPERTY(QColor fieldBorder MEMBER fieldBorder)
    Q_PROPERTY(QColor fieldBorderFocused MEMBER fieldBorderFocused)
    Q_PROPERTY(qreal fieldBorderWidth MEMBER fieldBorderWidth)
    Q_PROPERTY(qreal fieldBorderFocusedWidth MEMBER fieldBorderFocusedWidth)
    Q_PROPERTY(QColor primary MEMBER primary)
    Q_PROPERTY(QColor onPrimary MEMBER onPrimary)
    Q_PROPERTY(QColor primaryContainer MEMBER primaryContainer)
    Q_PROPERTY(QColor onPrimaryContainer MEMBER onPrimaryContainer)
    Q_PROPERTY(QColor surface MEMBER surface)
    Q_PROPERTY(QColor onSurface MEMBER onSurface)
    Q_PROPERTY(QColor onSurfaceVariant MEMBER onSurfaceVariant)
    Q_PROPERTY(QColor outline MEMBER outline)
    Q_PROPERTY(QColor outlineVariant MEMBER outlineVariant)
    Q_PROPERTY(QColor surfaceContainerHighest MEMBER surfaceContainerHighest)
    Q_PROPERTY(QColor largeTitleColor MEMBER largeTitleColor)
    Q_PROPERTY(QColor mediumTitleColor MEMBER mediumTitleColor)
    Q_PROPERTY(QColor mediumBodyColor MEMBER mediumBodyColor)
    Q_PROPERTY(QColor smallBodyColor MEMBER smallBodyColor)
    Q_PROPERTY(QColor smallLabelColor MEMBER smallLabelColor)
    Q_PROPERTY(QColor messageBackground MEMBER messageBackground)
    Q_PROPERTY(QColor messageText MEMBER messageText)
    Q_PROPERTY(QColor messageAction MEMBER messageAction)
    Q_PROPERTY(QColor dueOverdue MEMBER dueOverdue)
    Q_PROPERTY(QColor dueSoon MEMBER dueSoon)
    Q_PROPERTY(QColor priorityHigh MEMBER priorityHigh)
    // Behind the words the quick filter found in a card's text.
    Q_PROPERTY(QColor matchFill MEMBER matchFill)

public:
    static ThemeDefinition light();
    static ThemeDefinition dark();
    // Every colour a fraction `t` of the way from `a` to `b`.
    static ThemeDefinition lerp(const ThemeDefinition &a, const ThemeDefinition &b, qreal t);

    friend bool operator==(const ThemeDefinition &, const ThemeDefinition &) = default;

    bool isDark = false;
    QColor seed;
    QColor windowBackground;
    QColor cardBackground;
    QColor topBarBackground;
    QColor topBarForeground;
    QColor topBarShadow; // transparent where the theme sets none
    QColor sidePanelBackground;
    QColor fieldFill;
    QColor fieldBorder;
    QColor fieldBorderFocused;
    qreal fieldBorderWidth = 1.0;
    qreal fieldBorderFocusedWidth = 1.5;
    QColor primary;
    QColor onPrimary;
    QColor primaryContainer;
    QColor onPrimaryContainer;
    QColor surface;
    QColor onSurface;
    QColor onSurfaceVariant;
    QColor outline;
    QColor outlineVariant;
    QColor surfaceContainerHighest;
    QColor largeTitleColor;
    QColor mediumTitleColor;
    QColor mediumBodyColor;
    QColor smallBodyColor;
    QColor smallLabelColor;
    // The message line at the bottom of the window stands out in the opposite tone.
    QColor messageBackground;
    QColor messageText;
    // The message line's button (Undo), in the primary's hue, readable on its background.
    QColor messageAction;
    // A due day's text (and, faint, its badge's fill): overdue, and due today or tomorrow.
    QColor dueOverdue;
    QColor dueSoon;
    // A high priority's mark (and, faint, its badge's fill).
    QColor priorityHigh;
    QColor matchFill;
};
