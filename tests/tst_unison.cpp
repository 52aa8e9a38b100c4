// SPDX-FileCopyrightText: 2027 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

// The board with a second real sync engine: Unison between two replicas on this machine (no
// network), run when the test says, the way a user runs it by hand or from a timer. It writes
// to a temporary name and renames, keeps the losing side of a conflict as
// "NAME (conflict on DATE).json", and judges changes by a file's time and inode. The board works
// on one replica, a second process writes on the other, as another device would. Skipped (exit
// 77) where Unison is not installed.

#include "fakes/edits.h"
#include "fakes/fake_app_support_directory.h"
#include "fakes/memory_preference_store.h"
#include "fakes/operations.h"
#include "fakes/test_files.h"
#include "services/storage_service.h"
#include "state/kanban_state.h"

#include <QDir>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

using namespace TestFiles;

namespace {

// Long enough for the watcher's report and the quiet time before a rescan, with room to spare.
constexpr int ReloadWaitMs = 10'000;

} // namespace

class TestUnison : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void anEditKeepsWhatTheOtherDeviceChanged();
    void concurrentEditsEndAsCopiesTheBoardResolves();
    void aDeletionMeetsAnEdit();

private:
    // One run of Unison between the replicas, both ways, as a user's "sync now".
    void sync();
    void onB(const QStringList &arguments);
    KanbanState &startBoard();

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_a;
    QString m_b;
    std::shared_ptr<MemoryPreferenceStore> m_prefs;
    std::unique_ptr<KanbanState> m_state;
};

void TestUnison::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_a = m_dir->filePath("a");
    m_b = m_dir->filePath("b");
    QVERIFY(QDir().mkpath(m_a + "/tasks"));
    QVERIFY(QDir().mkpath(m_b + "/tasks"));
    QVERIFY(QDir().mkpath(m_dir->filePath("unison")));
}

void TestUnison::cleanup()
{
    if (m_state)
        m_state->drain(5000);
    m_state.reset();
}

void TestUnison::sync()
{
    // Let the board's writes settle first: a sync in the middle of one is a user's bad luck,
    // not this test's subject.
    if (m_state)
        QVERIFY(m_state->drain(5000));
    QProcess unison;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Its archives in the test's own folder, never the user's.
    environment.insert("UNISON", m_dir->filePath("unison"));
    environment.insert("HOME", m_dir->path());
    unison.setProcessEnvironment(environment);
    unison.start("unison",
                 {"-batch", "-silent", "-root", m_a, "-root", m_b, "-perms", "0", "-times",
                  "-prefer", "newer", "-copyonconflict", "-confirmbigdel=false", "-ignore",
                  "Name .unison*"});
    QVERIFY(unison.waitForFinished(60000));
    QVERIFY2(unison.exitStatus() == QProcess::NormalExit && unison.exitCode() == 0,
             qPrintable(unison.readAllStandardError() + unison.readAllStandardOutput()));
}

void TestUnison::onB(const QStringList &arguments)
{
    QProcess writer;
    writer.start(TREVIK_SYNC_CLIENT, QStringList {m_b} + arguments);
    QVERIFY(writer.waitForFinished(30000));
    QCOMPARE(writer.exitCode(), 0);
}

KanbanState &TestUnison::startBoard()
{
    m_prefs = std::make_shared<MemoryPreferenceStore>();
    m_prefs->setValue("tv_workspaceDir", m_a);
    m_prefs->setValue("tv_workspaceChosen", true);
    m_state = std::make_unique<KanbanState>(
        m_prefs, std::make_shared<FakeAppSupportDirectory>(m_dir->filePath("support")));
    awaitOperation(m_state->workspaceManager().initialize());
    return *m_state;
}

