// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayMatcher>
#include <QString>
#include <QStringList>
#include <vector>

// What the quick filter compares: text folded so that case and accents do not matter ("Café"
// and "cafe" fold alike), in any script.
namespace SearchText {

// Between the title and the details, and around each tag in a task's searched text:
// characters nobody types.
inline constexpr QChar FieldMark(0x1e);
inline constexpr QChar TagMark(0x1d);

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
