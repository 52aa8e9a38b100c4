// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fakes/file_size_limit.h"
#include "fakes/fixed_clock.h"
#include "fakes/test_files.h"
#include "services/storage_error.h"
#include "services/storage_service.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

using namespace TestFiles;

namespace {

// The text lives in one static buffer that the next call overwrites, so a caller must use or copy
// the result before calling again. The id goes into the JSON unescaped, which lets a test pass
// JSON escapes in it.
const char *validTask(const char *id)
{
    static std::string text;
    text = std::string(R"({"id":")") + id
        + R"(","title":"T","details":"","column":"enlisted","metadata":{)"
          R"("createdAt":"2024-03-05T09:00:00.000","lastMovedAt":"2024-03-05T09:00:00.000"}})";
    return text.c_str();
}

// Lists hidden files and broken links as well, so a leftover temporary file cannot go unnoticed. A
// missing folder gives an empty list.
QStringList entries(const QString &dir)
{
    return QDir(dir).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Sorted, because tasks load in the folder's own listing order, which differs between file
// systems.
QStringList sortedKeys(const std::vector<Task> &tasks)
{
    QStringList keys;
    for (const Task &task : tasks)
        keys << task.key;
    keys.sort();
    return keys;
}

// Sets access and modification time together, in whole seconds. A negative value lies in the
// future: -5 gives a time five seconds ahead.
void setModifiedSecondsAgo(const QString &path, int seconds)
{
    const time_t when = time(nullptr) - seconds;
    utimbuf times {when, when};
    QCOMPARE(::utime(QFile::encodeName(path).constData(), &times), 0);
}

// The mask drops the file type and keeps the permission bits: 0100664 becomes 0664. A path that
// cannot be examined gives 0.
mode_t permissionsOf(const QString &path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

} // namespace

class TestStorageService : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void missingTasksFolderIsEmptyAndNotCreated();
    void loadTakesOnlyTaskFiles();
    void loadSkipsUnusableIds_data();
    void loadSkipsUnusableIds();
    void sameIdInTwoFilesStaysTwoTasksEachInItsOwnFile();
    void loadFailsWhenFolderCannotBeListed();
    void loadsManyFilesInListingOrder_data();
    void loadsManyFilesInListingOrder();
    void fixtureRoundTripsByteExactly();
    void saveReplacesAtomicallyAndKeepsPermissions();
    void failedWriteKeepsOldContent();
    void saveRefusesAFileChangedElsewhere_data();
    void saveRefusesAFileChangedElsewhere();
    void stampIsTheFileWritten();
    void unreadableFilesAreNamedWithWhy_data();
    void unreadableFilesAreNamedWithWhy();
    void rewriteInPlaceAfterASaveIsKept_data();
    void rewriteInPlaceAfterASaveIsKept();
    void workspaceReplacedWhileRunningIsNotWrittenInto();
    void onlyTheDefaultWorkspaceIsCreated();
    void deleteTakesOnlyItsOwnFile();
    void refusesKeysOutsideTheFolder();
    void staleTemporaryFilesAreRemoved();
    void rescanReadsOnlyWhatChanged_data();
    void rescanReadsOnlyWhatChanged();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_base;
    QString m_tasks;
};

// Each test gets an empty temporary folder; replacing the pointer deletes the one before it. The
// workspace inside is only named, not created, because whether it exists is part of what several
// tests check.
void TestStorageService::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_base = m_dir->filePath("workspace");
    m_tasks = m_base + "/tasks";
}

void TestStorageService::missingTasksFolderIsEmptyAndNotCreated()
{
    StorageService storage(m_base);
    QCOMPARE(storage._tasksDir(), m_tasks);
    QVERIFY(storage.loadAllTasks().empty());
    // Loading only reads: it created neither the tasks folder nor the workspace above it.
    QVERIFY(!QFileInfo::exists(m_base));

    QVERIFY(QDir().mkpath(m_tasks));
    QVERIFY(storage.loadAllTasks().empty());
}

