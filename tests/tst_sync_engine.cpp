// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

// The board with a real sync engine between two devices: two Syncthing instances share two
// workspace folders inside a network of their own (only loopback; discovery, relays, NAT and
// usage reports off; each other's 127.0.0.1 address given). The board state works on one side,
// a second process writes on the other, as another device would. Run through
// in_private_network.sh, which skips it where Syncthing or a private network is missing.

#include "fakes/edits.h"
#include "fakes/fake_app_support_directory.h"
#include "fakes/memory_preference_store.h"
#include "fakes/operations.h"
#include "fakes/test_files.h"
#include "services/storage_service.h"
#include "state/kanban_state.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace TestFiles;

namespace {

const QString ApiKey = QStringLiteral("trevik-test-key");
// Time for a change to reach the other device (fsWatcherDelayS 1, then the exchange).
constexpr int SyncWaitMs = 60'000;

// One device: a Syncthing instance with its home and its workspace folder.
struct Device
{
    QString name;
    QString home;
    QString folder;
    QString id;
    int port = 0;
    int guiPort = 0;
    std::unique_ptr<QProcess> process;
};

} // namespace

class TestSyncEngine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void anEditKeepsWhatTheOtherDeviceChanged();
    void concurrentEditsEndAsCopiesTheBoardResolves();

private:
    void generate(Device &device, int port, int guiPort);
    void configure(const Device &self, const Device &peer, bool dials);
    void start(Device &device);
    // Asks the device's REST interface; the reply's body.
    QByteArray rest(const Device &device, const QByteArray &verb, const QString &path);
    bool connected(const Device &device, const Device &peer);
    // Waits until both folders hold the same task files, `count` of them.
    bool inStep(int count);
    // Runs the other device's writer.
    void onB(const QStringList &arguments);
    KanbanState &startBoard();

    std::unique_ptr<QTemporaryDir> m_dir;
    Device m_a;
    Device m_b;
    QNetworkAccessManager m_network;
    int m_round = 0;
    std::shared_ptr<MemoryPreferenceStore> m_prefs;
    std::unique_ptr<KanbanState> m_state;
};

void TestSyncEngine::initTestCase()
{
    if (QStandardPaths::findExecutable("syncthing").isEmpty())
        QSKIP("Syncthing is not installed");
    if (qEnvironmentVariable("TREVIK_PRIVATE_NETWORK") != "1")
        QSKIP("Runs only in a private network: start it through in_private_network.sh");
    QVERIFY(QFile::exists(TREVIK_SYNC_CLIENT));
}

void TestSyncEngine::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_a = Device {"a", {}, {}, {}, 0, 0, {}};
    m_b = Device {"b", {}, {}, {}, 0, 0, {}};
    // Ports of its own for each test: the last test's instances may still hold theirs while
    // they shut down, and a device that cannot listen waits for its retries (or never meets).
    const int round = 10 * m_round++;
    generate(m_a, 22001 + round, 28001 + round);
    generate(m_b, 22002 + round, 28002 + round);
    // Only a dials, and only once b listens: a dial that finds nobody makes Syncthing wait
    // longer and longer before the next (up to a minute), which made the test's time vary
    // from 13 s to 113 s.
    configure(m_a, m_b, true);
    configure(m_b, m_a, false);
    start(m_b);
    QTRY_VERIFY_WITH_TIMEOUT(!rest(m_b, "GET", "/rest/system/ping").isEmpty(), SyncWaitMs);
    start(m_a);
    QTRY_VERIFY_WITH_TIMEOUT(!rest(m_a, "GET", "/rest/system/ping").isEmpty(), SyncWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(connected(m_a, m_b) && connected(m_b, m_a), SyncWaitMs);
}

void TestSyncEngine::cleanup()
{
    if (m_state)
        m_state->drain(5000);
    m_state.reset();
    for (Device *device : {&m_a, &m_b}) {
        if (device->process) {
            device->process->terminate();
            if (!device->process->waitForFinished(5000))
                device->process->kill();
            device->process->waitForFinished(2000);
        }
    }
}

