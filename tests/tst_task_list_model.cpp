// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fakes/edits.h"
#include "fakes/fake_app_support_directory.h"
#include "fakes/fixed_clock.h"
#include "fakes/memory_preference_store.h"
#include "fakes/operations.h"
#include "records/search_text.h"
#include "records/task_filter.h"
#include "services/storage_service.h"
#include "state/filter_match.h"
#include "state/task_list_model.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Checks that the lists shown to the user follow the board, and by which signals. Before each
// test, three task files are written to a temporary folder and a KanbanState loads them;
// makeModel() then ties lists to its task, filter and reminder managers. The tests change tasks
// through those managers, or rewrite files behind their back, and compare a list's rows with the
// board's own query or with a freshly made list. The row signals count as much as the rows, since
// a view that gets a reset loses its place. The time is fixed, so ages and orders are exact.
const DateTime Now = *DateTime::parse("2024-06-15T12:00:00");
// Ages, and the steps the clock is moved by, are in microseconds.
constexpr qint64 Day = DateTime::UsecsPerDay;

// The signals a model sent, as short words: "insert 0-0", "remove 1-1", "change 0", "reset".
class SignalLog : public QObject
{
public:
    // The log belongs to the test and does not own the model. It knows only what is sent after its
    // creation, so a model has to be filled first if its first rows are not to count.
    explicit SignalLog(QAbstractItemModel *model)
    {
        connect(model, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex &, int first, int last) {
                    m_events << QStringLiteral("insert %1-%2").arg(first).arg(last);
                });
        connect(model, &QAbstractItemModel::rowsRemoved, this,
                [this](const QModelIndex &, int first, int last) {
                    m_events << QStringLiteral("remove %1-%2").arg(first).arg(last);
                });
        // "to" is the row in front of which the moved ones land, counted before the move, as Qt
        // gives it: in a list of three, sending the first row to the end reads "move 0 to 3".
        connect(model, &QAbstractItemModel::rowsMoved, this,
                [this](const QModelIndex &, int first, int, const QModelIndex &, int to) {
                    m_events << QStringLiteral("move %1 to %2").arg(first).arg(to);
                });
        connect(model, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                    m_events
                        << QStringLiteral("change %1-%2").arg(topLeft.row()).arg(bottomRight.row());
                });
        connect(model, &QAbstractItemModel::modelReset, this, [this] { m_events << "reset"; });
    }
    // Reading also empties the log, so each check sees only what was sent since the one before.
    QStringList take() { return std::exchange(m_events, {}); }

private:
    QStringList m_events;
};

// Reads the rows as a view would, through data(), so the result shows order and content together.
QStringList titles(const TaskListModel &model)
{
    QStringList result;
    for (int row = 0; row < model.rowCount(); ++row)
        result << model.data(model.index(row), Qt::DisplayRole).toString();
    return result;
}

} // namespace

class TestTaskListModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void followsBoardWithRowSignals();
    void binAndRemindersFollowTheirQueries();
    void largeReloadResets();
    void randomChangesKeepEveryListInStep();
    void exposesRolesToViews();
    void filterShowsMatchesOfEveryList();
    void tagsFromTheEditorReachTheFileAndTheFilter();
    void aNewFilterKeepsTheRowsThatStillMatch();
    void aLetterTakenBackShowsTheBoardAsItIsNow();
    void longListsAreMatchedInShares();

private:
    void addTask(const QString &id, TaskColumn column, qint64 age);
    // The returned pointer stays owned by m_models and is valid until cleanup().
    TaskListModel *makeModel(TaskListModel::Source source,
                             TaskColumn column = TaskColumn::Enlisted);

    // The folder is the one member cleanup() leaves alone; the next init() replaces it, which
    // removes the old folder with its files.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FixedClock> m_clock;
    std::unique_ptr<KanbanState> m_state;
    // Held by pointer, so that a model stays where it is when the vector grows and the tests' raw
    // pointers remain good.
    std::vector<std::unique_ptr<TaskListModel>> m_models;
    std::vector<std::unique_ptr<QAbstractItemModelTester>> m_testers;
};

