// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "state/kanban_state.h"

// The editor's title and details (and tags) as TaskManager::editTask takes them.
inline QVariantMap texts(const QString &title, const QString &details)
{
    return {{QStringLiteral("title"), title}, {QStringLiteral("details"), details}};
}

inline QVariantMap texts(const QString &title, const QString &details, const QStringList &tags)
{
    QVariantMap map = texts(title, details);
    map.insert(QStringLiteral("tags"), tags);
    return map;
}

// An edit as the editor makes it: from the task as it shows now to these texts.
inline PendingOperation *editTask(KanbanState &state, const QString &key, const QString &title,
                                  const QString &details)
{
    const TaskData shown = state.taskManager().task(key);
    return state.taskManager().editTask(key, texts(shown.title, shown.details),
                                        texts(title, details));
}