void TestStorageService::loadTakesOnlyTaskFiles()
{
    QVERIFY(QDir().mkpath(m_tasks));
    writeFile(m_tasks + "/good.json", validTask("good"));
    writeFile(m_tasks + "/other-extension.txt", validTask("txt"));
    // The extension is matched by case, so these two are passed over although their content is a
    // valid task.
    writeFile(m_tasks + "/upper.JSON", validTask("upper"));
    writeFile(m_tasks + "/mixed.Json", validTask("mixed"));
    writeFile(m_tasks + "/not-json.json", "{\"id\":");
    writeFile(m_tasks + "/array.json", "[1,2]");
    writeFile(m_tasks + "/empty.json", "");
    // A folder named like a task file is neither read nor searched, so the valid task inside it
    // must not appear.
    QVERIFY(QDir().mkpath(m_tasks + "/folder.json"));
    writeFile(m_tasks + "/folder.json/inner.json", validTask("inner"));

    const QStringList before = entries(m_tasks);
    const auto tasks = StorageService(m_base).loadAllTasks();
    QCOMPARE(sortedKeys(tasks), QStringList({"good"}));
    QCOMPARE(tasks[0].id, "good");
    // A loaded task carries the stamp of its file. A later save or delete compares it with the
    // disk to notice changes made elsewhere.
    QVERIFY(tasks[0].stamp.exists());
    // Nothing skipped was touched or removed.
    QCOMPARE(entries(m_tasks), before);
    QCOMPARE(readFile(m_tasks + "/not-json.json"), "{\"id\":");
}

void TestStorageService::loadSkipsUnusableIds_data()
{
    QTest::addColumn<QByteArray>("id");

    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("dot") << QByteArray(".");
    QTest::newRow("dot dot") << QByteArray("..");
    QTest::newRow("slash") << QByteArray("a/b");
    QTest::newRow("parent path") << QByteArray("../escape");
    // These are JSON escapes, decoded by the loader: this one arrives as a single backslash. The
    // NUL in the next row has to be written this way too, since a real one would end the C string
    // that validTask() takes.
    QTest::newRow("backslash") << QByteArray("a\\\\b");
    QTest::newRow("NUL") << QByteArray("a\\u0000b");
    // Longer than a file name may be: such a task could never be saved under its id.
    QTest::newRow("beyond the name limit") << QByteArray(251, 'x');
}

void TestStorageService::loadSkipsUnusableIds()
{
    QFETCH(QByteArray, id);
    QVERIFY(QDir().mkpath(m_tasks));
    // The file name itself is fine, so only the id inside can be the reason for skipping it.
    writeFile(m_tasks + "/bad.json", validTask(id.constData()));
    writeFile(m_tasks + "/fine.json", validTask("fine"));
    // The longest id that still names a file is fine.
    writeFile(m_tasks + "/longest.json", validTask(QByteArray(250, 'y').constData()));
    // With ".json" added, 250 characters make 255, the usual limit for a file name in bytes; the
    // 251 of the last row make 256, one too many.
    QCOMPARE(sortedKeys(StorageService(m_base).loadAllTasks()), QStringList({"fine", "longest"}));
    QVERIFY(QFile::exists(m_tasks + "/bad.json"));
}

void TestStorageService::sameIdInTwoFilesStaysTwoTasksEachInItsOwnFile()
{
    // A sync client's conflict copy, or a file renamed by hand: one id, two files.
    QVERIFY(QDir().mkpath(m_tasks));
    writeFile(m_tasks + "/X.json", validTask("X"));
    writeFile(m_tasks + "/X (conflicted copy).json",
              QByteArray(validTask("X")).replace("\"T\"", "\"Beta\""));
    StorageService storage(m_base);
    auto tasks = storage.loadAllTasks();
    // The key comes from the file name and the id from the content, so two files with the same id
    // still have different keys.
    QCOMPARE(sortedKeys(tasks), QStringList({"X", "X (conflicted copy)"}));
    QCOMPARE(tasks[0].id, "X");
    QCOMPARE(tasks[1].id, "X");

    // Each is written to the file it came from and to no other.
    Task &copy = tasks[0].key == "X" ? tasks[1] : tasks[0];
    const QByteArray original = readFile(m_tasks + "/X.json");
    copy.title = "Beta, edited";
    // Saving goes by key. If it went by id, this would overwrite X.json and the two tasks would
    // become one.
    copy.stamp = storage.saveTask(copy);
    QCOMPARE(readFile(m_tasks + "/X.json"), original);
    QVERIFY(readFile(m_tasks + "/X (conflicted copy).json").contains("Beta, edited"));
    QCOMPARE(entries(m_tasks), QStringList({"X (conflicted copy).json", "X.json"}));
    QCOMPARE(storage.loadAllTasks().size(), size_t(2));
}