// The order matters: the files must be there before initialize() reads the folder, and the clock
// must stand before anything asks for the time.
void TestTaskListModel::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_clock = std::make_unique<FixedClock>(Now);
    auto prefs = std::make_shared<MemoryPreferenceStore>();
    // With a folder already set and marked as chosen, initialize() opens the temporary one.
    prefs->setValue("tv_workspaceDir", m_dir->path());
    prefs->setValue("tv_workspaceChosen", true);
    // The newest comes first in a column, so Enlisted shows A, B. With its five days, "c" is the
    // only one old enough for a reminder; the two days of "b" are not enough.
    addTask("a", TaskColumn::Enlisted, Day);
    addTask("b", TaskColumn::Enlisted, 2 * Day);
    addTask("c", TaskColumn::InProgress, 5 * Day);
    m_state = std::make_unique<KanbanState>(prefs, std::make_shared<FakeAppSupportDirectory>(""));
    QCOMPARE(awaitOperation(m_state->workspaceManager().initialize()), QString());
}

// Users go before what they use: the testers watch the models, and the models hold pointers to
// managers inside the state. The clock goes last, as long as anything could still ask for the
// time.
void TestTaskListModel::cleanup()
{
    m_testers.clear();
    m_models.clear();
    m_state.reset();
    m_clock.reset();
}

// Writes a file without telling the state. Once a board is loaded, the task shows up only when the
// folder is read again, which is why tests that call this open the workspace a second time.
void TestTaskListModel::addTask(const QString &id, TaskColumn column, qint64 age)
{
    Task task;
    task.id = id;
    // Key and id are the same here, so tests can name a task and its file, tasks/a.json, by one
    // short word. The title is the id in capitals: "a" shows as "A".
    task.key = id;
    task.title = id.toUpper();
    task.column = column;
    task.createdAt = Now.addUsecs(-age);
    task.lastMovedAt = task.createdAt;
    // The time of entry into the column matches the last move, as it would for a task that was
    // created there and never moved.
    task.enteredAt(column) = task.createdAt;
    StorageService(m_dir->path()).saveTask(task);
}

TaskListModel *TestTaskListModel::makeModel(TaskListModel::Source source, TaskColumn column)
{
    auto model = std::make_unique<TaskListModel>();
    model->setSource(source);
    model->setColumn(column);
    model->setTasks(&m_state->taskManager());
    model->setFilter(&m_state->filterManager());
    model->setReminders(&m_state->reminderManager());
    // The tester checks the model's signals and indexes against Qt's rules from here on, and a
    // breach fails the running test. It comes after the managers are set, so the first filling is
    // not watched.
    m_testers.push_back(std::make_unique<QAbstractItemModelTester>(
        model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest));
    m_models.push_back(std::move(model));
    return m_models.back().get();
}

void TestTaskListModel::followsBoardWithRowSignals()
{
    TaskListModel *enlisted = makeModel(TaskListModel::Source::Column, TaskColumn::Enlisted);
    TaskListModel *progress = makeModel(TaskListModel::Source::Column, TaskColumn::InProgress);
    QCOMPARE(titles(*enlisted), QStringList({"A", "B"}));
    QCOMPARE(titles(*progress), QStringList({"C"}));
    SignalLog enlistedLog(enlisted);
    SignalLog progressLog(progress);
    QSignalSpy enlistedCount(enlisted, &TaskListModel::countChanged);

    // "b" leaves row 1 of Enlisted and, having moved just now, becomes the newest in In Progress,
    // above the five-day-old "c".
    QCOMPARE(awaitOperation(m_state->taskManager().moveTask("b", TaskColumn::InProgress)),
             QString());
    QCOMPARE(enlistedLog.take(), QStringList({"remove 1-1"}));
    QCOMPARE(progressLog.take(), QStringList({"insert 0-0"}));
    QCOMPARE(titles(*progress), QStringList({"B", "C"}));
    // One row left, so the count is announced once, not once for each manager that reports the
    // change.
    QCOMPARE(enlistedCount.count(), 1);

    // An edit leaves the task's place alone, so the row changes where it is, and the other column
    // hears nothing.
    QCOMPARE(awaitOperation(editTask(*m_state, "a", "A renamed", "")), QString());
    QCOMPARE(enlistedLog.take(), QStringList({"change 0-0"}));
    QCOMPARE(progressLog.take(), QStringList());

    // Without this the new task would have the same time as the move of "b", and their order would
    // not follow from age.
    m_clock->advance(1000);
    QCOMPARE(awaitOperation(m_state->taskManager().createTask("New", "", TaskColumn::InProgress)),
             QString());
    QCOMPARE(progressLog.take(), QStringList({"insert 0-0"}));
    QCOMPARE(titles(*progress), QStringList({"New", "B", "C"}));
    QCOMPARE(enlistedLog.take(), QStringList());

    // "New" and "B" stand above it, so "c" is row 2. The rows that stay send nothing.
    QCOMPARE(awaitOperation(m_state->taskManager().purgeTask("c")), QString());
    QCOMPARE(progressLog.take(), QStringList({"remove 2-2"}));
}

