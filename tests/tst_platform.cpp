#include "fakes/fake_platform_services.h"
#include "ui/app_setup.h"
#include "ui/platform.h"

#include <QSignalSpy>
#include <QTest>

class TestPlatform : public QObject
{
    Q_OBJECT

private slots:
    void servicesAnswerThroughPlatform();
    void missingServicesFailQuietly();
    void failedRegistrationLeavesOneLine();
};

void TestPlatform::servicesAnswerThroughPlatform()
{
    auto links = std::make_shared<FakeLinkOpener>();
    links->schemes = {"mailto", "https"};
    auto clipboard = std::make_shared<FakeClipboard>();
    auto chooser = std::make_shared<FakeFolderChooser>();
    Platform::setServices({links, clipboard, chooser});
    Platform platform;

    QVERIFY(platform.canOpenUrl(QUrl("mailto:someone@example.com")));
    QVERIFY(!platform.canOpenUrl(QUrl("ftp://example.com")));
    QVERIFY(platform.openUrl(QUrl("https://example.com/page")));
    QCOMPARE(links->opened, QList<QUrl>({QUrl("https://example.com/page")}));

    platform.copyText("UPI id");
    QCOMPARE(clipboard->text(), "UPI id");

    QSignalSpy chosen(&platform, &Platform::folderChosen);
    QSignalSpy cancelled(&platform, &Platform::folderChoiceCancelled);
    chooser->answer = "/home/user/Dropbox/Trevik";
    platform.chooseFolder();
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.first().at(0).toString(), "/home/user/Dropbox/Trevik");
    chooser->answer.reset();
    platform.chooseFolder();
    QCOMPARE(cancelled.count(), 1);
    QCOMPARE(chooser->asked, 2);
}

void TestPlatform::missingServicesFailQuietly()
{
    Platform::setServices({});
    Platform platform;
    QVERIFY(!platform.canOpenUrl(QUrl("mailto:a@b.c")));
    QVERIFY(!platform.openUrl(QUrl("mailto:a@b.c")));
    platform.copyText("ignored");
    QSignalSpy cancelled(&platform, &Platform::folderChoiceCancelled);
    platform.chooseFolder();
    QCOMPARE(cancelled.count(), 1);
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

QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