void TestStorageService::loadFailsWhenFolderCannotBeListed()
{
    // A "tasks" link is not followed, wherever it points: even to a folder of tasks.
    QVERIFY(QDir().mkpath(m_dir->filePath("elsewhere")));
    // The target holds a valid task, so following the link would load it and the test would
    // notice.
    writeFile(m_dir->filePath("elsewhere/a.json"), validTask("a"));
    QVERIFY(QDir().mkpath(m_base));
    QVERIFY(QFile::link(m_dir->filePath("elsewhere"), m_tasks));
    StorageService storage(m_base);
    // Written out instead of using the exception macro, because the path and the message are
    // checked as well.
    try {
        storage.loadAllTasks();
        QFAIL("loading through a tasks link must fail");
    } catch (const StorageError &error) {
        QCOMPARE(error.path(), m_tasks);
        QVERIFY(error.message().contains("link"));
    }
    Task task = Task::create("New", "");
    // Saving refuses the link too; the target folder still holds just its own file afterwards.
    QVERIFY_THROWS_EXCEPTION(StorageError, storage.saveTask(task));
    QCOMPARE(entries(m_dir->filePath("elsewhere")), QStringList({"a.json"}));
}

void TestStorageService::loadsManyFilesInListingOrder_data()
{
    QTest::addColumn<int>("count");
    // Enough files for the loader to split the work between threads; a count that every
    // number of threads divides, and counts that none does, whose last share is shorter.
    QTest::newRow("1500") << 1500;
    QTest::newRow("1499, a prime") << 1499;
    QTest::newRow("513, just past sharing") << 513;
}

void TestStorageService::loadsManyFilesInListingOrder()
{
    QFETCH(int, count);
    QVERIFY(QDir().mkpath(m_tasks));
    QStringList expected;
    for (int i = 0; i < count; ++i) {
        const QByteArray id = "task-" + QByteArray::number(i);
        writeFile(m_tasks + '/' + id + ".json", i % 100 == 7 ? "broken" : validTask(id));
        if (i % 100 != 7)
            expected << id;
    }
    const auto tasks = StorageService(m_base).loadAllTasks();
    QCOMPARE(tasks.size(), size_t(expected.size()));
    expected.sort();
    QCOMPARE(sortedIds(tasks), expected);

    // The order is the listing order of the folder.
    QStringList loaded;
    for (const Task &task : tasks)
        loaded << task.key + ".json";
    const QSet<QString> loadedNames(loaded.cbegin(), loaded.cend());
    QStringList listing;
    DIR *dir = opendir(QFile::encodeName(m_tasks).constData());
    QVERIFY(dir);
    while (const dirent *entry = readdir(dir)) {
        const QString name = QFile::decodeName(entry->d_name);
        if (loadedNames.contains(name))
            listing << name;
    }
    closedir(dir);
    QCOMPARE(loaded, listing);
}

void TestStorageService::fixtureRoundTripsByteExactly()
{
    const QByteArray fixture
        = readFile(qEnvironmentVariable("TREVIK_FIXTURES") + "/task_full.json");
    // Stops here if the fixture cannot be read, for instance when the environment variable is not
    // set.
    QVERIFY(!fixture.isEmpty());
    // Saving adds no newline at the end, so an editor that appends one to the fixture would break
    // the comparison.
    QVERIFY(!fixture.endsWith('\n'));
    QVERIFY(QDir().mkpath(m_tasks));
    const QString path = m_tasks + "/3f2b8c1e-9d4a-4c6b-8e2f-1a5d7c9b0e34.json";
    writeFile(path, fixture);

    StorageService storage(m_base);
    auto tasks = storage.loadAllTasks();
    QCOMPARE(tasks.size(), size_t(1));
    const Task &task = tasks[0];
    // The title mixes two-byte and three-byte characters with one beyond the 16-bit range, which
    // QString holds as two units. The details add quotes, a backslash and control characters,
    // which test the escaping.
    QCOMPARE(task.title,
             QString::fromUtf8("Ship \u201cv1\u201d \u2014 na\u00efve caf\u00e9 \U0001F680"));
    QCOMPARE(task.details, QString::fromUtf8("Line 1\nLine \"2\"\t\\ end \x01 / \x7f"));
    QCOMPARE(task.column, TaskColumn::InProgress);
    QVERIFY(task.deletedAt && task.deletedAt->isUtc());

    QFile::remove(path);
    // With the old stamp the save would be refused, as the file it describes is gone. An empty
    // stamp marks the task as new, so each byte compared below comes from this save.
    tasks[0].stamp = {};
    storage.saveTask(tasks[0]);
    QCOMPARE(readFile(path), fixture);
}

