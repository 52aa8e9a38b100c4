// SPDX-FileCopyrightText: 2027 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

// The board's operations in random interleavings, from a seed, against an outside writer (a
// sync client, an editor) that creates files, rewrites them in place, replaces them by rename,
// makes conflict copies and deletes them. Every version the outside writer puts in a file
// carries a mark of its own in a key the program does not read: at the end each last mark is
// still in some file, or the board had read that version before it let it go. Nothing the board
// deleted comes back by itself, and every file is whole.
//
//   tst_stress                                  a few seconds, the suite's fixed seed
//   tst_stress --seed N [--seconds S | --steps K]   longer, or another seed

#include "fakes/edits.h"
#include "fakes/fake_app_support_directory.h"
#include "fakes/memory_preference_store.h"
#include "fakes/operations.h"
#include "fakes/test_files.h"
#include "records/file_members.h"
#include "services/storage_service.h"
#include "state/kanban_state.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <set>

using namespace TestFiles;
using Outcome = PendingOperation::Outcome;

namespace {

struct Options
{
    quint64 seed = 20270104;
    int seconds = 0;
    int steps = 700;
};
Options options;

constexpr std::string_view Mark = "x-outside";

// The outside writer's mark in a file's text or a task's members; -1 without one.
qint64 markOf(const std::string &text)
{
    const auto object = nlohmann::json::parse(text, nullptr, false);
    if (!object.is_object() || !object.contains(Mark) || !object[Mark].is_number_integer())
        return -1;
    return object[Mark].get<qint64>();
}

qint64 markOf(const Task &task)
{
    const auto raw = FileMembers::topValue(task.unknown.get(), Mark);
    return raw ? markOf("{\"" + std::string(Mark) + "\":" + *raw + "}") : -1;
}

} // namespace

class TestStress : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void boardAndOutsideWriterLoseNothing();

private:
    QString tasksDir() const { return m_workspace + "/tasks"; }
    QString fileOf(const QString &key) const { return tasksDir() + '/' + key + ".json"; }
    // The outside writer's steps; each leaves a file with a new mark (or none).
    void outsideStep();
    void writeMarked(const QString &key, nlohmann::ordered_json object, bool inPlace);
    // A board operation chosen at random, not waited for.
    void boardStep();
    void track(PendingOperation *operation, const QString &what, const QStringList &deletes);
    QStringList keysOnBoard(bool inBin) const;
    QString pick(const QStringList &keys);
    void settle();

    std::mt19937_64 m_random;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::shared_ptr<MemoryPreferenceStore> m_prefs;
    std::unique_ptr<KanbanState> m_state;
    QString m_workspace;

    int m_step = 0;
    qint64 m_nextMark = 1;
    int m_nextName = 1;
    // Per file name (key): the last mark the outside writer left there, or -1 when it deleted it.
    std::map<QString, qint64> m_lastOutside;
    // When the outside writer last wrote or deleted each file (in steps).
    std::map<QString, int> m_outsideAt;
    // Every mark the board has shown.
    std::set<qint64> m_seen;
    // Files the board deleted for good (a purge, Keep Only): when it was asked.
    std::map<QString, int> m_deletedAt;
    // The last step at which an undo or a redo, which may bring files back, was done.
    int m_lastReplay = -1;
    // The operations asked for and not yet waited for, with what each was and when.
    struct Pending
    {
        std::unique_ptr<OperationResult> result;
        QString what;
        int step;
    };
    std::vector<Pending> m_pending;
    std::map<QString, int> m_outcomes;
};

void TestStress::init()
{
    m_random.seed(options.seed);
    m_dir = std::make_unique<QTemporaryDir>();
    m_prefs = std::make_shared<MemoryPreferenceStore>();
    m_workspace = m_dir->filePath("workspace");
    QVERIFY(QDir().mkpath(tasksDir()));
    m_state = std::make_unique<KanbanState>(
        m_prefs, std::make_shared<FakeAppSupportDirectory>(m_dir->filePath("support")));
}

void TestStress::cleanup()
{
    if (m_state)
        m_state->drain(10000);
    m_state.reset();
}

void TestStress::writeMarked(const QString &key, nlohmann::ordered_json object, bool inPlace)
{
    const qint64 mark = m_nextMark++;
    object[Mark] = mark;
    const QByteArray text = QByteArray::fromStdString(object.dump());
    const QString path = fileOf(key);
    if (inPlace) {
        writeFile(path, text);
    } else {
        writeFile(path + ".partial", text);
        QVERIFY(QFile::rename(path + ".partial", path)
                || (QFile::remove(path) && QFile::rename(path + ".partial", path)));
    }
    m_lastOutside[key] = mark;
    m_outsideAt[key] = m_step;
}

