// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fakes/fake_app_support_directory.h"
#include "fakes/memory_preference_store.h"
#include "fakes/operations.h"
#include "fakes/test_files.h"
#include "records/repeat_rule.h"
#include "services/storage_error.h"
#include "services/storage_service.h"
#include "state/kanban_state.h"
#include "state/task_editor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <unistd.h>

using namespace TestFiles;
using Outcome = PendingOperation::Outcome;

namespace {

using Folder = QMap<QString, QByteArray>;

// A task file another program wrote, with a member this program does not read.
QByteArray taskFile(const QString &id, const QString &title, const QString &details = "",
                    const char *column = "enlisted")
{
    // The values go in as they are, without JSON escaping, so callers must pass text with no
    // quotes or raw line breaks. All four are put in by one call, so a "%1" inside a title would
    // not be replaced in turn. The id is written apart from the file name, which lets a test give
    // two files the same id.
    return QStringLiteral("{\"id\":\"%1\",\"title\":\"%2\",\"details\":\"%3\",\"column\":\"%4\","
                          "\"x-other\":[1,2],\"metadata\":{\"createdAt\":"
                          "\"2026-06-01T09:00:00.000\",\"lastMovedAt\":"
                          "\"2026-06-01T09:00:00.000\",\"enlistedAt\":"
                          "\"2026-06-01T09:00:00.000\"}}")
        .arg(id, title, details, QLatin1String(column))
        .toUtf8();
}

// One program's run over a workspace and a support folder of its own.
struct Run
{
    // Each run starts with a new preference store, so two runs over the same root share only what
    // is on disk under it. That is how a test closes the program and opens it again.
    Run(const QString &root)
        : prefs(std::make_shared<MemoryPreferenceStore>())
        , workspace(root + "/workspace")
    {
        // Both settings go in before the state is built, so the state does not meet an empty
        // store.
        prefs->setValue("tv_workspaceDir", workspace);
        prefs->setValue("tv_workspaceChosen", true);
        state = std::make_unique<KanbanState>(
            prefs, std::make_shared<FakeAppSupportDirectory>(root + "/support"));
    }
    // Gives pending work up to five seconds to finish while the state still exists. Tests that
    // start a second run over the same root need the first run's drafts to be on disk by then.
    ~Run() { state->drain(5000); }
    bool start()
    {
        // An empty string means success. After a failure the wait for the drafts is skipped;
        // otherwise an editor may only be made once they are loaded, or it could begin before its
        // draft is there to restore.
        const QString error = awaitOperation(state->workspaceManager().initialize());
        return error.isEmpty()
            && QTest::qWaitFor([this] { return state->editorDrafts().isLoaded(); }, 5000);
    }
    // An editor as the dialog makes one: its task (or a new one in `column`), then begun.
    std::unique_ptr<TaskEditor> editor(const QString &key, int column = 0)
    {
        // The editor gets pointers into the state, so it must not outlive its run. Tests declare
        // it after the run, and locals are destroyed in reverse order. begin() comes last because
        // the key and the column decide which task or draft is opened; an empty key means a new
        // task.
        auto editor = std::make_unique<TaskEditor>();
        editor->setTasks(&state->taskManager());
        editor->setDrafts(&state->editorDrafts());
        editor->setTaskKey(key);
        editor->setColumn(column);
        editor->begin();
        return editor;
    }
    // A snapshot from file name, such as "plan.json", to its bytes. Comparing two of them shows a
    // changed, added or removed file in one check.
    Folder folder() const { return taskFilesIn(workspace); }

    // The state is declared last and so destroyed first, while the store and the path are still
    // there.
    std::shared_ptr<MemoryPreferenceStore> prefs;
    QString workspace;
    std::unique_ptr<KanbanState> state;
};

// The child run of draftSurvivesAKill: types into an editor, waits for the draft on disk, and is
// killed.
int typeAndDie(const QString &root)
{
    // SIGKILL runs no destructors, so the drain in ~Run cannot help here: the draft has to reach
    // the disk while the editor is still open.
    Run run(root);
    if (!run.start())
        return 2;
    auto editor = run.editor("plan");
    editor->startEditing();
    editor->setDetails("Typed before the crash");
    const QString file = run.state->editorDrafts().filePath();
    // Looks at the file itself and not at the editor, because only text on disk outlives the kill.
    // Returning 2, 3 or 4 is a normal exit, which the parent tells apart from a death by signal.
    if (!QTest::qWaitFor([&] { return readFile(file).contains("Typed before the crash"); }, 5000))
        return 3;
    ::kill(::getpid(), SIGKILL);
    return 4;
}

} // namespace

