#pragma once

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

// QML's way to the platform services. A service that could not be registered at start is
// missing; its calls then do nothing and report failure.
class Platform : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit Platform(QObject *parent = nullptr);

    static void setServices(PlatformServices services);

    // Asks, without waiting on the caller's thread, whether some application can open the link,
    // and if one can, hands the link to it; answers with linkHandled, naming the object that
    // asked and whether the link went to an application.
    Q_INVOKABLE void openLink(QObject *requester, const QString &link);
    Q_INVOKABLE void copyText(const QString &text) const;
    // Opens the folder chooser; answers with folderChosen or folderChoiceCancelled, naming the
    // object that asked, so that each screen acts only on its own choice.
    Q_INVOKABLE void chooseFolder(QObject *requester);

signals:
    void folderChosen(QObject *requester, const QString &path);
    void folderChoiceCancelled(QObject *requester);
    void linkHandled(QObject *requester, bool opened);
};
