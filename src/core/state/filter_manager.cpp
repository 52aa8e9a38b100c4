// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "filter_manager.h"

FilterManager::FilterManager(QObject *parent)
    : QObject(parent)
{
}

void FilterManager::setFilterText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    m_filter = TaskFilter(text);
    emit filterChanged();
}
