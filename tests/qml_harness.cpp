// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qml_harness.h"

#include "fakes/fake_app_support_directory.h"
#include "fakes/operations.h"
#include "platform/platform.h"
#include "services/storage_service.h"
#include "state/kanban_state.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJSEngine>
#include <QJsonDocument>
#include <QPalette>

namespace {

// The one live fixture. current() and create() hand out its raw pointer, which dangles once
// startFresh() or finish() resets this.
std::unique_ptr<TestSupport> s_current;
// Kept outside the fixture, so a text added by one test file stays expected after startFresh() and
// for the rest of the process.
QStringList s_expectedWarnings;

} // namespace

TestSupport::TestSupport(Fresh)
    : m_clock(*DateTime::parse("2024-06-15T12:00:00"))
    , m_preferences(std::make_shared<MemoryPreferenceStore>())
{
    // The workspace folder and the preferences that name it are in place before the board state is
    // built on them.
    QDir().mkpath(workspace());
    setFirstRun(false);
    m_state = std::make_unique<KanbanState>(
        m_preferences, std::make_shared<FakeAppSupportDirectory>(m_dir.filePath("support")));
    KanbanState::setInstance(m_state.get());
    m_links = std::make_shared<FakeLinkOpener>();
    m_clipboard = std::make_shared<FakeClipboard>();
    m_folderChooser = std::make_shared<FakeFolderChooser>();
    // The fixture keeps its own shared pointers to the fakes handed over here, so that later calls
    // such as holdLinks() or answerFolderChooser() act on the very objects the program uses.
    Platform::setServices({m_links, m_clipboard, m_folderChooser});
}

TestSupport::~TestSupport()
{
    // Everything that holds work back or makes it fail is lifted before drain(), so that pending
    // operations can end. The instance pointer is cleared while the board state still exists:
    // m_state is destroyed only after this body, as a member, and before the preferences, clock
    // and temporary folder declared ahead of it.
    m_links->hold(false);
    Platform::setServices({});
    setDiskFull(false);
    m_preferences->hold(false);
    m_state->drain(5000);
    KanbanState::setInstance(nullptr);
}

void TestSupport::startFresh()
{
    // The old fixture has to be gone before the new one is built. With the assignment alone, the
    // new constructor would run first and the old destructor would then clear the instance and
    // platform services just installed.
    s_current.reset();
    s_current = std::make_unique<TestSupport>(Fresh {});
}

void TestSupport::finish()
{
    s_current.reset();
}

TestSupport *TestSupport::current()
{
    return s_current.get();
}

TestSupport *TestSupport::create(QQmlEngine *, QJSEngine *)
{
    // The engine would otherwise take ownership of the singleton and delete an object that
    // s_current also deletes. startFresh() must have run before QML first asks for it.
    QJSEngine::setObjectOwnership(s_current.get(), QJSEngine::CppOwnership);
    return s_current.get();
}

QString TestSupport::workspace() const
{
    return m_dir.filePath("workspace");
}

QString TestSupport::folder(const QString &name) const
{
    return m_dir.filePath(name);
}

QString TestSupport::fixture(const QString &name) const
{
    // The fixtures' root comes from the environment; when the variable is unset, "import/board.md"
    // turns into "/import/board.md".
    return qEnvironmentVariable("TREVIK_FIXTURES") + u'/' + name;
}

