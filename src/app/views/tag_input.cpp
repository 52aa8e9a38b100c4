/*
 * Checks a typed tag against the limits and duplicates of a task's tag list, words the reason when
 * it is turned down, and offers tags already in use. The same TaskTags check decides both the
 * accepted tag and the refusal, so the two agree.
 */
#include "tag_input.h"

#include "models/search_text.h"
#include "models/task_tags.h"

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
    const QString tag = typed.trimmed();
    // Blank input is neither accepted nor explained: both functions give an empty string for it.
    if (tag.isEmpty() || TaskTags::accepts(tags, tag))
        return QString();
    // Counted in code points, so an emoji stored as two UTF-16 units is one character.
    if (tag.toUcs4().size() > TaskTags::MaxLength)
        return QStringLiteral("A tag can be at most %1 characters long.").arg(TaskTags::MaxLength);
    if (tags.size() >= TaskTags::MaxCount)
        return QStringLiteral("A task can have at most %1 tags.").arg(TaskTags::MaxCount);
    return QStringLiteral("This task already has that tag.");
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
        if (tags.contains(tag, Qt::CaseInsensitive))
            continue;
        const QString folded = SearchText::fold(tag);
        if (folded.startsWith(word))
            beginning << tag;
        else if (folded.contains(word))
            containing << tag;
    }
    // Tags that begin with the word come before those that merely contain it, each group in the
    // order of inUse.
    return (beginning + containing).mid(0, MaxSuggestions);
}
