// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// Who makes the app and how to reach and support them: values set when the app is built, and
// the two pictures it ships. The pictures can be pointed elsewhere (a missing file shows the
// views' fallbacks).
class MakerInfo : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString feedbackAddress READ feedbackAddress CONSTANT)
    Q_PROPERTY(QString website READ website CONSTANT)
    Q_PROPERTY(QString paypalEmail READ paypalEmail CONSTANT)
    // Without a scheme, as it is shown and copied: "paypal.me/<handle>".
    Q_PROPERTY(QString paypalMe READ paypalMe CONSTANT)
    Q_PROPERTY(QString upiLink READ upiLink CONSTANT)
    Q_PROPERTY(QUrl logo READ logo WRITE setLogo NOTIFY picturesChanged)
    Q_PROPERTY(QUrl upiQrCode READ upiQrCode WRITE setUpiQrCode NOTIFY picturesChanged)

public:
    explicit MakerInfo(QObject *parent = nullptr);

    static QString name();
    static QString feedbackAddress();
    static QString website();
    static QString paypalEmail();
    static QString paypalMe();
    static QString upiLink();
    QUrl logo() const { return m_logo; }
    void setLogo(const QUrl &logo);
    QUrl upiQrCode() const { return m_upiQrCode; }
    void setUpiQrCode(const QUrl &upiQrCode);

signals:
    void picturesChanged();

private:
    QUrl m_logo;
    QUrl m_upiQrCode;
};