QString TestSupport::readPlainFile(const QString &path) const
{
    QFile file(path);
    // A file that cannot be opened reads the same as an empty one.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void TestSupport::writePlainFile(const QString &path, const QString &text)
{
    QFile file(path);
    // Opening for writing alone truncates, so earlier content is replaced. The parent folder is
    // not created here; makeFolder() does that.
    if (file.open(QIODevice::WriteOnly))
        file.write(text.toUtf8());
}

void TestSupport::makeFolder(const QString &path)
{
    QDir().mkpath(path);
}

void TestSupport::removeFolder(const QString &path)
{
    QDir(path).removeRecursively();
}

void TestSupport::writeTaskIn(const QString &folder, const QString &id, const QString &title)
{
    Task task = Task::create(title, QString());
    task.id = id;
    task.key = id;
    QDir().mkpath(folder);
    StorageService(folder).saveTask(task);
}

void TestSupport::setFirstRun(bool firstRun)
{
    // A first run is told by absent keys, not by a stored false or an empty path.
    if (firstRun) {
        m_preferences->remove("tv_workspaceChosen");
        m_preferences->remove("tv_workspaceDir");
    } else {
        m_preferences->setValue("tv_workspaceChosen", true);
        m_preferences->setValue("tv_workspaceDir", workspace());
    }
}

QString TestSupport::await(PendingOperation *operation, int ms)
{
    // A null operation gives a text of its own, so it cannot pass for the empty message of a
    // success.
    return operation ? awaitOperation(operation, ms) : QStringLiteral("no operation");
}

void TestSupport::holdPreferences(bool held)
{
    m_preferences->hold(held);
}

void TestSupport::answerFolderChooser(const QString &path)
{
    m_folderChooser->answer = path.isEmpty() ? std::nullopt : std::optional<QString>(path);
}

int TestSupport::folderChooserAsked() const
{
    return m_folderChooser->asked;
}

void TestSupport::setLinkSchemes(const QStringList &schemes)
{
    m_links->schemes = schemes;
}

void TestSupport::holdLinks(bool held)
{
    m_links->hold(held);
}

QStringList TestSupport::openedLinks() const
{
    QStringList links;
    // Links stay percent-encoded, so a space compares as "%20".
    for (const QUrl &url : m_links->opened)
        links << url.toString(QUrl::FullyEncoded);
    return links;
}

void TestSupport::forgetOpenedLinks()
{
    m_links->opened.clear();
}

QString TestSupport::clipboardText() const
{
    return m_clipboard->text();
}

QVariant TestSupport::preference(const QString &key) const
{
    return m_preferences->value(key).value_or(QVariant());
}

void TestSupport::failPreferenceWrites(bool fail)
{
    m_preferences->failAllWrites(fail);
}

bool TestSupport::restartWouldAskForWorkspace()
{
    // The second state shares the preferences and support folder but is never made the instance,
    // so the running board stays in place. It lives only for this call and is drained before its
    // answer is read.
    KanbanState next(m_preferences,
                     std::make_shared<FakeAppSupportDirectory>(m_dir.filePath("support")));
    awaitOperation(next.workspaceManager().initialize());
    next.drain(5000);
    return next.workspaceManager().needsWorkspaceChoice();
}

void TestSupport::setPreference(const QString &key, const QVariant &value)
{
    m_preferences->setValue(key, value);
}

void TestSupport::setNow(const QString &iso)
{
    // The text must parse, as the result is dereferenced at once.
    m_clock.set(*DateTime::parse(iso.toStdString()));
    // The screens see the new time at once, as they would at the clock's next tick.
    m_state->clock().tick();
}

qint64 TestSupport::nextClockTickUsecs() const
{
    return m_state->clock().nextTickUsecs();
}

QString TestSupport::writeTask(const QString &id, const QString &title, const QString &details,
                               const QString &columnKey, int ageMinutes, int deletedAgeMinutes)
{
    Task task;
    task.id = id;
    task.key = id;
    task.title = title;
    task.details = details;
    task.column = TaskColumnLabel::fromKey(columnKey.toStdString());
    // With the clock at 12:00, an age of 90 minutes gives a move at 10:30 today and, below, a
    // creation at 10:30 the day before.
    task.lastMovedAt = m_clock.now().addUsecs(-qint64(ageMinutes) * 60 * DateTime::UsecsPerSecond);
    task.createdAt = task.lastMovedAt.addUsecs(-DateTime::UsecsPerDay);
    task.enlistedAt = task.createdAt;
    // The entry time belongs to the column, so the column has to be set first.
    task.enteredAt(task.column) = task.lastMovedAt;
    // Applies to the Deleted column alone. The default -2 skips it and leaves the times set above,
    // other negative values clear deletedAt, and 30 means deleted 30 minutes before the fixed now.
    if (task.column == TaskColumn::Deleted && deletedAgeMinutes != -2) {
        task.deletedAt = deletedAgeMinutes < 0
            ? std::nullopt
            : std::optional(
                m_clock.now().addUsecs(-qint64(deletedAgeMinutes) * 60 * DateTime::UsecsPerSecond));
    }
    QFile::remove(workspace() + "/tasks/" + id + ".json");
    StorageService(workspace()).saveTask(task);
    return id;
}

void TestSupport::rewriteTitleOutside(const QString &id, const QString &title)
{
    auto task = StorageService(workspace()).loadTask(id);
    if (!task)
        return;
    // Only the title changes; the times stay as loaded, so they give no hint of the edit. A task
    // that does not load is left alone.
    task->title = title;
    replaceOutside(*task);
}

void TestSupport::rewriteDetailsOutside(const QString &id, const QString &details)
{
    auto task = StorageService(workspace()).loadTask(id);
    if (!task)
        return;
    task->details = details;
    replaceOutside(*task);
}

void TestSupport::rewriteTagsOutside(const QString &id, const QStringList &tags)
{
    auto task = StorageService(workspace()).loadTask(id);
    if (!task)
        return;
    task->setTags(tags);
    replaceOutside(*task);
}

void TestSupport::removeOutside(const QString &id)
{
    QFile::remove(workspace() + "/tasks/" + id + ".json");
}

void TestSupport::replaceOutside(const Task &task)
{
    // As a sync client does: a new file renamed over the old one.
    const QString path = workspace() + "/tasks/" + task.key + ".json";
    // The temporary name does not end in ".json", so listings filtered by "*.json" pass over the
    // half-written file.
    QFile file(path + ".outside");
    if (file.open(QIODevice::WriteOnly))
        file.write(QByteArray::fromStdString(task.toJsonString()));
    // Closing flushes the buffered text before the file takes its final name. QFile::rename() does
    // not overwrite, hence the removal first, which leaves a short moment with no file under that
    // name.
    file.close();
    QFile::remove(path);
    QFile::rename(path + ".outside", path);
}

void TestSupport::writeConflictCopy(const QString &id, const QString &copyKey, const QString &title)
{
    auto task = StorageService(workspace()).loadTask(id);
    if (!task)
        return;
    // The id is left as it was, so two files now carry the same task and differ in file name and
    // title.
    task->title = title;
    QFile file(workspace() + "/tasks/" + copyKey + ".json");
    if (file.open(QIODevice::WriteOnly))
        file.write(QByteArray::fromStdString(task->toJsonString()));
}

bool TestSupport::fileExists(const QString &id) const
{
    return QFile::exists(workspace() + "/tasks/" + id + ".json");
}

QString TestSupport::taskIdByTitle(const QString &title) const
{
    // Searches the board state, not the files, so a change on disk shows only once the board has
    // loaded it. Of several equal titles, the first wins.
    for (const auto &task : m_state->board().tasks()) {
        if (task->title == title)
            return task->id;
    }
    return QString();
}

QVariantMap TestSupport::readTask(const QString &id) const
{
    QFile file(workspace() + "/tasks/" + id + ".json");
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Parsed as bare JSON instead of through StorageService, so a test sees the stored fields
    // themselves. A missing file or invalid JSON gives an empty map.
    return QJsonDocument::fromJson(file.readAll()).toVariant().toMap();
}

QVariantMap TestSupport::folderBytes() const
{
    QVariantMap files;
    const QDir dir(workspace() + "/tasks");
    // Hidden files are included and names are not filtered, so leftovers beside the task files
    // show up in a comparison too.
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            files.insert(name, QString::fromLatin1(file.readAll()));
    }
    return files;
}

