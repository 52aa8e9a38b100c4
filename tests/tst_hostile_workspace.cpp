#include "fakes/test_files.h"
#include "services/storage_error.h"
#include "services/storage_service.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// A synced folder can hold anything another program or machine left in it. Loading must take
// the valid tasks, skip the rest, never hang or crash, and write nothing anywhere.

using namespace TestFiles;

namespace {

QByteArray taskJson(const QByteArray &id, const QByteArray &title = "T",
                    const QByteArray &extra = QByteArray())
{
    return R"({"id":")" + id + R"(","title":")" + title + R"(","details":"","column":"done",)"
        + extra
        + R"("metadata":{"createdAt":"2024-03-05T09:00:00.000","lastMovedAt":"2024-03-05T09:00:00.000"}})";
}

// Every entry under a folder with its size and modification time, links not followed.
QStringList snapshot(const QString &root)
{
    QStringList entries;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat st;
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
            continue;
        entries << QStringLiteral("%1 %2 %3 %4")
                       .arg(path)
                       .arg(st.st_mode)
                       .arg(qint64(st.st_size))
                       .arg(qint64(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec);
    }
    entries.sort();
    return entries;
}

} // namespace

class TestHostileWorkspace : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void loadsValidTasksAndSkipsTheRest();
    void filesVanishingDuringLoadAreSkipped();
    void tasksPathThatIsAFile();
    void savingThroughALinkNeverWritesOutside();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_base;
    QString m_tasks;
};

void TestHostileWorkspace::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_base = m_dir->filePath("workspace");
    m_tasks = m_base + "/tasks";
    QVERIFY(QDir().mkpath(m_tasks));
}

