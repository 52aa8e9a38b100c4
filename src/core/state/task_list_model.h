#pragma once

#include "kanban_state.h"

#include <QAbstractListModel>
#include <QPointer>

// A live list of tasks for a view: one board column, the Bin, or the reminders. It follows the
// board state's notifications and reports each change as row insertions, removals, moves and
// data changes, so views keep their delegates and scroll position.
class TaskListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(KanbanState *state READ state WRITE setState NOTIFY stateChanged)
    Q_PROPERTY(Source source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(int column READ columnIndex WRITE setColumnIndex NOTIFY columnChanged)
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum class Source { Column, Bin, Reminders };
    Q_ENUM(Source)

    enum Role {
        TaskRole = Qt::UserRole + 1, // TaskData
    };

    explicit TaskListModel(QObject *parent = nullptr);

    KanbanState *state() const { return m_state; }
    void setState(KanbanState *state);
    Source source() const { return m_source; }
    void setSource(Source source);
    TaskColumn column() const { return m_column; }
    void setColumn(TaskColumn column);
    int columnIndex() const { return int(m_column); }
    void setColumnIndex(int column);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    // The row of the task with this key, or -1.
    Q_INVOKABLE int indexOfKey(const QString &key) const;

signals:
    void stateChanged();
    void sourceChanged();
    void columnChanged();
    void countChanged();

private:
    // What the list shows now; valid until the next call or change of the board.
    const KanbanState::TaskList &query();
    void refresh();
    // Compares every row with the list: after a notification that may concern any task, and for
    // the reminders, which follow the clock as well as the tasks.
    void compareAll(const KanbanState::TaskList &next);
    // Looks only at the tasks the notification names: the other rows are known to be in place.
    void compareTouched(const KanbanState::TaskList &next);
    // Whether the task is in this list now (for the lists that are one column).
    bool belongs(const Task *task) const;
    void reset(const KanbanState::TaskList &tasks);
    // Reports the row as changed.
    void updateRow(size_t i);

    QPointer<KanbanState> m_state;
    Source m_source = Source::Column;
    TaskColumn m_column = TaskColumn::Enlisted;
    // The tasks shown, in order. The board says which tasks changed at each notification, so
    // rows keep nothing else to compare.
    KanbanState::TaskList m_rows;
    KanbanState::TaskList m_queried;
};
