// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app_setup.h"
#include "fakes/fake_platform_services.h"
#include "fakes/operations.h"
#include "platform/desktop_link_opener.h"
#include "platform/platform.h"
#include "platform/single_instance.h"

#include <QFileInfo>
#include <QLocalSocket>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <cstring>
#include <future>
#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

class TestPlatform : public QObject
{
    Q_OBJECT

private slots:
    void servicesAnswerThroughPlatform();
    void missingServicesFailQuietly();
    void failedRegistrationLeavesOneLine();
    void desktopOpenerAsksTheRegisteredHandler();
    void secondCopyActivatesTheFirst();
    void staleSocketIsTakenOver();
    void secondRequestOnAConnectionIsRefusedAloud();
    void twoStartsAtOnceLeaveOneRunning();
    void onlyAPrivateFolderHoldsTheSocket_data();
    void onlyAPrivateFolderHoldsTheSocket();
    void defaultFolderIsPrivate();
};

void TestPlatform::servicesAnswerThroughPlatform()
{
    using Outcome = PendingOperation::Outcome;
    // The test keeps its own pointers to the fakes so that it can read what they recorded after
    // Platform has used them.
    auto links = std::make_shared<FakeLinkOpener>();
    links->schemes = {"mailto", "https"};
    auto clipboard = std::make_shared<FakeClipboard>();
    auto chooser = std::make_shared<FakeFolderChooser>();
    Platform::setServices({links, clipboard, chooser});
    Platform platform;

    // A link some application takes is handed over; one nobody takes is not.
    const OperationResult handed(platform.openLink("https://example.com/page"));
    const OperationResult refused(platform.openLink("ftp://example.com"));
    handed.wait();
    refused.wait();
    QCOMPARE(handed.outcome(), Outcome::Done);
    QCOMPARE(refused.outcome(), Outcome::Unavailable);
    // Exactly one entry: the ftp link was turned down before it reached the opener.
    QCOMPARE(links->opened, QList<QUrl>({QUrl("https://example.com/page")}));

    platform.copyText("UPI id");
    QCOMPARE(clipboard->text(), "UPI id");

    // The chooser's answer comes after the call has returned, to the one who asked.
    chooser->answer = "/home/user/Dropbox/Trevik";
    const OperationResult chosen(platform.chooseFolder());
    QVERIFY(!chosen.done());
    chosen.wait();
    QCOMPARE(chosen.outcome(), Outcome::Done);
    QCOMPARE(chosen.result(), "/home/user/Dropbox/Trevik");
    // A chooser without an answer plays the user who closes the dialog, which is reported as
    // Cancelled rather than as an empty path.
    chooser->answer.reset();
    const OperationResult cancelled(platform.chooseFolder());
    cancelled.wait();
    QCOMPARE(cancelled.outcome(), Outcome::Cancelled);
    QCOMPARE(chooser->asked, 2);
}

void TestPlatform::missingServicesFailQuietly()
{
    Platform::setServices({});
    Platform platform;
    QCOMPARE(awaitOutcome(platform.openLink("mailto:a@b.c")),
             PendingOperation::Outcome::Unavailable);
    platform.copyText("ignored");
    QCOMPARE(awaitOutcome(platform.chooseFolder()), PendingOperation::Outcome::Cancelled);
}

void TestPlatform::failedRegistrationLeavesOneLine()
{
    QTest::ignoreMessage(QtWarningMsg, "the clipboard could not be registered: no clipboard here");
    const auto service
        = AppSetup::registerService<Clipboard>("clipboard", []() -> std::shared_ptr<Clipboard> {
              throw std::runtime_error("no clipboard here");
          });
    QVERIFY(!service);
    const auto working = AppSetup::registerService<Clipboard>(
        "clipboard", [] { return std::make_shared<FakeClipboard>(); });
    QVERIFY(working);
}

