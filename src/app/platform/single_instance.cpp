// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "single_instance.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QWindow>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray ActivateMessage = QByteArrayLiteral("activate\n");
constexpr int AnswerWaitMs = 1000;
// How long a second copy tries to reach a first one that is still starting to listen.
constexpr int StartingCopyWaitMs = 2000;
// The longest path a local socket can have (sockaddr_un's sun_path, less its terminating NUL).
constexpr qsizetype MaxSocketPath = 103;

QString socketPathIn(const QString &folder)
{
    return folder + QStringLiteral("/trevik.socket");
}

} // namespace

SingleInstance::SingleInstance(const QString &folder, QObject *parent)
    : QObject(parent)
    , m_folder(folder)
{
}

SingleInstance::~SingleInstance()
{
    if (m_server)
        m_server->close();
    if (m_lockFd >= 0)
        ::close(m_lockFd);
}

bool SingleInstance::isPrivateFolder(const QString &folder)
{
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder))
        return false;
    struct stat st;
    return ::lstat(QFile::encodeName(folder).constData(), &st) == 0 && S_ISDIR(st.st_mode)
        && st.st_uid == ::getuid() && (st.st_mode & 077) == 0;
}

QString SingleInstance::defaultFolder()
{
    QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty())
        runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (isPrivateFolder(runtime) && socketPathIn(runtime).size() <= MaxSocketPath)
        return runtime;
    // A folder of the user's own, made private here if it is new.
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty() || !QDir::isAbsolutePath(cache))
        return QString();
    const QString own = cache + QStringLiteral("/trevik-") + QString::number(::getuid());
    QDir().mkpath(cache);
    ::mkdir(QFile::encodeName(own).constData(), 0700);
    if (isPrivateFolder(own) && socketPathIn(own).size() <= MaxSocketPath)
        return own;
    return QString();
}

bool SingleInstance::askRunningCopy(int waitMs)
{
    QElapsedTimer elapsed;
    elapsed.start();
    do {
        QLocalSocket socket;
        socket.connectToServer(socketPathIn(m_folder));
        if (socket.waitForConnected(AnswerWaitMs)) {
            socket.write(ActivateMessage);
            socket.waitForBytesWritten(AnswerWaitMs);
            // The running copy closes the connection once it has read the request.
            socket.waitForDisconnected(AnswerWaitMs);
            return true;
        }
        QThread::msleep(50);
    } while (elapsed.elapsed() < waitMs);
    return false;
}

bool SingleInstance::claim()
{
    if (!isPrivateFolder(m_folder)) {
        qWarning("Trevik: no private folder for the single-copy check; running without it");
        return true;
    }
    const QByteArray lockPath = QFile::encodeName(m_folder + QStringLiteral("/trevik.lock"));
    m_lockFd = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (m_lockFd < 0) {
        qWarning("Trevik: cannot make sure only one copy runs: %s", strerror(errno));
        return true;
    }
    if (::flock(m_lockFd, LOCK_EX | LOCK_NB) != 0) {
        ::close(m_lockFd);
        m_lockFd = -1;
        if (errno != EWOULDBLOCK) {
            qWarning("Trevik: cannot make sure only one copy runs: %s", strerror(errno));
            return true;
        }
        // Another copy runs; it may still be starting to listen.
        askRunningCopy(StartingCopyWaitMs);
        return false;
    }
    if (!listen())
        qWarning("Trevik: a second copy cannot reach this one: %s",
                 qPrintable(m_server->errorString()));
    return true;
}

bool SingleInstance::listen()
{
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // Holding the lock, this copy is the only one: a socket left there is from one that ended.
    QLocalServer::removeServer(socketPathIn(m_folder));
    if (!m_server->listen(socketPathIn(m_folder)))
        return false;
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                // Only the one request is understood; anything else is dropped.
                if (socket->canReadLine()) {
                    if (socket->readLine(64) == ActivateMessage)
                        emit activationRequested();
                    socket->disconnectFromServer();
                } else if (socket->bytesAvailable() > 64) {
                    socket->disconnectFromServer();
                }
            });
        }
    });
    return true;
}

void SingleInstance::bringToFront(QWindow *window)
{
    if (!window)
        return;
    window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
    // A window still hidden while its settings are read shows itself when they are.
    if (window->isVisible()) {
        window->raise();
        window->requestActivate();
    }
}