void TestStorageService::saveReplacesAtomicallyAndKeepsPermissions()
{
    FixedClock clock(*DateTime::parse("2024-03-05T09:00:00"));
    QVERIFY(QDir().mkpath(m_base));
    StorageService storage(m_base);
    Task task = Task::create("First", "");
    task.stamp = storage.saveTask(task);

    const QString path = m_tasks + '/' + task.id + ".json";
    QCOMPARE(readFile(path), QByteArray::fromStdString(task.toJsonString()));

    // Someone made the file group-writable; the replacement keeps that.
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0664), 0);
    task.stamp = firstOf(StorageService(m_base).loadAllTasks()).stamp;
    task.title = "Second";
    task.moveTo(TaskColumn::Done);
    const FileStamp before = task.stamp;
    task.stamp = storage.saveTask(task);
    QVERIFY(task.stamp != before);
    QCOMPARE(readFile(path), QByteArray::fromStdString(task.toJsonString()));
    QCOMPARE(permissionsOf(path), mode_t(0664));
    // No temporary file is left next to it.
    QCOMPARE(entries(m_tasks), QStringList({task.id + ".json"}));
}

void TestStorageService::failedWriteKeepsOldContent()
{
    FixedClock clock(*DateTime::parse("2024-03-05T09:00:00"));
    QVERIFY(QDir().mkpath(m_base));
    StorageService storage(m_base);
    Task task = Task::create("Short", "");
    task.stamp = storage.saveTask(task);
    const QString path = m_tasks + '/' + task.id + ".json";
    const QByteArray before = readFile(path);

    // 4096 characters are well past the limit of 1024 set below, so the write fails part of the
    // way through.
    task.details = QString(4096, 'x');
    {
        FileSizeLimit limit(1024);
        try {
            storage.saveTask(task);
            QFAIL("a write past the file size limit must fail");
        } catch (const StorageError &error) {
            // EFBIG is the system's error for a write past the file size limit. The message must
            // name the task file, which the user knows, and not the temporary one.
            QCOMPARE(error.error(), EFBIG);
            QVERIFY(error.message().contains(path));
        }
    }
    QCOMPARE(readFile(path), before);
    QCOMPARE(entries(m_tasks), QStringList({task.id + ".json"}));
}

void TestStorageService::saveRefusesAFileChangedElsewhere_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("moment");
    // What another program does to the file: before the save or delete looks at it; after the
    // save's first look, while it writes; and in the last moment, after its last look, when
    // only swapping the names in one step and checking what was swapped out can see it. (A
    // rewrite in place that keeps the size and the time is seen by the looks alone: in the few
    // microseconds after the last one it is not.)
    const QStringList changes = {"rewritten", "same", "replaced", "removed", "taken"};
    for (const QString &moment : QStringList {"before", "while writing", "last moment"}) {
        for (const QString &change : changes) {
            if (moment == "last moment" && change == "same")
                continue;
            QTest::addRow("%s, %s", qPrintable(change), qPrintable(moment)) << change << moment;
        }
    }
}