void TestTaskListModel::binAndRemindersFollowTheirQueries()
{
    TaskListModel *bin = makeModel(TaskListModel::Source::Bin);
    TaskListModel *reminders = makeModel(TaskListModel::Source::Reminders);
    QCOMPARE(bin->rowCount(), 0);
    QCOMPARE(titles(*reminders), QStringList({"C"}));

    // A day lies between the two moves to the Bin, so "c" is the newer one and comes first.
    m_clock->advance(Day);
    QCOMPARE(awaitOperation(m_state->taskManager().moveTask("a", TaskColumn::Deleted)), QString());
    m_clock->advance(Day);
    QCOMPARE(awaitOperation(m_state->taskManager().moveTask("c", TaskColumn::Deleted)), QString());
    QCOMPARE(titles(*bin), QStringList({"C", "A"}));
    // "b" has now waited four days; "c" went to the Bin.
    QCOMPARE(titles(*reminders), QStringList({"B"}));

    SignalLog binLog(bin);
    // Time must pass again so that "a" gets a later time than "c" and goes to the top on its way
    // back.
    m_clock->advance(Day);
    QCOMPARE(awaitOperation(m_state->taskManager().moveTask("a", TaskColumn::Done)), QString());
    QCOMPARE(awaitOperation(m_state->taskManager().moveTask("a", TaskColumn::Deleted)), QString());
    // "a" is out of the Bin for one step, so this is a removal and an insertion, not a move: it
    // stood second, under "C", and returns first.
    QCOMPARE(binLog.take(), QStringList({"remove 1-1", "insert 0-0"}));
    QCOMPARE(titles(*bin), QStringList({"A", "C"}));
}

void TestTaskListModel::largeReloadResets()
{
    TaskListModel *enlisted = makeModel(TaskListModel::Source::Column, TaskColumn::Enlisted);
    const QString other = m_dir->filePath("other");
    QVERIFY(QDir().mkpath(other));
    // These go straight to files in a second folder. create() puts a task in Enlisted, so all
    // hundred end up in the one list under test.
    for (int i = 0; i < 100; ++i) {
        Task task = Task::create(QString::number(i), "");
        StorageService(other).saveTask(task);
    }
    SignalLog log(enlisted);
    QCOMPARE(awaitOperation(m_state->workspaceManager().setWorkspace(other)), QString());
    // The list goes from two rows to a hundred with no task in common. One reset is expected here
    // instead of a long run of row signals.
    QCOMPARE(log.take(), QStringList({"reset"}));
    QCOMPARE(enlisted->rowCount(), 100);
}

