#include "platform.h"

#include "clipboard.h"
#include "folder_chooser.h"
#include "link_opener.h"

#include <QPointer>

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

bool Platform::canOpenUrl(const QUrl &url) const
{
    return installed().linkOpener && installed().linkOpener->canOpen(url);
}

bool Platform::openUrl(const QUrl &url) const
{
    return installed().linkOpener && installed().linkOpener->open(url);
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