void TestStorageService::saveRefusesAFileChangedElsewhere()
{
    QFETCH(QString, change);
    QFETCH(QString, moment);
    const QString path = m_tasks + "/a.json";
    QByteArray onDisk;
    // Another program's change; what the file holds afterwards is in `onDisk`.
    const auto changeIt = [&] {
        if (change == "rewritten") {
            onDisk = QByteArray(validTask("a")).replace("\"T\"", "\"From the other laptop\"");
            writeFile(path, onDisk);
            setModifiedSecondsAgo(path, -5);
        } else if (change == "same") {
            // As `rsync --inplace -t` does: same size, modification time set back.
            struct stat before;
            QCOMPARE(::stat(QFile::encodeName(path).constData(), &before), 0);
            onDisk = QByteArray(validTask("a")).replace("\"T\"", "\"U\"");
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            file.write(onDisk);
            file.close();
            const timespec times[2] = {before.st_atim, before.st_mtim};
            QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
        } else if (change == "replaced") {
            onDisk = QByteArray(validTask("a")).replace("\"T\"", "\"Newer\"");
            writeFile(m_tasks + "/new", onDisk);
            QVERIFY(QFile::remove(path));
            QVERIFY(QFile::rename(m_tasks + "/new", path));
        } else if (change == "removed") {
            QVERIFY(QFile::remove(path));
            onDisk.clear();
        } else {
            onDisk = QByteArray(validTask("a")).replace("\"T\"", "\"Theirs\"");
            writeFile(path, onDisk);
        }
    };
    const auto start = [&] {
        QDir(m_tasks).removeRecursively();
        QVERIFY(QDir().mkpath(m_tasks));
        if (change != "taken")
            writeFile(path, validTask("a"));
    };

    // The save: nothing of the other program's is lost, nothing half-written is left.
    start();
    StorageService storage(m_base);
    Task task = change == "taken" ? *StorageService::decodeTaskFile(validTask("a"))
                                  : firstOf(storage.loadAllTasks());
    if (change == "taken")
        task.key = "a";
    StorageService::TestHooks hooks;
    if (moment == "while writing")
        hooks.beforeRename = [&](const QString &) {
            changeIt();
        };
    else if (moment == "last moment")
        hooks.beforeSwap = [&](const QString &) {
            changeIt();
        };
    else
        changeIt();
    StorageService::setTestHooks(&hooks);
    task.title = "Mine";
    QVERIFY_THROWS_EXCEPTION(ChangedElsewhereError, storage.saveTask(task));
    StorageService::setTestHooks(nullptr);
    QCOMPARE(readFile(path), onDisk);
    QCOMPARE(entries(m_tasks), onDisk.isEmpty() ? QStringList() : QStringList({"a.json"}));

    // The delete: the other program's version stays.
    if (change == "removed" || change == "taken")
        return;
    start();
    task = firstOf(storage.loadAllTasks());
    hooks = {};
    if (moment == "before")
        changeIt();
    else if (moment == "last moment")
        hooks.beforeRemove = [&](const QString &) {
            changeIt();
        };
    else
        return;
    StorageService::setTestHooks(&hooks);
    QVERIFY_THROWS_EXCEPTION(ChangedElsewhereError, storage.deleteTaskFile("a", task.stamp));
    StorageService::setTestHooks(nullptr);
    QCOMPARE(readFile(path), onDisk);
    QCOMPARE(entries(m_tasks), QStringList({"a.json"}));
}

void TestStorageService::stampIsTheFileWritten()
{
    // Another program's version lands by rename just after the save put its file in place: the
    // save says so, and its stamp is never taken for theirs, so the next save finds the other
    // version and leaves it alone.
    QVERIFY(QDir().mkpath(m_tasks));
    writeFile(m_tasks + "/a.json", validTask("a"));
    StorageService storage(m_base);
    Task task = firstOf(storage.loadAllTasks());
    const QByteArray theirs = QByteArray(validTask("a")).replace("\"T\"", "\"Theirs\"");
    StorageService::TestHooks hooks;
    hooks.afterRename = [&](const QString &) {
        writeFile(m_tasks + "/incoming", theirs);
        ::rename(QFile::encodeName(m_tasks + "/incoming").constData(),
                 QFile::encodeName(m_tasks + "/a.json").constData());
    };
    StorageService::setTestHooks(&hooks);
    task.title = "Mine";
    QVERIFY_THROWS_EXCEPTION(ChangedElsewhereError, storage.saveTask(task));
    StorageService::setTestHooks(nullptr);
    QCOMPARE(readFile(m_tasks + "/a.json"), theirs);
    task.title = "Mine again";
    QVERIFY_THROWS_EXCEPTION(ChangedElsewhereError, storage.saveTask(task));
    QCOMPARE(readFile(m_tasks + "/a.json"), theirs);
}

void TestStorageService::unreadableFilesAreNamedWithWhy_data()
{
    QTest::addColumn<QByteArray>("content");
    // A piece of the reason given; empty: the file can be read.
    QTest::addColumn<QString>("why");
    QTest::newRow("a task") << QByteArray(validTask("t")) << "";
    QTest::newRow("cut short") << QByteArray(R"({"id":"t","title":"Cut)") << "not valid JSON";
    QTest::newRow("empty") << QByteArray() << "empty";
    QTest::newRow("Latin-1") << QByteArray("{\"id\":\"t\",\"title\":\"caf\xe9\"}") << "not UTF-8";
    QTest::newRow("JSON, no task") << QByteArray(R"([1,2,3])") << "not a task";
    QTest::newRow("a task without its times")
        << QByteArray(R"({"id":"t","title":"T","details":"","column":"done"})") << "not a task";
    QTest::newRow("too large") << QByteArray(StorageService::MaxTaskFileSize + 1, ' ')
                               << "larger than 16 MB";
    // Exactly the limit is still a task.
    QByteArray full = validTask("t");
    const QByteArray member = R"(,"notes":"")";
    full.insert(full.size() - 1, member);
    full.insert(full.size() - 2, QByteArray(StorageService::MaxTaskFileSize - full.size(), 'x'));
    QTest::newRow("exactly the limit") << full << "";
    QByteArray over = full;
    over.insert(over.size() - 2, "x");
    QTest::newRow("one byte past the limit") << over << "larger than 16 MB";
}

