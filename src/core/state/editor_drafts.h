// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "task_edits.h"

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QVariantList>
#include <functional>
#include <memory>
#include <vector>

class AppSupportDirectory;
class DiskQueue;

// What the user typed into an editor and has not saved: one per task, or per column for a new
// task, in each workspace. An editor keeps its draft here while it holds changes, so closing it
// in any way loses nothing, and the drafts are written (a moment after the last change) to
// "editor-drafts.json" in the program's own support folder, never into the workspace, so they
// survive a crash and a restart. Read and written on a thread of its own.
class EditorDrafts : public QObject
{
    Q_OBJECT
    // The drafts of the workspace open now.
    Q_PROPERTY(int count READ count NOTIFY draftsChanged)
    // The file has been read (or there is none).
    Q_PROPERTY(bool isLoaded READ isLoaded NOTIFY loadedChanged)

public:
    struct Draft
    {
        QString workspace;
        // Empty for a new task.
        QString taskKey;
        int column = 0;
        // What the fields held when editing began; the merge of a save starts from it.
        TaskEdits::Fields base;
        QString title;
        QString details;
        QStringList tags;
        // The due field and the tag field as typed, a day or not.
        QString dueText;
        QString tagText;
        int priority = 0;
        // RepeatRule::toJson, or empty.
        QString repeat;
        // When it was last changed, in milliseconds since the epoch.
        qint64 savedAt = 0;
    };

    // `workspace`: the folder open now, whose drafts count.
    EditorDrafts(std::shared_ptr<const AppSupportDirectory> support,
                 std::function<QString()> workspace, QObject *parent = nullptr);
    ~EditorDrafts() override;

    int count() const;
    bool isLoaded() const { return m_loaded; }
    // The draft of this task (or, with no key, of a new task in this column) in the workspace
    // open now; null when there is none.
    const Draft *find(const QString &taskKey, int column) const;
    // Keeps `draft` for the workspace open now, over any draft of the same task.
    void keep(Draft draft);
    void discard(const QString &taskKey, int column);
    // A task kept under a new key (a conflict copy given an id of its own): its draft follows.
    void rename(const QString &from, const QString &to);
    // The drafts of the workspace open now, newest first: "taskKey", "column", "title",
    // "savedAt".
    Q_INVOKABLE QVariantList drafts() const;
    // The file's path; empty when the platform has no support folder (drafts then last as long
    // as the program runs).
    QString filePath() const;
    // Writes what is waiting, then waits up to `ms` for the writes; whether they ended (exit).
    bool drain(int ms);
    // A change of workspace changes which drafts count.
    void workspaceChanged();

signals:
    void draftsChanged();
    void loadedChanged();
    // Writing the file failed; the drafts are still in memory.
    void writeFailed(const QString &message);

private:
    void load();
    void scheduleWrite();
    void write();
    std::vector<Draft>::iterator at(const QString &workspace, const QString &taskKey, int column);

    std::shared_ptr<const AppSupportDirectory> m_support;
    std::function<QString()> m_workspace;
    std::unique_ptr<DiskQueue> m_disk;
    std::vector<Draft> m_drafts;
    QTimer m_writeTimer;
    bool m_loaded = false;
    // Changes made before the file was read, kept over what it holds.
    std::vector<Draft> m_early;
    std::vector<std::pair<QString, int>> m_earlyDiscards;
};