// QTest stores table values as QVariant, so the type of the closeIt column has to be known to the
// meta-type system.
Q_DECLARE_METATYPE(std::function<void(TaskEditor &)>)

// The editor's rules without its dialog, over a real folder: what is typed is never lost, and
// every action on the task goes through the board's operations.
class TestTaskEditor : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls this before every test function and again before each row of its table, so no
    // row sees files left by another.
    void init();

    void draftKeptThroughEveryWayOfClosing_data();
    void draftKeptThroughEveryWayOfClosing();
    void noDraftWithoutChanges();
    void draftSurvivesAKill();
    void draftOntoATaskChangedElsewhere_data();
    void draftOntoATaskChangedElsewhere();
    void draftsBelongToTheirWorkspace();
    void draftFollowsAConflictCopyRenamed();
    void fieldUndoAndRedo();
    void priorityAndRuleAreFieldsLikeTheOthers();
    void keepBothIsOneStep();
    void keepBothFailingChangesNothing_data();
    void keepBothFailingChangesNothing();
    void keepBothCopiesFailingChangesNothing();
    void mergeCopies_data();
    void mergeCopies();
    void mergeCopiesRefusedWhenACopyChanged();

private:
    // Holds the folder for the length of one test; the directory is deleted when the pointer is
    // replaced or the test object goes.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestTaskEditor::init()
{
    // Every test starts from two tasks, "plan" with the details "Notes" and "other" as a
    // bystander. The board sizes expected further down count from these two.
    m_dir = std::make_unique<QTemporaryDir>();
    const QString tasks = m_dir->filePath("workspace/tasks");
    QVERIFY(QDir().mkpath(tasks));
    writeFile(tasks + "/plan.json", taskFile("plan", "Plan the week", "Notes"));
    writeFile(tasks + "/other.json", taskFile("other", "Bystander"));
}

void TestTaskEditor::draftKeptThroughEveryWayOfClosing_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<std::function<void(TaskEditor &)>>("closeIt");
    QTest::addColumn<bool>("kept");
    // Declared as std::function because the type put into a row must match the column exactly, and
    // a lambda has a type of its own. close() is expected to answer true when a draft is kept.
    const std::function<void(TaskEditor &)> close = [](TaskEditor &editor) {
        QVERIFY(editor.close());
    };
    // The answer of close() is not checked here, since it depends on the row: Cancel keeps the
    // draft of a new task but not that of an existing one.
    const std::function<void(TaskEditor &)> cancel = [](TaskEditor &editor) {
        editor.cancel();
        editor.close();
    };
    // A click outside, Escape, the cross and a new editor in its place all close it so.
    QTest::newRow("existing task, closed") << "plan" << close << true;
    QTest::newRow("new task, closed") << "" << close << true;
    QTest::newRow("new task, Cancel") << "" << cancel << true;
    // Cancel on an existing task puts the stored text back, as asked.
    QTest::newRow("existing task, Cancel") << "plan" << cancel << false;
    QTest::newRow("existing task, Discard")
        << "plan" << std::function<void(TaskEditor &)>([](TaskEditor &editor) {
               editor.discardDraft();
               editor.close();
           })
        << false;
}

void TestTaskEditor::draftKeptThroughEveryWayOfClosing()
{
    QFETCH(QString, key);
    QFETCH(std::function<void(TaskEditor &)>, closeIt);
    QFETCH(bool, kept);
    Run run(m_dir->path());
    QVERIFY(run.start());
    const Folder before = run.folder();
    {
        // The inner scope destroys the first editor before another opens the same key, so what
        // comes back later was restored from the drafts and not from a live editor.
        auto editor = run.editor(key, int(TaskColumn::InProgress));
        // An existing task opens for reading and has to be switched to editing; a new one is in
        // editing from the start.
        if (!key.isEmpty())
            editor->startEditing();
        editor->setTitle("Typed title");
        editor->setTags({"home"});
        editor->setDueText("2027-02-30");
        QVERIFY(editor->hasChanges());
        closeIt(*editor);
    }
    // Nothing reached the workspace.
    QCOMPARE(run.folder(), before);
    auto again = run.editor(key, int(TaskColumn::InProgress));
    QCOMPARE(again->draftRestored(), kept);
    // "plan" after a close gives true, "plan" after Cancel gives false, and a new task gives true
    // either way.
    QCOMPARE(again->isEditing(), kept || key.isEmpty());
    if (kept) {
        QCOMPARE(again->title(), QStringLiteral("Typed title"));
        QCOMPARE(again->tags(), QStringList {"home"});
        // Not a day, and kept as typed.
        QCOMPARE(again->dueText(), QStringLiteral("2027-02-30"));
        // A new task's draft is its column's: another column starts empty.
        if (key.isEmpty())
            QVERIFY(!run.editor("", int(TaskColumn::Done))->draftRestored());
    } else {
        QCOMPARE(again->title(), key.isEmpty() ? QString() : QStringLiteral("Plan the week"));
        // The draft is really gone from the store, not just passed over by this editor.
        QCOMPARE(run.state->editorDrafts().count(), 0);
    }
}

