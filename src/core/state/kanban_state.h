// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board.h"
#include "board_clock.h"
#include "conflict_resolver.h"
#include "file_restorer.h"
#include "folder_sync.h"
#include "models/app_settings.h"
#include "models/search_text.h"
#include "models/task_filter.h"
#include "operations.h"
#include "pending_operation.h"
#include "recent_workspaces.h"
#include "settings_store.h"
#include "task_data.h"
#include "task_writer.h"
#include "undo_history.h"
#include "workspace.h"

#include <QObject>
#include <QPointer>
#include <memory>

class AppSupportDirectory;
class PreferenceStore;

// The one board state QML sees: the settings in force, the workspace and its board, and the
// operations that are the only way to change them. It is made of parts with one job each,
// wired here:
//
//   Board            the tasks in memory, the sorted columns and the queries (no disk)
//   Workspace        the folder's store, disk queue, file index and watcher
//   WorkspaceLoader  reads a folder before it becomes the workspace
//   TaskWriter       writes a task's changes one after another, checked against the file
//   FolderSync       brings in what other programs changed in the folder
//   ConflictResolver keeps both copies of a conflict, or one
//   UndoHistory      the actions of this run that can be taken back, file by file
//   FileRestorer     puts recorded versions of files back, checked (undo and redo)
//   SettingsStore    the settings in the preference store
//   Operations       begins and ends every operation, and says which failures people hear of
//   BoardClock       the time the screens show
//
// Nothing here waits on the disk: each operation returns a PendingOperation at once and
// finishes with a typed outcome once its work is done. A change becomes part of the board only
// once it is on disk; the board then says which tasks changed (Board::changed), and each
// property has its own notification.
class KanbanState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isLoaded READ isLoaded NOTIFY isLoadedChanged)
    Q_PROPERTY(bool needsWorkspaceChoice READ needsWorkspaceChoice NOTIFY
                   needsWorkspaceChoiceChanged)
    // A workspace is being loaded; board operations wait for it.
    Q_PROPERTY(bool busy READ isBusy NOTIFY busyChanged)
    // Changes are being written.
    Q_PROPERTY(bool saving READ isSaving NOTIFY savingChanged)
    Q_PROPERTY(QString startupError READ startupError NOTIFY startupErrorChanged)
    // The folder start-up failed on, or is reading.
    Q_PROPERTY(QString startupFolder READ startupFolder NOTIFY startupErrorChanged)
    // Start-up failed because the workspace folder the user chose is not there (a synced drive
    // not mounted): the default folder can be used for now.
    Q_PROPERTY(bool startupFolderUnavailable READ startupFolderUnavailable NOTIFY
                   startupErrorChanged)
    // The folder in force is the default one, used for now in place of the chosen one.
    Q_PROPERTY(bool usingDefaultForNow READ usingDefaultForNow NOTIFY workspacePathChanged)
    Q_PROPERTY(QString workspacePath READ workspacePath NOTIFY workspacePathChanged)
    Q_PROPERTY(AppSettings settings READ settings NOTIFY settingsChanged)
    // The workspaces used last but the one in use, newest first: {path, gone} each, where
    // `gone` says the folder was not there when last looked at (checkRecentWorkspaces).
    Q_PROPERTY(QVariantList recentWorkspaces READ recentWorkspaces NOTIFY recentWorkspacesChanged)
    // The root observes the theme mode alone, through its own signal.
    Q_PROPERTY(ThemeModes::ThemeMode themeMode READ themeMode NOTIFY themeModeChanged)
    // True once the stored settings have been read (or could not be): from then on themeMode is
    // the stored one, so the window can show its first frame in it.
    Q_PROPERTY(bool settingsRead READ settingsRead NOTIFY settingsReadChanged)
    Q_PROPERTY(int deletedCount READ deletedCount NOTIFY deletedCountChanged)
    // Follows the clock as well as the board.
    Q_PROPERTY(int reminderCount READ reminderCount NOTIFY remindersChanged)
    Q_PROPERTY(BoardClock *clock READ clock CONSTANT)
    // Whether changes other programs make in the folder show as they happen; when not, the
    // folder is looked at every FolderSync::PollMs and when the window becomes active.
    Q_PROPERTY(bool folderWatched READ folderWatched NOTIFY folderWatchedChanged)
    // The words of the quick filter: every list of cards (columns, Bin, reminders) shows the
    // cards that match them (see TaskFilter). Not stored: a new start shows every card.
    Q_PROPERTY(QString filterText READ filterText WRITE setFilterText NOTIFY filterChanged)
    // Whether the filter holds any word (a lone "#" or spaces do not filter).
    Q_PROPERTY(bool filtering READ filtering NOTIFY filterChanged)
    // The filter's plain words, folded: what views highlight in the cards they show.
    Q_PROPERTY(QStringList filterWords READ filterWords NOTIFY filterChanged)
    // Whether there is an action of this run to take back, or one taken back to do again.
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY historyChanged)
    Q_PROPERTY(bool canRedo READ canRedo NOTIFY historyChanged)
    // Which action an undo takes back now (0: none): a view offering to undo one action offers
    // it only while it is still the next.
    Q_PROPERTY(int undoStep READ undoStep NOTIFY historyChanged)
    // The task files of the workspace that cannot be read (not JSON, not a task, too large, …),
    // by file name, sorted: the board says so, and never changes or deletes them. A file that
    // becomes readable joins the board at the next look at the folder.
    Q_PROPERTY(QStringList unreadableFiles READ unreadableFiles NOTIFY unreadableFilesChanged)
    // Why each of them cannot be read, as `describeUnreadable` last found: {name, reason} each.
    Q_PROPERTY(QVariantList unreadableReasons READ unreadableReasons NOTIFY
                   unreadableReasonsChanged)
    // The workspace's "tasks" folder, as a link the file manager opens.
    Q_PROPERTY(QString tasksFolderLink READ tasksFolderLink NOTIFY workspacePathChanged)