void TestTaskListModel::randomChangesKeepEveryListInStep()
{
    // Moves, edits, new tasks, purges, and files rewritten by another program with another time
    // (which reorders a column from inside): after each notification every list shows exactly
    // what the board's query gives, by row signals alone.
    for (int i = 0; i < 40; ++i)
        addTask(QStringLiteral("t%1").arg(i), TaskColumnLabel::all[size_t(i % 5)], (i % 7) * Day);
    // Opening the same folder again reads the files just added. It comes before the lists are
    // made, so its reset does not count.
    QCOMPARE(awaitOperation(m_state->workspaceManager().setWorkspace(m_dir->path())), QString());
    std::vector<std::pair<TaskListModel *, TaskColumn>> columns;
    for (TaskColumn column :
         {TaskColumn::Enlisted, TaskColumn::InProgress, TaskColumn::Done, TaskColumn::Blocked})
        columns.emplace_back(makeModel(TaskListModel::Source::Column, column), column);
    TaskListModel *bin = makeModel(TaskListModel::Source::Bin);
    TaskListModel *reminders = makeModel(TaskListModel::Source::Reminders);
    // Each column sorted as its header offers too; ties go by the board's order.
    const QStringList orders = {"due", "priority", "title", "created"};
    // Four orders for each of two columns give eight sorted lists. Each is kept with its column
    // and order so the loop below can work out what it should show.
    std::vector<std::tuple<TaskListModel *, TaskColumn, QString>> sorted;
    for (const QString &order : orders) {
        for (TaskColumn column : {TaskColumn::Enlisted, TaskColumn::Done}) {
            TaskListModel *model = makeModel(TaskListModel::Source::Column, column);
            model->setOrder(order);
            sorted.emplace_back(model, column, order);
        }
    }
    // Sorts the board's column a second way, apart from the model's code. It works on a copy of
    // the list, and the stable sort leaves equal tasks in the order the board has them.
    const auto sortedBy = [](const QString &order, TaskList tasks) {
        std::stable_sort(tasks.begin(), tasks.end(), [&order](const TaskPtr &a, const TaskPtr &b) {
            if (order == "due") {
                // Tasks without a due day go last, as if due on the last day of 9999.
                const QDate far(9999, 12, 31);
                return a->due.value_or(far) < b->due.value_or(far);
            }
            if (order == "priority")
                return a->priority > b->priority;
            if (order == "title")
                return a->title.toCaseFolded() < b->title.toCaseFolded();
            // The remaining order, "created", puts the newest first.
            return a->createdAt > b->createdAt;
        });
        return tasks;
    };
    // The logs start once every list has its order, so setting the orders does not show up in
    // them. A QObject cannot be copied, hence the pointers.
    std::vector<std::unique_ptr<SignalLog>> logs;
    for (const auto &model : m_models)
        logs.push_back(std::make_unique<SignalLog>(model.get()));

    // Compares by key, since titles repeat: every task created below is called "Made".
    const auto keysOf = [](const TaskListModel &model) {
        QStringList keys;
        for (int row = 0; row < model.rowCount(); ++row)
            keys << model.data(model.index(row), TaskListModel::TaskRole).value<TaskData>().key;
        return keys;
    };
    const auto expected = [](const TaskList &tasks) {
        QStringList keys;
        for (const auto &task : tasks)
            keys << task->key;
        return keys;
    };

    // The seed is fixed, so a step that fails does so again in the next run.
    QRandomGenerator random(20261217);
    for (int step = 0; step < 150; ++step) {
        // In one of three steps the clock stands still, so changes with the same time happen and
        // ties are tested too.
        m_clock->advance(random.bounded(3) == 0 ? 0 : 1000);
        const auto &all = m_state->board().tasks();
        // A copy of the shared pointer, so this task lives on even if the step takes it off the
        // board. The list behind "all" is not used again once the step has changed the board.
        const auto task = all[random.bounded(qsizetype(all.size()))];
        const QString key = task->key;
        // 0 and 1 move, 2 edits, 3 creates, 4 purges, 5 rewrites the file from outside, 6 sets the
        // priority and 7 the due day.
        const int what = random.bounded(8);
        QString description;
        if (what == 6) {
            description = "priority of " + key;
            QCOMPARE(awaitOperation(m_state->taskManager().setPriority(key, random.bounded(4))),
                     QString());
        } else if (what == 7) {
            description = "due day of " + key;
            // The base is the due day the task has now, so the edit can never clash with it.
            const TaskData shown = m_state->taskManager().task(key);
            // One in three clears the day. The others fall on 1 to 20 June, on both sides of the
            // fixed "today", the 15th; with so few days, several tasks share one.
            const QString day = random.bounded(3) == 0
                ? QString()
                : QDate(2024, 6, 1 + random.bounded(20)).toString(Qt::ISODate);
            QCOMPARE(awaitOperation(m_state->taskManager().editTask(key, {{"due", shown.due}},
                                                                    {{"due", day}})),
                     QString());
        } else if (what <= 1) {
            // The target may be the column the task is already in; such a move has to leave the
            // lists right as well.
            const TaskColumn target = TaskColumnLabel::all[size_t(random.bounded(5))];
            description = "move " + key;
            QCOMPARE(awaitOperation(m_state->taskManager().moveTask(key, target)), QString());
        } else if (what == 2) {
            description = "edit " + key;
            QCOMPARE(awaitOperation(editTask(*m_state, key, key + " edited", "")), QString());
        } else if (what == 3) {
            description = "create";
            const TaskColumn target = TaskColumnLabel::all[size_t(random.bounded(4))];
            QCOMPARE(awaitOperation(m_state->taskManager().createTask("Made", "", target)),
                     QString());
        } else if (what == 4 && all.size() > 10) {
            // Only while more than ten tasks are left. Below that the step falls through to the
            // rewrite from outside, so there is always a task to pick.
            description = "purge " + key;
            QCOMPARE(awaitOperation(m_state->taskManager().purgeTask(key)), QString());
        } else {
            // Another program gives the task another time in its column.
            description = "outside " + key;
            // Works on a copy: the board and the lists share the original, and it has to stay as
            // loaded until the file is read again.
            Task changed = *task;
            // Zero to nine days before the fixed start, so the task can jump to any place in its
            // column without leaving it.
            changed.lastMovedAt = Now.addUsecs(-qint64(random.bounded(10)) * Day);
            changed.enteredAt(changed.column) = changed.lastMovedAt;
            const QString path = m_dir->filePath("tasks/" + key + ".json");
            // The text is written under another name and then renamed, so the real name never
            // holds half a file. QFile::rename() refuses a name already in use, so the old file
            // has to go first.
            QFile file(path + ".sync");
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray::fromStdString(changed.toJsonString()));
            file.close();
            QVERIFY(QFile::remove(path));
            QVERIFY(QFile::rename(path + ".sync", path));
            // The spy must be there before the check starts. wait() counts only signals that
            // arrive while it runs, so the reload is expected later, from the event loop, and has
            // five seconds to come.
            QSignalSpy reloaded(&m_state->taskManager(), &TaskManager::changedOnDisk);
            m_state->workspaceManager().checkForChanges();
            QVERIFY(reloaded.wait(5000));
        }
        // Every list is checked after every step, also those the step should not have touched.
        for (const auto &[model, column] : columns)
            QVERIFY2(keysOf(*model) == expected(m_state->board().column(column)),
                     qPrintable(description));
        QVERIFY2(keysOf(*bin) == expected(m_state->board().column(TaskColumn::Deleted)),
                 qPrintable(description));
        for (const auto &[model, column, order] : sorted)
            QVERIFY2(keysOf(*model) == expected(sortedBy(order, m_state->board().column(column))),
                     qPrintable(description + " sorted by " + order));
        QVERIFY2(keysOf(*reminders) == expected(m_state->reminderManager().reminders()),
                 qPrintable(description));
        // Taking the log empties it for the next step. A reset would make the rows right as well,
        // so only this shows that the lists got there by row signals.
        for (const auto &log : logs)
            QVERIFY2(!log->take().contains("reset"), qPrintable(description));
    }
}

