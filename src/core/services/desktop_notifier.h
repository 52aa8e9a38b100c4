// SPDX-FileCopyrightText: 2027 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <functional>

// The desktop's notification service (freedesktop Notifications on Linux), behind a small
// interface so that tests can put in a fake. Nothing here waits: a notification is handed over
// and its id comes back later.
class DesktopNotifier : public QObject
{
    Q_OBJECT

public:
    struct Action
    {
        // "default" is the notification's own action (a click on it).
        QString key;
        QString label;
    };
    struct Notice
    {
        // Plain text, both: the service's markup is escaped by the implementation.
        QString summary;
        QString body;
        QList<Action> actions;
    };

    using QObject::QObject;

    // Hands the notice over; `sent` gets its id, or 0 when the service did not take it.
    virtual void send(const Notice &notice, std::function<void(uint id)> sent) = 0;

    static constexpr const char *OpenAction = "default";
    static constexpr const char *TomorrowAction = "tomorrow";

signals:
    void actionInvoked(uint id, const QString &action);
    // Closed by the user, timed out or withdrawn.
    void closed(uint id);
};