void TestTaskEditor::noDraftWithoutChanges()
{
    Run run(m_dir->path());
    QVERIFY(run.start());
    auto editor = run.editor("plan");
    editor->startEditing();
    editor->setTitle("Plan the week!");
    // The draft exists as soon as something is typed, before any close or save.
    QCOMPARE(run.state->editorDrafts().count(), 1);
    // Typed back as it was: nothing to keep.
    editor->setTitle("Plan the week");
    QVERIFY(!editor->hasChanges());
    // With no change left there is no draft to keep, so close() answers false.
    QVERIFY(!editor->close());
    QCOMPARE(run.state->editorDrafts().count(), 0);
    // A saved edit leaves no draft either.
    auto saving = run.editor("plan");
    saving->startEditing();
    // The spaces at both ends are dropped on saving: the task is stored as "Plan the month".
    saving->setTitle("  Plan the month  ");
    QCOMPARE(awaitOperation(saving->save()), QString());
    QCOMPARE(run.state->taskManager().task("plan").title, QStringLiteral("Plan the month"));
    QCOMPARE(run.state->editorDrafts().count(), 0);
    // An empty title is refused, and what was typed stays.
    auto empty = run.editor("", 0);
    QSignalSpy refused(empty.get(), &TaskEditor::refused);
    empty->setTitle("   ");
    empty->setDetails("kept");
    // A refused save starts no operation and returns nothing to wait for; the reason comes through
    // the refused signal, once. Three spaces count as an empty title.
    QVERIFY(!empty->save());
    QCOMPARE(refused.count(), 1);
    QCOMPARE(refused.first().first().toString(), QStringLiteral("Title cannot be empty."));
    QVERIFY(empty->hasChanges());
}

void TestTaskEditor::priorityAndRuleAreFieldsLikeTheOthers()
{
    Run run(m_dir->path());
    QVERIFY(run.start());
    const Folder before = run.folder();
    {
        auto editor = run.editor("plan");
        editor->startEditing();
        editor->setPriority(3);
        // Out of range: nothing changes.
        editor->setPriority(7);
        // The parts are set one by one. An interval of 0 is not taken: "every" still reads 1
        // afterwards.
        editor->setRepeatPart("unit", "month");
        editor->setRepeatPart("day", RepeatRule::LastDay);
        editor->setRepeatPart("every", 0);
        QCOMPARE(editor->priority(), 3);
        QCOMPARE(editor->repeat().value("unit"), QVariant("month"));
        QCOMPARE(editor->repeat().value("day"), QVariant(RepeatRule::LastDay));
        QCOMPARE(editor->repeat().value("every"), QVariant(1));
        // Each change of the rule is a step of its own.
        editor->undoFields();
        // One undo reaches the day, although the interval was set after it. Setting "every" to 0
        // left the rule as it was and so made no step.
        QCOMPARE(editor->repeat().value("day"), QVariant(0));
        editor->redoFields();
        QVERIFY(editor->hasChanges());
        QVERIFY(editor->close());
    }
    // Kept as a draft, nothing written; back with the editor.
    QCOMPARE(run.folder(), before);
    auto again = run.editor("plan");
    QVERIFY(again->draftRestored());
    QCOMPARE(again->priority(), 3);
    QCOMPARE(again->repeat().value("day"), QVariant(RepeatRule::LastDay));
    QCOMPARE(awaitOperation(again->save()), QString());
    const QByteArray saved = run.folder().value("plan.json");
    QVERIFY(saved.contains(R"("x-other":[1,2])"));
    // Fixes the order and the exact form of the new members: 3 is written as "high", the last day
    // as "last", and "from" is filled in though the test never set it. The check before it shows
    // that the unread member is carried through.
    QVERIFY(saved.endsWith(
        R"(,"priority":"high","repeat":{"every":1,"unit":"month","day":"last","from":"due"}})"));

    // Never stops the rule; the priority stays as it is.
    auto stop = run.editor("plan");
    stop->startEditing();
    QCOMPARE(stop->repeat().value("unit"), QVariant("month"));
    // An empty map clears the rule, and the saved file then has no "repeat" member at all.
    stop->setRepeat({});
    QCOMPARE(awaitOperation(stop->save()), QString());
    const QByteArray stopped = run.folder().value("plan.json");
    QVERIFY(!stopped.contains("repeat"));
    QVERIFY(stopped.contains(R"("priority":"high")"));
}

