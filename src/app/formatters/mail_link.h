// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The mailto: links handed to the mail client: the feedback dialog's message and the support
// page's fixed link.
class MailLink : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit MailLink(QObject *parent = nullptr);

    // One URI component: UTF-8, each byte that is an ASCII letter or digit or one of
    // - _ . ! ~ * ' ( ) as itself, every other byte as %XX (upper-case hex). A space is %20.
    Q_INVOKABLE static QString encodeComponent(const QString &text);
    // mailto:<address>?subject=<"[type] " + trimmed subject>&body=<trimmed message>, both
    // encoded; the query always has both keys, subject first.
    Q_INVOKABLE static QString feedback(const QString &address, const QString &type,
                                        const QString &subject, const QString &message);
    // mailto:<address>?subject=Trevik%20Feedback: no type, no body.
    Q_INVOKABLE static QString plainFeedback(const QString &address);
};
