// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "design_tokens.h"
#include "fixed_colors.h"
#include "records/app_settings.h"
#include "theme_definition.h"
#include "type_scale.h"

#include <QObject>
#include <QVariantAnimation>
#include <QtQml/qqmlregistration.h>

// The themes and the one in force. `mode` is the settings' theme mode; in system mode the
// platform's appearance decides, and a change of it while the app runs is followed. Every
// change of theme blends all colours over 200 ms. Also what is the same in both themes: the
// colours that carry a meaning, the text sizes, spacing, radii, motion and opacities.
class AppTheme : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(ThemeDefinition light READ light CONSTANT)
    Q_PROPERTY(ThemeDefinition dark READ dark CONSTANT)
    Q_PROPERTY(ThemeModes::ThemeMode mode READ mode WRITE setMode NOTIFY modeChanged)
    Q_PROPERTY(bool systemDark READ systemDark NOTIFY systemDarkChanged)
    Q_PROPERTY(bool isDark READ isDark NOTIFY isDarkChanged)
    Q_PROPERTY(ThemeDefinition current READ current NOTIFY currentChanged)
    // True while the colours blend from one theme to the other. Views turn their own colour
    // animations off meanwhile, so that they follow the blend instead of lagging behind it.
    Q_PROPERTY(bool transitioning READ transitioning NOTIFY transitioningChanged)
    Q_PROPERTY(FixedColors colors READ colors CONSTANT)
    Q_PROPERTY(TypeScale sizes READ sizes CONSTANT)
    Q_PROPERTY(Spacing spacing READ spacing CONSTANT)
    Q_PROPERTY(Radii radius READ radius CONSTANT)
    Q_PROPERTY(Motion motion READ motion CONSTANT)
    Q_PROPERTY(Opacities alpha READ alpha CONSTANT)
    Q_PROPERTY(ControlSizes control READ control CONSTANT)

public:
    static constexpr int TransitionMs = 200;

    explicit AppTheme(QObject *parent = nullptr);

    // Built anew each time they are asked for.
    static ThemeDefinition light() { return ThemeDefinition::light(); }
    static ThemeDefinition dark() { return ThemeDefinition::dark(); }

    ThemeMode mode() const { return m_mode; }
    void setMode(ThemeMode mode);
    bool systemDark() const { return m_systemDark; }
    bool isDark() const;
    const ThemeDefinition &current() const { return m_current; }
    bool transitioning() const { return m_transitioning; }
    static FixedColors colors() { return {}; }
    static TypeScale sizes() { return {}; }
    static Spacing spacing() { return {}; }
    static Radii radius() { return {}; }
    static Motion motion() { return {}; }
    static Opacities alpha() { return {}; }
    static ControlSizes control() { return {}; }

    // Lets tests and the screen gallery jump to the end of a transition.
    Q_INVOKABLE void finishTransition();

    // A tag's chip: a hue of its own taken from its text (the same on every machine and run,
    // whatever its case), a light tone under a dark one in the light theme and the other way
    // round in the dark one, at least 4.5:1 apart.
    Q_INVOKABLE QColor tagFill(const QString &tag, bool dark) const;
    Q_INVOKABLE QColor tagText(const QString &tag, bool dark) const;
    static QColor tagColor(const QString &tag, double tone);

signals:
    void modeChanged();
    void systemDarkChanged();
    void isDarkChanged();
    void currentChanged();
    void transitioningChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static bool paletteIsDark();
    void updateTarget();
    void setTransitioning(bool transitioning);

    ThemeMode m_mode = ThemeMode::System;
    bool m_systemDark = false;
    bool m_targetDark = false;
    ThemeDefinition m_lightTheme;
    ThemeDefinition m_darkTheme;
    ThemeDefinition m_current;
    QVariantAnimation m_transition;
    bool m_transitioning = false;
};
