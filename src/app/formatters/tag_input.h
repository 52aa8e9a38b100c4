// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The editor's tag field, its rules: which typed tags join a task's tags, what the user is told
// when one cannot, and which tags in use are offered while typing.
class TagInput : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int maxLength READ maxLength CONSTANT)
    Q_PROPERTY(int maxCount READ maxCount CONSTANT)

public:
    static constexpr int MaxSuggestions = 6;

    explicit TagInput(QObject *parent = nullptr);

    int maxLength() const;
    int maxCount() const;

    // The tag `typed` makes, trimmed, when it may join `tags`; otherwise "".
    Q_INVOKABLE static QString accepted(const QStringList &tags, const QString &typed);
    // Why `typed` cannot join `tags`, in a sentence for the user; "" when it can, or when there
    // is nothing to say (nothing typed).
    Q_INVOKABLE static QString refusal(const QStringList &tags, const QString &typed);
    // The tags in use that the typed text is part of (case and accents aside), those it begins
    // first, without those the task has: at most MaxSuggestions. None while nothing is typed.
    Q_INVOKABLE static QStringList suggestions(const QString &typed, const QStringList &inUse,
                                               const QStringList &tags);

    // The quick filter's tag word the cursor ends ("plan #wo|" → "wo"): "start" and "end" of
    // the word in `text`, and "suggestions", the tags in use it fits (all of them, to
    // MaxSuggestions, for a lone "#"). Empty when the word there is no tag word.
    Q_INVOKABLE static QVariantMap filterTagAt(const QString &text, int cursor,
                                               const QStringList &inUse);
    // `text` with the word from `start` to `end` made the word that matches `tag` (quoted when it
    // holds spaces) and a space after it: "text", and "cursor" after the space.
    Q_INVOKABLE static QVariantMap withFilterTag(const QString &text, int start, int end,
                                                 const QString &tag);
};
