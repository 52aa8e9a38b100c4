// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "editor_drafts.h"
#include "task_data.h"
#include "task_manager.h"
#include "task_watcher.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

// The rules of one open task editor, apart from its layout: its fields, what they held when
// editing began (what a save merges from), what the user must be told of another program's
// change, and its actions. While the fields hold changes they are kept as a draft
// (EditorDrafts), so no way of closing the editor loses them; opening the same task again (or a
// new task in the same column) brings the draft back.
class TaskEditor : public QObject
{
    Q_OBJECT
    Q_PROPERTY(TaskManager *tasks READ tasks WRITE setTasks NOTIFY tasksChanged)
    Q_PROPERTY(EditorDrafts *drafts READ drafts WRITE setDrafts NOTIFY draftsChanged)
    // Empty for a new task; follows the task to a new key.
    Q_PROPERTY(QString taskKey READ taskKey WRITE setTaskKey NOTIFY taskKeyChanged)
    // A new task's column; an existing task's column when it was opened.
    Q_PROPERTY(int column READ column WRITE setColumn NOTIFY columnChanged)
    Q_PROPERTY(bool isNew READ isNew NOTIFY taskKeyChanged)
    // The task as it is now; once removed elsewhere, as it was last.
    Q_PROPERTY(TaskData task READ task NOTIFY taskChanged)
    // Another program removed the task.
    Q_PROPERTY(bool gone READ isGone NOTIFY goneChanged)
    Q_PROPERTY(bool editing READ isEditing NOTIFY editingChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY fieldsChanged)
    Q_PROPERTY(QString details READ details WRITE setDetails NOTIFY fieldsChanged)
    Q_PROPERTY(QStringList tags READ tags WRITE setTags NOTIFY fieldsChanged)
    // The due field as typed, and what it says ("YYYY-MM-DD"; empty for none or no day).
    Q_PROPERTY(QString dueText READ dueText WRITE setDueText NOTIFY fieldsChanged)
    Q_PROPERTY(QString due READ due WRITE setDue NOTIFY fieldsChanged)
    // TaskPriority's level, 0 (none) to 3 (high).
    Q_PROPERTY(int priority READ priority WRITE setPriority NOTIFY fieldsChanged)
    // The repeat rule (RepeatRule::toMap; empty for none) and what it says in words.
    Q_PROPERTY(QVariantMap repeat READ repeat WRITE setRepeat NOTIFY fieldsChanged)
    Q_PROPERTY(QString repeatWords READ repeatWords NOTIFY fieldsChanged)
    // A tag typed and not yet made a chip.
    Q_PROPERTY(QString tagText READ tagText WRITE setTagText NOTIFY fieldsChanged)
    Q_PROPERTY(Notice notice READ notice NOTIFY noticeChanged)
    // The fields differ from what they held when editing began.
    Q_PROPERTY(bool hasChanges READ hasChanges NOTIFY hasChangesChanged)
    // The fields came back from a draft kept earlier; when it was last typed into.
    Q_PROPERTY(bool draftRestored READ draftRestored NOTIFY draftRestoredChanged)
    Q_PROPERTY(qint64 draftSavedAt READ draftSavedAt NOTIFY draftRestoredChanged)
    Q_PROPERTY(bool canUndoFields READ canUndoFields NOTIFY fieldHistoryChanged)
    Q_PROPERTY(bool canRedoFields READ canRedoFields NOTIFY fieldHistoryChanged)

public:
    enum Notice {
        None,
        // Another program changed the task while it was being edited.
        ChangedElsewhere,
        // Another program removed the task.
        RemovedElsewhere,
        // A save met another program's change to a field the user edited.
        Conflict
    };
    Q_ENUM(Notice)

    explicit TaskEditor(QObject *parent = nullptr);

    TaskManager *tasks() const { return m_tasks; }
    void setTasks(TaskManager *tasks);
    EditorDrafts *drafts() const { return m_drafts; }
    void setDrafts(EditorDrafts *drafts);
    QString taskKey() const { return m_key; }
    void setTaskKey(const QString &key);
    int column() const { return m_column; }
    void setColumn(int column);
    bool isNew() const { return m_key.isEmpty(); }
    const TaskData &task() const { return m_watcher.task(); }
    bool isGone() const { return !isNew() && !m_watcher.isPresent(); }
    bool isEditing() const { return m_editing; }
    QString title() const { return m_fields.title; }
    void setTitle(const QString &title);
    QString details() const { return m_fields.details; }
    void setDetails(const QString &details);
    QStringList tags() const { return m_fields.tags; }
    void setTags(const QStringList &tags);
    QString dueText() const { return m_fields.dueText; }
    void setDueText(const QString &text);
    QString due() const { return m_due; }
    void setDue(const QString &due);
    QString tagText() const { return m_fields.tagText; }
    void setTagText(const QString &text);
    int priority() const { return m_fields.priority; }
    void setPriority(int priority);
    QVariantMap repeat() const;
    void setRepeat(const QVariantMap &rule);
    QString repeatWords() const;
    // One part of the rule ("unit", "every", "weekdays", "day", "month", "from"); a card with
    // no rule starts from every week, from the due day. A value out of range changes nothing.
    Q_INVOKABLE void setRepeatPart(const QString &part, const QVariant &value);
    // Whether the rule's week days include this one (Qt's numbers, Monday 1), and its switch.
    Q_INVOKABLE bool repeatsOn(int weekday) const;
    Q_INVOKABLE void toggleRepeatDay(int weekday);
    Notice notice() const { return m_notice; }
    bool hasChanges() const;
    bool draftRestored() const { return m_draftRestored; }
    qint64 draftSavedAt() const { return m_draftSavedAt; }
    bool canUndoFields() const { return !m_undo.empty(); }
    bool canRedoFields() const { return !m_redo.empty(); }