int TestSupport::taskFileCount() const
{
    return int(QDir(workspace() + "/tasks").entryList({"*.json"}, QDir::Files).size());
}

QStringList TestSupport::taskIds() const
{
    QStringList ids;
    for (const QString &name :
         QDir(workspace() + "/tasks").entryList({"*.json"}, QDir::Files, QDir::Name))
        ids << name.chopped(5);
    return ids;
}

void TestSupport::clearTasks()
{
    QDir tasks(workspace() + "/tasks");
    for (const QString &name : tasks.entryList({"*.json"}, QDir::Files))
        tasks.remove(name);
    // Each test starts with no draft an earlier one left.
    if (KanbanState *state = KanbanState::instance()) {
        EditorDrafts &drafts = state->editorDrafts();
        // A draft is identified by its task key and column together.
        for (const QVariant &draft : drafts.drafts()) {
            const QVariantMap entry = draft.toMap();
            drafts.discard(entry.value("taskKey").toString(), entry.value("column").toInt());
        }
    }
}

void TestSupport::breakTasksFolder()
{
    QDir(workspace() + "/tasks").removeRecursively();
    // A link that points to itself: resolving it loops, so the path exists as an entry but cannot
    // be opened as a folder.
    QFile::link(workspace() + "/tasks", workspace() + "/tasks");
}

