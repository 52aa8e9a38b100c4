// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "state/kanban_state.h"

// An edit as the editor makes it: from the task as it shows now to these texts.
inline PendingOperation *editTask(KanbanState &state, const QString &key, const QString &title,
                                  const QString &details)
{
    const TaskData shown = state.task(key);
    return state.updateTask(key, shown.title, shown.details, title, details);
}
