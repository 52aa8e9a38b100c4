// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// Task texts can be megabytes long (pasted logs). Laying out such a text takes seconds, so views
// lay out only what they show: a preview cut before layout, or the text in blocks that a list
// builds as they scroll into view.
class TextBlocks : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Longer texts are shown in blocks rather than as one label.
    Q_PROPERTY(int longText READ longText CONSTANT)
    // Longer texts are not offered for editing: a text field would lay them out whole.
    Q_PROPERTY(int editableLength READ editableLength CONSTANT)

public:
    static constexpr int LongText = 20'000;
    static constexpr int EditableLength = 200'000;
    static constexpr int BlockLength = 2'000;

    explicit TextBlocks(QObject *parent = nullptr);

    int longText() const { return LongText; }
    int editableLength() const { return EditableLength; }

    // The start of a text, enough for `lines` lines of a narrow view: at most `lines` + 1 lines
    // of at most 400 characters each, so that a view that cuts it with an ellipsis still does.
    Q_INVOKABLE static QString preview(const QString &text, int lines = 2);
    // The first line of a text for a view that shows one, ending in "…" when the text goes on
    // (more lines, or a line cut at the preview's length), so that it is plain there is more.
    Q_INVOKABLE static QString firstLine(const QString &text);
    // A task's details as the board's previews show them (cards, the Bin, the reminders): the
    // lines of text without the checklist items, which the "done of all" count stands for.
    // Empty when the details are all items. Looks no further than the lines it shows.
    Q_INVOKABLE static QString detailsPreview(const QString &details, int lines = 2);
    Q_INVOKABLE static QString detailsFirstLine(const QString &details);
    // The text in blocks of at most BlockLength characters: its lines, each long line cut into
    // pieces at a space where there is one near the limit. Shown one under the other they read
    // as the text, a long line wrapping where it was cut.
    Q_INVOKABLE static QStringList blocks(const QString &text);
    // A task's details as the editor shows them to read: runs of lines of text, and checklist
    // items, in order. Each part is a map: "kind" ("text" or "check"), "text" (plain),
    // "checked" and "line" (a check's, counted from 0 in the details), and where the text holds
    // web addresses, "links" (each a map of "url", "start" and "length" in the text) and "rich":
    // the text escaped, whitespace kept, each address a link to "link:<index>" showing the
    // address itself. Nothing else in the text is interpreted.
    Q_INVOKABLE static QVariantList detailParts(const QString &details);
};
