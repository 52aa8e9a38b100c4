// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tag_input.h"

#include "records/search_text.h"
#include "records/task_tags.h"

#include <QCoreApplication>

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
    return TaskTags::accepts(tags, typed) ? typed.trimmed() : QString();
}

QString TagInput::refusal(const QStringList &tags, const QString &typed)
{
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
    return (beginning + containing).mid(0, MaxSuggestions);
}
