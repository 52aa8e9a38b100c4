// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "search_text.h"

#include <algorithm>

namespace {

using SearchText::FieldMark;
using SearchText::TagMark;

bool isAscii(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

} // namespace

QString SearchText::fold(const QString &text)
{
    // Most text is ASCII: lower case is all it needs.
    if (isAscii(text))
        return text.toLower();
    // Decomposed, an accented letter is its base letter and marks: the marks go.
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        const QChar::Category category = c.category();
        if (category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing)
            continue;
        folded += c;
    }
    // Qt folds case letter by letter: the sharp s, which folds to two, is done here.
    folded = folded.toCaseFolded();
    folded.replace(QChar(0x00DF), QLatin1String("ss"));
    return folded;
}

QList<SearchText::Span> SearchText::find(const QString &text, const QStringList &words)
{
    QList<Span> spans;
    if (words.isEmpty() || text.isEmpty())
        return spans;
    // The text folded a character at a time, each folded unit remembering the character it
    // came from: a letter with the marks after it (and a surrogate pair) is one character.
    QString folded;
    // Per unit of `folded`: where its character starts and ends in `text`.
    QList<qsizetype> from;
    QList<qsizetype> to;
    folded.reserve(text.size());
    from.reserve(text.size());
    to.reserve(text.size());
    const bool ascii = isAscii(text);
    qsizetype at = 0;
    while (at < text.size()) {
        qsizetype next = at + 1;
        if (!ascii) {
            if (text[at].isHighSurrogate() && next < text.size() && text[next].isLowSurrogate())
                ++next;
            while (next < text.size()) {
                const QChar::Category category = text[next].category();
                if (category != QChar::Mark_NonSpacing && category != QChar::Mark_Enclosing
                    && category != QChar::Mark_SpacingCombining)
                    break;
                ++next;
            }
        }
        const QString piece = ascii ? QString(text[at].toLower()) : fold(text.mid(at, next - at));
        folded += piece;
        for (qsizetype i = 0; i < piece.size(); ++i) {
            from << at;
            to << next;
        }
        at = next;
    }
    for (const QString &word : words) {
        if (word.isEmpty())
            continue;
        for (qsizetype found = folded.indexOf(word); found >= 0;
             found = folded.indexOf(word, found + 1))
            spans << Span {from[found], to[found + word.size() - 1]};
    }
    std::sort(spans.begin(), spans.end(),
              [](const Span &a, const Span &b) { return a.start < b.start; });
    QList<Span> merged;
    for (const Span &span : spans) {
        if (!merged.isEmpty() && span.start <= merged.last().end)
            merged.last().end = std::max(merged.last().end, span.end);
        else
            merged << span;
    }
    return merged;
}

QByteArray SearchText::ofTask(const QString &title, const QString &details, const QStringList &tags)
{
    // A file could hold the marks themselves: they must not make a word or a tag match.
    const auto unmarked = [](QString text) {
        text.replace(FieldMark, QChar(' '));
        text.replace(TagMark, QChar(' '));
        return text;
    };
    QString text = unmarked(fold(title));
    text += FieldMark;
    text += unmarked(fold(details));
    text += TagMark;
    for (const QString &tag : tags) {
        text += unmarked(fold(tag));
        text += TagMark;
    }
    QByteArray utf8 = text.toUtf8();
    // Converted with room for three bytes a character: what is kept is trimmed to its size.
    utf8.squeeze();
    return utf8;
}
