#include "app_setup.h"
#include "fakes/fake_platform_services.h"
#include "fakes/operations.h"
#include "platform/desktop_link_opener.h"
#include "platform/platform.h"
#include "platform/single_instance.h"

#include <QFileInfo>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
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
};

void TestPlatform::servicesAnswerThroughPlatform()
{
    using Outcome = PendingOperation::Outcome;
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
    QCOMPARE(awaitOutcome(platform.openLink("mailto:a@b.c")), PendingOperation::Outcome::Unavailable);
    platform.copyText("ignored");
    QCOMPARE(awaitOutcome(platform.chooseFolder()), PendingOperation::Outcome::Cancelled);
}

void TestPlatform::failedRegistrationLeavesOneLine()
{
    QTest::ignoreMessage(QtWarningMsg,
                         "Trevik: the clipboard could not be registered: no clipboard here");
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
    script.write("#!/bin/sh\n"
                 "[ \"$3\" = x-scheme-handler/mailto ] && echo mail-client.desktop\n"
                 "exit 0\n");
    script.close();
    QVERIFY(script.setPermissions(script.permissions() | QFileDevice::ExeOwner));
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin.path()));

    DesktopLinkOpener opener;
    QVERIFY(opener.canOpen(QUrl("mailto:someone@example.com?subject=Hi")));
    QVERIFY(!opener.canOpen(QUrl("https://example.com")));
    QVERIFY(!opener.canOpen(QUrl("no-scheme")));
    qputenv("PATH", path);
}

void TestPlatform::secondCopyActivatesTheFirst()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("trevik.socket");
    SingleInstance first(path);
    QSignalSpy activated(&first, &SingleInstance::activationRequested);
    QVERIFY(first.claim());
    // Only its user may connect.
    QCOMPARE(QFileInfo(path).permissions() & (QFile::ReadOther | QFile::WriteOther), 0);

    // The later copy blocks while it asks, as it does at its start, so it runs on its own thread
    // while this one answers.
    auto second = std::async(std::launch::async, [path] { return SingleInstance(path).claim(); });
    QTRY_COMPARE(activated.count(), 1);
    QCOMPARE(second.get(), false);

    // A stranger's bytes on the socket do nothing.
    QLocalSocket stranger;
    stranger.connectToServer(path);
    QVERIFY(stranger.waitForConnected(1000));
    stranger.write("delete everything\n");
    QTest::qWait(200);
    QCOMPARE(activated.count(), 1);
}

void TestPlatform::staleSocketIsTakenOver()
{
#ifdef Q_OS_UNIX
    QTemporaryDir dir;
    const QString path = dir.filePath("trevik.socket");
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

    SingleInstance restarted(path);
    QSignalSpy activated(&restarted, &SingleInstance::activationRequested);
    QVERIFY(restarted.claim());
    auto later = std::async(std::launch::async, [path] { return SingleInstance(path).claim(); });
    QTRY_COMPARE(activated.count(), 1);
    QCOMPARE(later.get(), false);
#else
    QSKIP("Stale socket files are a Unix matter.");
#endif
}

QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
