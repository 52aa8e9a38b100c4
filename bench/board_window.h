// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "state/kanban_state.h"

#include <QString>
#include <memory>

class QQuickItem;
class QQuickWindow;

// What the benchmarks of the board screen share: a board state loaded from a workspace, and
// waiting for the window's frames.

// A state that has loaded `workspace` (settings kept beside it), set as the instance QML uses.
std::unique_ptr<KanbanState> loadBoardState(const QString &workspace);

// Waits for the next frame the window presents; returns false on a time-out.
bool waitForFrame(QQuickWindow *window, int timeoutMs = 5000);

// The item under `root` (itself included) with this object name, or null.
QQuickItem *findItem(QQuickItem *root, const QString &name);
