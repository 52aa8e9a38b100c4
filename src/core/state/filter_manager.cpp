// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "filter_manager.h"

#include "board.h"

// Keeps the filter's text and the TaskFilter parsed from it in step: both are replaced before
// filterChanged goes out, and setting the same text again emits nothing.
FilterManager::FilterManager(const Board &board, QObject *parent)
    : QObject(parent)
    , m_board(board)
{
}

bool FilterManager::hides(const QString &key) const
{
    const TaskPtr task = m_board.find(key);
    return task && !m_filter.matches(*task);
}

void FilterManager::setFilterText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    m_filter = TaskFilter(text);
    emit filterChanged();
}