void TestPlatform::desktopOpenerAsksTheRegisteredHandler()
{
    // A desktop whose only registered scheme handler is a mail client.
    QTemporaryDir bin;
    QFile script(bin.filePath("xdg-mime"));
    QVERIFY(script.open(QIODevice::WriteOnly));
    // The third argument is the type asked about, as in "xdg-mime query default
    // x-scheme-handler/mailto". The script exits with 0 either way, so only the empty output tells
    // that a scheme has no handler.
    script.write("#!/bin/sh\n"
                 "[ \"$3\" = x-scheme-handler/mailto ] && echo mail-client.desktop\n"
                 "exit 0\n");
    // Closing writes the text out, and Linux refuses to run a file that is still open for writing.
    script.close();
    QVERIFY(script.setPermissions(script.permissions() | QFileDevice::ExeOwner));
    const QByteArray path = qgetenv("PATH");
    // PATH is replaced, not extended, so the desktop's real xdg-mime cannot answer. The script
    // still runs, as it names its shell by full path and uses only the shell's built-in commands.
    qputenv("PATH", QFile::encodeName(bin.path()));

    DesktopLinkOpener opener;
    QVERIFY(opener.canOpen(QUrl("mailto:someone@example.com?subject=Hi")));
    QVERIFY(!opener.canOpen(QUrl("https://example.com")));
    // This parses as a relative URL with an empty scheme, so there is no handler to ask for.
    QVERIFY(!opener.canOpen(QUrl("no-scheme")));
    qputenv("PATH", path);
}

namespace {

// A folder as the runtime folder is: the user's own, closed to everybody else.
QString privateFolder(const QTemporaryDir &dir)
{
    const QString folder = dir.filePath("runtime");
    QDir().mkpath(folder);
    // mkpath() leaves the mode to the process's umask, so it is set outright to 0700. The folder
    // lasts only as long as the QTemporaryDir passed in.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder;
}

} // namespace

void TestPlatform::secondCopyActivatesTheFirst()
{
    QTemporaryDir dir;
    const QString folder = privateFolder(dir);
    SingleInstance first(folder);
    QSignalSpy activated(&first, &SingleInstance::activationRequested);
    QVERIFY(first.claim());
    // Only its user may connect.
    const QString socket = folder + "/trevik.socket";
    QCOMPARE(QFileInfo(socket).permissions() & (QFile::ReadOther | QFile::WriteOther), 0);

    // The later copy blocks while it asks, as it does at its start, so it runs on its own thread
    // while this one answers.
    auto second
        = std::async(std::launch::async, [folder] { return SingleInstance(folder).claim(); });
    QTRY_COMPARE(activated.count(), 1);
    QCOMPARE(second.get(), false);

    // A stranger's bytes on the socket do nothing.
    QLocalSocket stranger;
    stranger.connectToServer(socket);
    QVERIFY(stranger.waitForConnected(1000));
    stranger.write("delete everything\n");
    QTest::qWait(200);
    QCOMPARE(activated.count(), 1);
}

void TestPlatform::secondRequestOnAConnectionIsRefusedAloud()
{
    // One request per connection: a second line sent on it is answered with a refusal, after the
    // first one's answer, never dropped without a word.
    QTemporaryDir dir;
    const QString folder = privateFolder(dir);
    SingleInstance window(folder);
    QVERIFY(window.claim());
    QStringList added;
    window.setAddHandler([&added](const QuickAdd::Request &request, auto reply) {
        added << request.title;
        // Answered later, as the board does once the file is written.
        QTimer::singleShot(50, [request, reply] { reply({true, "Added " + request.title}); });
    });
    const QByteArray first = "add " + QuickAdd::encode({"First", "", TaskColumn::Enlisted}) + '\n';
    const QByteArray second = "add " + QuickAdd::encode({"Second", "", TaskColumn::Done}) + '\n';
    QLocalSocket client;
    client.connectToServer(folder + "/trevik.socket");
    QVERIFY(client.waitForConnected(1000));
    client.write(first + second);
    QByteArray answers;
    QTRY_VERIFY((answers += client.readAll()).count('\n') == 2
                || client.state() == QLocalSocket::UnconnectedState);
    answers += client.readAll();
    const QList<QByteArray> lines = answers.trimmed().split('\n');
    QCOMPARE(lines.size(), 2);
    QCOMPARE(QuickAdd::decodeResult(lines[0]).ok, true);
    QCOMPARE(QuickAdd::decodeResult(lines[0]).message, "Added First");
    QCOMPARE(QuickAdd::decodeResult(lines[1]).ok, false);
    QVERIFY(QuickAdd::decodeResult(lines[1]).message.contains("not carried out"));
    QCOMPARE(added, QStringList({"First"}));
}

