// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's window as the entry makes it: the quit keys, and closing while changes are still
// being written.

#include "app_setup.h"
#include "fakes/fake_app_support_directory.h"
#include "fakes/memory_preference_store.h"
#include "fakes/test_files.h"
#include "services/storage_service.h"
#include "startup.h"
#include "state/kanban_state.h"

#include <QGuiApplication>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>
#include <atomic>
#include <thread>

Q_IMPORT_QML_PLUGIN(TrevikPlugin)

using namespace TestFiles;

namespace {

// Holds every save just before its file is put in place, as a disk that does not answer would.
// What the held save waits on outlives the test, which may end before the save does.
class HeldDisk
{
public:
    HeldDisk()
    {
        held() = true;
        static const StorageService::TestHooks hooks = [] {
            StorageService::TestHooks hooks;
            hooks.beforeRename = [](const QString &) {
                while (held())
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
            };
            return hooks;
        }();
        StorageService::setTestHooks(&hooks);
    }
    ~HeldDisk()
    {
        release();
        StorageService::setTestHooks(nullptr);
    }
    void release() { held() = false; }

private:
    static std::atomic<bool> &held()
    {
        static std::atomic<bool> value = false;
        return value;
    }
};

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void windowHasTheProgramsIcon();
    void quitKeysCloseTheWindow();
    void closingWaitsForTheLastChanges();
    void closingAnywayWhenTheDiskDoesNotAnswer();
    void deleteThenUndoBringsTheCardBack();
    void newTaskActionOpensTheEditor();
    void secondNewTaskKeepsTheEditorThatHoldsChanges();
    void draftsKeptAreSaidAtTheNextStart();
    void windowWaitsForItsSteps_data();
    void windowWaitsForItsSteps();

private:
    // Starts as the program does; false when the window did not come.
    bool start(std::shared_ptr<MemoryPreferenceStore> prefs);
    QQuickWindow *window() const { return m_startup ? m_startup->window() : nullptr; }
    QString taskFile() const { return m_dir->filePath("workspace/tasks/a.json"); }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<KanbanState> m_state;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    std::unique_ptr<Startup> m_startup;
    std::shared_ptr<MemoryPreferenceStore> m_prefs;
    // The steps in the order start-up reached them.
    QList<Startup::Step> m_steps;
};

void TestMainWindow::initTestCase()
{
    // Waited for at the end of this function, before any window is made.
    const auto prepared = AppSetup::prepareApplication();
    // The test goes on after the window closes.
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

void TestMainWindow::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    const QString workspace = m_dir->filePath("workspace");
    QVERIFY(QDir().mkpath(workspace + "/tasks"));
    Task task = Task::create("Alpha", "");
    task.id = task.key = "a";
    StorageService(workspace).saveTask(task);
    m_prefs = std::make_shared<MemoryPreferenceStore>();
    m_prefs->setValue("tv_workspaceDir", workspace);
    m_prefs->setValue("tv_workspaceChosen", true);
    if (QByteArray(QTest::currentTestFunction()) == "windowWaitsForItsSteps")
        return; // it starts the program its own way
    QVERIFY(start(m_prefs));
    QTRY_VERIFY(m_state->workspaceManager().isLoaded());
    QTRY_VERIFY(window()->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(window()));
    // As a desktop gives the window the keyboard.
    window()->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(window()));
}

bool TestMainWindow::start(std::shared_ptr<MemoryPreferenceStore> prefs)
{
    m_state = std::make_unique<KanbanState>(
        prefs, std::make_shared<FakeAppSupportDirectory>(m_dir->filePath("support")));
    KanbanState::setInstance(m_state.get());
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_startup = std::make_unique<Startup>(*m_state, *m_engine, nullptr);
    m_steps.clear();
    connect(m_startup.get(), &Startup::stepReached, this,
            [this](Startup::Step step) { m_steps << step; });
    m_startup->begin();
    return QTest::qWaitFor([this] { return window() != nullptr; }, 10000);
}

void TestMainWindow::cleanup()
{
    if (m_prefs)
        m_prefs->hold(false);
    m_startup.reset();
    m_engine.reset();
    if (m_state)
        m_state->drain(5000);
    KanbanState::setInstance(nullptr);
    m_state.reset();
}

// The icon is decoded on a thread while the program starts, and given before the window shows.
void TestMainWindow::windowHasTheProgramsIcon()
{
    const QIcon icon = window()->icon();
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.availableSizes(), QList<QSize> {QSize(128, 128)});
}

void TestMainWindow::quitKeysCloseTheWindow()
{
    // One sequence, registered once: two registrations of it would make Qt call it ambiguous
    // and do nothing.
    QTest::failOnWarning(QRegularExpression("mbiguous"));
    QTest::keyClick(window(), Qt::Key_Q, Qt::ControlModifier);
    QTRY_VERIFY(!window()->isVisible());
}

