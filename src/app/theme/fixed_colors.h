// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The colours that carry a meaning and stay the same in both themes: red for the Bin and every
// permanent deletion, orange for reminders, green for restoring, and the support page's brand
// colours. The columns' accents come from TaskColumnLabel.
class FixedColors
{
    Q_GADGET
    QML_VALUE_TYPE(fixedColors)
    Q_PROPERTY(QColor danger MEMBER danger CONSTANT)
    Q_PROPERTY(QColor onAccent MEMBER onAccent CONSTANT)
    Q_PROPERTY(QColor onLightAccent MEMBER onLightAccent CONSTANT)
    Q_PROPERTY(QColor reminder MEMBER reminder CONSTANT)
    Q_PROPERTY(QColor reminderTint MEMBER reminderTint CONSTANT)
    Q_PROPERTY(QColor reminderRule MEMBER reminderRule CONSTANT)
    Q_PROPERTY(QColor reminderIcon MEMBER reminderIcon CONSTANT)
    Q_PROPERTY(QColor reminderText MEMBER reminderText CONSTANT)
    Q_PROPERTY(QColor binTint MEMBER binTint CONSTANT)
    Q_PROPERTY(QColor binRule MEMBER binRule CONSTANT)
    Q_PROPERTY(QColor binIcon MEMBER binIcon CONSTANT)
    Q_PROPERTY(QColor binTitle MEMBER binTitle CONSTANT)
    Q_PROPERTY(QColor binItemIcon MEMBER binItemIcon CONSTANT)
    Q_PROPERTY(QColor purgeBorder MEMBER purgeBorder CONSTANT)
    Q_PROPERTY(QColor purgeIcon MEMBER purgeIcon CONSTANT)
    Q_PROPERTY(QColor restoreTint MEMBER restoreTint CONSTANT)
    Q_PROPERTY(QColor restoreBorder MEMBER restoreBorder CONSTANT)
    Q_PROPERTY(QColor restoreText MEMBER restoreText CONSTANT)
    Q_PROPERTY(QColor caughtUp MEMBER caughtUp CONSTANT)
    Q_PROPERTY(QColor copied MEMBER copied CONSTANT)
    Q_PROPERTY(QColor tipBlue MEMBER tipBlue CONSTANT)
    Q_PROPERTY(QColor tipViolet MEMBER tipViolet CONSTANT)
    Q_PROPERTY(QColor tipGreen MEMBER tipGreen CONSTANT)
    Q_PROPERTY(QColor tipAmber MEMBER tipAmber CONSTANT)
    Q_PROPERTY(QColor conflict MEMBER conflict CONSTANT)
    Q_PROPERTY(QColor tipRed MEMBER tipRed CONSTANT)
    Q_PROPERTY(QColor paypalNavy MEMBER paypalNavy CONSTANT)
    Q_PROPERTY(QColor paypalBlue MEMBER paypalBlue CONSTANT)
    Q_PROPERTY(QColor linkOnDark MEMBER linkOnDark CONSTANT)
    Q_PROPERTY(QColor upiGreen MEMBER upiGreen CONSTANT)
    Q_PROPERTY(QColor upiTint MEMBER upiTint CONSTANT)
    Q_PROPERTY(QColor heart MEMBER heart CONSTANT)
    Q_PROPERTY(QColor noteGreen MEMBER noteGreen CONSTANT)
    Q_PROPERTY(QColor placeholderFill MEMBER placeholderFill CONSTANT)
    Q_PROPERTY(QColor placeholderText MEMBER placeholderText CONSTANT)

public:
    QColor danger = QColor::fromRgba(0xFFEF5350);
    // Text on a filled colour: white, or dark on a light one.
    QColor onAccent = QColor::fromRgba(0xFFFFFFFF);
    QColor onLightAccent = QColor::fromRgba(0xFF0F172A);
    QColor reminder = QColor::fromRgba(0xFFFF9800);
    QColor reminderTint = QColor::fromRgba(0xFFFFA726);
    QColor reminderRule = QColor::fromRgba(0xFFFFB74D);
    QColor reminderIcon = QColor::fromRgba(0xFFFB8C00);
    QColor reminderText = QColor::fromRgba(0xFFF57C00);
    QColor binTint = QColor::fromRgba(0xFFFFEBEE);
    QColor binRule = QColor::fromRgba(0xFFFFCDD2);
    QColor binIcon = QColor::fromRgba(0xFFE53935);
    QColor binTitle = QColor::fromRgba(0xFFD32F2F);
    QColor binItemIcon = QColor::fromRgba(0xFFE57373);
    QColor purgeBorder = QColor::fromRgba(0xFFEF9A9A);
    QColor purgeIcon = QColor::fromRgba(0xFFF44336);
    QColor restoreTint = QColor::fromRgba(0xFFE8F5E9);
    QColor restoreBorder = QColor::fromRgba(0xFFA5D6A7);
    QColor restoreText = QColor::fromRgba(0xFF388E3C);
    QColor caughtUp = QColor::fromRgba(0xFF66BB6A);
    QColor copied = QColor::fromRgba(0xFF4CAF50);
    QColor tipBlue = QColor::fromRgba(0xFF3B82F6);
    QColor tipViolet = QColor::fromRgba(0xFF8B5CF6);
    QColor tipGreen = QColor::fromRgba(0xFF10B981);
    QColor tipAmber = QColor::fromRgba(0xFFF59E0B);
    // The mark of a card whose id another card carries too (a sync client's conflict copy).
    QColor conflict = QColor::fromRgba(0xFFD97706);
    QColor tipRed = QColor::fromRgba(0xFFEF4444);
    QColor paypalNavy = QColor::fromRgba(0xFF003087);
    QColor paypalBlue = QColor::fromRgba(0xFF0070E0);
    // Link text on the dark theme's cards, where the brand's blue reads at under 3:1.
    QColor linkOnDark = QColor::fromRgba(0xFF60A5FA);
    QColor upiGreen = QColor::fromRgba(0xFF059669);
    QColor upiTint = QColor::fromRgba(0xFF10B981);
    QColor heart = QColor::fromRgba(0xFFEC407A);
    // Where the support page's free-software note fades to.
    QColor noteGreen = QColor::fromRgba(0xFFE8F5E9);
    QColor placeholderFill = QColor::fromRgba(0xFFF5F5F5);
    QColor placeholderText = QColor::fromRgba(0xFFBDBDBD);
};
