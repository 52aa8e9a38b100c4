// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "maker_info.h"

#include "maker_config.h"

MakerInfo::MakerInfo(QObject *parent)
    : QObject(parent)
    , m_logo(QStringLiteral("qrc:/qt/qml/Trevik/assets/ovlogo.png"))
    , m_upiQrCode(QStringLiteral("qrc:/qt/qml/Trevik/assets/upi.jpg"))
{
}

QString MakerInfo::name()
{
    return QStringLiteral("Orvane");
}

QString MakerInfo::feedbackAddress()
{
    // QStringLiteral takes only a string literal, so the macro must expand to a quoted one; the
    // same holds for the getters below.
    return QStringLiteral(TREVIK_FEEDBACK_EMAIL);
}

QString MakerInfo::website()
{
    return QStringLiteral(TREVIK_WEBSITE);
}

QString MakerInfo::paypalEmail()
{
    return QStringLiteral(TREVIK_PAYPAL_EMAIL);
}

QString MakerInfo::paypalMe()
{
    return QStringLiteral(TREVIK_PAYPAL_ME);
}

QString MakerInfo::upiLink()
{
    return QStringLiteral(TREVIK_UPI_LINK);
}

void MakerInfo::setLogo(const QUrl &logo)
{
    // Setting the same address again stays silent, so bindings are not evaluated for nothing.
    if (m_logo == logo)
        return;
    m_logo = logo;
    // Sent after the member is stored, so handlers read the new picture. Both properties share
    // this signal: a new logo makes bindings on the QR code read again too.
    emit picturesChanged();
}

void MakerInfo::setUpiQrCode(const QUrl &upiQrCode)
{
    if (m_upiQrCode == upiQrCode)
        return;
    m_upiQrCode = upiQrCode;
    emit picturesChanged();
}
