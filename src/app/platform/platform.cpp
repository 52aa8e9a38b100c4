#include "platform.h"

#include "clipboard.h"
#include "folder_chooser.h"
#include "link_opener.h"

#include <QFutureWatcher>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

namespace {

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
    installed() = std::move(services);
}

void Platform::openLink(QObject *requester, const QString &link)
{
    const QUrl url(link);
    const std::shared_ptr<LinkOpener> opener = installed().linkOpener;
    QPointer<QObject> asker(requester);
    if (!opener || !url.isValid()) {
        QMetaObject::invokeMethod(
            this, [this, asker] { emit linkHandled(asker, false); }, Qt::QueuedConnection);
        return;
    }
    // Asking the desktop which application handles a scheme can take a while (a process on
    // Linux); the answer comes back here, where the link is handed over.
    auto *watcher = new QFutureWatcher<bool>(this);
    connect(watcher, &QFutureWatcher<bool>::finished, this, [this, watcher, opener, url, asker] {
        const bool canOpen = watcher->result();
        watcher->deleteLater();
        if (canOpen)
            opener->open(url);
        emit linkHandled(asker, canOpen);
    });
    watcher->setFuture(QtConcurrent::run([opener, url] { return opener->canOpen(url); }));
}

void Platform::copyText(const QString &text) const
{
    if (installed().clipboard)
        installed().clipboard->setText(text);
}

void Platform::chooseFolder(QObject *requester)
{
    if (!installed().folderChooser) {
        emit folderChoiceCancelled(requester);
        return;
    }
    QPointer<Platform> self(this);
    QPointer<QObject> asker(requester);
    installed().folderChooser->choose([self, asker](std::optional<QString> path) {
        // An answer for a screen that has closed meanwhile goes nowhere.
        if (!self || !asker)
            return;
        if (path)
            emit self->folderChosen(asker, *path);
        else
            emit self->folderChoiceCancelled(asker);
    });
}
