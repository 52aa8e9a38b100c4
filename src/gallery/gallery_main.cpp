// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

// trevik-gallery OUTDIR [SCENE...]: renders every screen and dialog of the app (or only the
// scenes whose names start with one of the given words), on a demo board with a fixed clock, in
// the light and the dark theme, to OUTDIR/<scene>-<theme>.png. Without a display it starts its
// own Xvfb, so that shadows and effects are drawn as a user sees them.
//
// trevik-gallery --check-translated QM [SCENE...]: shows the same scenes under the translation
// QM (the pseudo-translation) and lists every text on screen that is not translated; exits 1 if
// there is any. TREVIK_GALLERY_TRANSLATION=QM renders the pictures under that translation.

#include "app_setup.h"
#include "demo_board.h"
#include "records/clock.h"
#include "records/repeat_rule.h"
#include "records/task_file_reader.h"
#include "records/ui_locale.h"
#include "services/app_support_directory.h"
#include "services/settings_preference_store.h"
#include "startup.h"
#include "state/kanban_state.h"
#include "theme/app_theme.h"
#include "translation_check.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTimer>
#include <QTranslator>
#include <QtQml/qqml.h>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest/QTest>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#ifdef Q_OS_LINUX
#include <sys/prctl.h>
#endif
#include <unistd.h>

Q_IMPORT_QML_PLUGIN(TrevikPlugin)

namespace {

class GalleryClock final : public Clock
{
public:
    DateTime now() const override { return *DateTime::parse("2024-06-18T14:30:00"); }
};

pid_t xvfbPid = 0;

// Xvfb names its display before its socket always takes connections; wait until it does.
void waitForDisplay(const QByteArray &socketPath)
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socketPath.constData(), sizeof address.sun_path - 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        const bool ready
            = fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
        if (fd >= 0)
            close(fd);
        if (ready)
            return;
        usleep(50'000);
    }
}