void TestMainWindow::closingWaitsForTheLastChanges()
{
    HeldDisk disk;
    m_state->taskManager().moveTask("a", TaskColumn::Done);
    QTRY_VERIFY(m_state->taskManager().isSaving());
    // Then Delete, waiting behind the move.
    m_state->taskManager().moveTask("a", TaskColumn::Deleted);
    window()->close();
    QTest::qWait(200);
    QVERIFY(window()->isVisible());

    disk.release();
    QTRY_VERIFY(!window()->isVisible());
    // Both changes are on disk by the time the window goes.
    QVERIFY(readFile(taskFile()).contains("\"column\":\"deleted\""));
    QVERIFY(readFile(taskFile()).contains("\"doneAt\":\"2"));
}

void TestMainWindow::closingAnywayWhenTheDiskDoesNotAnswer()
{
    HeldDisk disk;
    window()->setProperty("unwrittenWaitMs", 100);
    m_state->taskManager().moveTask("a", TaskColumn::Done);
    QTRY_VERIFY(m_state->taskManager().isSaving());
    window()->close();
    // The question comes; the window stays until the user answers.
    QObject *question = nullptr;
    QTRY_VERIFY((question = window()->findChild<QObject *>("unwrittenQuestion"))
                && question->property("opened").toBool());
    QVERIFY(window()->isVisible());
    QQuickItem *confirm = nullptr;
    QTRY_VERIFY((confirm = question->property("contentItem")
                               .value<QQuickItem *>()
                               ->findChild<QQuickItem *>("confirmButton")));
    QTest::qWait(100);
    const QPointF centre
        = confirm->mapToScene(QPointF(confirm->width() / 2, confirm->height() / 2));
    QTest::mouseClick(window(), Qt::LeftButton, {}, centre.toPoint());
    QTRY_VERIFY(!window()->isVisible());
    disk.release();
}

// As a user would: the keyboard on a card, Delete, then Ctrl+Z; then Delete again and the
// message line's Undo button. Each time the card is back with its file as it was.
void TestMainWindow::deleteThenUndoBringsTheCardBack()
{
    const QByteArray before = readFile(taskFile());
    const auto deleteWithTheKeyboard = [this] {
        for (int tab = 0; tab < 40; ++tab) {
            const QQuickItem *focused = window()->activeFocusItem();
            if (focused && focused->objectName() == QLatin1String("taskCard"))
                break;
            QTest::keyClick(window(), Qt::Key_Tab);
        }
        QCOMPARE(window()->activeFocusItem()->property("taskKey").toString(), QString("a"));
        QTest::keyClick(window(), Qt::Key_Delete);
        QTRY_COMPARE(m_state->taskManager().findTask("a")->column, TaskColumn::Deleted);
    };
    deleteWithTheKeyboard();
    QVERIFY(readFile(taskFile()) != before);
    QTest::keyClick(window(), Qt::Key_Z, Qt::ControlModifier);
    QTRY_COMPARE(m_state->taskManager().findTask("a")->column, TaskColumn::Enlisted);
    QCOMPARE(readFile(taskFile()), before);
    // The message line is made with the first message.
    QTRY_VERIFY(window()->findChild<QObject *>("transientMessage"));
    QObject *message = window()->findChild<QObject *>("transientMessage");
    QTRY_COMPARE(message->property("text").toString(),
                 QString("Undid move of \"Alpha\" to the Bin"));

    deleteWithTheKeyboard();
    QTRY_COMPARE(message->property("text").toString(), QString("\"Alpha\" moved to the Bin"));
    QQuickItem *undo = message->property("contentItem")
                           .value<QQuickItem *>()
                           ->findChild<QQuickItem *>("messageUndo");
    QVERIFY(undo);
    QTRY_VERIFY(undo->isVisible());
    QTest::qWait(300); // the message line fades in
    const QPointF centre = undo->mapToScene(QPointF(undo->width() / 2, undo->height() / 2));
    QTest::mouseClick(window(), Qt::LeftButton, {}, centre.toPoint());
    QTRY_COMPARE(m_state->taskManager().findTask("a")->column, TaskColumn::Enlisted);
    QCOMPARE(readFile(taskFile()), before);
    QVERIFY(!undo->isVisible());
}

void TestMainWindow::newTaskActionOpensTheEditor()
{
    // What the desktop entry's "New Task" (trevik --new-task) asks of the running window.
    QVERIFY(QMetaObject::invokeMethod(window(), "openNewTask"));
    QTRY_VERIFY(window()->activeFocusItem()
                && window()->activeFocusItem()->objectName() == QLatin1String("titleField"));
    for (const char c : QByteArray("From the desktop"))
        QTest::keyClick(window(), c);
    QTest::keyClick(window(), Qt::Key_Return);
    QTRY_COMPARE(m_state->board().tasks().size(), size_t(2));
}