void TestTaskEditor::draftSurvivesAKill()
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The child is this same executable; main() sees the variable and types into an editor instead
    // of running the tests. The value is this test's folder, so both processes work on the same
    // files.
    env.insert("TREVIK_EDITOR_CHILD", m_dir->path());
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(20000));
    // Only a death by signal counts. A child that returned an error code would show up as a normal
    // exit and fail here.
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    Run run(m_dir->path());
    QVERIFY(run.start());
    QCOMPARE(run.state->editorDrafts().count(), 1);
    auto editor = run.editor("plan");
    QVERIFY(editor->draftRestored());
    QVERIFY(editor->isEditing());
    QCOMPARE(editor->details(), QStringLiteral("Typed before the crash"));
    QCOMPARE(editor->title(), QStringLiteral("Plan the week"));
    // A restored draft knows when it was saved; an unset time would be 0.
    QVERIFY(editor->draftSavedAt() > 0);
    QCOMPARE(awaitOperation(editor->save()), QString());
    QCOMPARE(run.state->taskManager().task("plan").details,
             QStringLiteral("Typed before the crash"));
    QCOMPARE(run.state->editorDrafts().count(), 0);
}

void TestTaskEditor::draftOntoATaskChangedElsewhere_data()
{
    // Both rows start from the stored "Plan the week" with "Notes" and a draft that changes only
    // the details to "Drafted notes". What the other program changed decides between merging and a
    // conflict.
    QTest::addColumn<QByteArray>("theirs");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("details");
    // The draft changed the details; the other program the title: both stay.
    QTest::newRow("another field")
        << taskFile("plan", "Plan the year", "Notes") << Outcome::Done << "Plan the year"
        << "Drafted notes";
    // Both changed the details: the user decides, nothing is written.
    QTest::newRow("the same field")
        << taskFile("plan", "Plan the week", "Their notes") << Outcome::Conflict << "Plan the week"
        << "Their notes";
}

void TestTaskEditor::draftOntoATaskChangedElsewhere()
{
    QFETCH(QByteArray, theirs);
    QFETCH(Outcome, outcome);
    QFETCH(QString, title);
    QFETCH(QString, details);
    {
        // This run ends with its scope, which drains the draft to disk and leaves no program open
        // to notice the change made to the file next.
        Run first(m_dir->path());
        QVERIFY(first.start());
        auto editor = first.editor("plan");
        editor->startEditing();
        editor->setDetails("Drafted notes");
        QVERIFY(editor->close());
    }
    // Another device changed the task while the program was closed.
    writeFile(m_dir->filePath("workspace/tasks/plan.json"), theirs);
    Run run(m_dir->path());
    QVERIFY(run.start());
    auto editor = run.editor("plan");
    QVERIFY(editor->draftRestored());
    // The change is already known when the draft is restored, before any attempt to save.
    QCOMPARE(editor->notice(), TaskEditor::ChangedElsewhere);
    QCOMPARE(awaitOutcome(editor->save()), outcome);
    const TaskData now = run.state->taskManager().task("plan");
    QCOMPARE(now.title, title);
    QCOMPARE(now.details, details);
    if (outcome == Outcome::Conflict) {
        QCOMPARE(editor->notice(), TaskEditor::Conflict);
        // Byte for byte the other program's file: the save that met the conflict wrote nothing.
        QCOMPARE(readFile(m_dir->filePath("workspace/tasks/plan.json")), theirs);
        // Still the user's, until they choose.
        QCOMPARE(editor->details(), QStringLiteral("Drafted notes"));
        QCOMPARE(run.state->editorDrafts().count(), 1);
        // keepMine() settles the conflict by writing the draft over the other text, after which
        // the draft is no longer needed. The last check therefore holds for both rows.
        QCOMPARE(awaitOperation(editor->keepMine()), QString());
        QCOMPARE(run.state->taskManager().task("plan").details, QStringLiteral("Drafted notes"));
    }
    QCOMPARE(run.state->editorDrafts().count(), 0);
}

