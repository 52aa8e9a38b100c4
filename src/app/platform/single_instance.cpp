// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "single_instance.h"

#include "services/logging.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QStandardPaths>
#include <QThread>
#include <QWindow>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Lets one copy of the program hold a lock file and listen on a local socket, while later copies
// send it a request line. claim() takes the lock and starts listening, or asks the holder to come
// forward. The request and hand-over methods look at the lock first, then connect and send. On the
// listening side the first line of a connection goes to answer(), which emits signals or calls a
// handler; the connection ends once that is dealt with.
const QByteArray ActivateMessage = QByteArrayLiteral("activate\n");
const QByteArray NewTaskMessage = QByteArrayLiteral("new-task\n");
const QByteArray RemindersMessage = QByteArrayLiteral("reminders\n");
const QByteArray AddPrefix = QByteArrayLiteral("add ");
const QByteArray ImportPrefix = QByteArrayLiteral("import ");
// An import's file may be large and on a slow synced disk.
constexpr int ImportAnswerWaitMs = 120000;
// Limits each single wait on the socket: for connecting, for sending and for the other side to
// close.
constexpr int AnswerWaitMs = 1000;
// How long a task handed over may take to be written (a slow synced disk included).
constexpr int AddAnswerWaitMs = 20000;
// The longest request line: a task's title and details, with room to spare.
constexpr qint64 MaxRequestBytes = 4 * 1024 * 1024;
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
    // The socket is closed while the lock is still held. The other way round, a new copy could
    // take the lock and start listening, and this close would then remove its socket file.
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
    // lstat() does not follow a symbolic link, so a link to a folder is refused. The mask 077
    // covers every right of the group and of others: mode 0700 passes, while 0750 leaves 050 and
    // fails.
    return ::lstat(QFile::encodeName(folder).constData(), &st) == 0 && S_ISDIR(st.st_mode)
        && st.st_uid == ::getuid() && (st.st_mode & 077) == 0;
}

QString SingleInstance::defaultFolder()
{
    QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty())
        runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // The socket's name adds 14 characters, so a folder of up to 89 fits: "/run/user/1000" makes a
    // path of 28.
    if (isPrivateFolder(runtime) && socketPathIn(runtime).size() <= MaxSocketPath)
        return runtime;
    // A folder of the user's own, made private here if it is new.
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty() || !QDir::isAbsolutePath(cache))
        return QString();
    const QString own = cache + QStringLiteral("/trevik-") + QString::number(::getuid());
    QDir().mkpath(cache);
    ::mkdir(QFile::encodeName(own).constData(), 0700);
    // The result of mkdir() is not needed: a folder that was there already is fine if it passes
    // this test, and one that could not be made fails it.
    if (isPrivateFolder(own) && socketPathIn(own).size() <= MaxSocketPath)
        return own;
    // An empty folder is never private, so claim() then goes on without the lock and
    // anotherCopyRuns() says no.
    return QString();
}

// True means that a connection was made, not that the request was carried out. When an answer is
// wanted, an empty one means that no full line came back.
bool SingleInstance::askRunningCopy(const QByteArray &request, int waitMs, QByteArray *answer,
                                    int answerMs)
{
    QElapsedTimer elapsed;
    elapsed.start();
    // At least one try is made, even with a wait of 0. A refused connection fails at once, hence
    // the short sleep between tries while the other copy is starting.
    do {
        QLocalSocket socket;
        socket.connectToServer(socketPathIn(m_folder));
        if (socket.waitForConnected(AnswerWaitMs)) {
            socket.write(request);
            socket.waitForBytesWritten(AnswerWaitMs);
            if (answer) {
                QElapsedTimer waited;
                waited.start();
                // The wait ends with a full line, a closed connection or the time used up. Data
                // may come in pieces, so each round waits only for what is left: after 300 of 1000
                // ms, 700 more.
                while (!socket.canReadLine() && socket.state() == QLocalSocket::ConnectedState
                       && waited.elapsed() < answerMs)
                    socket.waitForReadyRead(int(answerMs - waited.elapsed()));
                *answer = socket.canReadLine() ? socket.readLine() : QByteArray();
                return true;
            }
            // The running copy closes the connection once it has read the request.
            socket.waitForDisconnected(AnswerWaitMs);
            return true;
        }
        QThread::msleep(50);
    } while (elapsed.elapsed() < waitMs);
    return false;
}

