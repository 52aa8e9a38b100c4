// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "records/task_filter.h"

#include <QObject>

class Board;

// The quick filter: every list of cards (columns, Bin, reminders) shows the cards that match its
// words (see TaskFilter). Not stored: a new start shows every card.
class FilterManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString filterText READ filterText WRITE setFilterText NOTIFY filterChanged)
    // Whether the filter holds any word (a lone "#" or spaces do not filter).
    Q_PROPERTY(bool filtering READ filtering NOTIFY filterChanged)
    // The filter's plain words, folded: what views highlight in the cards they show.
    Q_PROPERTY(QStringList filterWords READ filterWords NOTIFY filterChanged)

public:
    explicit FilterManager(const Board &board, QObject *parent = nullptr);

    QString filterText() const { return m_text; }
    void setFilterText(const QString &text);
    const TaskFilter &filter() const { return m_filter; }
    bool filtering() const { return !m_filter.isEmpty(); }
    QStringList filterWords() const { return m_filter.words(); }
    // The filter set to show the cards with this tag.
    Q_INVOKABLE void filterByTag(const QString &tag) { setFilterText(TaskFilter::tagWord(tag)); }
    // Whether the filter hides the card with this key (false when there is none): a card made
    // out of sight is said so.
    Q_INVOKABLE bool hides(const QString &key) const;

signals:
    // The filter's text changed; `filter()` too when the words differ.
    void filterChanged();

private:
    const Board &m_board;
    QString m_text;
    TaskFilter m_filter;
};
