// SPDX-FileCopyrightText: 2027 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/desktop_notifier.h"

#include <QStringList>
#include <optional>

// Notifications through the freedesktop notification service on the session bus
// (org.freedesktop.Notifications). Every call is asynchronous: a service that hangs never holds
// the user-interface thread. The body is escaped when the service reads markup in it, so a
// title such as "<b>" or "AT&T" is shown as written.
class FreedesktopNotifier : public DesktopNotifier
{
    Q_OBJECT

public:
    explicit FreedesktopNotifier(QObject *parent = nullptr);

    // Whether a session bus is there at all (the service itself may still be started on
    // demand).
    static bool sessionBusAvailable();

    void send(const Notice &notice, std::function<void(uint id)> sent) override;

private slots:
    void onActionInvoked(uint id, const QString &action);
    void onClosed(uint id, uint reason);

private:
    void deliver(const Notice &notice, std::function<void(uint id)> sent);

    // The service's capabilities, once asked.
    std::optional<QStringList> m_capabilities;
    QList<std::pair<Notice, std::function<void(uint)>>> m_waiting;
    bool m_asking = false;
};
