// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "services/disk_queue.h"
#include "state/pending_operation.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <memory>

class Clipboard;
class FolderChooser;
class LinkOpener;

// The platform services the screens use, behind interfaces so tests can put in fakes.
struct PlatformServices
{
    std::shared_ptr<LinkOpener> linkOpener;
    std::shared_ptr<Clipboard> clipboard;
    std::shared_ptr<FolderChooser> folderChooser;
};

// QML's way to the platform services. What takes a while answers as the board's operations do:
// with a PendingOperation that finishes once, after the call has returned. A service that could
// not be registered at start is missing; its calls then do nothing and report failure.
class Platform : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit Platform(QObject *parent = nullptr);

    static void setServices(PlatformServices services);

    // Asks, off the caller's thread, whether some application can open the link, and if one
    // can, hands the link to it: Done when it went to an application, Unavailable when none
    // takes it, InvalidInput when it is too long to hand over.
    Q_INVOKABLE PendingOperation *openLink(const QString &link);
    // Longer links are not handed over: a platform passes a link as one argument to another
    // program, which takes 128 KB at the most on Linux, and mail programs take less.
    static constexpr qsizetype MaxLinkLength = 64 * 1024;
    Q_INVOKABLE void copyText(const QString &text) const;
    // Opens the folder chooser: Done with the chosen folder's absolute path as the result, or
    // Cancelled.
    Q_INVOKABLE PendingOperation *chooseFolder();
    // The keys that quit: the platform's own and Ctrl+Q (Cmd+Q), each once. The same sequence
    // given twice makes Qt call it ambiguous and do nothing.
    Q_INVOKABLE static QStringList quitSequences();
    // Whether "Remind me when I log in" can be offered (an autostart entry on Linux desktops).
    Q_INVOKABLE static bool loginReminderSupported();

private:
    // Finishes on the next turn of the event loop, so that the caller has the operation first.
    static void finishLater(PendingOperation *operation, int outcome,
                            const QString &result = QString());

    // Asking the desktop which application takes a scheme can start a process: done here.
    std::unique_ptr<DiskQueue> m_queue;
};
