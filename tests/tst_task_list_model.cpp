#include "fakes/fake_app_support_directory.h"
#include "fakes/fixed_clock.h"
#include "fakes/memory_preference_store.h"
#include "fakes/operations.h"
#include "services/storage_service.h"
#include "state/task_list_model.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

const DateTime Now = *DateTime::parse("2024-06-15T12:00:00");
constexpr qint64 Day = DateTime::UsecsPerDay;

// The signals a model sent, as short words: "insert 0-0", "remove 1-1", "change 0", "reset".
class SignalLog : public QObject
{
public:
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
    QStringList take() { return std::exchange(m_events, {}); }

private:
    QStringList m_events;
};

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
    void exposesRolesToViews();

private:
    void addTask(const QString &id, TaskColumn column, qint64 age);
    TaskListModel *makeModel(TaskListModel::Source source,
                             TaskColumn column = TaskColumn::Enlisted);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<FixedClock> m_clock;
    std::unique_ptr<KanbanState> m_state;
    std::vector<std::unique_ptr<TaskListModel>> m_models;
    std::vector<std::unique_ptr<QAbstractItemModelTester>> m_testers;
};

void TestTaskListModel::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_clock = std::make_unique<FixedClock>(Now);
    auto prefs = std::make_shared<MemoryPreferenceStore>();
    prefs->setValue("tv_workspaceDir", m_dir->path());
    prefs->setValue("tv_workspaceChosen", true);
    addTask("a", TaskColumn::Enlisted, Day);
    addTask("b", TaskColumn::Enlisted, 2 * Day);
    addTask("c", TaskColumn::InProgress, 5 * Day);
    m_state = std::make_unique<KanbanState>(prefs, std::make_shared<FakeAppSupportDirectory>(""));
    QCOMPARE(awaitOperation(m_state->initialize()), QString());
}

void TestTaskListModel::cleanup()
{
    m_testers.clear();
    m_models.clear();
    m_state.reset();
    m_clock.reset();
}

void TestTaskListModel::addTask(const QString &id, TaskColumn column, qint64 age)
{
    Task task;
    task.id = id;
    task.key = id;
    task.title = id.toUpper();
    task.column = column;
    task.createdAt = Now.addUsecs(-age);
    task.lastMovedAt = task.createdAt;
    task.enteredAt(column) = task.createdAt;
    StorageService(m_dir->path()).saveTask(task);
}

TaskListModel *TestTaskListModel::makeModel(TaskListModel::Source source, TaskColumn column)
{
    auto model = std::make_unique<TaskListModel>();
    model->setSource(source);
    model->setColumn(column);
    model->setState(m_state.get());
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

    QCOMPARE(awaitOperation(m_state->moveTask("b", TaskColumn::InProgress)), QString());
    QCOMPARE(enlistedLog.take(), QStringList({"remove 1-1"}));
    QCOMPARE(progressLog.take(), QStringList({"insert 0-0"}));
    QCOMPARE(titles(*progress), QStringList({"B", "C"}));
    QCOMPARE(enlistedCount.count(), 1);

    QCOMPARE(awaitOperation(m_state->updateTask("a", "A renamed", "")), QString());
    QCOMPARE(enlistedLog.take(), QStringList({"change 0-0"}));
    QCOMPARE(progressLog.take(), QStringList());

    m_clock->advance(1000);
    QCOMPARE(awaitOperation(m_state->createTask("New", "", TaskColumn::InProgress)), QString());
    QCOMPARE(progressLog.take(), QStringList({"insert 0-0"}));
    QCOMPARE(titles(*progress), QStringList({"New", "B", "C"}));
    QCOMPARE(enlistedLog.take(), QStringList());

    QCOMPARE(awaitOperation(m_state->purgeTask("c")), QString());
    QCOMPARE(progressLog.take(), QStringList({"remove 2-2"}));
}

void TestTaskListModel::binAndRemindersFollowTheirQueries()
{
    TaskListModel *bin = makeModel(TaskListModel::Source::Bin);
    TaskListModel *reminders = makeModel(TaskListModel::Source::Reminders);
    QCOMPARE(bin->rowCount(), 0);
    QCOMPARE(titles(*reminders), QStringList({"C"}));

    m_clock->advance(Day);
    QCOMPARE(awaitOperation(m_state->moveTask("a", TaskColumn::Deleted)), QString());
    m_clock->advance(Day);
    QCOMPARE(awaitOperation(m_state->moveTask("c", TaskColumn::Deleted)), QString());
    QCOMPARE(titles(*bin), QStringList({"C", "A"}));
    // "b" has now waited four days; "c" went to the Bin.
    QCOMPARE(titles(*reminders), QStringList({"B"}));

    SignalLog binLog(bin);
    m_clock->advance(Day);
    QCOMPARE(awaitOperation(m_state->moveTask("a", TaskColumn::Done)), QString());
    QCOMPARE(awaitOperation(m_state->moveTask("a", TaskColumn::Deleted)), QString());
    QCOMPARE(binLog.take(), QStringList({"remove 1-1", "insert 0-0"}));
    QCOMPARE(titles(*bin), QStringList({"A", "C"}));
}

void TestTaskListModel::largeReloadResets()
{
    TaskListModel *enlisted = makeModel(TaskListModel::Source::Column, TaskColumn::Enlisted);
    const QString other = m_dir->filePath("other");
    QVERIFY(QDir().mkpath(other));
    for (int i = 0; i < 100; ++i) {
        Task task = Task::create(QString::number(i), "");
        StorageService(other).saveTask(task);
    }
    SignalLog log(enlisted);
    QCOMPARE(awaitOperation(m_state->setWorkspace(other)), QString());
    QCOMPARE(log.take(), QStringList({"reset"}));
    QCOMPARE(enlisted->rowCount(), 100);
}

void TestTaskListModel::exposesRolesToViews()
{
    TaskListModel *progress = makeModel(TaskListModel::Source::Column, TaskColumn::InProgress);
    QCOMPARE(progress->roleNames().value(TaskListModel::TaskRole), "task");
    const auto task = progress->index(0).data(TaskListModel::TaskRole).value<TaskData>();
    QCOMPARE(task.id, "c");
    QCOMPARE(task.column, int(TaskColumn::InProgress));
    QCOMPARE(task.lastMovedAt.toMSecsSinceEpoch(), Now.addUsecs(-5 * Day).usecsSinceEpoch() / 1000);
    QVERIFY(!task.deletedAt.isValid());
    // The timeline: "Created", then the columns entered, in column order, by their labels.
    QStringList labels;
    for (const QVariant &row : task.timeline())
        labels << row.value<TimelineEntry>().label;
    QCOMPARE(labels, QStringList({"Created", "In Progress"}));
}

QTEST_GUILESS_MAIN(TestTaskListModel)
#include "tst_task_list_model.moc"