// Starts Xvfb on a free display when there is no display to draw on.
void ensureDisplay()
{
    if (qEnvironmentVariableIsSet("DISPLAY")
        || qEnvironmentVariableIsSet("TREVIK_GALLERY_OFFSCREEN"))
        return;
    const QByteArray xvfb = QStandardPaths::findExecutable("Xvfb").toLocal8Bit();
    if (xvfb.isEmpty()) {
        std::fprintf(stderr, "trevik-gallery: no display and no Xvfb; drawing offscreen\n");
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return;
    }
    int fds[2];
    if (pipe(fds) != 0)
        return;
    const std::string fd = std::to_string(fds[1]);
    xvfbPid = fork();
    if (xvfbPid == 0) {
        // The server must not outlive the gallery, nor hold its output open.
#ifdef Q_OS_LINUX
        prctl(PR_SET_PDEATHSIG, SIGTERM);
#endif
        const int null = open("/dev/null", O_RDWR);
        dup2(null, 0);
        dup2(null, 1);
        dup2(null, 2);
        close(fds[0]);
        // -noreset: by default the server starts over when its last client leaves, which the
        // check that its socket takes connections is, and the gallery's own connection made
        // during that reset fails.
        execl(xvfb.constData(), xvfb.constData(), "-displayfd", fd.c_str(), "-screen", "0",
              "1600x1000x24", "-nolisten", "tcp", "-noreset", static_cast<char *>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    char buffer[16] = {};
    const ssize_t n = read(fds[0], buffer, sizeof buffer - 1);
    close(fds[0]);
    if (n <= 0)
        return;
    const QByteArray display = QByteArray(buffer, int(n)).trimmed();
    qputenv("DISPLAY", ":" + display);
    qputenv("QT_QPA_PLATFORM", "xcb");
    waitForDisplay("/tmp/.X11-unix/X" + display);
}

void stopDisplay()
{
    if (xvfbPid > 0) {
        kill(xvfbPid, SIGTERM);
        waitpid(xvfbPid, nullptr, 0);
    }
}

// Types text into the window as a user would, one key at a time.
void typeInto(QWindow *window, const char *text)
{
    for (const char *c = text; *c; ++c)
        QTest::keyClick(window, *c);
}

void settle(int ms = 400)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// A card moved to the Bin, and the message line offering to take it back.
void moveToBinWithUndo(QQuickWindow *window)
{
    KanbanState *state = KanbanState::instance();
    state->taskManager().moveTask(QStringLiteral("demo-03"), TaskColumn::Deleted);
    settle();
    QMetaObject::invokeMethod(
        window, "showMessage",
        Q_ARG(QVariant,
              QCoreApplication::translate("TaskActions", "\"%1\" moved to the Bin")
                  .arg(QStringLiteral("Renew passport"))),
        Q_ARG(QVariant, state->undoManager().undoStep()));
    settle();
}

// The program's support folder, inside the scene's folder.
class SceneSupportDirectory final : public AppSupportDirectory
{
public:
    explicit SceneSupportDirectory(QString path)
        : m_path(std::move(path))
    {
    }
    QString path() const override { return m_path; }

private:
    QString m_path;
};

struct Scene
{
    QString name;
    // Prepares the workspace before the state starts.
    std::function<void(const QString &workspace)> prepare;
    bool initialize = true;
    QSize size = QSize(1280, 800);
    // Drives the loaded window into the state to show.
    std::function<void(QQuickWindow *window)> drive;
    // Preference entries beyond the gallery's own.
    QVariantMap preferences = {};
};

// Items pushed on a StackView have no QObject parent: search the item tree instead.
QQuickItem *findItem(QQuickItem *item, const QString &name)
{
    if (item->objectName() == name)
        return item;
    const auto children = item->childItems();
    for (QQuickItem *child : children) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

QObject *openEditor(QQuickWindow *window, const QString &taskId, int column)
{
    QQuickItem *home = findItem(window->contentItem(), "homeScreen");
    if (!home)
        return nullptr;
    QMetaObject::invokeMethod(home, "openEditor", Q_ARG(QVariant, taskId), Q_ARG(QVariant, column));
    settle();
    return home->property("editor").value<QObject *>();
}

QQuickItem *homeScreen(QQuickWindow *window)
{
    return findItem(window->contentItem(), "homeScreen");
}

// The editor on a task, in edit mode.
QObject *startEditing(QQuickWindow *window, const QString &taskId, int column)
{
    QObject *editor = openEditor(window, taskId, column);
    QMetaObject::invokeMethod(editor, "_startEditing");
    return editor;
}

// The editor on the first demo task, in edit mode, its title field holding `title`.
QObject *editTitle(QQuickWindow *window, const QString &title)
{
    QObject *editor = startEditing(window, "demo-00", 0);
    editor->property("titleField").value<QObject *>()->setProperty("text", title);
    return editor;
}

// The editor on the first demo task closed with a title typed, which keeps it as a draft.
void keepDraft(QQuickWindow *window)
{
    QObject *editor = editTitle(window, "Draft the Q3 roadmap, with the numbers from March");
    QMetaObject::invokeMethod(editor, "close");
    settle(600);
}

// The conflict copies of the spring trip, merged: the two side by side.
void prepareConflict(const QString &workspace)
{
    writeDemoBoard(workspace);
    writeDemoTask(workspace, "plan-trip", "Plan the spring trip", "Two nights in Porto.",
                  TaskColumn::InProgress, 0.5);
    writeDemoTask(workspace, "plan-trip", "Plan the spring trip (from the laptop)",
                  "Three nights in Porto.\n- [ ] Book the train", TaskColumn::InProgress, 0.4,
                  "plan-trip (conflicted copy)");
}

void openMergeCopies(QQuickWindow *window)
{
    if (QQuickItem *home = homeScreen(window)) {
        auto *dialogs = home->property("dialogs").value<QObject *>();
        QMetaObject::invokeMethod(dialogs, "openMergeCopies", Q_ARG(QVariant, "plan-trip"));
    }
    settle(600);
}

// "#" typed into the filter: the tags in use offered beneath it, the second one chosen.
void offerFilterTags(QQuickWindow *window)
{
    // As Ctrl+F reaches it, in a narrow window too.
    if (QQuickItem *bar = findItem(window->contentItem(), "topBar"))
        QMetaObject::invokeMethod(bar, "activateFilter");
    settle(300);
    typeInto(window, "#");
    settle(300);
    QTest::keyClick(window, Qt::Key_Down);
    QTest::keyClick(window, Qt::Key_Down);
    settle(400);
}

// Calls one of the home screen's openers ("openBin", "openReminders", …).
void openFromHome(QQuickWindow *window, const char *opener)
{
    if (QQuickItem *home = homeScreen(window))
        QMetaObject::invokeMethod(home, opener);
    settle();
}

// The Flow page with last week's bar opened: its cards.
void openLastWeek(QQuickWindow *window)
{
    openFromHome(window, "openFlow");
    if (QQuickItem *picker = findItem(window->contentItem(), "throughputPicker")) {
        picker->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(window, Qt::Key_End);
        QTest::keyClick(window, Qt::Key_Left);
        QTest::keyClick(window, Qt::Key_Return);
    }
    settle(600);
}

// Opens the help dialog on one topic.
void openHelpOn(QQuickWindow *window, int topic)
{
    openFromHome(window, "openHelp");
    QQuickItem *home = homeScreen(window);
    if (QObject *help = home ? home->property("helpDialog").value<QObject *>() : nullptr)
        help->setProperty("_selectedTopic", topic);
    settle();
}

// Sets properties of the workspace picker the shell opened on the first run.
void setOnPicker(QQuickWindow *window, const QVariantMap &values)
{
    settle();
    QQuickItem *shell = findItem(window->contentItem(), "appShell");
    QObject *picker = shell ? shell->property("picker").value<QObject *>() : nullptr;
    if (!picker)
        return;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        picker->setProperty(qPrintable(it.key()), it.value());
    settle();
}

// A click in the middle of the first item of that name.
void writeFileIn(const QString &path, const QByteArray &content)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(content);
}

void clickItem(QQuickWindow *window, const QString &name)
{
    QQuickItem *item = findItem(window->contentItem(), name);
    if (!item)
        return;
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
    settle();
}

// A demo task's file changed by `change` (its priority, its rule, its Archive mark).
void changeDemoTask(const QString &workspace, const QString &id,
                    const std::function<void(Task &)> &change)
{
    const QString path = workspace + "/tasks/" + id + ".json";
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    auto task = TaskFileReader::read(file.readAll().toStdString());
    file.close();
    if (!task)
        return;
    change(*task);
    writeFileIn(path, QByteArray::fromStdString(task->toJsonString()));
}

// The demo board with priorities, cards that come back and two archived cards.
void demoWithRoutines(const QString &workspace)
{
    writeDemoBoard(workspace);
    changeDemoTask(workspace, "demo-00", [](Task &task) { task.setPriority(TaskPriority::High); });
    changeDemoTask(workspace, "demo-03", [](Task &task) {
        task.setPriority(TaskPriority::Medium);
        task.setRepeat(RepeatRule::fromJson(R"({"every":10,"unit":"year"})"));
    });
    changeDemoTask(workspace, "demo-05", [](Task &task) { task.setPriority(TaskPriority::Low); });
    changeDemoTask(workspace, "demo-07", [](Task &task) {
        task.setRepeat(RepeatRule::fromJson(R"({"unit":"week","weekdays":["sun"],"from":"done"})"));
    });
    for (const char *id : {"demo-06", "demo-08"}) {
        changeDemoTask(workspace, id, [](Task &task) {
            task.setArchived(Clock::current().now().addUsecs(-2 * DateTime::UsecsPerDay));
        });
    }
}

// Opens one column's sort menu ("enlisted", "done"…).
void openSortMenu(QQuickWindow *window, const QString &column)
{
    if (QQuickItem *lane = findItem(window->contentItem(), "column-" + column)) {
        if (QQuickItem *button = findItem(lane, "sortButton")) {
            button->forceActiveFocus(Qt::TabFocusReason);
            QMetaObject::invokeMethod(button, "clicked");
        }
    }
    settle(500);
}

// A Done card's menu from the keyboard, its Priority submenu open on the keys.
void openCardMenu(QQuickWindow *window)
{
    QQuickItem *lane = findItem(window->contentItem(), "column-done");
    QQuickItem *card = lane ? findItem(lane, "taskCard") : nullptr;
    if (!card)
        return;
    QMetaObject::invokeMethod(card, "showContextMenuFromKeyboard");
    settle(300);
    QTest::keyClick(window, Qt::Key_Down);
    QTest::keyClick(window, Qt::Key_Down);
    QTest::keyClick(window, Qt::Key_Right);
    settle(500);
}

// The Archive, opened as the Done column's menu opens it.
void openArchive(QQuickWindow *window)
{
    if (QQuickItem *home = homeScreen(window))
        QMetaObject::invokeMethod(home->property("dialogs").value<QObject *>(), "openArchive");
    settle(600);
}

// Settings scrolled to the Archive's rows, the keys on its stepper.
void showArchiveSetting(QQuickWindow *window)
{
    openFromHome(window, "openSettings");
    if (QQuickItem *entry = findItem(window->contentItem(), "archiveStepper"))
        if (QQuickItem *more = findItem(entry, "plusButton"))
            more->forceActiveFocus(Qt::TabFocusReason);
    settle(500);
}

// The passport card, which comes back every ten years, opened.
void viewRoutine(QQuickWindow *window)
{
    openEditor(window, "demo-03", 0);
}

// Settings, then the import of a small Trello board: what it comes to, before it is written.
void previewImport(QQuickWindow *window)
{
    openFromHome(window, "openSettings");
    const QString file = QDir::temp().filePath("trevik-gallery-trello.json");
    writeFileIn(file, R"({"lists":[{"id":"l1","name":"To Do"},{"id":"l2","name":"Doing"},
{"id":"l3","name":"Ideas"},{"id":"l4","name":"Old","closed":true}],
"labels":[{"id":"g","name":"Garden","color":"green"}],
"cards":[{"id":"6597a500aaaaaaaaaaaaaaaa","name":"Plant the tulips","idList":"l1","idLabels":["g"]},
{"id":"6597a501aaaaaaaaaaaaaaaa","name":"Fix the fence","idList":"l2"},
{"id":"6597a502aaaaaaaaaaaaaaaa","name":"Build a pond","idList":"l3"},
{"id":"6597a503aaaaaaaaaaaaaaaa","name":"Old card","idList":"l4"},
{"id":"6597a504aaaaaaaaaaaaaaaa","name":"Archived","idList":"l1","closed":true}]})");
    if (QQuickItem *page = findItem(window->contentItem(), "settingsScreen"))
        QMetaObject::invokeMethod(page, "openImport", Q_ARG(QVariant, file));
    settle(800);
}

