// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

class QLocalServer;
class QWindow;

// Keeps the program to one running copy per user, so that two boards never work on the same
// files. The running copy holds a lock that two processes cannot both hold (released by the
// system when the process ends, however it ends) and listens on a local socket beside it that
// only its user can reach; a copy started later finds the lock taken, asks the running copy to
// come to the front and ends.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    // `folder`: where the lock and the socket live (see defaultFolder); empty runs without a
    // check.
    explicit SingleInstance(const QString &folder, QObject *parent = nullptr);
    ~SingleInstance() override;

    // The user's own runtime folder, or failing that a folder of the user's own cache; each only
    // if it is a real folder that this user owns and nobody else can enter (mode 0700). Empty
    // when there is none: then the program runs without the check rather than put its socket
    // where another user could take its place.
    static QString defaultFolder();
    static bool isPrivateFolder(const QString &folder);

    // True when this process is now the running copy, or when no check can be made. False when
    // another copy runs: it has been asked to come to the front.
    bool claim();

    // Shows the window over the others, restored if it was minimised.
    static void bringToFront(QWindow *window);

signals:
    // Another copy was started and asked this one to show itself.
    void activationRequested();

private:
    bool askRunningCopy(int waitMs);
    bool listen();

    QString m_folder;
    int m_lockFd = -1;
    QLocalServer *m_server = nullptr;
};
