#pragma once

#include <QObject>
#include <QString>

// One call of a board operation while its disk work runs: views keep it to learn when the
// operation is over and whether it failed, e.g. to close a dialog only after the change was
// written. It finishes exactly once, never before the call that made it has returned, and is
// deleted soon after.
class PendingOperation : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Kind kind READ kind CONSTANT)
    Q_PROPERTY(bool done READ isDone NOTIFY finished)
    Q_PROPERTY(QString error READ error NOTIFY finished)
    Q_PROPERTY(QString result READ result NOTIFY finished)

public:
    enum class Kind {
        Initialize,
        SetWorkspace,
        UseDefaultWorkspace,
        UpdateSettings,
        CreateTask,
        UpdateTask,
        MoveTask,
        PurgeTask,
        ManualPurgeDeleted,
        ResolveConflict,
    };
    Q_ENUM(Kind)

    explicit PendingOperation(Kind kind, QObject *parent = nullptr);

    Kind kind() const { return m_kind; }
    bool isDone() const { return m_done; }
    // Empty on success.
    const QString &error() const { return m_error; }
    // What the operation made: the new task's key for CreateTask.
    const QString &result() const { return m_result; }

    void finish(const QString &error, const QString &result = QString());

signals:
    void finished(const QString &error);

private:
    Kind m_kind;
    bool m_done = false;
    QString m_error;
    QString m_result;
};