    // Once the properties are set: a kept draft comes back (in edit mode, with its note);
    // otherwise a new task starts in edit mode with empty fields, an existing one in view mode.
    Q_INVOKABLE void begin();
    // "Edit": the fields show the task as it is, and what a save merges from is that.
    Q_INVOKABLE void startEditing();
    // Saves the fields (title and details trimmed): a new task (or one removed elsewhere) is
    // created, an existing one edited field by field from what editing began with. Null, with
    // `refused`, when the title is empty.
    Q_INVOKABLE PendingOperation *save();
    // An existing task: the fields back to the task as stored, view mode, the draft gone. A new
    // task: nothing; the dialog closes and the draft stays.
    Q_INVOKABLE void cancel();
    // To the Bin; the draft goes with it once that is done.
    Q_INVOKABLE PendingOperation *moveToBin();
    // After a conflict: the user's fields over the task as it is now.
    Q_INVOKABLE PendingOperation *keepMine();
    // After a conflict: the task as it is now; what was typed goes.
    Q_INVOKABLE void keepTheirs();
    // After a conflict: the task as it is now kept beside it as a new task, the user's fields
    // written here; one operation.
    Q_INVOKABLE PendingOperation *keepBoth();
    // "Discard" on a restored draft: the fields as the task is stored (empty for a new task).
    Q_INVOKABLE void discardDraft();
    // The dialog closes without a save or Cancel (a click outside, Escape, the cross, a new
    // editor in its place): the draft is kept when the fields hold changes. Whether one was.
    Q_INVOKABLE bool close();
    // Ctrl+Z away from the text fields: the fields as they were before the last change to one
    // of them, and again.
    Q_INVOKABLE void undoFields();
    Q_INVOKABLE void redoFields();

signals:
    void tasksChanged();
    void draftsChanged();
    void taskKeyChanged();
    void columnChanged();
    void taskChanged();
    void goneChanged();
    void editingChanged();
    void fieldsChanged();
    void noticeChanged();
    void hasChangesChanged();
    void draftRestoredChanged();
    void fieldHistoryChanged();
    // Why a save was not started ("Title cannot be empty.").
    void refused(const QString &message);
    // A save, a move to the Bin or a Keep Mine/Both is on disk: the dialog closes.
    void finished(PendingOperation *operation);

private:
    struct Typed
    {
        QString title;
        QString details;
        QStringList tags;
        QString dueText;
        QString tagText;
        int priority = 0;
        // RepeatRule::toJson, or empty.
        QString repeat;
        friend bool operator==(const Typed &, const Typed &) = default;
    };
    enum class Field { None, Title, Details, Tags, Due, TagText, Priority, Repeat };

    static TaskEdits::Fields newBase();
    static TaskEdits::Fields fieldsOf(const TaskData &task);
    void changeField(Field field, const std::function<void(Typed &)> &change);
    void setFields(const Typed &fields, const QString &due);
    void fromTask();
    void setEditing(bool editing);
    void setNotice(Notice notice);
    void setDraftRestored(bool restored, qint64 at = 0);
    void updateDraft();
    void dropDraft();
    QVariantMap editedMap() const;
    QVariantMap baseMap() const;
    PendingOperation *track(PendingOperation *operation, bool closes);
    void taskChangedOnBoard();

    QPointer<TaskManager> m_tasks;
    QPointer<EditorDrafts> m_drafts;
    TaskWatcher m_watcher;
    QString m_key;
    int m_column = 0;
    bool m_begun = false;
    // The dialog has closed: nothing more is kept of it.
    bool m_closed = false;
    bool m_editing = false;
    Typed m_fields;
    QString m_due;
    TaskEdits::Fields m_base;
    Notice m_notice = None;
    bool m_draftRestored = false;
    qint64 m_draftSavedAt = 0;
    bool m_hadChanges = false;
    // The fields before each change the user made, for undoFields; the last change's field.
    std::vector<std::pair<Typed, QString>> m_undo;
    std::vector<std::pair<Typed, QString>> m_redo;
    Field m_lastChanged = Field::None;
};
