#pragma once

#include <QObject>
#include <QString>

class QLocalServer;
class QWindow;

// Keeps the program to one running copy per user, so that two boards never work on the same
// files. The first copy listens on a local socket that only its user can reach; a copy started
// later asks it to come to the front and ends.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    // `socketPath`: where the socket lives (see defaultSocketPath).
    explicit SingleInstance(const QString &socketPath, QObject *parent = nullptr);
    ~SingleInstance() override;

    // The user's own runtime folder where the platform has one, else a name for the user in the
    // system's temporary folder.
    static QString defaultSocketPath();

    // True when this process is now the running copy. False when another one answered: it has
    // been asked to come to the front. A socket left by a copy that crashed is taken over; if no
    // socket can be made at all, this process runs anyway.
    bool claim();

    // Shows the window over the others, restored if it was minimised.
    static void bringToFront(QWindow *window);

signals:
    // Another copy was started and asked this one to show itself.
    void activationRequested();

private:
    bool askRunningCopy();

    QString m_socketPath;
    QLocalServer *m_server = nullptr;
};
