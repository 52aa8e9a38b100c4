// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mail_link.h"

namespace {

// Letters and digits are tested by ASCII range, so no byte of a multi-byte UTF-8 character (all
// 0x80 or above) passes, whatever the locale.
bool isUnreserved(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')
        || QByteArrayView("-_.!~*'()").contains(c);
}

} // namespace

MailLink::MailLink(QObject *parent)
    : QObject(parent)
{
}

QString MailLink::encodeComponent(const QString &text)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    const QByteArray utf8 = text.toUtf8();
    QString encoded;
    // Three characters for each byte is the most the loop can add, so the string does not grow
    // again on the way.
    encoded.reserve(utf8.size() * 3);
    for (const char c : utf8) {
        if (isUnreserved(c)) {
            encoded += QLatin1Char(c);
        } else {
            // Made unsigned before the shift: where char is signed, a byte above 0x7F would be
            // negative and index in front of Hex. An é is the bytes C3 A9 and comes out as %C3%A9.
            const auto byte = static_cast<unsigned char>(c);
            encoded += u'%';
            encoded += QLatin1Char(Hex[byte >> 4]);
            encoded += QLatin1Char(Hex[byte & 0x0F]);
        }
    }
    return encoded;
}

QString MailLink::feedback(const QString &address, const QString &type, const QString &subject,
                           const QString &message)
{
    // White space around the subject and the message (spaces, tabs, line breaks) goes.
    const QString subjectText = u'[' + type + QStringLiteral("] ") + subject.trimmed();
    // Encoding keeps an "&" in the user's words from starting a new key of the query: "a&b" goes
    // in as a%26b.
    return QStringLiteral("mailto:") + address + QStringLiteral("?subject=")
        + encodeComponent(subjectText) + QStringLiteral("&body=")
        + encodeComponent(message.trimmed());
}

QString MailLink::plainFeedback(const QString &address)
{
    return QStringLiteral("mailto:") + address + QStringLiteral("?subject=Trevik%20Feedback");
}