bool SingleInstance::anotherCopyRuns() const
{
    // A lock belongs to the opened file, not to the process, so testing through a second
    // descriptor would take this copy's own lock for another's.
    if (m_lockFd >= 0 || !isPrivateFolder(m_folder))
        return false;
    const QByteArray lockPath = QFile::encodeName(m_folder + QStringLiteral("/trevik.lock"));
    // The file is not created here: if it does not exist, no copy holds it.
    const int fd = ::open(lockPath.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    // A shared lock is refused while a copy holds the exclusive one, yet two copies testing at
    // once do not refuse each other. If it is granted, closing the descriptor gives it back.
    const bool taken = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return taken;
}

bool SingleInstance::requestNewTask()
{
    // The lock is tested first, so with no other copy running there is no two-second wait for a
    // socket.
    return anotherCopyRuns() && askRunningCopy(NewTaskMessage, StartingCopyWaitMs);
}

bool SingleInstance::requestReminders()
{
    return anotherCopyRuns() && askRunningCopy(RemindersMessage, StartingCopyWaitMs);
}

// An empty optional means that the line reached no other copy. If it was sent but no answer came,
// the result is a failure with the `unanswered` text, because the request may have been carried
// out all the same.
std::optional<QuickAdd::Result> SingleInstance::handOverLine(const QByteArray &line, int answerMs,
                                                             const QString &unanswered)
{
    if (!anotherCopyRuns())
        return std::nullopt;
    QByteArray reply;
    if (!askRunningCopy(line + '\n', StartingCopyWaitMs, &reply, answerMs))
        return std::nullopt;
    if (reply.isEmpty())
        return QuickAdd::Result {false, unanswered};
    return QuickAdd::decodeResult(reply.trimmed());
}

std::optional<QuickAdd::Result> SingleInstance::handOver(const QuickAdd::Request &request)
{
    return handOverLine(AddPrefix + QuickAdd::encode(request), AddAnswerWaitMs,
                        QCoreApplication::translate("SingleInstance",
                                                    "The running Trevik window did not say "
                                                    "whether the task was added; look at the "
                                                    "board before trying again."));
}

std::optional<QuickAdd::Result> SingleInstance::handOverImport(const QJsonObject &request)
{
    // Compact JSON has no line breaks, and those inside its strings are escaped, so the request
    // stays one line, as the reader needs.
    return handOverLine(ImportPrefix + QJsonDocument(request).toJson(QJsonDocument::Compact),
                        ImportAnswerWaitMs,
                        QCoreApplication::translate("SingleInstance",
                                                    "The running Trevik window did not say "
                                                    "whether the cards were imported; look at "
                                                    "the board before trying again."));
}

// True means that this copy should go on running, also when the check itself could not be made;
// false means that another copy holds the lock.
bool SingleInstance::claim()
{
    if (!isPrivateFolder(m_folder)) {
        qCWarning(lcPlatform, "no private folder for the single-copy check; running without it");
        return true;
    }
    const QByteArray lockPath = QFile::encodeName(m_folder + QStringLiteral("/trevik.lock"));
    // The descriptor stays open as long as this object lives, since closing it gives up the lock.
    // O_CLOEXEC keeps it from programs started from here, which could otherwise hold the lock
    // after this copy has ended.
    m_lockFd = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (m_lockFd < 0) {
        qCWarning(lcPlatform, "cannot make sure only one copy runs: %s", strerror(errno));
        return true;
    }
    if (::flock(m_lockFd, LOCK_EX | LOCK_NB) != 0) {
        ::close(m_lockFd);
        // Keeps the destructor from closing the descriptor again and lets anotherCopyRuns() still
        // test the lock.
        m_lockFd = -1;
        if (errno != EWOULDBLOCK) {
            qCWarning(lcPlatform, "cannot make sure only one copy runs: %s", strerror(errno));
            return true;
        }
        // Another copy runs; it may still be starting to listen.
        askRunningCopy(ActivateMessage, StartingCopyWaitMs);
        return false;
    }
    // Without a socket this copy still holds the lock, so later copies still give way, but their
    // requests do not arrive.
    if (!listen())
        qCWarning(lcPlatform, "a second copy cannot reach this one: %s",
                  qPrintable(m_server->errorString()));
    return true;
}

bool SingleInstance::listen()
{
    m_server = new QLocalServer(this);
    // The option takes effect when listening starts, so it is set before listen().
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // Holding the lock, this copy is the only one: a socket left there is from one that ended.
    QLocalServer::removeServer(socketPathIn(m_folder));
    if (!m_server->listen(socketPathIn(m_folder)))
        return false;
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
            // The sockets are children of the server; without this, each finished connection would
            // stay in memory until the server goes.
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                // One request per connection: a further line is refused with an answer of its
                // own, after the first one's.
                while (socket->canReadLine()) {
                    // The extra byte is for the newline: a request of exactly 4194304 bytes is
                    // still read whole.
                    const QByteArray line = socket->readLine(MaxRequestBytes + 1);
                    if (!socket->property("answered").toBool()) {
                        // Marked before the request is handled, so that lines arriving while a
                        // handler is still at work count as further ones.
                        socket->setProperty("answered", true);
                        answer(socket, line);
                    } else {
                        // Until the first request is answered, refusals are only counted, which
                        // keeps its answer first. With three lines sent at once and a slow handler
                        // the count reaches 2, and both refusals follow the reply.
                        socket->setProperty("refusals", socket->property("refusals").toInt() + 1);
                        if (socket->property("closing").toBool())
                            endConnection(socket);
                    }
                }
                // What is left is an unfinished line already over the limit; the connection is
                // dropped without an answer instead of buffering more.
                if (!socket->canReadLine() && socket->bytesAvailable() > MaxRequestBytes)
                    socket->disconnectFromServer();
            });
        }
    });
    return true;
}