// Settings scrolled to its import and export.
void showExchange(QQuickWindow *window)
{
    openFromHome(window, "openSettings");
    if (QQuickItem *button = findItem(window->contentItem(), "exportFileButton"))
        button->forceActiveFocus(Qt::TabFocusReason);
    settle(500);
}

// The editor on the passport card in edit mode, scrolled to its repeat rule.
void editRepeat(QQuickWindow *window)
{
    startEditing(window, "demo-03", 0);
    settle(300);
    if (QQuickItem *more = findItem(window->contentItem(), "repeatMoreOften"))
        more->forceActiveFocus(Qt::TabFocusReason);
    settle(500);
}

// The demo board beside two files that cannot be read: one cut short, one in Latin-1.
void demoWithUnreadableFiles(const QString &workspace)
{
    writeDemoBoard(workspace);
    writeFileIn(workspace + "/tasks/cut-short.json", R"({"id":"cut-short","title":"Cal)");
    writeFileIn(workspace + "/tasks/notes.json", "{\"title\":\"caf\xe9\"}");
}

void showUnreadableFiles(QQuickWindow *window)
{
    clickItem(window, "showUnreadableButton");
    settle();
}

// A pointer press on the first card of Enlisted, then moves towards Done, left held down.
void dragCardHalfway(QQuickWindow *window)
{
    QPoint point(150, 180);
    QTest::mousePress(window, Qt::LeftButton, {}, point);
    for (int i = 0; i < 24; ++i) {
        point += QPoint(24, 10);
        QTest::mouseMove(window, point);
        QTest::qWait(10);
    }
}

// Presses on the first card of Enlisted and holds it at the right edge of a narrow window, long
// enough for the board to scroll to its end.
void holdCardAtRightEdge(QQuickWindow *window)
{
    QPoint point(150, 180);
    QTest::mousePress(window, Qt::LeftButton, {}, point);
    const QPoint edge(window->width() - 8, 300);
    for (int i = 1; i <= 20; ++i) {
        QTest::mouseMove(window, point + (edge - point) * i / 20);
        QTest::qWait(10);
    }
    settle(1500);
}

} // namespace

// What a scene may show untranslated: the user's data (tasks, name, folders, the maker's
// details), the texts the scenes put in on their own, and the locale's names of days and months.
QSet<QString> allowedWords(const KanbanState &state, QQmlEngine &engine, const Scene &scene,
                           const QString &workspace)
{
    QStringList texts = {workspace + "/tasks", state.workspaceManager().workspacePath(),
                         state.settingsManager().settings().userNameText(),
                         state.settingsManager().settings().workspaceDirText(),
                         // Set on screens by the scenes themselves.
                         "/home/jorin/Dropbox/Trevik", "Jorin B.",
                         "No such file or directory (/media/usb/Trevik)",
                         // The name of the file an import shows, and its lists'.
                         "trevik-gallery-trello.json", "To Do", "Doing", "Ideas",
                         // A licence's name is not translated.
                         "GPL-3.0-or-later"};
    for (const auto &task : state.board().tasks())
        texts << task->title << task->details << task->tags << task->key;
    // The names of the files that cannot be read are the user's too.
    texts << state.workspaceManager().unreadableFiles();
    for (const QVariant &value : scene.preferences)
        texts << value.toString();
    texts << state.settingsManager().settings().recentWorkspaces;
    if (QObject *maker
        = engine.singletonInstance<QObject *>(qmlTypeId("Trevik", 1, 0, "MakerInfo"))) {
        const QMetaObject *meta = maker->metaObject();
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
            texts << meta->property(i).read(maker).toString();
    }
    const QLocale locale = UiLocale::current();
    for (int i = 1; i <= 12; ++i)
        texts << locale.monthName(i, QLocale::ShortFormat) << locale.monthName(i);
    for (int i = 1; i <= 7; ++i)
        texts << locale.dayName(i, QLocale::ShortFormat) << locale.dayName(i);
    return TranslationCheck::wordsOf(texts);
}