void TestSyncEngine::generate(Device &device, int port, int guiPort)
{
    device.home = m_dir->filePath("home-" + device.name);
    device.folder = m_dir->filePath("workspace-" + device.name);
    device.port = port;
    device.guiPort = guiPort;
    QVERIFY(QDir().mkpath(device.folder + "/tasks"));
    QProcess generate;
    generate.start("syncthing", {"generate", "--home=" + device.home, "--no-default-folder"});
    QVERIFY(generate.waitForFinished(30000));
    const QString output = generate.readAllStandardOutput() + generate.readAllStandardError();
    const auto match = QRegularExpression("Device ID: ([A-Z0-9-]+)").match(output);
    QVERIFY2(match.hasMatch(), qPrintable(output));
    device.id = match.captured(1);
}

void TestSyncEngine::configure(const Device &self, const Device &peer, bool dials)
{
    // Only what the test needs; Syncthing fills in the rest. Nothing leaves loopback: no global
    // or local discovery, no relays, no NAT traversal, no usage reports, no upgrades.
    const QString config = QStringLiteral(R"(<configuration version="36">
    <folder id="trevik" label="trevik" path="%1" type="sendreceive" rescanIntervalS="2" fsWatcherEnabled="true" fsWatcherDelayS="1">
        <device id="%2"></device>
        <device id="%3"></device>
        <maxConflicts>10</maxConflicts>
    </folder>
    <device id="%2" name="%4" compression="metadata"><address>dynamic</address></device>
    <device id="%3" name="%5" compression="metadata"><address>%6</address></device>
    <gui enabled="true" tls="false"><address>127.0.0.1:%7</address><apikey>%8</apikey></gui>
    <options>
        <listenAddress>tcp://127.0.0.1:%9</listenAddress>
        <globalAnnounceEnabled>false</globalAnnounceEnabled>
        <localAnnounceEnabled>false</localAnnounceEnabled>
        <relaysEnabled>false</relaysEnabled>
        <natEnabled>false</natEnabled>
        <startBrowser>false</startBrowser>
        <urAccepted>-1</urAccepted>
        <autoUpgradeIntervalH>0</autoUpgradeIntervalH>
        <crashReportingEnabled>false</crashReportingEnabled>
        <reconnectionIntervalS>1</reconnectionIntervalS>
        <announceLANAddresses>false</announceLANAddresses>
    </options>
</configuration>
)")
                               .arg(self.folder, self.id, peer.id, self.name, peer.name)
                               .arg(dials ? QStringLiteral("tcp://127.0.0.1:%1").arg(peer.port)
                                          : QStringLiteral("dynamic"))
                               .arg(self.guiPort)
                               .arg(ApiKey)
                               .arg(self.port);
    writeFile(self.home + "/config.xml", config.toUtf8());
}

void TestSyncEngine::start(Device &device)
{
    device.process = std::make_unique<QProcess>();
    device.process->setProcessChannelMode(QProcess::MergedChannels);
    device.process->setStandardOutputFile(device.home + "/log.txt");
    device.process->start(
        "syncthing",
        {"serve", "--home=" + device.home, "--no-browser", "--no-restart", "--no-upgrade"});
    QVERIFY(device.process->waitForStarted(10000));
}

QByteArray TestSyncEngine::rest(const Device &device, const QByteArray &verb, const QString &path)
{
    QNetworkRequest request(
        QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(device.guiPort).arg(path)));
    request.setRawHeader("X-API-Key", ApiKey.toUtf8());
    QNetworkReply *reply = m_network.sendCustomRequest(request, verb);
    QEventLoop loop;
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    const QByteArray body = reply->isFinished() && reply->error() == QNetworkReply::NoError
        ? reply->readAll()
        : QByteArray();
    reply->deleteLater();
    return body;
}

bool TestSyncEngine::connected(const Device &device, const Device &peer)
{
    const QJsonObject connections
        = QJsonDocument::fromJson(rest(device, "GET", "/rest/system/connections"))
              .object()
              .value("connections")
              .toObject();
    return connections.value(peer.id).toObject().value("connected").toBool();
}

bool TestSyncEngine::inStep(int count)
{
    QDeadlineTimer deadline(SyncWaitMs);
    while (!deadline.hasExpired()) {
        if (taskFilesIn(m_a.folder).size() == count
            && taskFilesIn(m_a.folder) == taskFilesIn(m_b.folder))
            return true;
        QTest::qWait(100);
    }
    qWarning("not in step: a has %s; b has %s",
             qPrintable(taskFilesIn(m_a.folder).keys().join(", ")),
             qPrintable(taskFilesIn(m_b.folder).keys().join(", ")));
    return false;
}

