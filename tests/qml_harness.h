// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "fakes/fake_platform_services.h"
#include "fakes/file_size_limit.h"
#include "fakes/fixed_clock.h"
#include "fakes/memory_preference_store.h"
#include "state/kanban_state.h"
#include "state/pending_operation.h"

#include <QObject>
#include <QQmlEngine>
#include <QStringList>
#include <QTemporaryDir>

// What a QML test file works on: a fresh board state over a temporary workspace and an
// in-memory preference store, a fixed clock, and helpers to arrange and inspect the files.
// Every test file gets its own, created before its engine loads it.
class TestSupport : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString workspace READ workspace CONSTANT)

public:
    struct Fresh
    {
    };
    // Not default-constructible, so QML takes the instance from create().
    explicit TestSupport(Fresh);
    ~TestSupport() override;

    static TestSupport *create(QQmlEngine *, QJSEngine *);
    static void startFresh();
    // Ends the last one, while the program's own statics still exist.
    static void finish();
    static TestSupport *current();

    QString workspace() const;
    // A path in the test's own folder, and ways to fill it.
    Q_INVOKABLE QString folder(const QString &name) const;
    // A file of the tests' fixtures ("import/board.md").
    Q_INVOKABLE QString fixture(const QString &name) const;
    Q_INVOKABLE QString readPlainFile(const QString &path) const;
    Q_INVOKABLE void makeFolder(const QString &path);
    Q_INVOKABLE void removeFolder(const QString &path);
    Q_INVOKABLE void writePlainFile(const QString &path, const QString &text);
    Q_INVOKABLE void writeTaskIn(const QString &folder, const QString &id, const QString &title);

    // Marks the workspace as chosen (a later run) or not (a first run).
    Q_INVOKABLE void setFirstRun(bool firstRun);
    // Waits for a board operation to end; its error, empty on success.
    Q_INVOKABLE QString await(PendingOperation *operation, int ms = 10000);
    // Holds the preference store's every call, as a disk that does not answer would.
    Q_INVOKABLE void holdPreferences(bool held);
    // What the folder chooser answers next: a path, or an empty text for a cancellation.
    Q_INVOKABLE void answerFolderChooser(const QString &path);
    Q_INVOKABLE int folderChooserAsked() const;
    // The URI schemes some application can open ("mailto", "https"); none at first.
    Q_INVOKABLE void setLinkSchemes(const QStringList &schemes);
    // Keeps the answer to "can this link be opened?" back until released.
    Q_INVOKABLE void holdLinks(bool held);
    // The links handed to an application, oldest first.
    Q_INVOKABLE QStringList openedLinks() const;
    Q_INVOKABLE void forgetOpenedLinks();
    Q_INVOKABLE QString clipboardText() const;
    Q_INVOKABLE void setPreference(const QString &key, const QVariant &value);
    // The stored value, or undefined when there is none.
    Q_INVOKABLE QVariant preference(const QString &key) const;
    // Makes the preference store refuse every write (true) or take them again (false).
    Q_INVOKABLE void failPreferenceWrites(bool fail);
    // Starts a second board state on the same preferences, as the next run of the app would,
    // and tells whether it would ask for a workspace.
    Q_INVOKABLE bool restartWouldAskForWorkspace();
    // "2024-06-15T12:00:00": the local time the program sees as now.
    Q_INVOKABLE void setNow(const QString &iso);
    // When the board clock next ticks by itself, in microseconds since the epoch.
    Q_INVOKABLE qint64 nextClockTickUsecs() const;
    // A task file entered into its column `ageMinutes` ago. A Bin entry was deleted then too,
    // unless `deletedAgeMinutes` says otherwise (-1: it has no deletedAt).
    Q_INVOKABLE QString writeTask(const QString &id, const QString &title, const QString &details,
                                  const QString &columnKey, int ageMinutes,
                                  int deletedAgeMinutes = -2);
    // Rewrites a task's file as another program would: the same task with another title.
    Q_INVOKABLE void rewriteTitleOutside(const QString &id, const QString &title);
    Q_INVOKABLE void rewriteDetailsOutside(const QString &id, const QString &details);
    Q_INVOKABLE void rewriteTagsOutside(const QString &id, const QStringList &tags);
    // Removes a task's file as another program would.
    Q_INVOKABLE void removeOutside(const QString &id);
    // Writes "<copyKey>.json": the task `id` under this title, as a sync client's conflict copy.
    Q_INVOKABLE void writeConflictCopy(const QString &id, const QString &copyKey,
                                       const QString &title);
    Q_INVOKABLE bool fileExists(const QString &id) const;
    // The id of the board state's task with this title, or an empty string.
    Q_INVOKABLE QString taskIdByTitle(const QString &title) const;
    Q_INVOKABLE QVariantMap readTask(const QString &id) const;
    // Every task file of the workspace, name by name, byte for byte (as Latin-1 text, so that a
    // comparison is of the bytes).
    Q_INVOKABLE QVariantMap folderBytes() const;
    Q_INVOKABLE int taskFileCount() const;
    // The ids of the task files, sorted.
    Q_INVOKABLE QStringList taskIds() const;
    // Deletes every task file of the workspace, behind the board state's back, and the
    // drafts of earlier editors.
    Q_INVOKABLE void clearTasks();
    // Replaces the tasks folder by something that cannot be listed, and back.
    Q_INVOKABLE void breakTasksFolder();
    Q_INVOKABLE void repairTasksFolder();
    // Makes every file write fail as on a full disk (true) or work again (false).
    Q_INVOKABLE void setDiskFull(bool full);
    Q_INVOKABLE void setDarkPalette(bool dark);
    // A QML warning containing this text is part of the test and does not fail the run.
    Q_INVOKABLE void expectWarning(const QString &text);
    // The window's accessibility tree as an assistive tool sees it (Qt's accessibility
    // interfaces, which AT-SPI serves on Linux): one "role|name|objectName" line for each visible
    // element a person can act on or reach with the keyboard.
    Q_INVOKABLE QStringList accessibleControls(QObject *window) const;
    static bool isExpectedWarning(const QString &message);

private:
    void replaceOutside(const Task &task);

    QTemporaryDir m_dir;
    FixedClock m_clock;
    std::shared_ptr<MemoryPreferenceStore> m_preferences;
    std::unique_ptr<KanbanState> m_state;
    std::unique_ptr<FileSizeLimit> m_diskFull;
    std::shared_ptr<FakeLinkOpener> m_links;
    std::shared_ptr<FakeClipboard> m_clipboard;
    std::shared_ptr<FakeFolderChooser> m_folderChooser;
};
