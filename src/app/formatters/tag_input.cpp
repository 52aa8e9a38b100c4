// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tag_input.h"

#include "records/search_text.h"
#include "records/task_filter.h"
#include "records/task_tags.h"

#include <QCoreApplication>
#include <algorithm>

TagInput::TagInput(QObject *parent)
    : QObject(parent)
{
}

int TagInput::maxLength() const
{
    return TaskTags::MaxLength;
}

int TagInput::maxCount() const
{
    return TaskTags::MaxCount;
}

QString TagInput::accepted(const QStringList &tags, const QString &typed)
{
    // The rules see the text as it was typed; trimming is done here only for the tag handed back.
    return TaskTags::accepts(tags, typed) ? typed.trimmed() : QString();
}

QString TagInput::refusal(const QStringList &tags, const QString &typed)
{
    // Without a default case, a compiler that warns of unhandled enum values points here when a
    // Refusal is added. None and Blank leave the switch for the empty string at the end.
    switch (TaskTags::refusal(tags, typed)) {
    case TaskTags::Refusal::None:
    case TaskTags::Refusal::Blank:
        break;
    case TaskTags::Refusal::TooLong:
        return QCoreApplication::translate("TagInput", "A tag can be at most %1 characters long.")
            .arg(TaskTags::MaxLength);
    case TaskTags::Refusal::TooMany:
        return QCoreApplication::translate("TagInput", "A task can have at most %1 tags.")
            .arg(TaskTags::MaxCount);
    case TaskTags::Refusal::Repeat:
        return QCoreApplication::translate("TagInput", "This task already has that tag.");
    }
    return QString();
}

QStringList TagInput::suggestions(const QString &typed, const QStringList &inUse,
                                  const QStringList &tags)
{
    const QString word = SearchText::fold(typed.trimmed());
    if (word.isEmpty())
        return {};
    // Two lists keep the order of inUse within each group: for "wo", the tags "network" and "work"
    // come back as "work", "network".
    QStringList beginning;
    QStringList containing;
    for (const QString &tag : inUse) {
        if (TaskTags::has(tags, tag))
            continue;
        const QString folded = SearchText::fold(tag);
        if (folded.startsWith(word))
            beginning << tag;
        else if (folded.contains(word))
            containing << tag;
    }
    // Cut after joining, so tags that merely contain the word fill the places left: with 4
    // beginning and 5 containing, the first 2 of the latter are offered.
    return (beginning + containing).mid(0, MaxSuggestions);
}

QVariantMap TagInput::filterTagAt(const QString &text, int cursor, const QStringList &inUse)
{
    cursor = std::clamp(cursor, 0, int(text.size()));
    // Back to just after the nearest white space: in "plan #wo" with the cursor at 8, start stops
    // at 5, the "#".
    int start = cursor;
    while (start > 0 && !text[start - 1].isSpace())
        --start;
    // The bound is tested first: in an empty text, or after a space at its end, start equals the
    // size and there is no character to read.
    if (start >= text.size() || text[start] != u'#')
        return {};
    // A quoted tag word ("#\"two words\"") is whole already: nothing to offer.
    const QString typed = text.mid(start + 1, cursor - start - 1);
    if (typed.startsWith(u'"'))
        return {};
    // The word may go on past the cursor. Its end is found too, so that a chosen tag replaces all
    // of "#work" and not just the "#wo" before the cursor.
    int end = cursor;
    while (end < text.size() && !text[end].isSpace())
        ++end;
    // suggestions() gives nothing for an empty word, so a lone "#" is answered here. The filter
    // belongs to no task, hence the empty list of tags to leave out.
    QStringList offered
        = typed.isEmpty() ? inUse.mid(0, MaxSuggestions) : suggestions(typed, inUse, {});
    // A tag typed whole is offered no more.
    if (offered.size() == 1 && SearchText::fold(offered.front()) == SearchText::fold(typed))
        offered.clear();
    if (offered.isEmpty())
        return {};
    return {{QStringLiteral("start"), start},
            {QStringLiteral("end"), end},
            {QStringLiteral("suggestions"), offered}};
}

QVariantMap TagInput::withFilterTag(const QString &text, int start, int end, const QString &tag)
{
    // Start is clamped first because it is the lower bound for end; std::clamp needs its bounds in
    // order.
    start = std::clamp(start, 0, int(text.size()));
    end = std::clamp(end, start, int(text.size()));
    QString word = TaskFilter::tagWord(tag);
    QString rest = text.mid(end);
    if (!rest.startsWith(u' '))
        word += u' ';
    const QString made = text.left(start) + word + rest;
    // The cursor lands after one space either way: the one added to the word is in its size, one
    // already in the text is stepped over by the 1.
    return {{QStringLiteral("text"), made},
            {QStringLiteral("cursor"), int(start + word.size() + (rest.startsWith(u' ') ? 1 : 0))}};
}
