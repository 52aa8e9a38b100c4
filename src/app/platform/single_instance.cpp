#include "single_instance.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QWindow>

namespace {

const QByteArray ActivateMessage = QByteArrayLiteral("activate\n");
constexpr int AnswerWaitMs = 1000;

} // namespace

SingleInstance::SingleInstance(const QString &socketPath, QObject *parent)
    : QObject(parent)
    , m_socketPath(socketPath)
{
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::defaultSocketPath()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty())
        return runtime + QStringLiteral("/trevik.socket");
    // A socket path has a short length limit; the user's name keeps users apart.
    QString user = qEnvironmentVariable("USER", qEnvironmentVariable("USERNAME"));
    return QStringLiteral("trevik-%1").arg(user.isEmpty() ? QStringLiteral("user") : user);
}

bool SingleInstance::askRunningCopy()
{
    QLocalSocket socket;
    socket.connectToServer(m_socketPath);
    if (!socket.waitForConnected(AnswerWaitMs))
        return false;
    socket.write(ActivateMessage);
    socket.waitForBytesWritten(AnswerWaitMs);
    // The running copy closes the connection once it has read the request.
    socket.waitForDisconnected(AnswerWaitMs);
    return true;
}

bool SingleInstance::claim()
{
    if (askRunningCopy())
        return false;
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_socketPath)) {
        // Another copy may have started in the meantime; otherwise the socket was left by a copy
        // that ended without removing it.
        if (m_server->serverError() == QAbstractSocket::AddressInUseError) {
            if (askRunningCopy())
                return false;
            QLocalServer::removeServer(m_socketPath);
            m_server->listen(m_socketPath);
        }
        if (!m_server->isListening()) {
            qWarning("Trevik: cannot make sure only one copy runs: %s",
                     qPrintable(m_server->errorString()));
            return true;
        }
    }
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