void TestStorageService::unreadableFilesAreNamedWithWhy()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, why);
    QVERIFY(QDir().mkpath(m_tasks));
    writeFile(m_tasks + "/t.json", content);
    writeFile(m_tasks + "/good.json", validTask("good"));
    const StorageService storage(m_base);
    std::vector<QString> unreadable;
    const auto tasks = storage.loadAllSharedTasks(&unreadable);
    QCOMPARE(tasks.size(), why.isEmpty() ? 2u : 1u);
    QCOMPARE(unreadable, why.isEmpty() ? std::vector<QString>() : std::vector<QString>({"t"}));
    const QString said = storage.whyUnreadable("t");
    QVERIFY2(why.isEmpty() ? said.isEmpty() : said.contains(why), qPrintable(said));
    // Reading never changes a file, whatever it holds.
    QCOMPARE(readFile(m_tasks + "/t.json"), content);
    QCOMPARE(storage.whyUnreadable("missing"), QString());
}

void TestStorageService::rewriteInPlaceAfterASaveIsKept_data()
{
    QTest::addColumn<QString>("moment");
    QTest::addColumn<bool>("sameSize");
    // Just after the rename, and while the folder is flushed (on a slow stick that takes long).
    QTest::newRow("after rename") << "afterRename" << false;
    QTest::newRow("during flush") << "afterFlush" << false;
    // The same size and the old modification time put back, as `rsync --inplace -t` does.
    QTest::newRow("during flush, same size and time") << "afterFlush" << true;
}

void TestStorageService::rewriteInPlaceAfterASaveIsKept()
{
    // An editor writes the file in place (the same inode) just after the save put it at its
    // name: the save must not take that version as its own, or the next save overwrites it.
    QFETCH(QString, moment);
    QFETCH(bool, sameSize);
    QVERIFY(QDir().mkpath(m_tasks));
    const QString path = m_tasks + "/a.json";
    writeFile(path, validTask("a"));
    StorageService storage(m_base);
    Task task = firstOf(storage.loadAllTasks());
    task.title = "Mine";
    const QByteArray mine = task.toJsonString().c_str();
    QByteArray theirs = QByteArray(mine).replace("\"Mine\"", "\"Ours\"");
    QCOMPARE(theirs.size(), mine.size());
    if (!sameSize)
        theirs.replace("\"Ours\"", "\"Theirs, longer\"");
    StorageService::TestHooks hooks;
    auto rewrite = [&](const QString &) {
        struct stat before;
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &before), 0);
        writeFile(path, theirs);
        if (sameSize) {
            const struct timespec times[2] = {before.st_atim, before.st_mtim};
            QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
        }
    };
    (moment == "afterRename" ? hooks.afterRename : hooks.afterFlush) = rewrite;
    StorageService::setTestHooks(&hooks);
    QVERIFY_THROWS_EXCEPTION(ChangedElsewhereError, storage.saveTask(task));
    StorageService::setTestHooks(nullptr);
    QCOMPARE(readFile(path), theirs);
    QCOMPARE(entries(m_tasks), QStringList({"a.json"}));
    // Nothing of theirs is taken for ours: a save from the old version is still refused.
    task.title = "Mine again";
    QVERIFY_THROWS_EXCEPTION(ChangedElsewhereError, storage.saveTask(task));
    QCOMPARE(readFile(path), theirs);
}

void TestStorageService::workspaceReplacedWhileRunningIsNotWrittenInto()
{
    QVERIFY(QDir().mkpath(m_tasks));
    writeFile(m_tasks + "/a.json", validTask("a"));
    StorageService storage(m_base);
    Task task = firstOf(storage.loadAllTasks());
    // The folder is moved away and a link to another folder put in its place.
    const QString elsewhere = m_dir->filePath("elsewhere");
    QVERIFY(QDir().mkpath(elsewhere + "/tasks"));
    QVERIFY(QFile::rename(m_base, m_base + ".moved"));
    QVERIFY(QFile::link(elsewhere, m_base));

    task.title = "Mine";
    QVERIFY_THROWS_EXCEPTION(StorageError, storage.saveTask(task));
    QVERIFY_THROWS_EXCEPTION(StorageError, storage.saveTask(Task::create("New", "")));
    QVERIFY_THROWS_EXCEPTION(StorageError, storage.deleteTaskFile("a", task.stamp));
    QCOMPARE(entries(elsewhere + "/tasks"), QStringList());
    QCOMPARE(readFile(m_base + ".moved/tasks/a.json"), QByteArray(validTask("a")));
}