// The launcher's "New Task" again (or a second `trevik --new-task`) while the editor holds what
// was typed: the same editor, with the text, comes to the front; no second one stacks.
void TestMainWindow::secondNewTaskKeepsTheEditorThatHoldsChanges()
{
    QVERIFY(QMetaObject::invokeMethod(window(), "openNewTask"));
    QTRY_VERIFY(window()->activeFocusItem()
                && window()->activeFocusItem()->objectName() == QLatin1String("titleField"));
    QQuickItem *title = window()->activeFocusItem();
    for (const char c : QByteArray("Half typed"))
        QTest::keyClick(window(), c);
    const auto editors = [this] {
        int open = 0;
        for (QObject *object : window()->findChildren<QObject *>())
            open += object->inherits("TaskEditor");
        return open;
    };
    QCOMPARE(editors(), 1);
    QVERIFY(QMetaObject::invokeMethod(window(), "openNewTask"));
    QVERIFY(QMetaObject::invokeMethod(window(), "openNewTask"));
    QTest::qWait(300);
    QCOMPARE(editors(), 1);
    QCOMPARE(window()->activeFocusItem(), title);
    QCOMPARE(title->property("text").toString(), QStringLiteral("Half typed"));
    // Nothing reached the workspace, and the draft is kept meanwhile.
    QCOMPARE(m_state->board().tasks().size(), size_t(1));
    QCOMPARE(m_state->editorDrafts().count(), 1);
    QTest::keyClick(window(), Qt::Key_Return);
    QTRY_COMPARE(m_state->board().tasks().size(), size_t(2));
    QCOMPARE(m_state->editorDrafts().count(), 0);
}

// Typed, closed with Escape, and the program ended: the next start says a draft is kept, and
// the next new task in that column has the text back.
void TestMainWindow::draftsKeptAreSaidAtTheNextStart()
{
    QVERIFY(QMetaObject::invokeMethod(window(), "openNewTask"));
    QTRY_VERIFY(window()->activeFocusItem()
                && window()->activeFocusItem()->objectName() == QLatin1String("titleField"));
    for (const char c : QByteArray("Left for later"))
        QTest::keyClick(window(), c);
    QTest::keyClick(window(), Qt::Key_Escape);
    QTRY_COMPARE(m_state->editorDrafts().count(), 1);
    m_startup.reset();
    m_engine.reset();
    QVERIFY(m_state->drain(5000));
    KanbanState::setInstance(nullptr);
    m_state.reset();

    QVERIFY(start(m_prefs));
    QTRY_VERIFY(m_state->workspaceManager().isLoaded());
    QTRY_VERIFY(window()->isVisible());
    const auto message = [this] {
        return window()->property("message").value<QObject *>();
    };
    QTRY_VERIFY(message() && message()->property("shown").toBool());
    QCOMPARE(message()->property("text").toString(),
             QStringLiteral("You have an unsaved draft: \"Left for later\"."));
    QCOMPARE(message()->property("actionText").toString(), QStringLiteral("Reopen"));
    QVERIFY(QMetaObject::invokeMethod(window(), "openNewTask"));
    QTRY_VERIFY(window()->activeFocusItem()
                && window()->activeFocusItem()->objectName() == QLatin1String("titleField"));
    QCOMPARE(window()->activeFocusItem()->property("text").toString(),
             QStringLiteral("Left for later"));
    QCOMPARE(m_state->board().tasks().size(), size_t(1));
}

void TestMainWindow::windowWaitsForItsSteps_data()
{
    QTest::addColumn<bool>("settingsHeld");
    QTest::newRow("settings read at once") << false;
    // A preference store that does not answer (a home folder on a network drive).
    QTest::newRow("settings slow to come") << true;
}

// The window is made once its QML is compiled and the settings are read, or the wait for them is
// over, and never before the graphics check; the board loads meanwhile and fills it.
void TestMainWindow::windowWaitsForItsSteps()
{
    QFETCH(bool, settingsHeld);
    using Step = Startup::Step;
    m_prefs->hold(settingsHeld);
    QVERIFY(start(m_prefs));
    const auto at = [this](Step step) {
        return m_steps.indexOf(step);
    };
    const qsizetype made = at(Step::WindowMade);
    QVERIFY(made >= 0);
    QVERIFY(at(Step::LoadingBegun) == 0);
    QVERIFY(at(Step::QmlCompiled) >= 0 && at(Step::QmlCompiled) < made);
    QVERIFY(at(Step::GraphicsChecked) >= 0 && at(Step::GraphicsChecked) < made);
    if (settingsHeld) {
        // Made without them; they and the board follow once the store answers.
        QVERIFY(at(Step::WaitedEnough) >= 0 && at(Step::WaitedEnough) < made);
        QCOMPARE(at(Step::SettingsRead), -1);
        QVERIFY(!m_state->workspaceManager().isLoaded());
        m_prefs->hold(false);
    } else {
        QVERIFY(at(Step::SettingsRead) >= 0 && at(Step::SettingsRead) < made);
    }
    QTRY_VERIFY(m_state->workspaceManager().isLoaded());
    QTRY_VERIFY(at(Step::FirstFrame) > made);
    QVERIFY(at(Step::BoardLoaded) >= 0);
    QCOMPARE(m_steps.count(Step::FirstFrame), 1);
    // Every step is said once.
    QCOMPARE(QSet<Step>(m_steps.begin(), m_steps.end()).size(), m_steps.size());
}

QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
