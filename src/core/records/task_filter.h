// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayMatcher>
#include <QString>
#include <QStringList>
#include <vector>

class Task;

// The words typed into the filter: a task matches when its text contains every word, in any
// order; a word starting with '#' matches one of its tags exactly; a word starting with '!'
// and the start of a priority's name ("!high", "!med", or the name as shown in the user's
// language) matches the tasks of that priority. Case and accents do not matter. No words:
// every task matches.
class TaskFilter
{
public:
    TaskFilter() = default;
    explicit TaskFilter(const QString &query);

    // The word that matches this tag exactly: "#tag", or "#\"two words\"" for a tag with
    // spaces.
    static QString tagWord(const QString &tag);

    bool isEmpty() const { return m_words.isEmpty() && m_tags.isEmpty() && m_levels == 0; }
    bool matches(const Task &task) const;
    // Whether every task this filter matches, `before` matched too (a letter typed onto a word,
    // a word added): then only what `before` let through needs a look.
    bool narrows(const TaskFilter &before) const;
    // The plain words, folded, as the text is searched for them (for highlighting).
    const QStringList &words() const { return m_words; }

    friend bool operator==(const TaskFilter &a, const TaskFilter &b)
    {
        return a.m_words == b.m_words && a.m_tags == b.m_tags && a.m_levels == b.m_levels;
    }

private:
    QStringList m_words;
    // Each folded tag between the marks that stand around every tag in the searched text.
    QStringList m_tags;
    // The words and the tags, each ready to be looked for in text after text.
    std::vector<QByteArrayMatcher> m_matchers;
    // The priorities a task must have, one bit per TaskPriority level; 0: any. A "!" word not
    // naming any keeps all bits, which no task has, so nothing matches it.
    int m_levels = 0;
};