void TestUnison::anEditKeepsWhatTheOtherDeviceChanged()
{
    KanbanState &board = startBoard();
    const OperationResult created(
        board.taskManager().createTask("Plan", "Old notes", TaskColumn::Enlisted));
    QCOMPARE(created.wait(), QString());
    const QString key = created.result();
    sync();
    QCOMPARE(titlesIn(m_b), QStringList({"Plan"}));

    // The editor opens here; meanwhile the other device changes the details.
    const TaskData shown = board.taskManager().task(key);
    onB({"edit", key, "Plan", "Notes from the other device"});
    sync();
    QTRY_COMPARE_WITH_TIMEOUT(board.taskManager().task(key).details, "Notes from the other device",
                              ReloadWaitMs);

    // Saving the title changes the title alone, on both devices.
    QCOMPARE(awaitOperation(board.taskManager().editTask(key, texts(shown.title, shown.details),
                                                         texts("Plan for A", shown.details))),
             QString());
    sync();
    for (const QString &folder : {m_a, m_b}) {
        const auto task = StorageService::decodeTaskFile(
            taskFilesIn(folder).value(key + ".json").toStdString());
        QVERIFY(task);
        QCOMPARE(task->title, "Plan for A");
        QCOMPARE(task->details, "Notes from the other device");
    }
    QCOMPARE(taskFilesIn(m_a), taskFilesIn(m_b));
}

void TestUnison::concurrentEditsEndAsCopiesTheBoardResolves()
{
    KanbanState &board = startBoard();
    const OperationResult created(
        board.taskManager().createTask("Shared", "", TaskColumn::InProgress));
    QCOMPARE(created.wait(), QString());
    const QString key = created.result();
    sync();

    // Each device edits the task before they sync: the newer (B's) keeps the name, A's version
    // is kept beside it as Unison's conflict copy, and the board shows both, marked.
    QCOMPARE(awaitOperation(editTask(board, key, "Title from A", "")), QString());
    QTest::qWait(1100); // a later time than A's, to the second
    onB({"edit", key, "Title from B", ""});
    sync();
    sync(); // the copy reaches the other device too
    QTRY_COMPARE_WITH_TIMEOUT(board.board().tasks().size(), 2u, ReloadWaitMs);
    QCOMPARE(titlesIn(m_a), QStringList({"Title from A", "Title from B"}));
    QCOMPARE(titlesIn(m_b), QStringList({"Title from A", "Title from B"}));
    QTRY_COMPARE_WITH_TIMEOUT(board.taskManager().task(key).title, "Title from B", ReloadWaitMs);
    const QStringList copies = board.conflictManager().conflictingKeys(key);
    QCOMPARE(copies.size(), 1);
    QVERIFY2(copies.first().contains("conflict"), qPrintable(copies.first()));
    QVERIFY(board.taskManager().task(key).conflicted);

    // Kept as two tasks here: both edits live on, on both devices, as two tasks.
    QCOMPARE(awaitOperation(board.conflictManager().keepBothCopies(copies.first())), QString());
    sync();
    QVERIFY(!board.taskManager().task(key).conflicted);
    for (const QString &folder : {m_a, m_b}) {
        QCOMPARE(titlesIn(folder), QStringList({"Title from A", "Title from B"}));
        QSet<QString> ids;
        for (const QByteArray &content : taskFilesIn(folder))
            ids.insert(StorageService::decodeTaskFile(content.toStdString())->id);
        QCOMPARE(ids.size(), 2);
    }
    QCOMPARE(taskFilesIn(m_a), taskFilesIn(m_b));
}

void TestUnison::aDeletionMeetsAnEdit()
{
    // The other device deletes a task this one edits later: the edit is newer and comes back
    // to the other device; nothing is lost on either side.
    KanbanState &board = startBoard();
    const OperationResult created(
        board.taskManager().createTask("Doomed", "", TaskColumn::Enlisted));
    QCOMPARE(created.wait(), QString());
    const QString key = created.result();
    sync();
    onB({"remove", key});
    QTest::qWait(1100);
    QCOMPARE(awaitOperation(editTask(board, key, "Saved by an edit", "")), QString());
    sync();
    QCOMPARE(titlesIn(m_a), QStringList({"Saved by an edit"}));
    QCOMPARE(titlesIn(m_b), QStringList({"Saved by an edit"}));
    QTest::qWait(500);
    QCOMPARE(board.taskManager().task(key).title, "Saved by an edit");
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (QStandardPaths::findExecutable("unison").isEmpty()) {
        std::fputs("Unison is not installed (Debian's \"unison\"): skipped.\n", stdout);
        return 77;
    }
    TestUnison test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_unison.moc"