void TestTaskListModel::filterShowsMatchesOfEveryList()
{
    TaskListModel *enlisted = makeModel(TaskListModel::Source::Column, TaskColumn::Enlisted);
    TaskListModel *progress = makeModel(TaskListModel::Source::Column, TaskColumn::InProgress);
    TaskListModel *reminders = makeModel(TaskListModel::Source::Reminders);
    QCOMPARE(reminders->rowCount(), 1); // C, idle five days

    // The filter ignores case, so "b" finds "B". total() still counts the whole column, which lets
    // a view show one of two.
    m_state->filterManager().setFilterText("b");
    QCOMPARE(titles(*enlisted), QStringList({"B"}));
    QCOMPARE(enlisted->total(), 2);
    QCOMPARE(progress->rowCount(), 0);
    QCOMPARE(progress->total(), 1);
    QCOMPARE(reminders->rowCount(), 0);
    QCOMPARE(reminders->total(), 1);

    // An edit that makes a card match brings it in, in its place; one that makes it stop
    // matching takes it out.
    QCOMPARE(awaitOperation(
                 m_state->taskManager().editTask("a", texts("A", ""), texts("A", "now with b"))),
             QString());
    // "A" now matches through its details and comes back above "B", where its age puts it, not at
    // the end.
    QCOMPARE(titles(*enlisted), QStringList({"A", "B"}));
    // "Z" no longer has a "b". The card leaves the rows but stays in the column, so the total is
    // still 2.
    QCOMPARE(awaitOperation(m_state->taskManager().editTask("b", texts("B", ""), texts("Z", ""))),
             QString());
    QCOMPARE(titles(*enlisted), QStringList({"A"}));
    QCOMPARE(enlisted->total(), 2);

    // The Bin filters with the same words.
    TaskListModel *bin = makeModel(TaskListModel::Source::Bin);
    QCOMPARE(awaitOperation(m_state->taskManager().moveTask("c", TaskColumn::Deleted)), QString());
    QCOMPARE(bin->rowCount(), 0);
    QCOMPARE(bin->total(), 1);
    m_state->filterManager().setFilterText("C");
    QCOMPARE(titles(*bin), QStringList({"C"}));

    // No words: every card again.
    m_state->filterManager().setFilterText("");
    // "Z" is the card that was "B": an edit does not change its place.
    QCOMPARE(titles(*enlisted), QStringList({"A", "Z"}));
    QCOMPARE(enlisted->rowCount(), enlisted->total());
}