public:
    using Operation = PendingOperation::Kind;
    using Outcome = PendingOperation::Outcome;
    using TaskPtr = ::TaskPtr;
    using TaskList = ::TaskList;

    KanbanState(std::shared_ptr<PreferenceStore> preferences,
                std::shared_ptr<const AppSupportDirectory> appSupport, QObject *parent = nullptr);
    ~KanbanState() override;

    // The instance QML uses; the program entry sets it before the engine loads.
    static void setInstance(KanbanState *state);
    static KanbanState *instance();

    const Board &board() const { return m_board; }
    QString filterText() const { return m_filterText; }
    void setFilterText(const QString &text);
    const TaskFilter &filter() const { return m_filter; }
    bool filtering() const { return !m_filter.isEmpty(); }
    QStringList filterWords() const { return m_filter.words(); }
    // Every tag on the board, each once (in the case first met), sorted: the editor's
    // suggestions.
    Q_INVOKABLE QStringList tagsInUse() const;
    // The filter set to show the cards with this tag.
    Q_INVOKABLE void filterByTag(const QString &tag) { setFilterText(TaskFilter::tagWord(tag)); }
    BoardClock *clock() { return &m_clock; }
    const TaskList &tasks() const { return m_board.tasks(); }
    const AppSettings &settings() const { return m_settings; }
    bool isLoaded() const { return m_isLoaded; }
    bool needsWorkspaceChoice() const { return m_needsWorkspaceChoice; }
    bool isBusy() const { return m_busy; }
    bool isSaving() const { return m_writer.isSaving(); }
    QString startupError() const { return m_startupError; }
    QString startupFolder() const { return m_startupFolder; }
    bool startupFolderUnavailable() const { return m_startupUnavailable; }
    bool usingDefaultForNow() const { return m_usingDefaultForNow; }
    QString workspacePath() const;
    ThemeMode themeMode() const { return m_settings.themeMode; }
    bool settingsRead() const { return m_settingsRead; }
    bool folderWatched() const { return m_folderSync.isWatching(); }
    // Tests look at an unwatched folder more often.
    void setFolderPollInterval(int ms) { m_folderSync.setPollInterval(ms); }

    // Start-up: settings, workspace folder, tasks, auto-purge. Calling it again after a
    // failure retries.
    Q_INVOKABLE PendingOperation *initialize();
    // Switches to a folder the user chose. It must be an absolute path to an existing folder;
    // it is checked and read before anything is stored.
    Q_INVOKABLE PendingOperation *setWorkspace(const QString &path);
    Q_INVOKABLE PendingOperation *useDefaultWorkspace();
    // Opens the default folder in place of a chosen one that is not there, without storing
    // anything: the next start looks for the chosen folder again.
    Q_INVOKABLE PendingOperation *useDefaultFolderForNow();
    // Keeps the given record (as `AppSettings::normalized` gives it) as the settings in force;
    // a new folder is checked and read before anything is stored.
    Q_INVOKABLE PendingOperation *updateSettings(const AppSettings &settings);
    // Looks again at which of the recent workspaces' folders are there (off this thread).
    Q_INVOKABLE void checkRecentWorkspaces();
    // Takes a folder off the recent workspaces, and stores the list.
    Q_INVOKABLE PendingOperation *forgetRecentWorkspace(const QString &path);
    QVariantList recentWorkspaces() const;

    // Board operations. The new task's key is the operation's result.
    // `due`: "YYYY-MM-DD", or empty for none.
    Q_INVOKABLE PendingOperation *createTask(const QString &title, const QString &details,
                                             TaskColumns::TaskColumn target,
                                             const QStringList &tags = {},
                                             const QString &due = QString());
    // An edit from what the editor showed (`base…`) to what the user made of it: only the
    // fields the user changed are written, onto the task as it is then. A field the user
    // changed that another program changed too ends the operation with Conflict, writing
    // nothing.
    Q_INVOKABLE PendingOperation *updateTask(const QString &key, const QString &baseTitle,
                                             const QString &baseDetails, const QString &title,
                                             const QString &details);
    // The same for any of the editor's fields, given as a map of "title", "details", "tags"
    // (a list) and "due" ("YYYY-MM-DD", or "" for none): `base` as the editor showed them,
    // `edited` as the user left them. A field missing from `edited` is not edited.
    Q_INVOKABLE PendingOperation *updateTaskFields(const QString &key, const QVariantMap &base,
                                                   const QVariantMap &edited);
    // Ticks or clears the checklist item on this line of the details (counted from 0), as a
    // view shows them (`shownDetails`): only that one character of the file changes. When the
    // details changed since, nothing is written (ChangedElsewhere, or InvalidInput when the
    // line is no checklist item).
    Q_INVOKABLE PendingOperation *setChecklistItem(const QString &key,
                                                   const QString &shownDetails, int line,
                                                   bool checked);
    // The same with the tags as a third field.
    Q_INVOKABLE PendingOperation *updateTaskWithTags(const QString &key, const QString &baseTitle,
                                                     const QString &baseDetails,
                                                     const QStringList &baseTags,
                                                     const QString &title, const QString &details,
                                                     const QStringList &tags);
    Q_INVOKABLE PendingOperation *moveTask(const QString &key, TaskColumns::TaskColumn target);
    Q_INVOKABLE PendingOperation *purgeTask(const QString &key);
    // Deletes for good exactly the Bin entries the user was asked about, `shown` giving each
    // one's key and version (TaskData::version), as the question counted them: an entry the
    // filter hid or that arrived since is not among them and stays. If any of them changed or
    // left the Bin since, nothing is deleted and the operation ends with ChangedElsewhere.
    Q_INVOKABLE PendingOperation *manualPurgeDeleted(const QVariantMap &shown);
    // Every Bin entry by key and version: what a question about the whole Bin counts.
    Q_INVOKABLE QVariantMap binVersions() const;
    // How many Bin entries saving these settings would purge automatically.
    Q_INVOKABLE int autoPurgeCount(const AppSettings &settings) const;
    // Conflict copies: keeps every card carrying this card's id, the copies (files not named
    // after the id) under new ids of their own, each written to its new file before its old file
    // is removed. The new key of this card is the operation's result.
    Q_INVOKABLE PendingOperation *keepBothCopies(const QString &key);
    // Keeps this card and deletes the files of the other cards carrying its id: exactly the
    // cards the user was shown, `seen` giving each card's key and version (TaskData::version),
    // this one's included. If any of them changed, went, or another came since, nothing is
    // deleted and the operation ends with ChangedElsewhere (RemovedElsewhere when this card
    // went).
    Q_INVOKABLE PendingOperation *keepOnlyCopy(const QString &key, const QVariantMap &seen);

    // Takes back the last action of this run still in the history (create, edit, move, purge,
    // emptying the Bin, a conflict's resolution), or does again the last one taken back. Each
    // puts the task files back byte for byte, and only where they are still as that action
    // left them: a file another program changed since is never overwritten, and the operation
    // then ends with ChangedElsewhere or RemovedElsewhere, dropping that step. The result, when
    // done, is what the message line says ("Undid move of "Plan" to Done").
    Q_INVOKABLE PendingOperation *undo();
    Q_INVOKABLE PendingOperation *redo();
    bool canUndo() const { return m_history.nextUndo() != nullptr; }
    bool canRedo() const { return m_history.nextRedo() != nullptr; }
    int undoStep() const { return int(m_history.undoId()); }
    const UndoHistory &history() const { return m_history; }

    // Looks at the folder for changes made by other programs now, rather than when the watcher
    // next reports one (for instance when the window becomes active again).
    Q_INVOKABLE void checkForChanges();

    QStringList unreadableFiles() const;
    QString tasksFolderLink() const;
    // Works out why each file of `unreadableFiles` cannot be read, reading it again off this
    // thread, into `unreadableReasons` (in the same order).
    Q_INVOKABLE PendingOperation *describeUnreadable();
    QVariantList unreadableReasons() const { return m_unreadableReasons; }

    // Waits up to `ms` milliseconds for the writes asked for so far, the ones waiting behind
    // others included (the program's exit); whether all were written.
    bool drain(int ms);

    // Queries.
    TaskPtr findTask(const QString &key) const { return m_board.find(key); }
    bool isConflicted(const Task &task) const { return m_board.isConflicted(task); }
    // The other cards carrying this card's id, by key.
    Q_INVOKABLE QStringList conflictingKeys(const QString &key) const;
    // What a view shows of the task with this key; not valid when there is none.
    Q_INVOKABLE TaskData task(const QString &key) const;
    // What a view shows of this task.
    TaskData viewOf(const Task &task) const;
    const TaskList &tasksInColumn(TaskColumn column) const { return m_board.column(column); }
    const TaskList &deletedTasks() const { return m_board.column(TaskColumn::Deleted); }
    int deletedCount() const { return m_board.count(TaskColumn::Deleted); }
    // The tasks idle for the reminder threshold or longer, longest idle first, now.
    TaskList reminders() const;
    // The working tasks due today or tomorrow, or overdue: earliest first.
    TaskList dueTasks() const;
    // The cards in either list, each once: what the bell counts.
    int reminderCount() const;
    // Today in the user's time, as the board's clock has it.
    static QDate today();