void SingleInstance::answer(QLocalSocket *socket, const QByteArray &line)
{
    // The line still has its newline, and so do the messages it is compared with.
    if (line == ActivateMessage) {
        emit activationRequested();
    } else if (line == NewTaskMessage) {
        emit activationRequested();
        emit newTaskRequested();
    } else if (line == RemindersMessage) {
        emit activationRequested();
        emit remindersRequested();
    } else if (line.startsWith(ImportPrefix) && m_importHandler) {
        const QJsonDocument request
            = QJsonDocument::fromJson(line.mid(ImportPrefix.size()).trimmed());
        // Only the "file" text is checked here; the handler gets the whole object, other fields
        // included.
        if (!request.isObject() || !request.object().value(u"file").isString()) {
            refuseUnreadable(socket);
            return;
        }
        // The handler may answer now or later: the connection stays open until the reply function
        // is called, which also ends it.
        m_importHandler(request.object(), replyTo(socket));
        return;
    } else if (line.startsWith(AddPrefix) && m_addHandler) {
        const auto request = QuickAdd::decode(line.mid(AddPrefix.size()).trimmed());
        if (!request) {
            refuseUnreadable(socket);
            return;
        }
        m_addHandler(*request, replyTo(socket));
        return;
    }
    // The plain messages end here, and so do unknown lines and those whose handler is not set. No
    // answer line is written for them, which handOverLine() reports as unanswered.
    endConnection(socket);
}

void SingleInstance::refuseUnreadable(QLocalSocket *socket)
{
    socket->write(QuickAdd::encodeResult({false,
                                          QCoreApplication::translate(
                                              "SingleInstance", "The request could not be read.")})
                  + '\n');
    endConnection(socket);
}

std::function<void(const QuickAdd::Result &)> SingleInstance::replyTo(QLocalSocket *socket)
{
    // The socket may go before the request is done: the answer then goes nowhere.
    QPointer<QLocalSocket> guarded(socket);
    // The socket belongs to the server and the server to this object, so the guard is also empty
    // once this object is gone.
    return [this, guarded](const QuickAdd::Result &result) {
        if (!guarded)
            return;
        guarded->write(QuickAdd::encodeResult(result) + '\n');
        endConnection(guarded);
    };
}

void SingleInstance::endConnection(QLocalSocket *socket)
{
    // Every line after the first is answered too, refused, so that nothing sent is lost unsaid.
    socket->setProperty("closing", true);
    for (int i = socket->property("refusals").toInt(); i > 0; --i)
        socket->write(
            QuickAdd::encodeResult(
                {false,
                 QCoreApplication::translate("SingleInstance",
                                             "Only one request is taken on a connection; this one "
                                             "was not carried out.")})
            + '\n');
    // Set back to 0 because this can run again for lines read after the first call; each refusal
    // is then written once.
    socket->setProperty("refusals", 0);
    // Data still waiting is sent before the connection closes, so the answers written above are
    // not cut off.
    socket->disconnectFromServer();
}

void SingleInstance::bringToFront(QWindow *window)
{
    if (!window)
        return;
    // Only the minimized state is cleared, so a maximized or full-screen window comes back as it
    // was.
    window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
    // A window still hidden while its settings are read shows itself when they are.
    if (window->isVisible()) {
        window->raise();
        window->requestActivate();
    }
}