void TestTaskEditor::draftsBelongToTheirWorkspace()
{
    Run run(m_dir->path());
    QVERIFY(run.start());
    auto editor = run.editor("", 0);
    editor->setTitle("For the first folder");
    editor->close();
    const QString draftFile = run.state->editorDrafts().filePath();
    // The draft file lies outside the workspace, so unfinished text does not travel with a shared
    // folder.
    QVERIFY(!draftFile.startsWith(run.workspace));
    // Writing the draft may still be under way after close(), so the work is drained before the
    // file is read.
    QVERIFY(run.state->drain(5000));
    QVERIFY(readFile(draftFile).contains("For the first folder"));
    // Another workspace sees none of it; back in the first, it is there.
    const QString second = m_dir->filePath("second");
    QVERIFY(QDir().mkpath(second + "/tasks"));
    QCOMPARE(awaitOperation(run.state->workspaceManager().setWorkspace(second)), QString());
    // The count covers the current workspace only. The first folder's draft is not deleted by the
    // switch, and is counted again after going back.
    QCOMPARE(run.state->editorDrafts().count(), 0);
    QVERIFY(!run.editor("", 0)->draftRestored());
    QCOMPARE(awaitOperation(run.state->workspaceManager().setWorkspace(run.workspace)), QString());
    QCOMPARE(run.state->editorDrafts().count(), 1);
    QCOMPARE(run.editor("", 0)->title(), QStringLiteral("For the first folder"));
}

void TestTaskEditor::draftFollowsAConflictCopyRenamed()
{
    writeFile(m_dir->filePath("workspace/tasks/plan (copy).json"),
              taskFile("plan", "Plan, other device"));
    Run run(m_dir->path());
    QVERIFY(run.start());
    // A key is the file name without its ending, so this opens the copy and not "plan", though
    // both files carry the id "plan".
    auto editor = run.editor("plan (copy)");
    editor->startEditing();
    editor->setTitle("Typed on the copy");
    // Keeping both gives the copy a new key, which result() returns once the operation has
    // finished. The open editor has to move to that key with its draft, or the text would stay
    // behind under a name that no longer exists.
    const OperationResult kept(run.state->conflictManager().keepBothCopies("plan (copy)"));
    QCOMPARE(kept.wait(), QString());
    QCOMPARE(editor->taskKey(), kept.result());
    editor->close();
    QVERIFY(run.editor(kept.result())->draftRestored());
    QVERIFY(!run.editor("plan (copy)")->draftRestored());
}

void TestTaskEditor::fieldUndoAndRedo()
{
    Run run(m_dir->path());
    QVERIFY(run.start());
    const Folder before = run.folder();
    auto editor = run.editor("plan");
    editor->startEditing();
    QVERIFY(!editor->canUndoFields());
    // These four calls make three steps: the title from "Plan the week" to "Pl", then "home", then
    // "work". Three undos therefore lead back to the stored task.
    editor->setTitle("P");
    editor->setTitle("Pl");
    editor->setTags({"home"});
    editor->setTags({"home", "work"});
    // A chip at a time, a run of typing as one.
    editor->undoFields();
    QCOMPARE(editor->tags(), QStringList {"home"});
    editor->undoFields();
    QCOMPARE(editor->tags(), QStringList());
    QCOMPARE(editor->title(), QStringLiteral("Pl"));
    editor->undoFields();
    QCOMPARE(editor->title(), QStringLiteral("Plan the week"));
    QVERIFY(!editor->canUndoFields());
    QVERIFY(!editor->hasChanges());
    editor->redoFields();
    QCOMPARE(editor->title(), QStringLiteral("Pl"));
    // None of it is the board's: no file changed, and the board's history holds nothing.
    QCOMPARE(run.folder(), before);
    // The editor keeps a history of its own, so undoing while typing cannot take back an earlier
    // action on the board.
    QVERIFY(!run.state->undoManager().canUndo());
}

void TestTaskEditor::keepBothIsOneStep()
{
    Run run(m_dir->path());
    QVERIFY(run.start());
    const Folder before = run.folder();
    auto editor = run.editor("plan");
    editor->startEditing();
    editor->setDetails("Mine");
    // Written after the start, behind the program's back, so the save finds details that differ
    // both from "Notes", which the edit began with, and from "Mine".
    writeFile(m_dir->filePath("workspace/tasks/plan.json"),
              taskFile("plan", "Plan the week", "Theirs"));
    QCOMPARE(awaitOutcome(editor->save()), Outcome::Conflict);
    const Folder theirs = run.folder();
    const OperationResult both(editor->keepBoth());
    QCOMPARE(both.wait(), QString());
    QCOMPARE(run.state->taskManager().task("plan").details, QStringLiteral("Mine"));
    const QStringList titles = titlesIn(run.workspace);
    // Mine stays under "plan" and theirs becomes a new task with the same title; with the
    // bystander that makes three tasks.
    QCOMPARE(titles.count("Plan the week"), 2);
    QCOMPARE(run.state->board().tasks().size(), size_t(3));
    QCOMPARE(run.state->editorDrafts().count(), 0);
    // One undo takes both files back to what the other program left.
    QCOMPARE(awaitOperation(run.state->undoManager().undo()), QString());
    QCOMPARE(run.folder(), theirs);
    QVERIFY(!run.state->undoManager().canUndo());
    // Undo goes back to "Theirs", not to the "Notes" that stood there before the other program
    // wrote.
    QVERIFY(run.folder() != before);
}

