// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text_marks.h"

#include "records/search_text.h"

#include <QCache>
#include <QFontMetricsF>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <limits>
#include <memory>

TextMarks::TextMarks(QObject *parent)
    : QObject(parent)
{
}

namespace {

// A text laid out as a label lays it out, with what the marks need to know of it.
struct Laid
{
    QString shown;
    QTextLayout layout;
    // The last line gives way to an ellipsis: nothing is marked under it.
    bool elided = false;
    qreal ellipsis = 0;
};

// Laid out as a label lays out plain text that wraps (Text.Wrap): its line breaks as line
// separators, and a last line that the text goes on past filled to the ellipsis.
std::unique_ptr<Laid> layOut(const QString &text, const QFont &font, qreal width, int lines)
{
    auto laid = std::make_unique<Laid>();
    laid->shown = text;
    laid->shown.replace(QChar('\n'), QChar::LineSeparator);
    QTextLayout &layout = laid->layout;
    layout.setText(laid->shown);
    layout.setFont(font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(false);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    qreal y = 0;
    while (true) {
        if (lines > 0 && layout.lineCount() == lines)
            break;
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        if (lines > 0 && layout.lineCount() == lines
            && line.textStart() + line.textLength() < laid->shown.size())
            line.setLineWidth(std::numeric_limits<int>::max() / 4);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    if (layout.lineCount() > 0) {
        const QTextLine last = layout.lineAt(layout.lineCount() - 1);
        laid->elided = lines > 0
            && (last.textStart() + last.textLength() < laid->shown.size()
                || last.naturalTextWidth() > width);
    }
    laid->ellipsis = QFontMetricsF(font).horizontalAdvance(QString(QChar(0x2026)));
    return laid;
}

} // namespace

namespace {

// The laid out text of a label, kept for the texts asked about last (laying out is the costly
// part): every key typed into the filter asks again for each card in view.
const Laid &laidOut(const QString &text, const QFont &font, qreal width, int lines)
{
    static QCache<QString, Laid> cache(400);
    const QString key = font.key() + QChar(0x1f) + QString::number(width) + QChar(0x1f)
        + QString::number(lines) + QChar(0x1f) + text;
    Laid *laid = cache.object(key);
    if (!laid) {
        laid = layOut(text, font, width, lines).release();
        cache.insert(key, laid);
    }
    return *laid;
}

// The rectangles behind these spans of a laid out text, line by line.
QList<QRectF> rectsOf(const Laid &laid, const QList<SearchText::Span> &spans, qreal width)
{
    QList<QRectF> rects;
    const QTextLayout &layout = laid.layout;
    const QString &shown = laid.shown;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const qsizetype lineStart = line.textStart();
        qsizetype lineEnd = lineStart + line.textLength();
        // A line's trailing spaces are not marked.
        while (lineEnd > lineStart && shown[lineEnd - 1].isSpace())
            --lineEnd;
        const bool last = i == layout.lineCount() - 1;
        const qreal limit = last && laid.elided ? width - laid.ellipsis : width;
        for (const SearchText::Span &span : spans) {
            const qsizetype start = std::max(span.start, lineStart);
            const qsizetype end = std::min(span.end, lineEnd);
            if (start >= end)
                continue;
            const qreal x1 = line.cursorToX(start);
            const qreal x2 = line.cursorToX(end);
            const qreal left = std::min(x1, x2);
            const qreal right = std::min(std::max(x1, x2), limit);
            if (right > left)
                rects << QRectF(left, line.y(), right - left, line.height());
        }
    }
    return rects;
}

} // namespace

QList<QRectF> TextMarks::rects(const QString &text, const QStringList &words, const QFont &font,
                               qreal width, int lines)
{
    if (width <= 0)
        return {};
    const QList<SearchText::Span> spans = SearchText::find(text, words);
    if (spans.isEmpty())
        return {};
    return rectsOf(laidOut(text, font, width, lines), spans, width);
}

QList<QRectF> TextMarks::rangeRects(const QString &text, int start, int length, const QFont &font,
                                    qreal width)
{
    if (width <= 0 || length <= 0)
        return {};
    SearchText::Span span;
    span.start = start;
    span.end = start + length;
    return rectsOf(laidOut(text, font, width, 0), {span}, width);
}