void TestStress::outsideStep()
{
    QStringList files = QDir(tasksDir()).entryList({"*.json"}, QDir::Files, QDir::Name);
    for (QString &name : files)
        name.chop(5);
    const int kind = int(m_random() % 6);
    if (kind == 0 || files.isEmpty()) {
        // A new task from another device.
        const QString id = QStringLiteral("o%1").arg(m_nextName++);
        Task task = Task::create(QStringLiteral("From outside %1").arg(id), QString());
        task.id = id;
        writeMarked(id, nlohmann::ordered_json::parse(task.toJsonString()), false);
        return;
    }
    const QString key = pick(files);
    const std::string text = readFile(fileOf(key)).toStdString();
    auto object = nlohmann::ordered_json::parse(text, nullptr, false);
    if (!object.is_object())
        return; // caught half written by the board's rename: there is no such moment, skip
    switch (kind) {
    case 1:
    case 2:
        // Rewritten in place (an editor) or replaced by a rename (a sync client), title changed.
        object["title"] = QStringLiteral("Outside %1").arg(m_step).toStdString();
        writeMarked(key, object, kind == 1);
        return;
    case 3:
        // Moved on another device.
        object["column"] = std::vector<std::string> {"enlisted", "inProgress", "done", "blocked",
                                                     "deleted"}[m_random() % 5];
        writeMarked(key, object, m_random() % 2 == 0);
        return;
    case 4: {
        // A sync client's conflict copy of it.
        const QString copy = key + QStringLiteral(" (conflicted copy %1)").arg(m_nextName++);
        writeMarked(copy, object, false);
        return;
    }
    default:
        QFile::remove(fileOf(key));
        m_lastOutside[key] = -1;
        m_outsideAt[key] = m_step;
        return;
    }
}

QStringList TestStress::keysOnBoard(bool inBin) const
{
    QStringList keys;
    for (const TaskPtr &task : m_state->board().tasks())
        if ((task->column == TaskColumn::Deleted) == inBin)
            keys << task->key;
    keys.sort();
    return keys;
}

QString TestStress::pick(const QStringList &keys)
{
    return keys.isEmpty() ? QString() : keys.at(qsizetype(m_random() % quint64(keys.size())));
}

void TestStress::track(PendingOperation *operation, const QString &what, const QStringList &deletes)
{
    const int asked = m_step;
    QObject::connect(operation, &PendingOperation::finished, this,
                     [this, operation, what, deletes, asked] {
                         const bool done = operation->outcome() == Outcome::Done;
                         ++m_outcomes[what + (done ? " done" : " refused")];
                         if (!done)
                             return;
                         for (const QString &key : deletes)
                             m_deletedAt[key] = asked;
                         if (what == "undo" || what == "redo")
                             m_lastReplay = m_step;
                     });
    m_pending.push_back({std::make_unique<OperationResult>(operation), what, m_step});
}

void TestStress::boardStep()
{
    KanbanState &state = *m_state;
    const QStringList working = keysOnBoard(false);
    const QStringList bin = keysOnBoard(true);
    const auto column = [this] {
        return TaskColumn(int(m_random() % 4));
    };
    switch (m_random() % 11) {
    case 0:
        track(state.taskManager().createTask(QStringLiteral("Made %1").arg(m_step), QString(),
                                             column()),
              "create", {});
        return;
    case 1:
    case 2:
        if (const QString key = pick(working); !key.isEmpty()) {
            track(editTask(state, key, QStringLiteral("Edited %1").arg(m_step),
                           QStringLiteral("Details %1").arg(m_step)),
                  "edit", {});
        }
        return;
    case 3:
    case 4:
        if (const QString key = pick(working); !key.isEmpty())
            track(state.taskManager().moveTask(
                      key, m_random() % 3 == 0 ? TaskColumn::Deleted : column()),
                  "move", {});
        return;
    case 5:
        if (const QString key = pick(bin); !key.isEmpty()) {
            if (m_random() % 2)
                track(state.taskManager().moveTask(key, column()), "restore", {});
            else
                track(state.taskManager().purgeTask(key), "purge", {key});
        }
        return;
    case 6:
        if (!bin.isEmpty() && m_random() % 3 == 0) {
            const QVariantMap shown = state.taskManager().binVersions();
            track(state.taskManager().manualPurgeDeleted(shown), "empty Bin", shown.keys());
        }
        return;
    case 7: {
        QStringList conflicted;
        for (const TaskPtr &task : state.board().tasks())
            if (state.board().isConflicted(*task))
                conflicted << task->key;
        conflicted.sort();
        const QString key = pick(conflicted);
        if (key.isEmpty())
            return;
        if (m_random() % 2) {
            track(state.conflictManager().keepBothCopies(key), "keep both", {});
        } else {
            QVariantMap seen;
            seen.insert(key, state.taskManager().task(key).version);
            for (const QString &other : state.conflictManager().conflictingKeys(key))
                seen.insert(other, state.taskManager().task(other).version);
            QStringList others = seen.keys();
            others.removeAll(key);
            track(state.conflictManager().keepOnlyCopy(key, seen), "keep only", others);
        }
        return;
    }
    case 8:
    case 9:
        track(state.undoManager().undo(), "undo", {});
        return;
    default:
        track(state.undoManager().redo(), "redo", {});
        return;
    }
}