void TestTaskEditor::keepBothFailingChangesNothing_data()
{
    QTest::addColumn<bool>("failCopy");
    QTest::newRow("writing the copy fails") << true;
    QTest::newRow("writing mine fails after the copy") << false;
}

void TestTaskEditor::keepBothFailingChangesNothing()
{
    QFETCH(bool, failCopy);
    Run run(m_dir->path());
    QVERIFY(run.start());
    auto editor = run.editor("plan");
    editor->startEditing();
    editor->setDetails("Mine");
    writeFile(m_dir->filePath("workspace/tasks/plan.json"),
              taskFile("plan", "Plan the week", "Theirs"));
    QCOMPARE(awaitOutcome(editor->save()), Outcome::Conflict);
    const Folder theirs = run.folder();
    StorageService::TestHooks hooks;
    // Picks the write that fails. With failCopy true, each key other than "plan" throws, so the
    // copy fails; with false only "plan" throws, after the copy has been written.
    hooks.beforeRename = [&](const QString &key) {
        if ((key == "plan") != failCopy)
            throw StorageError(key, EIO);
    };
    // The storage is given a pointer to a local object, so it must be cleared before this function
    // returns. No check stands between setting and clearing, because a failed QVERIFY or QCOMPARE
    // returns at once and would leave the pointer behind.
    StorageService::setTestHooks(&hooks);
    const OperationResult both(editor->keepBoth());
    both.wait();
    StorageService::setTestHooks(nullptr);
    QCOMPARE(both.outcome(), Outcome::DiskError);
    QCOMPARE(run.folder(), theirs);
    // The board in memory is put back as well as the files: still two tasks, with no trace of the
    // copy.
    QCOMPARE(run.state->board().tasks().size(), size_t(2));
    QVERIFY(!run.state->undoManager().canUndo());
    // Nothing typed is lost, and the next try goes through.
    QCOMPARE(editor->details(), QStringLiteral("Mine"));
    QCOMPARE(run.state->editorDrafts().count(), 1);
    QCOMPARE(awaitOperation(editor->keepBoth()), QString());
    QCOMPARE(run.state->board().tasks().size(), size_t(3));
}

void TestTaskEditor::keepBothCopiesFailingChangesNothing()
{
    const QString tasks = m_dir->filePath("workspace/tasks");
    // Three files now share the id "plan", and the bystander makes four tasks.
    writeFile(tasks + "/plan (a).json", taskFile("plan", "Copy A"));
    writeFile(tasks + "/plan (b).json", taskFile("plan", "Copy B"));
    Run run(m_dir->path());
    QVERIFY(run.start());
    const Folder before = run.folder();
    // The second copy's old file cannot be removed: the first copy's move is put back too.
    StorageService::TestHooks hooks;
    // Other keys pass through, so real work has already been done when "plan (b)" fails.
    hooks.beforeRemove = [&](const QString &key) {
        if (key == "plan (b)")
            throw StorageError(key, EACCES);
    };
    StorageService::setTestHooks(&hooks);
    const OperationResult both(run.state->conflictManager().keepBothCopies("plan"));
    both.wait();
    StorageService::setTestHooks(nullptr);
    QCOMPARE(both.outcome(), Outcome::DiskError);
    QCOMPARE(run.folder(), before);
    QCOMPARE(run.state->board().tasks().size(), size_t(4));
    // The first copy is found under its old key again, so its move was undone on the board too.
    QVERIFY(run.state->board().find("plan (a)"));
    QVERIFY(!run.state->undoManager().canUndo());
}

