// SPDX-FileCopyrightText: 2027 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "freedesktop_notifier.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace {

// Sends notices over the session bus and passes the service's signals on. The first send() queues
// its notice and asks for the service's capabilities; notices sent meanwhile join the queue, and
// the reply delivers them in order or refuses them all with id 0. Once known, the capabilities are
// kept and send() goes straight to deliver(). The id that deliver() hands to the caller is the one
// actionInvoked and closed carry later.
const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");
const QString Interface = QStringLiteral("org.freedesktop.Notifications");
// The desktop entry's name without ".desktop": the service shows the program's name and icon.
const QString DesktopEntry = QStringLiteral("com.orvane.Trevik");
const QString IconName = QStringLiteral("trevik");

} // namespace

FreedesktopNotifier::FreedesktopNotifier(QObject *parent)
    : DesktopNotifier(parent)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The slots are found by their text signatures at run time: renaming one or changing its
    // parameters still compiles, but its signal no longer arrives.
    bus.connect(Service, Path, Interface, QStringLiteral("ActionInvoked"), this,
                SLOT(onActionInvoked(uint, QString)));
    bus.connect(Service, Path, Interface, QStringLiteral("NotificationClosed"), this,
                SLOT(onClosed(uint, uint)));
}

bool FreedesktopNotifier::sessionBusAvailable()
{
    return QDBusConnection::sessionBus().isConnected();
}

void FreedesktopNotifier::send(const Notice &notice, std::function<void(uint id)> sent)
{
    // Here the callback runs before send() has returned, while on the other paths it runs later
    // from a reply; a caller must cope with both.
    if (!sessionBusAvailable()) {
        sent(0);
        return;
    }
    if (m_capabilities) {
        deliver(notice, std::move(sent));
        return;
    }
    // Whether the body is read as markup decides how it is written: asked once.
    m_waiting.append({notice, std::move(sent)});
    // The notice is queued already, so the reply under way will deal with it: three notices sent
    // before it arrives make one GetCapabilities call.
    if (m_asking)
        return;
    m_asking = true;
    const QDBusMessage ask = QDBusMessage::createMethodCall(Service, Path, Interface,
                                                            QStringLiteral("GetCapabilities"));
    auto *watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(ask), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        m_asking = false;
        const QDBusPendingReply<QStringList> reply = *w;
        if (reply.isError()) {
            // No service: each waiting notice is refused, and asked again next time.
            const auto waiting = std::exchange(m_waiting, {});
            // The member was emptied and m_asking cleared first, so a callback that sends again
            // starts a new queue and a new question instead of changing the list walked here.
            for (const auto &[notice, sent] : waiting)
                sent(0);
            return;
        }
        m_capabilities = reply.value();
        const auto waiting = std::exchange(m_waiting, {});
        for (const auto &[notice, sent] : waiting)
            deliver(notice, sent);
    });
}

void FreedesktopNotifier::deliver(const Notice &notice, std::function<void(uint id)> sent)
{
    // The capabilities must be known by now; both callers see to that before they call.
    const bool markup = m_capabilities->contains(QStringLiteral("body-markup"));
    const bool actions = m_capabilities->contains(QStringLiteral("actions"));
    QStringList actionList;
    // The service takes actions as one flat list, key then label, so two actions make four
    // strings. Without the capability the list stays empty and the notice is sent without buttons.
    if (actions) {
        for (const Action &action : notice.actions)
            actionList << action.key << action.label;
    }
    const QVariantMap hints {{QStringLiteral("desktop-entry"), DesktopEntry},
                             {QStringLiteral("category"), QStringLiteral("reminder")}};
    // The order and the types of the arguments must match the Notify method. The uint 0 says that
    // no earlier notification is replaced, and the -1 leaves the time on screen to the service.
    QDBusMessage call
        = QDBusMessage::createMethodCall(Service, Path, Interface, QStringLiteral("Notify"));
    // Notification servers show the summary as plain text; only the body may hold markup.
    call << QCoreApplication::applicationName() << uint(0) << IconName << notice.summary
         << (markup ? notice.body.toHtmlEscaped() : notice.body) << actionList << hints << int(-1);
    auto *watcher
        = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [sent = std::move(sent)](QDBusPendingCallWatcher *w) {
                w->deleteLater();
                const QDBusPendingReply<uint> reply = *w;
                // A failed call gives 0, the same answer as having no bus.
                sent(reply.isError() ? 0 : reply.value());
            });
}

void FreedesktopNotifier::onActionInvoked(uint id, const QString &action)
{
    // The id is not compared with those sent from here, so a listener has to match it with the ids
    // it was given.
    emit actionInvoked(id, action);
}

void FreedesktopNotifier::onClosed(uint id, uint)
{
    emit closed(id);
}