void TestStorageService::onlyTheDefaultWorkspaceIsCreated()
{
    Task task = Task::create("T", "");
    // A workspace the user chose that is gone (an unmounted synced folder) is not made again.
    const QString chosen = m_dir->filePath("Dropbox/Trevik");
    try {
        StorageService(chosen).saveTask(task);
        QFAIL("a missing chosen workspace must not be created");
    } catch (const StorageError &error) {
        // The error names the workspace and not the task file, so the message can say what is
        // really missing.
        QCOMPARE(error.error(), ENOENT);
        QCOMPARE(error.path(), chosen);
    }
    QVERIFY(!QFileInfo::exists(m_dir->filePath("Dropbox")));

    // The default folder is created with its parents by the first save.
    const QString fallback = m_dir->filePath("support/Orvane/Trevik");
    // The second argument marks the default folder, the one kind the service may create.
    StorageService(fallback, true).saveTask(task);
    QVERIFY(QFile::exists(fallback + "/tasks/" + task.id + ".json"));

    // A tasks folder seen once and gone since is not created again either.
    StorageService seen(fallback, true);
    // This load is what makes the service know the folder. From then on a missing tasks folder
    // counts as vanished, even in the default workspace.
    QCOMPARE(seen.loadAllTasks().size(), size_t(1));
    QVERIFY(QDir(fallback + "/tasks").removeRecursively());
    QVERIFY_THROWS_EXCEPTION(StorageError, seen.saveTask(Task::create("U", "")));
    QVERIFY(!QFileInfo::exists(fallback + "/tasks"));
}

void TestStorageService::deleteTakesOnlyItsOwnFile()
{
    StorageService storage(m_base);
    // Deleting what is not there is no error, and it does not create the folder either.
    storage.deleteTaskFile("nothing", {});
    QVERIFY(!QFileInfo::exists(m_tasks));

    QVERIFY(QDir().mkpath(m_tasks));
    Task task = Task::create("T", "");
    task.stamp = storage.saveTask(task);
    // The copy has the same content and the same id under another name, so only a delete that goes
    // by key leaves it.
    writeFile(m_tasks + "/copy.json", readFile(m_tasks + '/' + task.id + ".json"));
    storage.deleteTaskFile(task.key, task.stamp);
    QCOMPARE(entries(m_tasks), QStringList({"copy.json"}));

    // A folder in a task file's place is not a task file: deleting leaves it alone.
    QVERIFY(QDir().mkpath(m_tasks + "/stuck.json/inside"));
    // No exception is expected here: the call finds no task file under that name and does nothing,
    // although the stamp it gets belongs to another file.
    storage.deleteTaskFile("stuck", task.stamp);
    QVERIFY(QFileInfo(m_tasks + "/stuck.json/inside").isDir());
}

void TestStorageService::rescanReadsOnlyWhatChanged_data()
{
    // By the names the platform reported, or by a look at the whole folder.
    QTest::addColumn<bool>("named");
    // Both rows expect the same result, so the two ways of looking must agree.
    QTest::newRow("whole folder") << false;
    QTest::newRow("named files") << true;
}

