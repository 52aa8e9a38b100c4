// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "task_filter.h"

#include "search_text.h"
#include "task.h"

#include <algorithm>

QString TaskFilter::tagWord(const QString &tag)
{
    const QString trimmed = tag.trimmed();
    if (trimmed.contains(QChar(' ')) || trimmed.contains(QChar('"')))
        return QStringLiteral("#\"") + QString(trimmed).remove(QChar('"')) + QChar('"');
    return QChar('#') + trimmed;
}

namespace {

// The query's words: split at spaces, but a '#' followed by a quote runs to the next quote.
QStringList wordsOf(const QString &query)
{
    QStringList words;
    const QString text = query.simplified();
    qsizetype at = 0;
    while (at < text.size()) {
        if (text[at] == QChar(' ')) {
            ++at;
            continue;
        }
        if (text[at] == QChar('#') && at + 1 < text.size() && text[at + 1] == QChar('"')) {
            const qsizetype close = text.indexOf(QChar('"'), at + 2);
            const qsizetype end = close < 0 ? text.size() : close;
            words << QChar('#') + text.mid(at + 2, end - at - 2).trimmed();
            at = end + 1;
            continue;
        }
        qsizetype end = text.indexOf(QChar(' '), at);
        if (end < 0)
            end = text.size();
        words << text.mid(at, end - at);
        at = end;
    }
    return words;
}

// Every level with a name; and a bit no task has (None's is never asked for by a word).
constexpr int AllLevels
    = (1 << TaskPriority::Low) | (1 << TaskPriority::Medium) | (1 << TaskPriority::High);
constexpr int NoLevel = 1 << 7;

} // namespace

TaskFilter::TaskFilter(const QString &query)
{
    for (QString word : wordsOf(query)) {
        // Marks of our own are never part of what is searched for.
        word.remove(SearchText::FieldMark);
        word.remove(SearchText::TagMark);
        if (word.startsWith(QChar('!')) && word.size() > 1) {
            const QString start = SearchText::fold(word.mid(1));
            int levels = 0;
            for (TaskPriority::Level level :
                 {TaskPriority::Low, TaskPriority::Medium, TaskPriority::High}) {
                if (TaskPriority::toText(level).startsWith(start)
                    || SearchText::fold(TaskPriority::label(level)).startsWith(start))
                    levels |= 1 << level;
            }
            // No priority of that name, or none that every "!" word names: nothing matches.
            levels &= m_levels == 0 ? AllLevels : m_levels;
            m_levels = levels == 0 ? NoLevel : levels;
            continue;
        }
        if (word.startsWith(QChar('#'))) {
            const QString tag = SearchText::fold(word.mid(1));
            if (!tag.isEmpty() && !m_tags.contains(SearchText::TagMark + tag + SearchText::TagMark))
                m_tags << SearchText::TagMark + tag + SearchText::TagMark;
            continue;
        }
        const QString folded = SearchText::fold(word);
        if (!folded.isEmpty() && !m_words.contains(folded))
            m_words << folded;
    }
    for (const QString &word : std::as_const(m_words))
        m_matchers.emplace_back(word.toUtf8());
    for (const QString &tag : std::as_const(m_tags))
        m_matchers.emplace_back(tag.toUtf8());
}

bool TaskFilter::matches(const Task &task) const
{
    if (m_levels != 0 && !(m_levels & (1 << task.priority)))
        return false;
    return std::all_of(m_matchers.begin(), m_matchers.end(), [&](const QByteArrayMatcher &matcher) {
        return matcher.indexIn(task.searchText) >= 0;
    });
}

bool TaskFilter::narrows(const TaskFilter &before) const
{
    // A text holding every word here holds each word of `before` that is part of one of them.
    for (const QString &word : before.m_words) {
        if (std::none_of(m_words.begin(), m_words.end(),
                         [&](const QString &mine) { return mine.contains(word); }))
            return false;
    }
    if (before.m_levels != 0 && (m_levels == 0 || (m_levels & ~before.m_levels) != 0))
        return false;
    return std::all_of(before.m_tags.begin(), before.m_tags.end(),
                       [&](const QString &tag) { return m_tags.contains(tag); });
}