void TestTaskEditor::mergeCopies_data()
{
    QTest::addColumn<QByteArray>("kept");
    QTest::addColumn<QByteArray>("other");
    QTest::addColumn<QVariantMap>("choices");
    QTest::addColumn<QByteArray>("written");

    // The details come from raw strings, so \n stays a backslash and an n, which is JSON's escape
    // for a line break. A non-empty extra must start with its own comma.
    const auto file = [](const char *title, const char *details, const char *column,
                         const char *times, const char *extra) {
        return QByteArray(R"({"id":"plan","title":")") + title + R"(","details":")" + details
            + R"(","column":")" + column + R"(","metadata":{)" + times + "}" + extra + "}";
    };
    const char *early
        = R"("createdAt":"2026-06-01T09:00:00.000","lastMovedAt":"2026-06-01T09:00:00.000","enlistedAt":"2026-06-01T09:00:00.000")";
    // Moved on 3 June, two days after the other copy's last move on 1 June; that later time is
    // what decides the column.
    const char *moved
        = R"("createdAt":"2026-06-01T09:00:00.000","lastMovedAt":"2026-06-03T09:00:00.000","enlistedAt":"2026-06-01T09:00:00.000","doneAt":"2026-06-03T09:00:00.000")";
    // As this program writes them: every column's time, null where there is none.
    const char *earlyWritten
        = R"("createdAt":"2026-06-01T09:00:00.000","lastMovedAt":"2026-06-01T09:00:00.000","enlistedAt":"2026-06-01T09:00:00.000","inProgressAt":null,"doneAt":null,"blockedAt":null,"deletedAt":null)";
    const char *movesKept = R"(,"moves":[{"column":"enlisted","at":"2026-06-01T09:00:00.000"}])";
    const char *movesOther
        = R"(,"moves":[{"column":"enlisted","at":"2026-06-01T09:00:00.000"},{"column":"done","at":"2026-06-03T09:00:00.000"}])";

    // "Work" and "work" count as one tag and the kept side's spelling wins. The other side's new
    // tag goes to the end, giving home, Work, errand.
    QTest::newRow("tags joined, each once")
        << file("Plan", "", "enlisted", early, R"(,"tags":["home","Work"])")
        << file("Plan", "", "enlisted", early, R"(,"tags":["work","errand"])") << QVariantMap()
        << file("Plan", "", "enlisted", earlyWritten, R"(,"tags":["home","Work","errand"])");
    // Buy is ticked only in the other copy and Call only in the kept one, so both end up ticked.
    // Pack is only in the other copy and is added unticked.
    QTest::newRow("checklists kept, ticked where either ticked")
        << file("Plan", R"(- [ ] Buy\n- [x] Call)", "enlisted", early, "")
        << file("Plan", R"(- [x] Buy\n- [ ] Call\n- [ ] Pack)", "enlisted", early, "")
        << QVariantMap()
        << file("Plan", R"(- [x] Buy\n- [x] Call\n- [ ] Pack)", "enlisted", earlyWritten, "");
    // The move to "enlisted" is in both lists and is written once.
    QTest::newRow("moves joined; the column of the copy moved last")
        << file("Plan", "", "enlisted", early, movesKept)
        << file("Plan", "", "done", moved, movesOther) << QVariantMap()
        << file(
               "Plan", "", "done",
               R"("createdAt":"2026-06-01T09:00:00.000","lastMovedAt":"2026-06-03T09:00:00.000","enlistedAt":"2026-06-01T09:00:00.000","inProgressAt":null,"doneAt":"2026-06-03T09:00:00.000","blockedAt":null,"deletedAt":null)",
               movesOther);
    // The choices name the fields to take from the other copy; a field not named, here the
    // details, stays as the kept copy has it.
    QTest::newRow("title and due from the other side, details from this one")
        << file("Plan", "Mine", "enlisted", early, R"(,"due":"2027-01-10")")
        << file("Plan better", "Theirs", "enlisted", early, R"(,"due":"2027-02-01")")
        << QVariantMap {{"title", "other"}, {"due", "other"}}
        << file("Plan better", "Mine", "enlisted", earlyWritten, R"(,"due":"2027-02-01")");
    // The tags need no choice, since joining with an empty side gives the other side's. They are
    // written after the due date, though the source file has them before it.
    QTest::newRow("one side empty") << file("Plan", "", "enlisted", early, "")
                                    << file("Plan", R"(Notes\n- [ ] Pack)", "enlisted", early,
                                            R"(,"tags":["trip"],"due":"2027-03-01")")
                                    << QVariantMap {{"details", "other"}, {"due", "other"}}
                                    << file("Plan", R"(Notes\n- [ ] Pack)", "enlisted",
                                            earlyWritten, R"(,"due":"2027-03-01","tags":["trip"])");
}