void TestStorageService::rescanReadsOnlyWhatChanged()
{
    QFETCH(bool, named);
    QVERIFY(QDir().mkpath(m_tasks));
    // The service can be const because what is known about the folder is kept in the index, which
    // the caller owns and each rescan updates.
    const StorageService storage(m_base);
    for (const char *id : {"kept", "edited", "broken", "gone", "renamed"}) {
        Task task = Task::create(id, "");
        task.id = id;
        task.key = id;
        storage.saveTask(task);
    }
    writeFile(m_tasks + "/junk.json", "not json");
    // `loaded` holds a stamp for each key that is a task; `skipped` does the same for files that
    // could not be read as one. A file whose stamp still matches need not be read again.
    FolderIndex index;
    for (const Task &task : storage.loadAllTasks())
        index.loaded.insert(task.key, task.stamp);
    QCOMPARE(index.loaded.size(), 5);
    // Unreadable files are known too, so that they are not read again and again.
    QVERIFY(storage.rescan(index).changed.empty());
    QCOMPARE(index.skipped.keys(), QStringList {"junk"});

    // The longer title changes the file's size, so the edit shows even if the time stays the same.
    writeFile(m_tasks + "/edited.json", QByteArray::fromStdString([] {
                  Task task = Task::create("edited, longer now", "");
                  task.id = "edited";
                  return task.toJsonString();
              }()));
    // This was a good task until now. It must be reported as removed and move from `loaded` to
    // `skipped`.
    writeFile(m_tasks + "/broken.json", "{");
    QVERIFY(QFile::remove(m_tasks + "/gone.json"));
    // A rename appears as one key removed and another added, with the title unchanged.
    QVERIFY(QFile::rename(m_tasks + "/renamed.json", m_tasks + "/renamed 2.json"));
    // A copy of kept.json, so the new task has the title "kept" under the key "new".
    writeFile(m_tasks + "/new.json", readFile(m_tasks + "/kept.json"));

    // Both names of the renamed file are given, and one that is no task file and does not exist,
    // which must be ignored. The untouched files "kept" and "junk" are left out.
    const std::vector<std::string> names {"edited.json",  "broken.json",    "gone.json",
                                          "renamed.json", "renamed 2.json", "new.json",
                                          "notes.txt"};
    const FolderChanges changes = named ? storage.rescanFiles(index, names) : storage.rescan(index);
    QStringList changed;
    for (const Task &task : changes.changed)
        changed << task.key + '=' + task.title;
    changed.sort();
    QCOMPARE(changed, QStringList({"edited=edited, longer now", "new=kept", "renamed 2=renamed"}));
    QStringList removed(changes.removed.begin(), changes.removed.end());
    removed.sort();
    QCOMPARE(removed, QStringList({"broken", "gone", "renamed"}));
    QStringList loaded = index.loaded.keys();
    loaded.sort();
    QCOMPARE(loaded, QStringList({"edited", "kept", "new", "renamed 2"}));
    QStringList skipped = index.skipped.keys();
    skipped.sort();
    QCOMPARE(skipped, QStringList({"broken", "junk"}));

    // Nothing changed since: nothing is read.
    const FolderChanges again = named ? storage.rescanFiles(index, names) : storage.rescan(index);
    // The same names are passed again, among them files that are gone, yet a removal is reported
    // once only because the index has already dropped the key.
    QVERIFY(again.changed.empty());
    QVERIFY(again.removed.empty());
}

void TestStorageService::refusesKeysOutsideTheFolder()
{
    QVERIFY(QDir().mkpath(m_tasks));
    // From the tasks folder, the key "../victim" with ".json" added would lead to exactly this
    // file.
    writeFile(m_base + "/victim.json", "keep");
    StorageService storage(m_base);
    Task task = Task::create("T", "");
    task.key = "../victim";
    QVERIFY_THROWS_EXCEPTION(StorageError, storage.saveTask(task));
    // A key that leaves the folder is an error, unlike a key that merely has no file.
    QVERIFY_THROWS_EXCEPTION(StorageError, storage.deleteTaskFile("../victim", {}));
    QCOMPARE(readFile(m_base + "/victim.json"), "keep");
}

void TestStorageService::staleTemporaryFilesAreRemoved()
{
    // What a save killed half-way leaves: its temporary file, never loaded as a task.
    QVERIFY(QDir().mkpath(m_tasks));
    writeFile(m_tasks + "/a.json", validTask("a"));
    writeFile(m_tasks + "/.trevik-a.3f9c0d2e11aa4b77.tmp", validTask("a"));
    setModifiedSecondsAgo(m_tasks + "/.trevik-a.3f9c0d2e11aa4b77.tmp", 2 * 3600);
    // A save under way right now, perhaps by this program on another device: left alone.
    writeFile(m_tasks + "/.trevik-b.00ff.tmp", "{\"id\":");
    // Not ours, however much they look like it: another tool's partial downloads.
    for (const char *name :
         {"/.notes.tmp", "/.syncthing.notes.c.tmp", "/.a.3f9c0d2e11aa4b77.tmp"}) {
        writeFile(m_tasks + name, "theirs");
        setModifiedSecondsAgo(m_tasks + name, 2 * 3600);
    }

    QCOMPARE(sortedKeys(StorageService(m_base).loadAllTasks()), QStringList({"a"}));
    QCOMPARE(entries(m_tasks),
             QStringList({".a.3f9c0d2e11aa4b77.tmp", ".notes.tmp", ".syncthing.notes.c.tmp",
                          ".trevik-b.00ff.tmp", "a.json"}));
}

QTEST_GUILESS_MAIN(TestStorageService)
#include "tst_storage_service.moc"
