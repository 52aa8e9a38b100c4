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
#include <sys/stat.h>
#include <unistd.h>

using namespace TestFiles;

namespace {

const char *validTask(const char *id)
{
    static std::string text;
    text = std::string(R"({"id":")") + id
        + R"(","title":"T","details":"","column":"enlisted","metadata":{)"
          R"("createdAt":"2024-03-05T09:00:00.000","lastMovedAt":"2024-03-05T09:00:00.000"}})";
    return text.c_str();
}

QStringList entries(const QString &dir)
{
    return QDir(dir).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class TestStorageService : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void missingTasksFolderIsEmptyAndNotCreated();
    void loadTakesOnlyReadableTaskFiles();
    void loadSkipsUnusableIds_data();
    void loadSkipsUnusableIds();
    void loadKeepsDuplicatesAndForeignNames();
    void loadFailsWhenFolderCannotBeListed();
    void loadsManyFilesInListingOrder();
    void fixtureRoundTripsThroughTheStore();
    void saveCreatesFoldersAndReplacesAtomically();
    void failedWriteKeepsOldContent();
    void saveFailsWhenTasksIsAFile();
    void deleteIgnoresMissingFiles();
    void refusesIdsOutsideTheFolder();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_base;
    QString m_tasks;
};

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
    QVERIFY(!QFileInfo::exists(m_base));

    // A file standing where the folder should be is read as no folder.
    QVERIFY(QDir().mkpath(m_base));
    writeFile(m_tasks, "not a folder");
    QVERIFY(storage.loadAllTasks().empty());

    QFile::remove(m_tasks);
    QVERIFY(QDir().mkpath(m_tasks));
    QVERIFY(storage.loadAllTasks().empty());
}

void TestStorageService::loadTakesOnlyReadableTaskFiles()
{
    QVERIFY(QDir().mkpath(m_tasks));
    writeFile(m_tasks + "/good.json", validTask("good"));
    writeFile(m_tasks + "/other-extension.txt", validTask("txt"));
    writeFile(m_tasks + "/upper.JSON", validTask("upper"));
    writeFile(m_tasks + "/mixed.Json", validTask("mixed"));
    writeFile(m_tasks + "/not-json.json", "{\"id\":");
    writeFile(m_tasks + "/array.json", "[1,2]");
    writeFile(m_tasks + "/empty.json", "");
    writeFile(m_tasks + "/bom.json", QByteArray("\xEF\xBB\xBF") + validTask("bom"));
    writeFile(m_tasks + "/latin1.json",
              QByteArray(validTask("latin1")).replace("\"T\"", "\"caf\xE9\""));
    writeFile(m_tasks + "/nul.json",
              QByteArray(validTask("nul")).replace(QByteArray("\"T\""), QByteArray("\"a\0b\"", 5)));
    QVERIFY(QDir().mkpath(m_tasks + "/folder.json"));
    writeFile(m_tasks + "/folder.json/inner.json", validTask("inner"));
    QCOMPARE(::mkfifo(QFile::encodeName(m_tasks + "/pipe.json").constData(), 0644), 0);
    writeFile(m_dir->filePath("outside.json"), validTask("linked"));
    QVERIFY(QFile::link(m_dir->filePath("outside.json"), m_tasks + "/link.json"));
    QVERIFY(QFile::link(m_dir->path(), m_tasks + "/link-to-folder.json"));
    QVERIFY(QFile::link(m_tasks + "/nowhere", m_tasks + "/dangling.json"));
    QVERIFY(QFile::link(m_tasks + "/self.json", m_tasks + "/self.json"));

    const QStringList before = entries(m_tasks);
    const auto tasks = StorageService(m_base).loadAllTasks();
    QCOMPARE(sortedIds(tasks), QStringList({"good", "linked"}));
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
    QTest::newRow("backslash") << QByteArray("a\\\\b");
    QTest::newRow("NUL") << QByteArray("a\\u0000b");
}

void TestStorageService::loadSkipsUnusableIds()
{
    QFETCH(QByteArray, id);
    QVERIFY(QDir().mkpath(m_tasks));
    writeFile(m_tasks + "/bad.json", validTask(id.constData()));
    writeFile(m_tasks + "/fine.json", validTask("fine"));
    QCOMPARE(sortedIds(StorageService(m_base).loadAllTasks()), QStringList({"fine"}));
    QVERIFY(QFile::exists(m_tasks + "/bad.json"));
}

void TestStorageService::loadKeepsDuplicatesAndForeignNames()
{
    QVERIFY(QDir().mkpath(m_tasks));
    writeFile(m_tasks + "/one.json", validTask("same"));
    writeFile(m_tasks + "/two.json", validTask("same"));
    StorageService storage(m_base);
    auto tasks = storage.loadAllTasks();
    QCOMPARE(sortedIds(tasks), QStringList({"same", "same"}));
    QVERIFY(&tasks[0] != &tasks[1]);

    // Saving writes the file named after the id and leaves the foreign-named files alone.
    storage.saveTask(tasks[0]);
    QCOMPARE(entries(m_tasks), QStringList({"one.json", "same.json", "two.json"}));
    QCOMPARE(storage.loadAllTasks().size(), size_t(3));
}