void TestPlatform::staleSocketIsTakenOver()
{
#ifdef Q_OS_UNIX
    QTemporaryDir dir;
    const QString folder = privateFolder(dir);
    const QString path = folder + "/trevik.socket";
    // What a copy that crashed leaves: a socket file that nobody listens on.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(fd >= 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    QVERIFY(size_t(name.size()) < sizeof address.sun_path);
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    QCOMPARE(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    ::close(fd);
    QVERIFY(QFileInfo::exists(path));

    SingleInstance restarted(folder);
    QSignalSpy activated(&restarted, &SingleInstance::activationRequested);
    QVERIFY(restarted.claim());
    auto later
        = std::async(std::launch::async, [folder] { return SingleInstance(folder).claim(); });
    QTRY_COMPARE(activated.count(), 1);
    QCOMPARE(later.get(), false);
#else
    QSKIP("Stale socket files are a Unix matter.");
#endif
}

void TestPlatform::twoStartsAtOnceLeaveOneRunning()
{
    // Started at the same moment, ten times: exactly one of each pair goes on. Each copy
    // lives and ends on a thread of its own, as in a process of its own.
    QTemporaryDir dir;
    const QString folder = privateFolder(dir);
    for (int round = 0; round < 10; ++round) {
        QSemaphore started;
        QSemaphore go;
        QSemaphore decided;
        QSemaphore end;
        std::atomic<int> running = 0;
        const auto copy = [&] {
            SingleInstance instance(folder);
            started.release();
            go.acquire();
            running += instance.claim() ? 1 : 0;
            decided.release();
            end.acquire();
        };
        std::unique_ptr<QThread> a(QThread::create(copy));
        std::unique_ptr<QThread> b(QThread::create(copy));
        a->start();
        b->start();
        started.acquire(2);
        go.release(2);
        decided.acquire(2);
        QVERIFY2(running == 1,
                 qPrintable(QString("round %1: %2 running").arg(round).arg(int(running))));
        end.release(2);
        a->wait();
        b->wait();
    }
}

void TestPlatform::onlyAPrivateFolderHoldsTheSocket_data()
{
    QTest::addColumn<QString>("kind");
    // Serves as the expected answer twice: whether the folder counts as private, and whether a
    // socket file appears in it.
    QTest::addColumn<bool>("usable");
    QTest::newRow("the user's own, closed to others") << "private" << true;
    QTest::newRow("open to others") << "shared" << false;
    QTest::newRow("a link to a private folder") << "link" << false;
    QTest::newRow("missing") << "missing" << false;
    QTest::newRow("relative") << "relative" << false;
}

void TestPlatform::onlyAPrivateFolderHoldsTheSocket()
{
    QFETCH(QString, kind);
    QFETCH(bool, usable);
    QTemporaryDir dir;
    QString folder = privateFolder(dir);
    if (kind == "shared") {
        QVERIFY(QFile::setPermissions(folder,
                                      QFile::permissions(folder) | QFile::ReadOther
                                          | QFile::WriteOther | QFile::ExeOther));
    } else if (kind == "link") {
        QVERIFY(QFile::link(folder, dir.filePath("link")));
        folder = dir.filePath("link");
    } else if (kind == "missing") {
        folder = dir.filePath("gone");
    } else if (kind == "relative") {
        folder = "runtime";
    }
    QCOMPARE(SingleInstance::isPrivateFolder(folder), usable);
    // Where the folder cannot be trusted the program runs unchecked and leaves nothing there.
    SingleInstance copy(folder);
    QVERIFY(copy.claim());
    QCOMPARE(QFileInfo::exists(folder + "/trevik.socket"), usable);
}

void TestPlatform::defaultFolderIsPrivate()
{
    // With no runtime folder set, the socket never goes to a place others can reach.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    qunsetenv("XDG_RUNTIME_DIR");
    const QString folder = SingleInstance::defaultFolder();
    // Put back before the checks, since a failing QVERIFY leaves the function at once.
    qputenv("XDG_RUNTIME_DIR", runtime);
    // Either answer will do: no folder at all, or one that passes the same check that a folder
    // passed in by hand has to pass.
    QVERIFY(folder.isEmpty() || SingleInstance::isPrivateFolder(folder));
    QVERIFY(!folder.startsWith(QDir::tempPath() + "/trevik"));
}

QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
