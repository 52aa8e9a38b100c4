// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayMatcher>
#include <QString>
#include <QStringList>
#include <vector>

class Task;

// What the quick filter compares: text folded so that case and accents do not matter ("Café"
// and "cafe" fold alike), in any script.
namespace SearchText {

QString fold(const QString &text);

// Where in `text` the folded `words` occur, as [start, end) spans of `text` itself, in order,
// overlapping ones merged: what a view highlights. A span covers whole characters (a letter
// with its accents).
struct Span
{
    qsizetype start = 0;
    qsizetype end = 0;
    friend bool operator==(const Span &, const Span &) = default;
};
QList<Span> find(const QString &text, const QStringList &words);

// A task's text as the filter searches it: its title, details and tags, folded, apart from one
// another so that no word runs from one into the next, and each tag whole. In UTF-8, taking no
// more room than it needs: every task keeps one, and most text is ASCII, one byte a character
// (a word in UTF-8 is found in text in UTF-8 only where it starts a character).
QByteArray ofTask(const QString &title, const QString &details, const QStringList &tags);

} // namespace SearchText

// The words typed into the filter: a task matches when its text contains every word, in any
// order; a word starting with '#' matches one of its tags exactly. Case and accents do not
// matter. No words: every task matches.
class TaskFilter
{
public:
    TaskFilter() = default;
    explicit TaskFilter(const QString &query);

    // The word that matches this tag exactly: "#tag", or "#\"two words\"" for a tag with
    // spaces.
    static QString tagWord(const QString &tag);

    bool isEmpty() const { return m_words.isEmpty() && m_tags.isEmpty(); }
    bool matches(const Task &task) const;
    // Whether every task this filter matches, `before` matched too (a letter typed onto a word,
    // a word added): then only what `before` let through needs a look.
    bool narrows(const TaskFilter &before) const;
    // The plain words, folded, as the text is searched for them (for highlighting).
    const QStringList &words() const { return m_words; }

    friend bool operator==(const TaskFilter &a, const TaskFilter &b)
    {
        return a.m_words == b.m_words && a.m_tags == b.m_tags;
    }

private:
    QStringList m_words;
    // Each folded tag between the marks that stand around every tag in the searched text.
    QStringList m_tags;
    // The words and the tags, each ready to be looked for in text after text.
    std::vector<QByteArrayMatcher> m_matchers;
};