void TestStorageService::loadFailsWhenFolderCannotBeListed()
{
    // A "tasks" link that points at itself cannot be opened, even by root.
    QVERIFY(QDir().mkpath(m_base));
    QVERIFY(QFile::link(m_tasks, m_tasks));
    try {
        StorageService(m_base).loadAllTasks();
        QFAIL("loading an unlistable folder must fail");
    } catch (const StorageError &error) {
        QCOMPARE(error.error(), ELOOP);
        QCOMPARE(error.path(), m_tasks);
    }
}

void TestStorageService::loadsManyFilesInListingOrder()
{
    // Enough files for the loader to split the work between threads.
    QVERIFY(QDir().mkpath(m_tasks));
    QStringList expected;
    for (int i = 0; i < 1500; ++i) {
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
        loaded << task.id + ".json";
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

void TestStorageService::fixtureRoundTripsThroughTheStore()
{
    const QByteArray fixture
        = readFile(qEnvironmentVariable("TREVIK_FIXTURES") + "/task_full.json");
    QVERIFY(!fixture.isEmpty());
    QVERIFY(QDir().mkpath(m_tasks));
    const QString path = m_tasks + "/3f2b8c1e-9d4a-4c6b-8e2f-1a5d7c9b0e34.json";
    writeFile(path, fixture);

    StorageService storage(m_base);
    const auto tasks = storage.loadAllTasks();
    QCOMPARE(tasks.size(), size_t(1));
    QFile::remove(path);
    storage.saveTask(tasks[0]);
    QCOMPARE(readFile(path), fixture);
}

void TestStorageService::saveCreatesFoldersAndReplacesAtomically()
{
    FixedClock clock(*DateTime::parse("2024-03-05T09:00:00"));
    StorageService storage(m_dir->filePath("deep/er/workspace"));
    Task task = Task::create("First", "");
    storage.saveTask(task);

    const QString path = storage._tasksDir() + '/' + task.id + ".json";
    QCOMPARE(readFile(path), QByteArray::fromStdString(task.toJsonString()));

    task.title = "Second";
    task.moveTo(TaskColumn::Done);
    storage.saveTask(task);
    QCOMPARE(readFile(path), QByteArray::fromStdString(task.toJsonString()));
    // No temporary file is left next to it.
    QCOMPARE(entries(storage._tasksDir()), QStringList({task.id + ".json"}));
}

void TestStorageService::failedWriteKeepsOldContent()
{
    FixedClock clock(*DateTime::parse("2024-03-05T09:00:00"));
    StorageService storage(m_base);
    Task task = Task::create("Short", "");
    storage.saveTask(task);
    const QString path = m_tasks + '/' + task.id + ".json";
    const QByteArray before = readFile(path);

    task.details = QString(4096, 'x');
    {
        FileSizeLimit limit(1024);
        try {
            storage.saveTask(task);
            QFAIL("a write past the file size limit must fail");
        } catch (const StorageError &error) {
            QCOMPARE(error.error(), EFBIG);
            QVERIFY(!error.reason().isEmpty());
        }
    }
    QCOMPARE(readFile(path), before);
    QCOMPARE(entries(m_tasks), QStringList({task.id + ".json"}));
}

void TestStorageService::saveFailsWhenTasksIsAFile()
{
    QVERIFY(QDir().mkpath(m_base));
    writeFile(m_tasks, "x");
    StorageService storage(m_base);
    Task task = Task::create("T", "");
    QVERIFY_THROWS_EXCEPTION(StorageError, storage.saveTask(task));
    QVERIFY_THROWS_EXCEPTION(StorageError, storage.ensureDirectories());
    QCOMPARE(readFile(m_tasks), "x");
}

void TestStorageService::deleteIgnoresMissingFiles()
{
    StorageService storage(m_base);
    storage.deleteTaskFile("nothing");
    QVERIFY(!QFileInfo::exists(m_tasks));

    Task task = Task::create("T", "");
    storage.saveTask(task);
    storage.deleteTaskFile(task.id);
    QVERIFY(entries(m_tasks).isEmpty());

    // A folder in a task file's place cannot be deleted: that is reported.
    QVERIFY(QDir().mkpath(m_tasks + "/stuck.json/inside"));
    QVERIFY_THROWS_EXCEPTION(StorageError, storage.deleteTaskFile("stuck"));
}

void TestStorageService::refusesIdsOutsideTheFolder()
{
    QVERIFY(QDir().mkpath(m_tasks));
    writeFile(m_base + "/victim.json", "keep");
    StorageService storage(m_base);
    Task task = Task::create("T", "");
    task.id = "../victim";
    QVERIFY_THROWS_EXCEPTION(StorageError, storage.saveTask(task));
    QVERIFY_THROWS_EXCEPTION(StorageError, storage.deleteTaskFile("../victim"));
    QCOMPARE(readFile(m_base + "/victim.json"), "keep");
}

QTEST_GUILESS_MAIN(TestStorageService)
#include "tst_storage_service.moc"
