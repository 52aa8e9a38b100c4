// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app_theme.h"

#include "color/tonal_palette.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHash>
#include <QMutex>
#include <QPalette>

AppTheme::AppTheme(QObject *parent)
    : QObject(parent)
    , m_systemDark(paletteIsDark())
    , m_lightTheme(ThemeDefinition::light())
    , m_darkTheme(ThemeDefinition::dark())
{
    m_targetDark = isDark();
    m_current = m_targetDark ? m_darkTheme : m_lightTheme;
    m_transition.setDuration(TransitionMs);
    m_transition.setEasingCurve(QEasingCurve::InOutQuad);
    connect(&m_transition, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_current = ThemeDefinition::lerp(m_lightTheme, m_darkTheme, value.toReal());
        emit currentChanged();
    });
    connect(&m_transition, &QVariantAnimation::stateChanged, this,
            [this](QAbstractAnimation::State state) {
                if (state == QAbstractAnimation::Stopped)
                    setTransitioning(false);
            });
    // Qt 6.4 has no colour-scheme API: the platform palette tells light from dark.
    qApp->installEventFilter(this);
}

void AppTheme::setMode(ThemeMode mode)
{
    if (m_mode == mode)
        return;
    m_mode = mode;
    emit modeChanged();
    updateTarget();
}

bool AppTheme::isDark() const
{
    return m_mode == ThemeMode::Dark || (m_mode != ThemeMode::Light && m_systemDark);
}

void AppTheme::finishTransition()
{
    if (m_transition.state() == QAbstractAnimation::Running)
        m_transition.setCurrentTime(m_transition.duration());
}

bool AppTheme::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange) {
        const bool dark = paletteIsDark();
        if (dark != m_systemDark) {
            m_systemDark = dark;
            emit systemDarkChanged();
            updateTarget();
        }
    }
    return QObject::eventFilter(watched, event);
}

bool AppTheme::paletteIsDark()
{
    const QPalette palette = QGuiApplication::palette();
    return palette.color(QPalette::Window).lightness()
        < palette.color(QPalette::WindowText).lightness();
}

void AppTheme::updateTarget()
{
    const bool dark = isDark();
    if (dark == m_targetDark)
        return;
    m_targetDark = dark;
    emit isDarkChanged();

    // Blend from wherever the colours are now, so a change mid-transition does not jump.
    qreal from = m_targetDark ? 0.0 : 1.0;
    if (m_transition.state() == QAbstractAnimation::Running)
        from = m_transition.currentValue().toReal();
    m_transition.stop();
    // Announced before the first blended colour, so no view animates towards it.
    setTransitioning(true);
    m_transition.setStartValue(from);
    m_transition.setEndValue(m_targetDark ? 1.0 : 0.0);
    m_transition.start();
}

void AppTheme::setTransitioning(bool transitioning)
{
    if (m_transitioning == transitioning)
        return;
    m_transitioning = transitioning;
    emit transitioningChanged();
}

QColor AppTheme::tagColor(const QString &tag, double tone)
{
    // FNV-1a over the folded text: a number that no run, machine or Qt version changes.
    quint32 hash = 2166136261u;
    for (const char byte : tag.trimmed().toCaseFolded().toUtf8()) {
        hash ^= quint8(byte);
        hash *= 16777619u;
    }
    // One of twelve hues 30 degrees apart, so that two tags rarely look alike. Solving for a
    // colour is costly and every chip on the board asks: each hue and tone is solved once.
    const quint32 hueIndex = hash % 12;
    const quint64 key = (quint64(hueIndex) << 32) | quint32(qRound(tone * 100));
    static QMutex mutex;
    static QHash<quint64, QRgb> solved;
    const QMutexLocker lock(&mutex);
    auto found = solved.constFind(key);
    if (found == solved.constEnd()) {
        const TonalPalette palette {double(hueIndex) * 30.0 + 15.0, 36.0};
        found = solved.insert(key, palette.tone(tone));
    }
    return QColor::fromRgba(*found);
}

QColor AppTheme::tagFill(const QString &tag, bool dark) const
{
    return tagColor(tag, dark ? 30 : 92);
}

QColor AppTheme::tagText(const QString &tag, bool dark) const
{
    return tagColor(tag, dark ? 90 : 30);
}