void TestTaskListModel::tagsFromTheEditorReachTheFileAndTheFilter()
{
    TaskListModel *enlisted = makeModel(TaskListModel::Source::Column, TaskColumn::Enlisted);
    const QString path = m_dir->filePath("tasks/a.json");
    // Reads the file afresh at each call. One that cannot be opened gives no bytes, which fails
    // the comparison.
    const auto bytes = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray before = bytes();
    // " Home " is "home" again once its spaces and its case are ignored, so two tags remain, in
    // the order typed.
    QCOMPARE(awaitOperation(m_state->taskManager().editTask(
                 "a", texts("A", "", {}), texts("A", "", {"home", " Home ", "errands"}))),
             QString());
    // The tags join the file after every other key; the rest stays byte for byte.
    QByteArray expected = before;
    // The last byte is the closing brace, so inserting just before it puts the key at the end of
    // the object.
    expected.insert(expected.size() - 1, R"(,"tags":["home","errands"])");
    QCOMPARE(bytes(), expected);
    QCOMPARE(m_state->taskManager().task("a").tags, QStringList({"home", "errands"}));
    // The tags in use come sorted, while the task keeps its own order in the line above.
    QCOMPARE(m_state->taskManager().tagsInUse(), QStringList({"errands", "home"}));

    m_state->filterManager().setFilterText("#HOME");
    QCOMPARE(titles(*enlisted), QStringList({"A"}));
    // Removing the tags takes the key out again: the file is as it was.
    QCOMPARE(awaitOperation(m_state->taskManager().editTask(
                 "a", texts("A", "", {"home", "errands"}), texts("A", "", {}))),
             QString());
    QCOMPARE(bytes(), before);
    // The filter "#HOME" is still set, so losing the tag takes the card out of the list.
    QCOMPARE(enlisted->rowCount(), 0);
}

