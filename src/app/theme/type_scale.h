// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The text sizes of the screens, in logical pixels. Qt's pixel sizes are whole numbers, so the
// design's half sizes are rounded: medium body 13.5 is 14, small body 11.5 is 12, small label
// 10.5 is 11, 12.5 is 13.
class TypeScale
{
    Q_GADGET
    QML_VALUE_TYPE(typeScale)
    Q_PROPERTY(int display MEMBER display CONSTANT)
    Q_PROPERTY(int largeTitle MEMBER largeTitle CONSTANT)
    Q_PROPERTY(int dialogTitle MEMBER dialogTitle CONSTANT)
    Q_PROPERTY(int mediumTitle MEMBER mediumTitle CONSTANT)
    Q_PROPERTY(int body MEMBER body CONSTANT)
    Q_PROPERTY(int bodySmall MEMBER bodySmall CONSTANT)
    Q_PROPERTY(int label MEMBER label CONSTANT)
    Q_PROPERTY(int caption MEMBER caption CONSTANT)
    Q_PROPERTY(int micro MEMBER micro CONSTANT)

public:
    int display = 20;
    int largeTitle = 17;
    int dialogTitle = 16;
    int mediumTitle = 15;
    int body = 14;
    int bodySmall = 13;
    int label = 12;
    int caption = 11;
    int micro = 10;
};
