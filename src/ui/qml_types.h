#pragma once

// Registers the core's types with the QML module; the core itself does not depend on QML.

#include "models/task_column.h"
#include "state/kanban_state.h"
#include "state/task_list_model.h"

#include <QJSEngine>
#include <QtQml/qqml.h>

// The columns as QML sees them: TaskColumn.Enlisted … TaskColumn.Deleted. (Qt 6.4 cannot
// register a foreign namespace, so the enumeration is mirrored here and checked below.)
class TaskColumnForeign : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(TaskColumn)
    QML_UNCREATABLE("TaskColumn is an enumeration")

public:
    enum Value {
        Enlisted = int(TaskColumn::Enlisted),
        InProgress = int(TaskColumn::InProgress),
        Done = int(TaskColumn::Done),
        Blocked = int(TaskColumn::Blocked),
        Deleted = int(TaskColumn::Deleted),
    };
    Q_ENUM(Value)
};
static_assert(TaskColumnForeign::Deleted == 4 && TaskColumnLabel::all.size() == 5);

// The one board state, made by the program entry; QML never owns it.
struct KanbanStateForeign
{
    Q_GADGET
    QML_FOREIGN(KanbanState)
    QML_NAMED_ELEMENT(KanbanState)
    QML_SINGLETON

public:
    static KanbanState *create(QQmlEngine *, QJSEngine *)
    {
        KanbanState *state = KanbanState::instance();
        Q_ASSERT_X(state, "KanbanState", "the program entry makes the state before QML asks");
        QJSEngine::setObjectOwnership(state, QJSEngine::CppOwnership);
        return state;
    }
};

struct TaskListModelForeign
{
    Q_GADGET
    QML_FOREIGN(TaskListModel)
    QML_NAMED_ELEMENT(TaskListModel)
};