void TestTaskListModel::exposesRolesToViews()
{
    TaskListModel *progress = makeModel(TaskListModel::Source::Column, TaskColumn::InProgress);
    // QML delegates reach the role by this name, so changing it breaks them without a compile
    // error.
    QCOMPARE(progress->roleNames().value(TaskListModel::TaskRole), "task");
    const auto task = progress->index(0).data(TaskListModel::TaskRole).value<TaskData>();
    QCOMPARE(task.id, "c");
    QCOMPARE(task.column, int(TaskColumn::InProgress));
    // The task's time is in microseconds and the view's is compared in milliseconds, hence the
    // division.
    QCOMPARE(task.lastMovedAt.toMSecsSinceEpoch(), Now.addUsecs(-5 * Day).usecsSinceEpoch() / 1000);
    QVERIFY(!task.deletedAt.isValid());
    // The timeline: "Created", then the columns entered, in column order, by their labels.
    QStringList labels;
    // addTask() set the time of entry for In Progress alone, so no other column has a row.
    for (const QVariant &row : task.timeline())
        labels << row.value<TimelineEntry>().label;
    QCOMPARE(labels, QStringList({"Created", "In Progress"}));
}

void TestTaskListModel::aNewFilterKeepsTheRowsThatStillMatch()
{
    // 300 cards in Done, titled T000 to T299, the newest first. The filters narrow, widen, match
    // none, and ("5") scatter matches over more runs of rows than the list works through one
    // by one.
    for (int i = 0; i < 300; ++i)
        addTask(QStringLiteral("t%1").arg(i, 3, 10, QLatin1Char('0')), TaskColumn::Done,
                (i + 1) * 60 * DateTime::UsecsPerSecond);
    QCOMPARE(awaitOperation(m_state->workspaceManager().setWorkspace(m_dir->path())), QString());
    TaskListModel *done = makeModel(TaskListModel::Source::Column, TaskColumn::Done);
    QCOMPARE(done->rowCount(), 300);
    SignalLog log(done);
    // The row counts show the shapes: "t1" keeps a block of 100, "t12" 10 of those, then all 100
    // and all 300 come back. "5" keeps 57 cards spread over the list, "t2 5" 19, "zzz" none.
    for (const char *filter : {"t1", "t12", "t1", "", "5", "t2 5", "zzz", "", "0", "t00", "t0 9"}) {
        const QStringList before = titles(*done);
        // The first row that will still match, followed through the change.
        const TaskFilter next {QString::fromLatin1(filter)};
        // Taken before the filter changes. A persistent index follows its row through insertions
        // and removals and turns invalid when the row goes or the model is reset.
        QPersistentModelIndex kept;
        for (int row = 0; row < done->rowCount() && !kept.isValid(); ++row) {
            // In this column a title is its key in capitals, so the small letters find the task on
            // the board.
            if (next.matches(*m_state->board().find(before[row].toLower())))
                kept = done->index(row);
        }
        const QString keptTitle
            = kept.isValid() ? kept.data(Qt::DisplayRole).toString() : QString();

        m_state->filterManager().setFilterText(QString::fromLatin1(filter));
        // A list made now has no earlier rows to build on and works its answer out from the whole
        // column, which makes it the measure for the one that was changed step by step.
        TaskListModel *fresh = makeModel(TaskListModel::Source::Column, TaskColumn::Done);
        QCOMPARE(titles(*done), titles(*fresh));
        QCOMPARE(done->total(), 300);
        // Never started over, and the row that stays is the same row (its view is kept), where
        // the list has it now.
        QVERIFY2(!log.take().contains("reset"), filter);
        // Empty when no present row matches the next filter, as on the way to "zzz" and back from
        // it. Then there is no row to follow.
        if (!keptTitle.isEmpty()) {
            QVERIFY2(kept.isValid(), filter);
            // Titles are unique here, so the position in the fresh list is the row the index must
            // have moved to.
            QCOMPARE(kept.row(), titles(*fresh).indexOf(keptTitle));
            QCOMPARE(kept.data(Qt::DisplayRole).toString(), keptTitle);
        }
    }
}

