#pragma once

#include "models/task.h"

#include <QString>
#include <atomic>
#include <vector>

// The task files of one workspace folder: "<basePath>/tasks/<id>.json". Reads and writes only
// inside that "tasks" folder. Failures of listing, writing and deleting throw StorageError.
class StorageService
{
public:
    explicit StorageService(QString basePath);

    const QString &basePath() const { return m_basePath; }
    QString _tasksDir() const;

    // Creates the "tasks" folder and any missing parents. Once this store has seen the folder,
    // it does not create it again: a folder that vanished (deleted, or a synced drive that went
    // away) is an error, not an invitation to start an empty workspace in its place.
    void ensureDirectories() const;
    // Every readable task, in listing order. Unreadable files are skipped and left alone.
    // Safe to call from any thread.
    std::vector<Task> loadAllTasks() const;
    // Replaces the task's file atomically: a crash leaves the old or the new file, whole.
    void saveTask(const Task &task) const;
    // Deletes the task's file; a missing file is not an error.
    void deleteTaskFile(const QString &id) const;

    // Whether an identifier names a file directly inside the "tasks" folder.
    static bool isPlainFileName(const QString &id);
    // The loader's step for one file's bytes: decode, check, build. Exposed for fuzzing.
    static std::optional<Task> decodeTaskFile(std::string_view content);

private:
    QString taskPath(const QString &id) const;

    QString m_basePath;
    mutable std::atomic<bool> m_tasksDirSeen = false;
};