signals:
    void isLoadedChanged();
    void needsWorkspaceChoiceChanged();
    void workspacePathChanged();
    void settingsChanged();
    void recentWorkspacesChanged();
    void themeModeChanged();
    void settingsReadChanged();
    void busyChanged();
    void savingChanged();
    void startupErrorChanged();
    void folderWatchedChanged();
    // The filter's text changed; `filter()` too when the words differ.
    void filterChanged();
    // What undo or redo would do changed.
    void historyChanged();
    void deletedCountChanged();
    // The list of stale tasks may differ: the board, the threshold or the time changed.
    void remindersChanged();
    // Every operation ends with this, after its notification.
    void finished(PendingOperation::Kind operation, PendingOperation::Outcome outcome);
    // A failure the user must hear of, in the system's words.
    void failureReported(PendingOperation::Kind operation, PendingOperation::Outcome outcome,
                         const QString &message);
    // Changes made by another program are on the board now.
    void changedOnDisk(const QStringList &keys);
    void unreadableFilesChanged();
    void unreadableReasonsChanged();

private:
    void setUnreadable(const QStringList &keys);
    // Refuses board operations while a workspace is loading or none is open; true when it did.
    bool refuseWhileLoading(PendingOperation *operation);
    // Refuses an operation on these cards while a change of one of them is being written.
    bool refuseWhileSaving(PendingOperation *operation, const TaskList &tasks);
    // The task an operation acts on; none (and the operation finishing with the reason) while a
    // workspace loads or when no card has this key.
    TaskPtr taskFor(PendingOperation *operation, const QString &key);
    // Names an action the user can take back and has the history follow it.
    void record(PendingOperation *operation, const QString &name);
    // Undo (backwards) or redo the step.
    PendingOperation *replay(bool backwards);

    QString defaultFolder() const;
    // Bin entries deleted before this are old enough to purge automatically; none when the age
    // reaches back before every date-time.
    static std::optional<DateTime> purgeCutOff(const AppSettings &settings);
    // The Bin entries with no write under way; with `deletedBefore`, only those deleted earlier.
    std::vector<Task> binSnapshot(std::optional<DateTime> deletedBefore) const;
    bool inBinSnapshot(const Task &task, std::optional<DateTime> deletedBefore) const;

    // A load of a workspace: the state is busy from its start to its end. A newer load
    // supersedes an older one, which then ends.
    void startLoad(PendingOperation *operation);
    void endLoad();
    void switchWorkspace(PendingOperation *operation, const LoadRequest &request);
    // Makes a loaded workspace the board.
    void adopt(WorkspaceLoader::Result &&result);

    void setSettings(const AppSettings &settings);
    // The recent workspaces once the board moves from the folder in use to `folder`.
    QStringList recentAfterSwitchTo(const QString &folder) const;
    void setLoaded();
    void setNeedsWorkspaceChoice(bool needs);
    void setStartupError(const QString &error, const QString &folder, bool unavailable = false);
    void markSettingsRead();
    // After the board or the clock changed: the counts the top bar shows, and when the next
    // card becomes stale.
    void boardChanged(const BoardChange &change);
    void timeChanged();
    void updateReminders(bool listChanged);
    // The bell's count: the stale cards, and those of `due` that are not stale too.
    int reminderCountWith(const TaskList &due) const;

    std::shared_ptr<const AppSupportDirectory> m_appSupport;
    Operations m_operations;
    Board m_board;
    QString m_filterText;
    TaskFilter m_filter;
    BoardClock m_clock;
    SettingsStore m_settingsStore;
    TaskWriter m_writer;
    FolderSync m_folderSync;
    ConflictResolver m_conflicts;
    UndoHistory m_history;
    RecentWorkspaces m_recent;
    FileRestorer m_restorer;
    WorkspaceLoader m_loader;
    std::unique_ptr<Workspace> m_workspace;
    quint64 m_workspaceCount = 0;
    // A load is under way, for this operation.
    bool m_busy = false;
    QPointer<PendingOperation> m_busyOperation;

    AppSettings m_settings;
    bool m_isLoaded = false;
    bool m_needsWorkspaceChoice = false;
    bool m_settingsRead = false;
    QString m_startupError;
    QString m_startupFolder;
    bool m_startupUnavailable = false;
    bool m_usingDefaultForNow = false;
    bool m_usingDefaultForNowNotified = false;
    int m_notifiedDeletedCount = 0;
    int m_notifiedReminderCount = 0;
    // The due list as last told, to tell when the day's change changes it.
    std::vector<const Task *> m_notifiedDue;
    // By key.
    QStringList m_unreadable;
    QVariantList m_unreadableReasons;
};
