// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform.h"

#include "clipboard.h"
#include "folder_chooser.h"
#include "link_opener.h"
#include "login_reminder.h"
#include "state/pending_operation.h"

#include <QKeySequence>
#include <QPointer>
#include <QTimer>

namespace {

// Gives the screens links, the clipboard, the folder chooser and the quit keys, using one set of
// services shared by the whole process. openLink() and chooseFolder() each return an operation at
// once and finish it later: early refusals and the chooser's answers go through finishLater(),
// while the answer about a link comes back from the queue.
PlatformServices &installed()
{
    static PlatformServices services;
    return services;
}

} // namespace

Platform::Platform(QObject *parent)
    : QObject(parent)
{
}

void Platform::setServices(PlatformServices services)
{
    // The whole set is replaced: a service left null in the new one counts as missing from then
    // on.
    installed() = std::move(services);
}

void Platform::finishLater(PendingOperation *operation, int outcome, const QString &result)
{
    // The operation is the timer's context, so if it is deleted before the timer fires, the call
    // is dropped and the pointer is not used.
    QTimer::singleShot(0, operation, [operation, outcome, result] {
        operation->finish(PendingOperation::Outcome(outcome), QString(), result);
    });
}

PendingOperation *Platform::openLink(const QString &link)
{
    auto *operation = new PendingOperation(PendingOperation::Kind::OpenLink, this);
    // The length is counted in UTF-16 units, before the link is parsed: 65536 still pass, 65537 do
    // not.
    if (link.size() > MaxLinkLength) {
        finishLater(operation, int(PendingOperation::Outcome::InvalidInput));
        return operation;
    }
    const QUrl url(link);
    // The job and its answer share ownership of the opener, so it stays alive for them even if
    // setServices() puts in another meanwhile.
    const std::shared_ptr<LinkOpener> opener = installed().linkOpener;
    if (!opener || !url.isValid()) {
        finishLater(operation, int(PendingOperation::Outcome::Unavailable));
        return operation;
    }
    // The queue is made with the first link that gets this far and is kept for later ones.
    if (!m_queue)
        m_queue = std::make_unique<DiskQueue>();
    // The operation may be deleted before the answer comes. The link is then still opened, but
    // nobody is told.
    QPointer<PendingOperation> pending(operation);
    m_queue->post([opener, url] { return opener->canOpen(url); },
                  [pending, opener, url](bool canOpen) {
                      // The link is handed over here, where the answer is heard.
                      const bool opened = canOpen && opener->open(url);
                      if (pending)
                          pending->finish(opened ? PendingOperation::Outcome::Done
                                                 : PendingOperation::Outcome::Unavailable);
                  });
    return operation;
}

void Platform::copyText(const QString &text) const
{
    if (installed().clipboard)
        installed().clipboard->setText(text);
}

bool Platform::loginReminderSupported()
{
    return LoginReminder::supported();
}

QStringList Platform::quitSequences()
{
    QStringList sequences;
    // Sequences are compared by their portable text, and empty ones are left out.
    const auto add = [&](const QKeySequence &sequence) {
        const QString text = sequence.toString(QKeySequence::PortableText);
        if (!sequence.isEmpty() && !sequences.contains(text))
            sequences << text;
    };
    for (const QKeySequence &sequence : QKeySequence::keyBindings(QKeySequence::Quit))
        add(sequence);
    // Where the platform already lists Ctrl+Q, add() drops this one; where it has no quit keys,
    // this is the only entry.
    add(QKeySequence(Qt::CTRL | Qt::Key_Q));
    return sequences;
}

PendingOperation *Platform::chooseFolder()
{
    auto *operation = new PendingOperation(PendingOperation::Kind::ChooseFolder, this);
    // A missing chooser reads as a cancelled choice, not as Unavailable.
    if (!installed().folderChooser) {
        finishLater(operation, int(PendingOperation::Outcome::Cancelled));
        return operation;
    }
    QPointer<PendingOperation> pending(operation);
    installed().folderChooser->choose([pending](std::optional<QString> path) {
        if (!pending)
            return;
        // The chooser may answer at once: the caller hears of it after the call has returned.
        if (path)
            finishLater(pending, int(PendingOperation::Outcome::Done), *path);
        else
            finishLater(pending, int(PendingOperation::Outcome::Cancelled));
    });
    return operation;
}
