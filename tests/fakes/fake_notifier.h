// SPDX-FileCopyrightText: 2027 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/desktop_notifier.h"

#include <QTimer>
#include <vector>

// A notification service that keeps what it was given; `refuse` makes it turn notices down.
class FakeNotifier final : public DesktopNotifier
{
public:
    void send(const Notice &notice, std::function<void(uint id)> sent) override
    {
        const uint id = refuse ? 0 : ++m_lastId;
        if (!refuse)
            shown.push_back({id, notice});
        // As a bus would: the answer comes after the call has returned.
        QTimer::singleShot(0, this, [sent = std::move(sent), id] { sent(id); });
    }

    // The user clicks one of the notification's actions.
    void invoke(uint id, const QString &action) { emit actionInvoked(id, action); }

    struct Shown
    {
        uint id;
        Notice notice;
    };
    std::vector<Shown> shown;
    bool refuse = false;

private:
    uint m_lastId = 0;
};