int main(int argc, char *argv[])
{
    const bool checkTranslated = argc >= 3 && qstrcmp(argv[1], "--check-translated") == 0;
    if (argc < 2 || (qstrcmp(argv[1], "--check-translated") == 0 && !checkTranslated)) {
        std::fprintf(stderr,
                     "usage: trevik-gallery OUTDIR [SCENE...]\n"
                     "       trevik-gallery --check-translated QM [SCENE...]\n");
        return 2;
    }
    AppSetup::prepareGraphics();
    ensureDisplay();
    QGuiApplication app(argc, argv);
    const auto prepared = AppSetup::prepareApplication();
    // The pictures in another language: TREVIK_GALLERY_TRANSLATION names its .qm file.
    QTranslator translation;
    const QString translationFile = checkTranslated
        ? QString::fromLocal8Bit(argv[2])
        : qEnvironmentVariable("TREVIK_GALLERY_TRANSLATION");
    if (!translationFile.isEmpty()) {
        if (!translation.load(translationFile)) {
            std::fprintf(stderr, "trevik-gallery: cannot load %s\n", qPrintable(translationFile));
            return 2;
        }
        QCoreApplication::installTranslator(&translation);
    }
    const QString outDir
        = checkTranslated ? QString() : QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QStringList wanted;
    for (int i = checkTranslated ? 3 : 2; i < argc; ++i)
        wanted << QString::fromLocal8Bit(argv[i]);
    if (!checkTranslated)
        QDir().mkpath(outDir);
    QStringList untranslated;
    GalleryClock clock;
    Clock::setCurrent(&clock);

    const auto demo = [](const QString &workspace) {
        writeDemoBoard(workspace);
    };
    QList<Scene> scenes = {
        {"shell-loading", nullptr, false, {900, 560}, nullptr},
        {"shell-error",
         [](const QString &workspace) { QFile::link(workspace + "/tasks", workspace + "/tasks"); },
         true,
         {900, 560},
         nullptr},
        // A folder chosen before that is not there now (a synced drive not mounted): three ways on.
        {"shell-unavailable",
         nullptr,
         true,
         {1280, 800},
         nullptr,
         {{"tv_workspaceDir", "/nonexistent/Dropbox/Trevik"}}},
        {"shell-unavailable-small",
         nullptr,
         true,
         {480, 360},
         nullptr,
         {{"tv_workspaceDir", "/nonexistent/Dropbox/Trevik"}}},
        {"home", demo, true, {1280, 800}, nullptr},
        {"home-narrow", demo, true, {760, 800}, nullptr},
        {"home-drag", demo, true, {1280, 800}, dragCardHalfway},
        {"home-narrow-drag-edge", demo, true, {700, 800}, holdCardAtRightEdge},
        {"home-minimum-width", demo, true, {480, 800}, nullptr},
        {"home-emoji",
         [](const QString &workspace) {
             writeDemoBoard(workspace);
             writeDemoTask(workspace, "emoji-1",
                           QString::fromUtf8("Plan the trip 🏖️✈️ with 🐶"),
                           QString::fromUtf8("Pack 🧴 and 🕶️, book the 🚆 — 🎉"),
                           TaskColumn::InProgress, 0.5);
             writeDemoTask(workspace, "emoji-2", QString::fromUtf8("☕ Coffee with Ana 👋"),
                           QString(), TaskColumn::Done, 1);
         },
         true,
         {1280, 800},
         nullptr},
        {"home-conflict",
         [](const QString &workspace) {
             writeDemoBoard(workspace);
             writeDemoTask(workspace, "plan-trip", "Plan the spring trip", "Two nights in Porto.",
                           TaskColumn::InProgress, 0.5);
             writeDemoTask(workspace, "plan-trip", "Plan the spring trip (from the laptop)",
                           "Three nights in Porto.", TaskColumn::InProgress, 0.4,
                           "plan-trip (conflicted copy)");
         },
         true,
         {1280, 800},
         nullptr},
        {"home-keyboard",
         demo,
         true,
         {1280, 800},
         [](QQuickWindow *window) {
             // The keyboard on the second card of In Progress.
             QQuickItem *column = findItem(window->contentItem(), "column-inProgress");
             if (QQuickItem *add = column ? findItem(column, "addButton") : nullptr) {
                 add->forceActiveFocus(Qt::TabFocusReason);
                 QTest::keyClick(window, Qt::Key_Tab);
                 QTest::keyClick(window, Qt::Key_Down);
             }
             settle();
         }},
        {"home-filter-tags", demo, true, {1280, 800}, offerFilterTags},
        {"home-filter-tags-small", demo, true, {480, 360}, offerFilterTags},
        {"home-card-tag-keyboard",
         demo,
         true,
         {1280, 800},
         [](QQuickWindow *window) {
             // The keys on a card's second tag.
             if (QQuickItem *column = findItem(window->contentItem(), "column-inProgress")) {
                 if (QQuickItem *list = findItem(column, "taskList")) {
                     list->forceActiveFocus(Qt::TabFocusReason);
                     QTest::keyClick(window, Qt::Key_Tab);
                     QTest::keyClick(window, Qt::Key_Tab);
                 }
             }
             settle();
         }},
        {"home-filtered",
         demo,
         true,
         {1280, 800},
         [](QQuickWindow *window) {
             // Typed into the filter: some columns keep a card, the others match none.
             if (QQuickItem *field = findItem(window->contentItem(), "filterField")) {
                 field->forceActiveFocus(Qt::ShortcutFocusReason);
                 typeInto(window, "the");
             }
             settle();
         }},
        {"home-filter-no-match",
         demo,
         true,
         {1280, 800},
         [](QQuickWindow *) {
             KanbanState::instance()->filterManager().setFilterText(QStringLiteral("photo"));
             settle();
         }},
        {"home-filter-narrow",
         demo,
         true,
         {560, 700},
         [](QQuickWindow *window) {
             // Below 600 px the filter is a button that opens its field over the greeting.
             if (QQuickItem *button = findItem(window->contentItem(), "filterButton"))
                 QMetaObject::invokeMethod(button, "clicked");
             settle();
             typeInto(window, "tax");
             settle();
         }},
        {"home-message",
         demo,
         true,
         {1280, 800},
         [](QQuickWindow *window) {
             // The message line, as a keyboard move says it.
             QMetaObject::invokeMethod(
                 window, "showMessage",
                 Q_ARG(QVariant,
                       QCoreApplication::translate("TaskActions", "\"%2\" moved to %1")
                           .arg(TaskColumnLabel::label(TaskColumn::InProgress),
                                QStringLiteral("Renew passport"))),
                 Q_ARG(QVariant, 0));
             settle();
         }},
        {"home-message-undo", demo, true, {1280, 800}, moveToBinWithUndo},
        {"home-message-undo-small", demo, true, {480, 360}, moveToBinWithUndo},
        {"home-context-menu",
         demo,
         true,
         {1280, 800},
         [](QQuickWindow *window) {
             QTest::mouseClick(window, Qt::RightButton, {}, QPoint(150, 180));
         }},
        {"editor-new",
         demo,
         true,
         {1280, 800},
         [](QQuickWindow *window) {
             openEditor(window, QString(), 1);
         }},
        {"editor-view",
         demo,
         true,
         {1280, 800},
         [](QQuickWindow *window) {
             openEditor(window, "demo-07", 2);
         }},
        {"editor-view-checklist",
         demo,
         true,
         {1280, 800},
         [](QQuickWindow *window) {
             // Due today, a checklist with one item ticked, and a web address.
             openEditor(window, "demo-04", 1);
         }},
        {"editor-due-picker",
         demo,
         true,
         {1280, 800},
         [](QQuickWindow *window) {
             // The due date field and its month, opened from the keyboard.
             QObject *editor = startEditing(window, "demo-00", 0);
             auto *due = editor->property("dueField").value<QQuickItem *>();
             due->property("input").value<QQuickItem *>()->forceActiveFocus(Qt::TabFocusReason);
             QTest::keyClick(window, Qt::Key_Down, Qt::AltModifier);
             settle();
             QTest::keyClick(window, Qt::Key_Right);
             settle();
         }},
        {"editor-view-no-details",
         demo,
         true,
         {1280, 800},
         [](QQuickWindow *window) {
             openEditor(window, "demo-06", 2);
         }},
        {"editor-edit",
         demo,
         true,
         {1280, 800},
         [](QQuickWindow *window) {
             startEditing(window, "demo-00", 0);
         }},
        {"editor-tags",
         demo,
         true,
         {1280, 800},
         [](QQuickWindow *window) {
             // Editing the tags: two chips, and a tag in use offered as "re" is typed.
             QObject *editor = startEditing(window, "demo-00", 0);
             auto *tags = editor->property("tagsField").value<QQuickItem *>();
             tags->property("input").value<QQuickItem *>()->forceActiveFocus(Qt::TabFocusReason);
             typeInto(window, "re");
             settle();
         }},
        {"editor-tags-small-window",
         demo,
         true,
         {480, 360},
         [](QQuickWindow *window) {
             // The smallest window: the dialog scrolls to the tag field the keyboard is in.
             QObject *editor = startEditing(window, "demo-04", 1);
             auto *tags = editor->property("tagsField").value<QQuickItem *>();
             tags->property("input").value<QQuickItem *>()->forceActiveFocus(Qt::TabFocusReason);
             typeInto(window, "wo");
             settle();
         }},
        {"editor-view-tags",
         demo,
         true,
         {1280, 800},
         [](QQuickWindow *window) {
             openEditor(window, "demo-04", 1);
         }},
        {"editor-conflict",
         demo,
         true,
         {1280, 800},
         [](QQuickWindow *window) {
             // The title edited here and, meanwhile, on another device.
             QObject *editor = editTitle(window, "Draft the Q3 roadmap with the design team");
             const QString workspace = KanbanState::instance()->workspaceManager().workspacePath();
             QFile::remove(workspace + "/tasks/demo-00.json");
             writeDemoTask(workspace, "demo-00", "Draft the Q3 roadmap (from the laptop)",
                           "Collect input from design and support.", TaskColumn::Enlisted, 2);
             QMetaObject::invokeMethod(editor, "_save");
             settle(800);
         }},
        {"editor-draft-message", demo, true, {1280, 800}, keepDraft},
        {"editor-draft-message-small", demo, true, {480, 360}, keepDraft},
        {"editor-draft",
         demo,
         true,
         {1280, 800},
         [](QQuickWindow *window) {
             keepDraft(window);
             openEditor(window, "demo-00", 0);
             settle(400);
         }},
        {"editor-draft-small",
         demo,
         true,
         {480, 360},
         [](QQuickWindow *window) {
             keepDraft(window);
             openEditor(window, "demo-00", 0);
             settle(400);
         }},
        {"merge-copies", prepareConflict, true, {1280, 800}, openMergeCopies},
        {"merge-copies-small", prepareConflict, true, {480, 360}, openMergeCopies},
        {"editor-removed",
         demo,
         true,
         {1280, 800},
         [](QQuickWindow *window) {
             // Removed on another device while being edited here.
             editTitle(window, "Draft the Q3 roadmap, due Friday");
             QFile::remove(KanbanState::instance()->workspaceManager().workspacePath()
                           + "/tasks/demo-00.json");
             KanbanState::instance()->workspaceManager().checkForChanges();
             settle(800);
         }},
        {"editor-empty-title",
         demo,
         true,
         {1280, 800},
         [](QQuickWindow *window) {
             QObject *editor = openEditor(window, QString(), 3);
             QMetaObject::invokeMethod(editor, "_save");
         }},
        {"bin-empty",
         [](const QString &workspace) { writeDemoBoard(workspace, 0); },
         true,
         {1280, 800},
         [](QQuickWindow *window) {
             openFromHome(window, "openBin");
         }},
        {"bin-one",
         [](const QString &workspace) { writeDemoBoard(workspace, 1); },
         true,
         {1280, 800},
         [](QQuickWindow *window) {
             openFromHome(window, "openBin");
         }},
        {"bin-many",
         [](const QString &workspace) { writeDemoBoard(workspace, 12); },
         true,
         {1280, 800},
         [](QQuickWindow *window) {
             openFromHome(window, "openBin");
         }},
        {"bin-restore-menu",
         demo,
         true,
         {1280, 800},
         [](QQuickWindow *window) {
             openFromHome(window, "openBin");
             clickItem(window, "restoreButton");
         }},
        {"bin-confirm-one",
         demo,
         true,
         {1280, 800},
         [](QQuickWindow *window) {
             openFromHome(window, "openBin");
             clickItem(window, "purgeButton");
         }},
        {"bin-confirm-all",
         demo,
         true,
         {1280, 800},
         [](QQuickWindow *window) {
             openFromHome(window, "openBin");
             clickItem(window, "purgeAllButton");
         }},
        {"bin-confirm-all-filtered",
         demo,
         true,
         {1280, 800},
         [](QQuickWindow *window) {
             KanbanState::instance()->filterManager().setFilterText(QStringLiteral("meeting"));
             settle();
             openFromHome(window, "openBin");
             clickItem(window, "purgeAllButton");
         }},
        {"home-unreadable", demoWithUnreadableFiles, true, {1280, 800}, nullptr},
        {"unreadable-list", demoWithUnreadableFiles, true, {1280, 800}, showUnreadableFiles},
        {"unreadable-list-small", demoWithUnreadableFiles, true, {480, 360}, showUnreadableFiles},
        {"reminders",
         demo,
         true,
         {1280, 800},
         [](QQuickWindow *window) {
             openFromHome(window, "openReminders");
         }},
        {"reminders-filtered",
         demo,
         true,
         {1280, 800},
         [](QQuickWindow *window) {
             KanbanState::instance()->filterManager().setFilterText(QStringLiteral("photo"));
             settle();
             openFromHome(window, "openReminders");
         }},
        {"reminders-filtered-small",
         demo,
         true,
         {480, 360},
         [](QQuickWindow *window) {
             KanbanState::instance()->filterManager().setFilterText(
                 QStringLiteral("nothing like this"));
             settle();
             openFromHome(window, "openReminders");
         }},
        {"reminders-empty",
         [](const QString &workspace) { writeDemoBoard(workspace, 2, false); },
         true,
         {1280, 800},
         [](QQuickWindow *window) { openFromHome(window, "openReminders"); },
         {{"tv_reminderDays", 60}}},
        {"picker", demo, true, {1280, 800}, nullptr, {{"tv_workspaceChosen", false}}},
        {"picker-folder-picked",
         demo,
         true,
         {1280, 800},
         [](QQuickWindow *window) {
             setOnPicker(window, {{"_pickedDir", "/home/jorin/Dropbox/Trevik"}});
         },
         {{"tv_workspaceChosen", false}}},
        {"picker-busy",
         demo,
         true,
         {1280, 800},
         [](QQuickWindow *window) {
             setOnPicker(window, {{"_pickedDir", "/home/jorin/Dropbox/Trevik"}, {"_busy", true}});
         },
         {{"tv_workspaceChosen", false}}},
        {"picker-error",
         demo,
         true,
         {1280, 800},
         [](QQuickWindow *window) {
             setOnPicker(window,
                         {{"_pickedDir", "/media/usb/Trevik"},
                          {"_error", "No such file or directory (/media/usb/Trevik)"}});
         },
         {{"tv_workspaceChosen", false}}},
        {"flow",
         writeFlowDemoBoard,
         true,
         {1280, 800},
         [](QQuickWindow *window) {
             openFromHome(window, "openFlow");
         }},
        {"flow-week-cards", writeFlowDemoBoard, true, {1280, 800}, openLastWeek},
        {"flow-week-cards-small", writeFlowDemoBoard, true, {480, 360}, openLastWeek},
        {"flow-tall",
         writeFlowDemoBoard,
         true,
         {1280, 1100},
         [](QQuickWindow *window) {
             openFromHome(window, "openFlow");
         }},
        {"flow-small",
         writeFlowDemoBoard,
         true,
         {480, 360},
         [](QQuickWindow *window) {
             openFromHome(window, "openFlow");
         }},
        {"flow-small-ageing",
         writeFlowDemoBoard,
         true,
         {480, 800},
         [](QQuickWindow *window) {
             openFromHome(window, "openFlow");
             // The keys on the ageing chart's oldest card: its ring and what it is.
             if (QQuickItem *picker = findItem(window->contentItem(), "ageingPicker"))
                 picker->forceActiveFocus(Qt::TabFocusReason);
         }},
        {"flow-opens-card",
         writeFlowDemoBoard,
         true,
         {1280, 800},
         [](QQuickWindow *window) {
             // The ageing chart's oldest card, opened from its dot: its timeline says how long
             // it spent in each column.
             openFromHome(window, "openFlow");
             QQuickItem *page = findItem(window->contentItem(), "flowScreen");
             auto *flow = page ? page->property("flow").value<QObject *>() : nullptr;
             if (!flow)
                 return;
             QVariantMap card;
             QMetaObject::invokeMethod(flow, "ageingCard", Q_RETURN_ARG(QVariantMap, card),
                                       Q_ARG(int, 0));
             QMetaObject::invokeMethod(page, "_open", Q_ARG(QVariant, card.value("key")),
                                       Q_ARG(QVariant, card.value("column")));
         }},
        {"flow-partial-history",
         demo,
         true,
         {1280, 800},
         [](QQuickWindow *window) {
             openFromHome(window, "openFlow");
         }},
        {"flow-empty",
         nullptr,
         true,
         {1280, 800},
         [](QQuickWindow *window) {
             openFromHome(window, "openFlow");
         }},
        {"settings",
         demo,
         true,
         {1280, 1000},
         [](QQuickWindow *window) {
             openFromHome(window, "openSettings");
         }},
        {"settings-recent-workspaces",
         [demo](const QString &workspace) {
             demo(workspace);
             QDir().mkpath(QDir::tempPath() + "/trevik-gallery/Documents/Trevik");
         },
         true,
         {1280, 800},
         [](QQuickWindow *window) { openFromHome(window, "openSettings"); },
         {{"tv_recentWorkspaces",
           QStringLiteral(R"(["%1/trevik-gallery/Documents/Trevik","/media/usb/Trevik"])")
               .arg(QDir::tempPath())}}},
        {"settings-recent-workspaces-small",
         [demo](const QString &workspace) {
             demo(workspace);
             QDir().mkpath(QDir::tempPath() + "/trevik-gallery/Documents/Trevik");
         },
         true,
         {480, 360},
         [](QQuickWindow *window) {
             openFromHome(window, "openSettings");
             // The keyboard on the first recent folder scrolls the page to it.
             if (QQuickItem *entry = findItem(window->contentItem(), "recentWorkspace0"))
                 entry->forceActiveFocus(Qt::TabFocusReason);
         },
         {{"tv_recentWorkspaces",
           QStringLiteral(R"(["%1/trevik-gallery/Documents/Trevik","/media/usb/Trevik"])")
               .arg(QDir::tempPath())}}},
        {"settings-default-window",
         demo,
         true,
         {1280, 800},
         [](QQuickWindow *window) {
             openFromHome(window, "openSettings");
         }},
        {"settings-unsaved-question",
         demo,
         true,
         {1280, 800},
         [](QQuickWindow *window) {
             openFromHome(window, "openSettings");
             QQuickItem *page = findItem(window->contentItem(), "settingsScreen");
             if (QObject *name = page ? page->property("nameField").value<QObject *>() : nullptr)
                 name->setProperty("text", "Jorin B.");
             if (page)
                 QMetaObject::invokeMethod(page, "_leave");
         }},
        {"settings-auto-purge",
         demo,
         true,
         {1280, 1000},
         [](QQuickWindow *window) { openFromHome(window, "openSettings"); },
         {{"tv_autoPurgeEnabled", true}, {"tv_autoPurgeDays", 45}}},
        // The desktop reminders' rows, the keyboard on the login switch (which scrolls them into
        // view), with stale reminders and the login summary on.
        {"settings-reminders",
         demo,
         true,
         {1280, 800},
         [](QQuickWindow *window) {
             openFromHome(window, "openSettings");
             if (QQuickItem *entry = findItem(window->contentItem(), "loginReminderSwitch"))
                 entry->forceActiveFocus(Qt::TabFocusReason);
         },
         {{"tv_staleNotices", true},
          {"tv_loginReminder", true},
          {"tv_noticeMinutes", 7 * 60 + 30}}},
        {"settings-reminders-small",
         demo,
         true,
         {480, 360},
         [](QQuickWindow *window) {
             openFromHome(window, "openSettings");
             if (QQuickItem *entry = findItem(window->contentItem(), "noticeTimeStepper"))
                 if (QQuickItem *later = findItem(entry, "laterButton"))
                     later->forceActiveFocus(Qt::TabFocusReason);
         },
         {{"tv_staleNotices", true}}},
        // Priorities and repeat marks on the cards, Enlisted sorted by due date, its menu open.
        {"routines-board",
         demoWithRoutines,
         true,
         {1280, 800},
         [](QQuickWindow *window) { openSortMenu(window, "enlisted"); },
         {{"tv_columnOrders", "due,moved,moved,moved"}}},
        {"routines-board-small",
         demoWithRoutines,
         true,
         {480, 360},
         [](QQuickWindow *window) {
             openSortMenu(window, "done");
         }},
        {"import-preview", demo, true, {1280, 800}, previewImport},
        {"import-preview-small", demo, true, {480, 360}, previewImport},
        {"settings-exchange", demo, true, {1280, 800}, showExchange},
        {"settings-exchange-small", demo, true, {480, 360}, showExchange},
        {"card-menu", demoWithRoutines, true, {1280, 800}, openCardMenu},
        {"card-menu-small", demoWithRoutines, true, {480, 360}, openCardMenu},
        {"editor-repeat", demoWithRoutines, true, {1280, 800}, editRepeat},
        {"editor-repeat-small", demoWithRoutines, true, {480, 360}, editRepeat},
        {"editor-view-routine", demoWithRoutines, true, {1280, 800}, viewRoutine},
        {"editor-view-routine-small", demoWithRoutines, true, {480, 360}, viewRoutine},
        {"archive", demoWithRoutines, true, {1280, 800}, openArchive},
        {"archive-small", demoWithRoutines, true, {480, 360}, openArchive},
        {"settings-archive",
         demo,
         true,
         {1280, 800},
         showArchiveSetting,
         {{"tv_autoArchiveEnabled", true}, {"tv_autoArchiveDays", 60}}},
        {"settings-archive-small",
         demo,
         true,
         {480, 360},
         showArchiveSetting,
         {{"tv_autoArchiveEnabled", true}, {"tv_autoArchiveDays", 60}}},
        {"feedback",
         demo,
         true,
         {1280, 800},
         [](QQuickWindow *window) {
             openFromHome(window, "openFeedback");
         }},
        {"feedback-small-window",
         demo,
         true,
         {480, 360},
         [](QQuickWindow *window) {
             openFromHome(window, "openFeedback");
         }},
        {"picker-small-window", demo, true, {480, 360}, nullptr, {{"tv_workspaceChosen", false}}},
        {"feedback-bug-report",
         demo,
         true,
         {1280, 800},
         [](QQuickWindow *window) {
             openFromHome(window, "openFeedback");
             clickItem(window, "chip-Bug Report");
             QQuickItem *home = homeScreen(window);
             QObject *dialog = home ? home->property("feedbackDialog").value<QObject *>() : nullptr;
             if (QObject *message
                 = dialog ? dialog->property("messageField").value<QObject *>() : nullptr) {
                 message->setProperty("text",
                                      "The board froze after I dragged a card onto Blocked.\n"
                                      "Steps: open the app, drag the first card, wait.\n"
                                      "It happens every time on my laptop.\n"
                                      "Expected: the card moves.\nActual: nothing moves.\n"
                                      "Trevik v1.0 on Debian 12.\nThanks!");
             }
             settle();
         }},
        {"support",
         demo,
         true,
         {1280, 1000},
         [](QQuickWindow *window) {
             openFromHome(window, "openSupport");
         }},
        {"support-copied",
         demo,
         true,
         {1280, 1000},
         [](QQuickWindow *window) {
             openFromHome(window, "openSupport");
             // The page has finished sliding in before the click.
             settle(600);
             QQuickItem *row = findItem(window->contentItem(), "emailRow");
             if (QQuickItem *copy = row ? findItem(row, "copyButton") : nullptr) {
                 const QPointF centre
                     = copy->mapToScene(QPointF(copy->width() / 2, copy->height() / 2));
                 QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
             }
             settle(200);
         }},
        {"support-images-missing",
         demo,
         true,
         {1280, 1000},
         [](QQuickWindow *window) {
             QQmlEngine *engine = qmlEngine(homeScreen(window));
             if (auto *maker = engine
                     ? engine->singletonInstance<QObject *>(qmlTypeId("Trevik", 1, 0, "MakerInfo"))
                     : nullptr) {
                 maker->setProperty("logo", QUrl("qrc:/missing/ovlogo.png"));
                 maker->setProperty("upiQrCode", QUrl("qrc:/missing/upi.jpg"));
             }
             openFromHome(window, "openSupport");
         }},
        {"support-narrow",
         demo,
         true,
         {480, 800},
         [](QQuickWindow *window) {
             openFromHome(window, "openSupport");
         }},
    };
    const char *helpTopics[]
        = {"getting-started",   "task-cards", "drag-and-drop",    "bin-and-restore",
           "reminders",         "settings",   "finding-and-tags", "routines",
           "import-and-export", "flow",       "keyboard"};
    for (int topic = 0; topic < int(std::size(helpTopics)); ++topic) {
        scenes.append({QStringLiteral("help-") + helpTopics[topic],
                       demo,
                       true,
                       {1280, 800},
                       [topic](QQuickWindow *window) {
                           openHelpOn(window, topic);
                       }});
    }
    scenes.append({"help-small-window", demo, true, {700, 480}, [](QQuickWindow *window) {
                       openHelpOn(window, 3);
                   }});

    int written = 0;
    for (const char *themeName : {"light", "dark"}) {
        const bool dark = QByteArray(themeName) == "dark";
        // The texts are the same in both themes.
        if (checkTranslated && dark)
            break;
        for (const Scene &scene : scenes) {
            if (!wanted.isEmpty()
                && std::none_of(wanted.cbegin(), wanted.cend(),
                                [&](const QString &word) { return scene.name.startsWith(word); }))
                continue;
            // A fixed folder, so that paths on screen are the same in every run.
            QDir dir(QDir::tempPath() + "/trevik-gallery");
            dir.removeRecursively();
            const QString workspace = dir.filePath("workspace");
            QDir().mkpath(workspace);
            if (scene.prepare)
                scene.prepare(workspace);
            auto prefs = std::make_shared<SettingsPreferenceStore>(dir.filePath("prefs.ini"));
            prefs->setValue("tv_workspaceDir", workspace);
            prefs->setValue("tv_workspaceChosen", true);
            prefs->setValue("tv_themeMode", dark ? 2 : 1);
            prefs->setValue("tv_userName", "Jorin");
            for (auto it = scene.preferences.cbegin(); it != scene.preferences.cend(); ++it)
                prefs->setValue(it.key(), it.value());

            // A support folder of the scene's own: what a scene's editor keeps as a draft never
            // reaches the user's, nor the next scene.
            KanbanState state(prefs,
                              std::make_shared<SceneSupportDirectory>(dir.filePath("support")));
            KanbanState::setInstance(&state);
            QQmlApplicationEngine engine;
            // Started as the program starts: the window made once its steps are done, the board
            // loading meanwhile (when the scene shows a loaded board).
            Startup startup(state, engine, nullptr);
            bool loaded = false;
            QObject::connect(&state.operations(), &Operations::finished, &startup,
                             [&loaded](PendingOperation::Kind operation) {
                                 loaded = loaded || operation == PendingOperation::Kind::Initialize;
                             });
            startup.begin(scene.initialize ? Startup::Begin::LoadAndWindow
                                           : Startup::Begin::WindowOnly);
            if (!QTest::qWaitFor([&] { return startup.window() != nullptr; }, 30000))
                return 1;
            QQuickWindow *window = startup.window();
            // Before the settings load the window follows the platform; the gallery shows the
            // theme it is asked for.
            engine.singletonInstance<AppTheme *>(qmlTypeId("Trevik", 1, 0, "AppTheme"))
                ->setMode(dark ? ThemeMode::Dark : ThemeMode::Light);
            window->resize(scene.size);
            // Every scene is shown, also those that never read the settings.
            window->show();
            if (scene.initialize && !QTest::qWaitFor([&loaded] { return loaded; }, 30000))
                return 1;
            settle();
            // The pointer starts outside the window, so that nothing shows a hover it did not ask
            // for.
            QTest::mouseMove(window, QPoint(window->width() / 2, 2));
            // The tasks as they were before the scene drove the window (it may remove some).
            const QSet<QString> dataWords
                = checkTranslated ? allowedWords(state, engine, scene, workspace) : QSet<QString>();
            if (scene.drive) {
                scene.drive(window);
                settle();
            }
            engine.singletonInstance<AppTheme *>(qmlTypeId("Trevik", 1, 0, "AppTheme"))
                ->finishTransition();
            // Long enough for scroll bars and popups to end their own fades.
            settle(400);
            if (checkTranslated) {
                for (const QString &text : TranslationCheck::untranslated(
                         window, dataWords + allowedWords(state, engine, scene, workspace)))
                    untranslated << scene.name + ": " + text;
                ++written;
                KanbanState::setInstance(nullptr);
                dir.removeRecursively();
                continue;
            }
            const QString file = outDir + '/' + scene.name + '-' + themeName + ".png";
            if (!window->grabWindow().save(file))
                return 1;
            std::printf("%s\n", qPrintable(file));
            ++written;
            KanbanState::setInstance(nullptr);
            dir.removeRecursively();
        }
    }
    stopDisplay();
    if (checkTranslated) {
        for (const QString &line : untranslated)
            std::printf("not translated: %s\n", qPrintable(line));
        std::printf("%d scenes walked, %lld texts not translated\n", written,
                    qlonglong(untranslated.size()));
        return written > 0 && untranslated.isEmpty() ? 0 : 1;
    }
    return written > 0 ? 0 : 1;
}
