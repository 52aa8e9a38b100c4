// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fakes/test_files.h"
#include "services/batch_file_reader.h"
#include "services/storage_error.h"
#include "services/storage_service.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// A synced folder can hold anything another program or machine left in it. Loading must take
// the valid tasks, skip the rest, never hang or crash, and write nothing anywhere.

using namespace TestFiles;

namespace {

// Files are read in batches where the system offers it, and one by one where it does not: both
// ways take and skip exactly the same.
void readingWays()
{
    QTest::addColumn<bool>("oneByOne");
    QTest::newRow("in batches") << false;
    QTest::newRow("one by one") << true;
}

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
#ifdef Q_OS_MACOS
        const timespec &modified = st.st_mtimespec;
#else
        const timespec &modified = st.st_mtim;
#endif
        entries << QStringLiteral("%1 %2 %3 %4")
                       .arg(path)
                       .arg(st.st_mode)
                       .arg(qint64(st.st_size))
                       .arg(qint64(modified.tv_sec) * 1'000'000'000 + modified.tv_nsec);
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
    void cleanup();
    void loadsValidTasksAndSkipsTheRest_data();
    void loadsValidTasksAndSkipsTheRest();
    void filesVanishingDuringLoadAreSkipped_data();
    void filesVanishingDuringLoadAreSkipped();
    void aLowLimitOnOpenFilesStillLoadsEveryFile_data();
    void aLowLimitOnOpenFilesStillLoadsEveryFile();
    void tasksPathThatIsNotAFolder_data();
    void tasksPathThatIsNotAFolder();
    void savingThroughALinkNeverWritesOutside();
    void batchReadingHandsEachEntryOverOnce_data();
    void batchReadingHandsEachEntryOverOnce();

private:
    // Reads the way the current row of readingWays() says.
    static void useReadingWay();
    // Writes t0.json … t<count-1>.json, each a valid task.
    void writeNumberedTasks(int count);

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

void TestHostileWorkspace::cleanup()
{
    qunsetenv("TREVIK_NO_IO_URING");
}

void TestHostileWorkspace::useReadingWay()
{
    QFETCH(bool, oneByOne);
    if (oneByOne)
        qputenv("TREVIK_NO_IO_URING", "1");
}

void TestHostileWorkspace::writeNumberedTasks(int count)
{
    for (int i = 0; i < count; ++i)
        writeFile(m_tasks + QStringLiteral("/t%1.json").arg(i),
                  taskJson("t" + QByteArray::number(i)));
}

void TestHostileWorkspace::loadsValidTasksAndSkipsTheRest_data()
{
    readingWays();
}

void TestHostileWorkspace::loadsValidTasksAndSkipsTheRest()
{
    useReadingWay();
    QStringList expected;
    for (const char *id : {"valid-1", "valid-2", "valid-3"}) {
        writeFile(m_tasks + '/' + id + ".json", taskJson(id));
        expected << id;
    }

    // Big files: a task with 10 MB of notes loads; 50 MB of junk, a 20 MB task and a sparse
    // file claiming a terabyte (no disk space, but a size to allocate) are left out unread.
    writeFile(m_tasks + "/big-task.json",
              taskJson("big", "Big", R"("notes":")" + QByteArray(10 << 20, 'x') + R"(",)"));
    expected << "big";
    writeFile(m_tasks + "/huge-junk.json", QByteArray(50 << 20, '\x01'));
    writeFile(m_tasks + "/huge-task.json",
              taskJson("huge", "Huge", R"("notes":")" + QByteArray(20 << 20, 'x') + R"(",)"));
    {
        QFile sparse(m_tasks + "/sparse.json");
        QVERIFY(sparse.open(QIODevice::WriteOnly));
        QVERIFY(sparse.resize(qint64(1) << 40));
    }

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
    expected << "surrogate"; // shown with U+FFFD, the file as written
    writeFile(m_tasks + "/bom.json", "\xEF\xBB\xBF" + taskJson("bom"));
    writeFile(m_tasks + "/nul-inside.json", taskJson("nul-raw", QByteArray("a\0b", 3)));
    writeFile(m_tasks + "/nul-after.json", taskJson("nul-after") + QByteArray(1, '\0'));
    writeFile(m_tasks + "/escaped-nul-title.json", taskJson("escaped-nul", "a\\u0000b"));
    expected << "escaped-nul"; // a NUL in a title is text like any other

    // Links are never followed: to a task outside the folder, to a folder, to itself, to
    // nothing, to a device, to a file that never ends.
    QVERIFY(QDir().mkpath(m_dir->filePath("elsewhere")));
    writeFile(m_dir->filePath("elsewhere/outside.json"), taskJson("linked"));
    QVERIFY(QFile::link(m_dir->filePath("elsewhere/outside.json"), m_tasks + "/to-task.json"));
    QVERIFY(QFile::link(m_dir->filePath("elsewhere"), m_tasks + "/to-folder.json"));
    QVERIFY(QFile::link(m_tasks + "/self.json", m_tasks + "/self.json"));
    QVERIFY(QFile::link(m_tasks + "/missing", m_tasks + "/dangling.json"));
    QVERIFY(QFile::link("/dev/zero", m_tasks + "/device.json"));
    QVERIFY(QFile::link("/proc/self/pagemap", m_tasks + "/pagemap.json"));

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

void TestHostileWorkspace::filesVanishingDuringLoadAreSkipped_data()
{
    readingWays();
}

void TestHostileWorkspace::filesVanishingDuringLoadAreSkipped()
{
    useReadingWay();
    constexpr int Count = 3000;
    writeNumberedTasks(Count);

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

void TestHostileWorkspace::aLowLimitOnOpenFilesStillLoadsEveryFile_data()
{
    readingWays();
}

void TestHostileWorkspace::aLowLimitOnOpenFilesStillLoadsEveryFile()
{
#ifdef Q_OS_LINUX
    useReadingWay();
    // Fewer files than bring in a second reading thread: one batch at a time, in order.
    constexpr int Count = 300;
    writeNumberedTasks(Count);

    // Room for a few more descriptors than are open now: a batch's opens run out part-way.
    const qsizetype open = QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files).size();
    struct rlimit old;
    QCOMPARE(::getrlimit(RLIMIT_NOFILE, &old), 0);
    struct rlimit tight = old;
    tight.rlim_cur = rlim_t(open + 16);
    QCOMPARE(::setrlimit(RLIMIT_NOFILE, &tight), 0);
    auto restore = qScopeGuard([&old] { ::setrlimit(RLIMIT_NOFILE, &old); });
    const std::vector<Task> tasks = StorageService(m_base).loadAllTasks();
    restore.dismiss();
    QCOMPARE(::setrlimit(RLIMIT_NOFILE, &old), 0);

    QCOMPARE(tasks.size(), size_t(Count));
#else
    QSKIP("the open descriptors are counted through /proc");
#endif
}

void TestHostileWorkspace::tasksPathThatIsNotAFolder_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a file") << "file";
    QTest::newRow("a named pipe") << "pipe";
}

void TestHostileWorkspace::tasksPathThatIsNotAFolder()
{
    QFETCH(QString, kind);
    QVERIFY(QDir(m_tasks).removeRecursively());
    if (kind == "file")
        writeFile(m_tasks, taskJson("not-a-folder"));
    else
        QCOMPARE(::mkfifo(QFile::encodeName(m_tasks).constData(), 0644), 0);
    const QStringList before = snapshot(m_dir->path());

    StorageService storage(m_base);
    QVERIFY(storage.loadAllTasks().empty());
    Task task = Task::create("New", "");
    try {
        storage.saveTask(task);
        QFAIL("saving into a tasks path that is not a folder must fail");
    } catch (const StorageError &error) {
        // The reason names the tasks folder, so that the user can see what is wrong.
        QCOMPARE(error.error(), ENOTDIR);
        QVERIFY(error.message().endsWith("(" + m_tasks + ")"));
    }
    QCOMPARE(snapshot(m_dir->path()), before);
}

void TestHostileWorkspace::savingThroughALinkNeverWritesOutside()
{
    // A task's file is swapped for a link to a file elsewhere after loading: the save does not
    // go through the link, and a delete does not remove its target.
    writeFile(m_tasks + "/linked.json", taskJson("linked", "Inside"));
    StorageService storage(m_base);
    std::vector<Task> tasks = storage.loadAllTasks();
    QCOMPARE(tasks.size(), size_t(1));

    QVERIFY(QDir().mkpath(m_dir->filePath("elsewhere")));
    const QString outside = m_dir->filePath("elsewhere/target.json");
    writeFile(outside, taskJson("linked", "Outside"));
    QVERIFY(QFile::remove(m_tasks + "/linked.json"));
    QVERIFY(QFile::link(outside, m_tasks + "/linked.json"));

    tasks[0].title = "Changed";
    QVERIFY_THROWS_EXCEPTION(ChangedElsewhereError, storage.saveTask(tasks[0]));
    QVERIFY_THROWS_EXCEPTION(ChangedElsewhereError,
                             storage.deleteTaskFile(tasks[0].key, tasks[0].stamp));
    QCOMPARE(readFile(outside), taskJson("linked", "Outside"));
    QVERIFY(QFileInfo(m_tasks + "/linked.json").isSymLink());
}

void TestHostileWorkspace::batchReadingHandsEachEntryOverOnce_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("outcome");
    using Outcome = BatchFileReader::Outcome;
    QTest::newRow("a task file") << "file" << int(Outcome::Read);
    QTest::newRow("an empty file") << "empty" << int(Outcome::Read);
    QTest::newRow("a file at the size limit") << "limit" << int(Outcome::Read);
    QTest::newRow("a file one byte over") << "over" << int(Outcome::Unreadable);
    QTest::newRow("a named pipe") << "pipe" << int(Outcome::Unreadable);
    QTest::newRow("a folder") << "folder" << int(Outcome::Unreadable);
    // What the batch cannot open is left to the ordinary reading, which has the last word.
    QTest::newRow("a link to a file") << "link" << int(Outcome::ReadAlone);
    QTest::newRow("gone since the listing") << "gone" << int(Outcome::ReadAlone);
}

void TestHostileWorkspace::batchReadingHandsEachEntryOverOnce()
{
    QFETCH(QString, kind);
    QFETCH(int, outcome);
    constexpr qint64 Limit = 1000;
    // Among more files than one batch takes, so that every batch boundary is crossed.
    constexpr int Count = 150;
    constexpr int Odd = 70;
    std::vector<std::string> names;
    for (int i = 0; i < Count; ++i) {
        const QString name = QStringLiteral("t%1.json").arg(i);
        names.push_back(name.toStdString());
        if (i != Odd)
            writeFile(m_tasks + '/' + name, "content of " + name.toUtf8());
    }
    const QString odd = m_tasks + '/' + QString::fromStdString(names[Odd]);
    const QByteArray oddPath = QFile::encodeName(odd);
    QByteArray oddContent;
    if (kind == "file")
        oddContent = taskJson("t70");
    else if (kind == "limit")
        oddContent = QByteArray(Limit, 'x');
    else if (kind == "over")
        oddContent = QByteArray(Limit + 1, 'x');
    if (kind == "file" || kind == "empty" || kind == "limit" || kind == "over")
        writeFile(odd, oddContent);
    else if (kind == "pipe")
        QCOMPARE(::mkfifo(oddPath.constData(), 0644), 0);
    else if (kind == "folder")
        QVERIFY(QDir().mkpath(odd));
    else if (kind == "link")
        QVERIFY(QFile::link(m_tasks + "/t1.json", odd));

    const int dirFd = ::open(QFile::encodeName(m_tasks).constData(), O_RDONLY | O_DIRECTORY);
    QVERIFY(dirFd >= 0);
    const auto closeDir = qScopeGuard([dirFd] { ::close(dirFd); });
    BatchFileReader reader(dirFd);
    if (!reader.isAvailable())
        QSKIP("this system does not offer batch reading");

    std::vector<int> seen(Count, 0);
    reader.read(names, 0, names.size(), Limit,
                [&](size_t i, BatchFileReader::Outcome got, std::string_view content,
                    const FileStamp &stamp) {
                    ++seen[i];
                    const QString path = m_tasks + '/' + QString::fromStdString(names[i]);
                    if (int(i) == Odd) {
                        QCOMPARE(int(got), outcome);
                        if (got != BatchFileReader::Outcome::Read)
                            return;
                        QCOMPARE(QByteArray(content.data(), qsizetype(content.size())), oddContent);
                    } else {
                        QCOMPARE(int(got), int(BatchFileReader::Outcome::Read));
                        QCOMPARE(QByteArray(content.data(), qsizetype(content.size())),
                                 readFile(path));
                    }
                    // The stamp is that of the file read, as a later save compares it.
                    struct stat st;
                    QCOMPARE(::lstat(QFile::encodeName(path).constData(), &st), 0);
                    QVERIFY(stamp == FileStamp::of(st));
                });
    QCOMPARE(seen, std::vector<int>(Count, 1));
    // A range starts and ends where it is told.
    std::fill(seen.begin(), seen.end(), 0);
    reader.read(names, 10, 20, Limit,
                [&](size_t i, BatchFileReader::Outcome, std::string_view, const FileStamp &) {
                    ++seen[i];
                });
    for (int i = 0; i < Count; ++i)
        QCOMPARE(seen[size_t(i)], i >= 10 && i < 20 ? 1 : 0);
}

QTEST_GUILESS_MAIN(TestHostileWorkspace)
#include "tst_hostile_workspace.moc"