void TestStress::settle()
{
    for (const Pending &pending : m_pending)
        QVERIFY2(pending.result->wait(20000) != QStringLiteral("timed out"),
                 qPrintable(QStringLiteral("the %1 asked at step %2 never ended")
                                .arg(pending.what)
                                .arg(pending.step)));
    m_pending.clear();
    m_state->drain(10000);
}

void TestStress::boardAndOutsideWriterLoseNothing()
{
    m_prefs->setValue("tv_workspaceDir", m_workspace);
    m_prefs->setValue("tv_workspaceChosen", true);
    QCOMPARE(awaitOperation(m_state->workspaceManager().initialize()), QString());
    // Every version the board shows, as it comes.
    connect(&m_state->board(), &Board::changed, this, [this](const BoardChange &change) {
        for (const TaskPtr &task : change.inserted)
            m_seen.insert(markOf(*task));
        for (const auto &changed : change.changed)
            m_seen.insert(markOf(*changed.task));
    });
    for (int i = 0; i < 8; ++i)
        track(m_state->taskManager().createTask(QStringLiteral("Start %1").arg(i), QString(),
                                                TaskColumn(i % 4)),
              "create", {});
    settle();

    QElapsedTimer clock;
    clock.start();
    const auto more = [&] {
        return options.seconds > 0 ? clock.elapsed() < options.seconds * 1000LL
                                   : m_step < options.steps;
    };
    while (more()) {
        ++m_step;
        const int roll = int(m_random() % 10);
        if (roll < 6)
            boardStep();
        else
            outsideStep();
        // Let work interleave: sometimes none, sometimes a few milliseconds.
        const int pause = int(m_random() % 4);
        if (pause == 0)
            QCoreApplication::processEvents();
        else
            QTest::qWait(pause);
        if (m_step % 25 == 0)
            settle();
        if (QTest::currentTestFailed())
            return;
    }
    settle();
    // The last outside changes are read in, as the watcher or a look finds them.
    m_state->workspaceManager().checkForChanges();
    QTest::qWait(FolderSync::MaxDelayMs + 500);
    settle();

    // Every file is whole; the board shows the folder as it is.
    std::map<qint64, QString> marksOnDisk;
    QStringList onDisk;
    for (const QString &name : QDir(tasksDir()).entryList(QDir::Files | QDir::Hidden)) {
        const std::string text = readFile(tasksDir() + '/' + name).toStdString();
        QVERIFY2(name.endsWith(".json"), qPrintable("a file left behind: " + name));
        const auto task = StorageService::decodeTaskFile(text);
        QVERIFY2(task, qPrintable("a damaged file: " + name));
        marksOnDisk[markOf(text)] = name;
        onDisk << name.chopped(5) + '|' + task->title + '|' + QString::number(int(task->column));
    }
    QStringList onBoard;
    for (const TaskPtr &task : m_state->board().tasks())
        onBoard << task->key + '|' + task->title + '|' + QString::number(int(task->column));
    onDisk.sort();
    onBoard.sort();
    QCOMPARE(onBoard, onDisk);

    // The outside writer's last version of each file is on disk, or the board read it before
    // it changed or deleted it.
    int lost = 0;
    for (const auto &[key, mark] : m_lastOutside) {
        if (mark < 0 || marksOnDisk.count(mark) || m_seen.count(mark))
            continue;
        ++lost;
        qWarning("lost: the outside writer's version %lld of %s", mark, qPrintable(key));
    }
    QCOMPARE(lost, 0);

    // Nothing the board deleted for good comes back by itself: not unless the outside writer
    // wrote it again, or an undo or redo came after.
    for (const auto &[key, asked] : m_deletedAt) {
        const auto outside = m_outsideAt.find(key);
        if ((outside != m_outsideAt.end() && outside->second >= asked) || m_lastReplay >= asked)
            continue;
        QVERIFY2(!QFile::exists(fileOf(key)), qPrintable(key + " came back"));
    }

    QString summary;
    for (const auto &[what, count] : m_outcomes)
        summary += QStringLiteral(" %1: %2;").arg(what).arg(count);
    qInfo("seed %llu, %d steps, %zu outside versions:%s", options.seed, m_step,
          size_t(m_nextMark - 1), qPrintable(summary));
}

int main(int argc, char *argv[])
{
    // The seed and the length come off the command line before QtTest reads the rest.
    std::vector<char *> rest;
    for (int i = 0; i < argc; ++i) {
        const std::string argument = argv[i];
        if ((argument == "--seed" || argument == "--seconds" || argument == "--steps")
            && i + 1 < argc) {
            const long long value = std::atoll(argv[++i]);
            if (argument == "--seed")
                options.seed = quint64(value);
            else if (argument == "--seconds")
                options.seconds = int(value);
            else
                options.steps = int(value);
            continue;
        }
        rest.push_back(argv[i]);
    }
    int restCount = int(rest.size());
    QCoreApplication app(restCount, rest.data());
    TestStress test;
    return QTest::qExec(&test, restCount, rest.data());
}

#include "tst_stress.moc"
