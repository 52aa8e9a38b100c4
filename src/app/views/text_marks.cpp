#include "text_marks.h"

#include "models/search_text.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <limits>

TextMarks::TextMarks(QObject *parent)
    : QObject(parent)
{
}

QList<QRectF> TextMarks::rects(const QString &text, const QStringList &words, const QFont &font,
                               qreal width, int lines)
{
    QList<QRectF> rects;
    if (width <= 0)
        return rects;
    const QList<SearchText::Span> spans = SearchText::find(text, words);
    if (spans.isEmpty())
        return rects;

    // Laid out as a label lays out plain text that wraps (Text.Wrap): its line breaks as line
    // separators, and a last line that the text goes on past filled to the ellipsis.
    QString shown = text;
    shown.replace(QChar('\n'), QChar::LineSeparator);
    QTextLayout layout(shown, font);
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
            && line.textStart() + line.textLength() < shown.size())
            line.setLineWidth(std::numeric_limits<int>::max() / 4);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();

    if (layout.lineCount() == 0)
        return rects;
    const QTextLine lastLine = layout.lineAt(layout.lineCount() - 1);
    // The last line gives way to an ellipsis when the text goes on: nothing is marked under it.
    const bool elided = lines > 0
            && (lastLine.textStart() + lastLine.textLength() < shown.size()
                || lastLine.naturalTextWidth() > width);
    const qreal ellipsis = QFontMetricsF(font).horizontalAdvance(QString(QChar(0x2026)));

    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const qsizetype lineStart = line.textStart();
        qsizetype lineEnd = lineStart + line.textLength();
        // A line's trailing spaces are not marked.
        while (lineEnd > lineStart && shown[lineEnd - 1].isSpace())
            --lineEnd;
        const bool last = i == layout.lineCount() - 1;
        const qreal limit = last && elided ? width - ellipsis : width;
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
