// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "records/task.h"

#include <QHash>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

// What a program knows of a workspace's task files: the stamp of each file it read or wrote
// (`loaded`), and of each file it found unreadable (`skipped`), by key. A rescan compares the
// folder with it to read only what changed.
struct FolderIndex
{
    QHash<QString, FileStamp> loaded;
    QHash<QString, FileStamp> skipped;
};

// What changed in the folder since the index was last brought up to date: tasks whose files
// are new or different (read, with their stamps), and keys whose files went or became
// unreadable.
struct FolderChanges
{
    std::vector<Task> changed;
    std::vector<QString> removed;
    // The task files that cannot be read, by key, sorted, as the index has them afterwards.
    std::vector<QString> unreadable;
};

// The task files of one workspace folder: "<basePath>/tasks/<key>.json". It reads and writes only
// regular files directly inside that "tasks" folder, which must itself be a real folder inside
// the workspace: links are never followed and never written through. Failures of listing,
// writing and deleting throw StorageError. Every call may wait on the disk: the board state
// calls them off the user-interface thread.
class StorageService
{
public:
    // Task files larger than this are left out like unreadable ones; nothing larger is read.
    static constexpr qint64 MaxTaskFileSize = 16 * 1024 * 1024;
    // A temporary file of a save that never finished is removed by loading once it is this old.
    static constexpr qint64 StaleTemporarySecs = 60 * 60;

    // `mayCreateWorkspace`: whether the workspace folder itself may be created (with its
    // parents) by the first save. Only the default folder may; a folder the user chose must
    // exist, since a missing one may be a synced drive that is not mounted.
    explicit StorageService(QString basePath, bool mayCreateWorkspace = false);

    const QString &basePath() const { return m_basePath; }
    QString _tasksDir() const;

    // Creates the "tasks" folder in the workspace (and the workspace, where allowed). Once this
    // store has seen the folder, it does not create it again: a folder that vanished is an
    // error, not an invitation to start an empty workspace in its place.
    void ensureDirectories() const;
    // Every readable task, in listing order, each with its key and stamp. Unreadable files are
    // skipped and left alone; temporary files of interrupted saves older than
    // StaleTemporarySecs are removed.
    std::vector<Task> loadAllTasks() const;
    // The same, each task in its own shared allocation (what the board keeps); with
    // `unreadable`, the keys of the task files that could not be read, in listing order.
    std::vector<std::shared_ptr<Task>> loadAllSharedTasks(std::vector<QString> *unreadable
                                                          = nullptr) const;
    // Why the task file "<key>.json" cannot be read, in the user's words; empty when it can be
    // (or is not there).
    QString whyUnreadable(const QString &key) const;
    // Compares the folder with `index`, reads only the task files that are new or whose stamp
    // differs, and brings `index` up to date. Costs a listing and one stat per file, plus the
    // reading of what changed.
    FolderChanges rescan(FolderIndex &index) const;
    // The same for these file names alone (what the platform reported changed): the cost
    // grows with the names, not with the folder.
    FolderChanges rescanFiles(FolderIndex &index, const std::vector<std::string> &names) const;
    // The task in "<key>.json" now; nullopt when there is no such readable file.
    std::optional<Task> loadTask(const QString &key) const;
    // Replaces the task's own file, "<task.key>.json", atomically: a crash leaves the old or
    // the new file, whole, with the old file's permissions. The file must still be the one of
    // `task.stamp` (none for a new task); if another program changed or removed it, nothing is
    // written and ChangedElsewhereError is thrown. Where the file system can swap two names in
    // one step (Linux, macOS), a version another program writes even between that check and
    // the swap is found and put back. Returns the new file's stamp, taken from the file written
    // before it had its name; if another program rewrote it in place before the save ended,
    // that version stays and ChangedElsewhereError is thrown.
    FileStamp saveTask(const Task &task) const;
    // The same for bytes made elsewhere (a version of the file kept to be put back): `content`
    // becomes "<key>.json" if that file is still the one of `expected` (none: the name is free).
    FileStamp writeTaskBytes(const QString &key, std::string_view content,
                             const FileStamp &expected) const;
    // A task file's bytes as they were read, and the stamp of that version.
    struct TaskBytes
    {
        std::string content;
        FileStamp stamp;
    };
    // The bytes of "<key>.json" now; nullopt when no regular file of at most MaxTaskFileSize
    // has that name.
    std::optional<TaskBytes> readTaskBytes(const QString &key) const;
    // Deletes "<key>.json" if it is still the file of `expected` (else ChangedElsewhereError);
    // a missing file, or a folder of that name, is left as it is. The file is moved aside and
    // checked before it goes, so a version written since the check is put back, not deleted.
    void deleteTaskFile(const QString &key, const FileStamp &expected) const;

    // Where tests step in to play another program or a failing disk: called with the task's key
    // at these steps of a save and a delete, on the thread doing them. A hook may change files or
    // throw StorageError. Installed for the whole program; nullptr removes it.
    struct TestHooks
    {
        // A save has checked the file and written the new one; it is about to look once more
        // and put it in place.
        std::function<void(const QString &key)> beforeRename;
        // A save has looked at the file a last time and is about to swap the new one in.
        std::function<void(const QString &key)> beforeSwap;
        // A save has put the new file in place, checked it, and is about to flush the folder.
        std::function<void(const QString &key)> afterRename;
        // A save has flushed the folder and is about to check the file once more.
        std::function<void(const QString &key)> afterFlush;
        // A delete is about to look at the file.
        std::function<void(const QString &key)> beforeDelete;
        // A delete has checked the file and is about to move it aside and remove it.
        std::function<void(const QString &key)> beforeRemove;
    };
    static void setTestHooks(const TestHooks *hooks);

    // Whether a text can name a task file directly inside the "tasks" folder: not empty, not
    // "." or "..", no path separator or NUL, and short enough for the file system.
    static bool isPlainFileName(const QString &name);
    // The loader's step for one file's bytes: decode, check, build. Exposed for fuzzing.
    static std::optional<Task> decodeTaskFile(std::string_view content);

private:
    // Puts the written temporary file in the place of the file of `expected`, unless another
    // program changed that file meanwhile (ChangedElsewhereError, nothing of theirs lost).
    static void replaceFile(int dirFd, const QByteArray &tmpName, const QByteArray &finalName,
                            const FileStamp &expected, std::pair<quint64, quint64> ours,
                            const QString &path);
    QString taskPath(const QString &key) const;
    // The "tasks" folder, opened; -1 with `missing` set when it does not exist.
    int openTasksDir(bool &missing) const;
    // The same, where something else in the folder's place counts as no folder.
    int openTasksDirIfAny(bool &missing) const;
    // The same for reading the file of this key: -1 when there is no folder or the key names
    // no plain file.
    int openTasksDirFor(const QString &key) const;
    // The same, created first if it may be.
    int ensureTasksDir() const;

    QString m_basePath;
    bool m_mayCreateWorkspace;
    mutable std::atomic<bool> m_tasksDirSeen = false;
    // The workspace folder when it was first opened: whether its path was a link, and the
    // device and inode of the folder it led to.
    struct WorkspaceSeen
    {
        bool wasLink = false;
        std::pair<quint64, quint64> target;
    };
    mutable std::mutex m_identityMutex;
    mutable std::optional<WorkspaceSeen> m_workspaceSeen;
};