void TestHostileWorkspace::loadsValidTasksAndSkipsTheRest()
{
    QStringList expected;
    for (const char *id : {"valid-1", "valid-2", "valid-3"}) {
        writeFile(m_tasks + '/' + id + ".json", taskJson(id));
        expected << id;
    }

    // Huge files: a valid task with 50 MB of details loads; 50 MB of junk does not.
    writeFile(m_tasks + "/huge-task.json",
              taskJson("huge", "Huge", R"("notes":")" + QByteArray(50 << 20, 'x') + R"(",)"));
    expected << "huge";
    writeFile(m_tasks + "/huge-junk.json", QByteArray(50 << 20, '\x01'));

    // Nesting 100,000 levels deep, closed (an ignored member of a valid task) and unclosed.
    writeFile(m_tasks + "/deep-valid.json",
              taskJson("deep", "Deep",
                       R"("extra":)" + QByteArray(100'000, '[') + QByteArray(100'000, ']') + ","));
    expected << "deep";
    writeFile(m_tasks + "/deep-open.json", "{\"a\":" + QByteArray(100'000, '['));

    // Encodings and stray bytes.
    writeFile(m_tasks + "/bad-utf8.json", taskJson("bad-utf8", "caf\xC3\x28"));
    writeFile(m_tasks + "/overlong-utf8.json", taskJson("overlong", "\xC0\xAF"));
    writeFile(m_tasks + "/surrogate.json", taskJson("surrogate", "\\ud800"));
    writeFile(m_tasks + "/bom.json", "\xEF\xBB\xBF" + taskJson("bom"));
    writeFile(m_tasks + "/nul-inside.json", taskJson("nul-raw", QByteArray("a\0b", 3)));
    writeFile(m_tasks + "/nul-after.json", taskJson("nul-after") + QByteArray(1, '\0'));
    writeFile(m_tasks + "/escaped-nul-title.json", taskJson("escaped-nul", "a\\u0000b"));
    expected << "escaped-nul"; // a NUL in a title is text like any other

    // Identifiers that would name something outside the folder.
    for (const char *id : {"../escape", "..", ".", "a/b", "a\\\\b", "x\\u0000y", ""})
        writeFile(m_tasks + "/id-" + QByteArray::number(qHash(QByteArray(id))) + ".json",
                  taskJson(id));

    // Links: to a task outside the folder, to a folder, to itself, to nothing.
    QVERIFY(QDir().mkpath(m_dir->filePath("elsewhere")));
    writeFile(m_dir->filePath("elsewhere/outside.json"), taskJson("linked"));
    expected << "linked";
    QVERIFY(QFile::link(m_dir->filePath("elsewhere/outside.json"), m_tasks + "/to-task.json"));
    QVERIFY(QFile::link(m_dir->filePath("elsewhere"), m_tasks + "/to-folder.json"));
    QVERIFY(QFile::link(m_tasks + "/self.json", m_tasks + "/self.json"));
    QVERIFY(QFile::link(m_tasks + "/missing", m_tasks + "/dangling.json"));
    QVERIFY(QFile::link("/dev/zero", m_tasks + "/device.json"));

    // A pipe nobody writes to would block a plain open for ever.
    QCOMPARE(::mkfifo(QFile::encodeName(m_tasks + "/pipe.json").constData(), 0644), 0);

    // Unreadable: left out for a normal user; root reads every file anyway.
    writeFile(m_tasks + "/unreadable.json", taskJson("unreadable"));
    QVERIFY(QFile::setPermissions(m_tasks + "/unreadable.json", QFileDevice::WriteOwner));
    if (::geteuid() == 0)
        expected << "unreadable";
    expected.sort();

    const QStringList before = snapshot(m_dir->path());
    const std::vector<Task> tasks = StorageService(m_base).loadAllTasks();
    QCOMPARE(sortedIds(tasks), expected);
    QCOMPARE(snapshot(m_dir->path()), before);
    for (const Task &task : tasks)
        QVERIFY(StorageService::isPlainFileName(task.id));
}

void TestHostileWorkspace::filesVanishingDuringLoadAreSkipped()
{
    constexpr int Count = 3000;
    for (int i = 0; i < Count; ++i)
        writeFile(m_tasks + QStringLiteral("/t%1.json").arg(i),
                  taskJson("t" + QByteArray::number(i)));

    // Another program deletes every other file while the board loads.
    std::atomic<bool> start = false;
    std::thread remover([&] {
        while (!start)
            std::this_thread::yield();
        for (int i = 0; i < Count; i += 2)
            ::unlink(QFile::encodeName(m_tasks + QStringLiteral("/t%1.json").arg(i)).constData());
    });
    start = true;
    const std::vector<Task> tasks = StorageService(m_base).loadAllTasks();
    remover.join();

    QVERIFY(tasks.size() >= size_t(Count / 2));
    QVERIFY(tasks.size() <= size_t(Count));
    for (const Task &task : tasks)
        QVERIFY(task.id.startsWith('t'));
    // Once the dust settles exactly the remaining files load.
    QCOMPARE(StorageService(m_base).loadAllTasks().size(), size_t(Count / 2));
}

void TestHostileWorkspace::tasksPathThatIsAFile()
{
    QVERIFY(QDir(m_tasks).removeRecursively());
    writeFile(m_tasks, taskJson("not-a-folder"));
    StorageService storage(m_base);
    QVERIFY(storage.loadAllTasks().empty());
    Task task = Task::create("New", "");
    QVERIFY_THROWS_EXCEPTION(StorageError, storage.saveTask(task));
    QCOMPARE(QFileInfo(m_tasks).isFile(), true);
    QCOMPARE(QDir(m_base).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({"tasks"}));
}

void TestHostileWorkspace::savingThroughALinkNeverWritesOutside()
{
    // The task's own file is a link to a file elsewhere: a save replaces the link in the tasks
    // folder and leaves the target alone.
    QVERIFY(QDir().mkpath(m_dir->filePath("elsewhere")));
    const QString outside = m_dir->filePath("elsewhere/target.json");
    writeFile(outside, taskJson("linked", "Outside"));
    QVERIFY(QFile::link(outside, m_tasks + "/linked.json"));

    StorageService storage(m_base);
    std::vector<Task> tasks = storage.loadAllTasks();
    QCOMPARE(tasks.size(), size_t(1));
    tasks[0].title = "Changed";
    storage.saveTask(tasks[0]);

    QCOMPARE(readFile(outside), taskJson("linked", "Outside"));
    QVERIFY(!QFileInfo(m_tasks + "/linked.json").isSymLink());
    QVERIFY(readFile(m_tasks + "/linked.json").contains("\"title\":\"Changed\""));
}

QTEST_GUILESS_MAIN(TestHostileWorkspace)
#include "tst_hostile_workspace.moc"