void TestTaskListModel::aLetterTakenBackShowsTheBoardAsItIsNow()
{
    // A key that takes a letter back shows the rows that filter showed before, unless the board
    // changed meanwhile: a card made, retitled, moved away while "t12" was typed shows (or not)
    // as the board is when "t1" is back.
    for (int i = 0; i < 30; ++i)
        addTask(QStringLiteral("t%1").arg(i, 2, 10, QLatin1Char('0')), TaskColumn::Enlisted,
                (i + 1) * 60 * DateTime::UsecsPerSecond);
    QCOMPARE(awaitOperation(m_state->workspaceManager().setWorkspace(m_dir->path())), QString());
    TaskListModel *enlisted = makeModel(TaskListModel::Source::Column, TaskColumn::Enlisted);
    // Compares with a list made at this moment, which cannot remember any earlier rows. A failed
    // check leaves only this lambda, so the test goes on to its later checks.
    const auto check = [&](const char *when) {
        TaskListModel *fresh = makeModel(TaskListModel::Source::Column, TaskColumn::Enlisted);
        QVERIFY2(titles(*enlisted) == titles(*fresh), when);
        QCOMPARE(enlisted->total(), fresh->total());
    };
    FilterManager &filter = m_state->filterManager();
    // "t1" shows T10 to T19, and "t12" then only T12.
    filter.setFilterText("t1");
    filter.setFilterText("t12");
    // Taken back with nothing changed: the rows of before.
    filter.setFilterText("t1");
    check("back, nothing changed");
    filter.setFilterText("t12");
    // Each change concerns a card hidden by "t12" but relevant to "t1": one to add, one that no
    // longer matches by its title, and one that left the column. Bringing back the old rows
    // unchecked would get all three wrong.
    QCOMPARE(awaitOperation(m_state->taskManager().createTask("T19 new", "", TaskColumn::Enlisted)),
             QString());
    QCOMPARE(awaitOperation(editTask(*m_state, "t15", "renamed", "")), QString());
    QCOMPARE(awaitOperation(m_state->taskManager().moveTask("t11", TaskColumn::Done)), QString());
    filter.setFilterText("t1");
    check("back after a card was made, one retitled and one moved");
    QVERIFY(titles(*enlisted).contains("T19 new"));
    QVERIFY(!titles(*enlisted).contains("renamed"));
    QVERIFY(!titles(*enlisted).contains("T11"));
    filter.setFilterText("");
    check("no filter");
    // Thirty cards and the "a" and "b" of init() make 32; one was created and one moved away.
    QCOMPARE(enlisted->rowCount(), 32);
}

void TestTaskListModel::longListsAreMatchedInShares()
{
    // Past FilterMatch::SharedFrom tasks the list is matched in shares on several threads: the
    // same answer, task for task, as one thread's, at every length around the shares' edges.
    TaskList tasks;
    // The 7 keeps the full length from being a multiple of SharedFrom, so equal shares cannot come
    // out even.
    for (int i = 0; i < 3 * int(FilterMatch::SharedFrom) + 7; ++i) {
        auto task = std::make_shared<Task>();
        task->title = QStringLiteral("card %1 %2").arg(i).arg(i % 3 == 0 ? "fizz" : "buzz");
        // The title was set directly, so the searched text has to be rebuilt, or no word would be
        // found.
        task->refreshFromTexts();
        tasks.push_back(task);
    }
    // From a third of the tasks to none and all. "#none" asks for a tag that no task here has.
    for (const char *text : {"fizz", "card 1", "buzz 7", "zzz", "#none", ""}) {
        const TaskFilter filter {QString::fromLatin1(text)};
        // Nothing, a single task, one below, at and above the length where sharing starts, and the
        // whole list.
        for (const size_t length :
             {size_t(0), size_t(1), FilterMatch::SharedFrom - 1, FilterMatch::SharedFrom,
              FilterMatch::SharedFrom + 1, tasks.size()}) {
            const TaskList part(tasks.begin(), tasks.begin() + qsizetype(length));
            // The answer worked out on this one thread, kept in both forms: a flag for every task,
            // and the matching tasks in order.
            std::vector<char> alone;
            TaskList kept;
            for (const TaskPtr &task : part) {
                alone.push_back(filter.matches(*task));
                if (alone.back())
                    kept.push_back(task);
            }
            QVERIFY2(FilterMatch::each(filter, part) == alone, text);
            // The lists hold shared pointers, so equal means the very same tasks in the same
            // order, however the shares finished.
            QVERIFY2(FilterMatch::matching(filter, part) == kept, text);
        }
    }
}

QTEST_GUILESS_MAIN(TestTaskListModel)
#include "tst_task_list_model.moc"
