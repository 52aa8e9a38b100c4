// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QObject>
#include <QRectF>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// Highlighting in plain text: the text stays a plain label, and the marks are rectangles laid
// behind the words the filter found. Nothing in the text is ever read as markup.
class TextMarks : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit TextMarks(QObject *parent = nullptr);

    // The rectangles, in a plain-text label's own coordinates, behind the parts of `text` that
    // the folded filter `words` match, as the label lays the text out: in `font`, wrapped at
    // word boundaries (or anywhere in a long word) to `width`, at most `lines` lines (0: any),
    // the last line ending in an ellipsis when more follows. None when no word matches.
    Q_INVOKABLE static QList<QRectF> rects(const QString &text, const QStringList &words,
                                           const QFont &font, qreal width, int lines = 0);
    // The same behind the characters from `start`, `length` long, of a label that shows all of
    // `text` (a link's place, for a ring around it).
    Q_INVOKABLE static QList<QRectF> rangeRects(const QString &text, int start, int length,
                                                const QFont &font, qreal width);
};