void TestTaskEditor::mergeCopies()
{
    QFETCH(QByteArray, kept);
    QFETCH(QByteArray, other);
    QFETCH(QVariantMap, choices);
    QFETCH(QByteArray, written);
    const QString tasks = m_dir->filePath("workspace/tasks");
    QFile::remove(tasks + "/plan.json");
    writeFile(tasks + "/plan.json", kept);
    writeFile(tasks + "/plan (copy).json", other);
    Run run(m_dir->path());
    QVERIFY(run.start());
    const Folder before = run.folder();
    // The versions the user was looking at. The merge is handed both so that it can refuse when
    // either copy has changed since.
    const QVariantMap seen
        = {{"plan", run.state->taskManager().task("plan").version},
           {"plan (copy)", run.state->taskManager().task("plan (copy)").version}};
    // What the view shows is what is written.
    const TaskData shown
        = run.state->conflictManager().mergedCopies("plan", "plan (copy)", choices);
    // The preview above is taken first, because after this call the second copy is gone.
    QCOMPARE(awaitOperation(
                 run.state->conflictManager().mergeCopies("plan", "plan (copy)", seen, choices)),
             QString());
    // Compared as bytes, so the order of the members and the nulls for empty columns count as
    // well.
    QCOMPARE(readFile(tasks + "/plan.json"), written);
    const TaskData now = run.state->taskManager().task("plan");
    QCOMPARE(shown.title, now.title);
    QCOMPARE(shown.details, now.details);
    QCOMPARE(shown.tags, now.tags);
    QCOMPARE(shown.due, now.due);
    QVERIFY(!QFile::exists(tasks + "/plan (copy).json"));
    // The bystander is untouched, and one undo brings both copies back byte for byte.
    QCOMPARE(readFile(tasks + "/other.json"), before.value("other.json"));
    QCOMPARE(awaitOperation(run.state->undoManager().undo()), QString());
    // One undo has to restore a changed file and a removed one together.
    QCOMPARE(run.folder(), before);
}

void TestTaskEditor::mergeCopiesRefusedWhenACopyChanged()
{
    const QString tasks = m_dir->filePath("workspace/tasks");
    writeFile(tasks + "/plan (copy).json", taskFile("plan", "Plan, other device"));
    Run run(m_dir->path());
    QVERIFY(run.start());
    // Only the copy's version is out of date, and that is enough for the whole merge to be
    // refused.
    const QVariantMap seen = {{"plan", run.state->taskManager().task("plan").version},
                              {"plan (copy)", "an older version"}};
    const Folder before = run.folder();
    QCOMPARE(
        awaitOutcome(run.state->conflictManager().mergeCopies("plan", "plan (copy)", seen, {})),
        Outcome::ChangedElsewhere);
    QCOMPARE(run.folder(), before);
    // Changed on disk between the question and the write: both files stay as the other
    // program left them.
    const QVariantMap now = {{"plan", run.state->taskManager().task("plan").version},
                             {"plan (copy)", run.state->taskManager().task("plan (copy)").version}};
    StorageService::TestHooks hooks;
    // Both versions are right when the merge begins, so it gets past the first check. The file
    // changes only as it is about to be removed, and the merge has to notice that and put
    // "plan.json" back.
    hooks.beforeRemove = [&](const QString &key) {
        if (key == "plan (copy)")
            writeFile(tasks + "/plan (copy).json", taskFile("plan", "Changed meanwhile"));
    };
    StorageService::setTestHooks(&hooks);
    const OperationResult merged(
        run.state->conflictManager().mergeCopies("plan", "plan (copy)", now, {{"title", "other"}}));
    merged.wait();
    StorageService::setTestHooks(nullptr);
    QCOMPARE(merged.outcome(), Outcome::ChangedElsewhere);
    QCOMPARE(readFile(tasks + "/plan.json"), before.value("plan.json"));
    QCOMPARE(readFile(tasks + "/plan (copy).json"), taskFile("plan", "Changed meanwhile"));
    // The board has also taken in the new text, so the user sees what is now on disk.
    QCOMPARE(run.state->taskManager().task("plan (copy)").title,
             QStringLiteral("Changed meanwhile"));
}

int main(int argc, char **argv)
{
    // Made before the branch because the child needs an event loop for its waits just as the tests
    // do.
    QCoreApplication app(argc, argv);
    // Looked at before any test runs; otherwise the child would run the whole suite and start a
    // child of its own.
    if (qEnvironmentVariableIsSet("TREVIK_EDITOR_CHILD"))
        return typeAndDie(qEnvironmentVariable("TREVIK_EDITOR_CHILD"));
    TestTaskEditor test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_task_editor.moc"