void TestSupport::repairTasksFolder()
{
    // Removes the link only. Neither the folder nor the task files deleted by breakTasksFolder()
    // come back.
    QFile::remove(workspace() + "/tasks");
}

void TestSupport::setDiskFull(bool full)
{
    // A repeated true keeps the limit already in force; dropping the object ends it.
    if (full && !m_diskFull)
        m_diskFull = std::make_unique<FileSizeLimit>(8);
    else if (!full)
        m_diskFull.reset();
}

void TestSupport::setDarkPalette(bool dark)
{
    // Set for the whole application and not restored by the destructor, so it lasts until the next
    // call.
    QPalette palette;
    palette.setColor(QPalette::Window, dark ? QColor("#202020") : QColor("#f0f0f0"));
    palette.setColor(QPalette::WindowText, dark ? QColor("#f0f0f0") : QColor("#202020"));
    QGuiApplication::setPalette(palette);
}

void TestSupport::expectWarning(const QString &text)
{
    s_expectedWarnings << text;
}

bool TestSupport::isExpectedWarning(const QString &message)
{
    // A case-sensitive substring match, so a short text excuses many messages. It needs no live
    // fixture, which lets the message handler call it at any time.
    return std::any_of(s_expectedWarnings.cbegin(), s_expectedWarnings.cend(),
                       [&](const QString &text) { return message.contains(text); });
}

QStringList TestSupport::accessibleControls(QObject *window) const
{
    static const QSet<QAccessible::Role> acting = {
        QAccessible::Button,      QAccessible::PushButton, QAccessible::CheckBox,
        QAccessible::RadioButton, QAccessible::ComboBox,   QAccessible::EditableText,
        QAccessible::ListItem,    QAccessible::List,       QAccessible::MenuItem,
        QAccessible::Slider,      QAccessible::SpinBox,    QAccessible::Link,
        QAccessible::PageTab,     QAccessible::ButtonMenu,
    };
    QStringList found;
    // A std::function, because the lambda has to call itself by name.
    std::function<void(QAccessibleInterface *)> walk = [&](QAccessibleInterface *node) {
        // An invisible element ends the walk there, so its children are left out as well.
        if (!node || !node->isValid() || node->state().invisible)
            return;
        const QAccessible::State state = node->state();
        // Being focusable is enough, which also catches custom items whose role is not in the set.
        if (acting.contains(node->role()) || state.focusable) {
            const QObject *object = node->object();
            // The name and object name go in through one arg() call, so a "%3" inside a name is
            // not taken for a placeholder.
            found << QStringLiteral("%1|%2|%3")
                         .arg(int(node->role()))
                         .arg(node->text(QAccessible::Name),
                              object ? object->objectName() : QString());
        }
        for (int i = 0; i < node->childCount(); ++i)
            walk(node->child(i));
    };
    walk(QAccessible::queryAccessibleInterface(window));
    return found;
}