void TestSyncEngine::onB(const QStringList &arguments)
{
    QProcess writer;
    writer.start(TREVIK_SYNC_CLIENT, QStringList {m_b.folder} + arguments);
    QVERIFY(writer.waitForFinished(30000));
    QCOMPARE(writer.exitCode(), 0);
}

KanbanState &TestSyncEngine::startBoard()
{
    m_prefs = std::make_shared<MemoryPreferenceStore>();
    m_prefs->setValue("tv_workspaceDir", m_a.folder);
    m_prefs->setValue("tv_workspaceChosen", true);
    m_state = std::make_unique<KanbanState>(
        m_prefs, std::make_shared<FakeAppSupportDirectory>(m_dir->filePath("support")));
    awaitOperation(m_state->workspaceManager().initialize());
    return *m_state;
}

void TestSyncEngine::anEditKeepsWhatTheOtherDeviceChanged()
{
    KanbanState &board = startBoard();
    const OperationResult created(
        board.taskManager().createTask("Plan", "Old notes", TaskColumn::Enlisted));
    QCOMPARE(created.wait(), QString());
    const QString key = created.result();
    QVERIFY(inStep(1));

    // The editor opens here; meanwhile the other device changes the details.
    const TaskData shown = board.taskManager().task(key);
    onB({"edit", key, "Plan", "Notes from the other device"});
    QVERIFY(inStep(1));
    QTRY_COMPARE_WITH_TIMEOUT(board.taskManager().task(key).details, "Notes from the other device",
                              SyncWaitMs);

    // Saving the title changes the title alone.
    QCOMPARE(awaitOperation(board.taskManager().editTask(key, texts(shown.title, shown.details),
                                                         texts("Plan for A", shown.details))),
             QString());
    QVERIFY(inStep(1));
    for (const QString &folder : {m_a.folder, m_b.folder}) {
        const auto task = StorageService::decodeTaskFile(
            taskFilesIn(folder).value(key + ".json").toStdString());
        QVERIFY(task);
        QCOMPARE(task->title, "Plan for A");
        QCOMPARE(task->details, "Notes from the other device");
    }
}

void TestSyncEngine::concurrentEditsEndAsCopiesTheBoardResolves()
{
    KanbanState &board = startBoard();
    const OperationResult created(
        board.taskManager().createTask("Shared", "", TaskColumn::InProgress));
    QCOMPARE(created.wait(), QString());
    const QString key = created.result();
    QVERIFY(inStep(1));

    // The two devices lose each other, each edits the task, and they meet again.
    rest(m_a, "POST", "/rest/system/pause?device=" + m_b.id);
    rest(m_b, "POST", "/rest/system/pause?device=" + m_a.id);
    QTRY_VERIFY_WITH_TIMEOUT(!connected(m_a, m_b) && !connected(m_b, m_a), SyncWaitMs);
    QCOMPARE(awaitOperation(editTask(board, key, "Title from A", "")), QString());
    onB({"edit", key, "Title from B", ""});
    // Each has seen its own change before they meet.
    QTest::qWait(4000);
    rest(m_a, "POST", "/rest/system/resume?device=" + m_b.id);
    rest(m_b, "POST", "/rest/system/resume?device=" + m_a.id);

    // The sync engine keeps one version under the name and the other as a conflict copy; the
    // board shows both, marked.
    QVERIFY(inStep(2));
    QTRY_COMPARE_WITH_TIMEOUT(board.board().tasks().size(), 2u, SyncWaitMs);
    QStringList keys = board.conflictManager().conflictingKeys(key);
    QCOMPARE(keys.size(), 1);
    QVERIFY(board.taskManager().task(key).conflicted);
    QCOMPARE(titlesIn(m_a.folder), QStringList({"Title from A", "Title from B"}));

    // Kept as two tasks on this device: both edits live on, on both devices.
    QCOMPARE(awaitOperation(board.conflictManager().keepBothCopies(keys.first())), QString());
    QVERIFY(inStep(2));
    QVERIFY(!board.taskManager().task(key).conflicted);
    for (const QString &folder : {m_a.folder, m_b.folder}) {
        QCOMPARE(titlesIn(folder), QStringList({"Title from A", "Title from B"}));
        QSet<QString> ids;
        for (const QByteArray &content : taskFilesIn(folder))
            ids.insert(StorageService::decodeTaskFile(content.toStdString())->id);
        QCOMPARE(ids.size(), 2);
    }
}

QTEST_GUILESS_MAIN(TestSyncEngine)
#include "tst_sync_engine.moc"
