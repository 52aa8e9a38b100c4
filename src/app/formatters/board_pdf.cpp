// SPDX-FileCopyrightText: 2027 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board_pdf.h"

#include "records/task_due.h"
#include "records/task_marks.h"
#include "records/ui_locale.h"
#include "theme/theme_definition.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QTextOption>

namespace {

// Draws the board from top to bottom with one painter, keeping the next free position in `y`.
// write() takes the columns in turn, measures each card's wrapped text, starts a page if the box
// would cross the bottom margin, and only then draws it. metaLine() supplies the small line under
// a title. The newPage lambda moves `y` and the page number together, so a box has to be built
// after any page break.
constexpr qreal Margin = BoardPdf::Margin;
constexpr qreal CardPadding = 10;
constexpr qreal CardGap = 8;
constexpr qreal Stripe = 4;

struct Fonts
{
    QFont heading;
    QFont column;
    QFont title;
    QFont meta;
};

QString metaLine(const Task &task)
{
    // Parts that are not set are left out: tags "home" and "tax" alone give "#home  ·  #tax". With
    // nothing set the result is empty, and the caller then reserves no room for the line.
    QStringList parts;
    if (task.due)
        parts << BoardPdf::tr("Due %1").arg(
            UiLocale::date(*task.due, QStringLiteral("d MMM yyyy")));
    if (task.priority != TaskPriority::None)
        parts << BoardPdf::tr("%1 priority").arg(TaskPriority::label(task.priority));
    for (const QString &tag : task.tags)
        parts << u'#' + tag;
    return parts.join(QStringLiteral("  \u00b7  "));
}

} // namespace

QSizeF BoardPdf::pageSize()
{
    // About 595 by 842 points, the units write() draws in.
    return QPageSize(QPageSize::A4).size(QPageSize::Point);
}

QString BoardPdf::write(const QString &path, const Tasks &tasks, const QString &title,
                        std::vector<Placed> *placed)
{
    // Opened only to get the system's reason for a failure. Opening it for writing creates the
    // file or empties one already there; it is closed again before the writer opens the same path.
    QFile probe(path);
    if (!probe.open(QIODevice::WriteOnly))
        return probe.errorString();
    probe.close();
    QPdfWriter pdf(path);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    // At 72 dots per inch one painter unit is one point, so the sizes and offsets below are all in
    // points.
    pdf.setResolution(72);
    // No margins in the layout, so the paint rectangle is the whole page and Margin is applied by
    // hand. On A4 that leaves a width of about 499 and a bottom at about 794.
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setTitle(title);
    pdf.setCreator(QStringLiteral("Trevik"));
    QPainter painter;
    if (!painter.begin(&pdf))
        return tr("The PDF could not be made.");
    const ThemeDefinition theme = ThemeDefinition::light();
    const QRectF page(QPointF(0, 0), pdf.pageLayout().paintRectPoints().size());
    const qreal width = page.width() - 2 * Margin;
    const qreal bottom = page.height() - Margin;

    Fonts fonts;
    fonts.heading.setPointSizeF(18);
    fonts.heading.setWeight(QFont::DemiBold);
    fonts.column.setPointSizeF(13);
    fonts.column.setWeight(QFont::Bold);
    fonts.title.setPointSizeF(10.5);
    fonts.title.setWeight(QFont::DemiBold);
    fonts.meta.setPointSizeF(8.5);

    qreal y = Margin;
    int pageNumber = 0;
    const auto newPage = [&] {
        pdf.newPage();
        y = Margin;
        ++pageNumber;
    };
    painter.setFont(fonts.heading);
    painter.setPen(theme.onSurface);
    painter.drawText(QRectF(Margin, y, width, 30), Qt::AlignLeft | Qt::AlignVCenter, title);
    y += 40;

    QTextOption wrap;
    wrap.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    for (TaskColumn column : TaskColumnLabel::all) {
        // Plain pointers are enough, as `tasks` keeps the cards alive for the whole call.
        std::vector<const Task *> cards;
        for (const auto &task : tasks) {
            if (task->column == column)
                cards.push_back(task.get());
        }
        if (cards.empty())
            continue;
        const QColor accent = QColor::fromRgba(TaskColumnLabel::color(column));
        // A column's name stays with its first card.
        const qreal headingHeight = 26;
        painter.setFont(fonts.title);
        // An estimate of the first card's height: its wrapped title, the padding and 14 points for
        // a meta line. The height of 1e6 lets the text wrap without a limit while it is measured.
        const qreal firstCard = QFontMetricsF(fonts.title)
                                    .boundingRect(QRectF(0, 0, width - 2 * CardPadding, 1e6),
                                                  Qt::TextWordWrap, cards.front()->title)
                                    .height()
            + 2 * CardPadding + 14;
        // With y at 730, a heading of 26 and a first card of 47 reach 803, past 794, so both go to
        // the next page. At the top of a page no break is made, as it would only leave a blank
        // page.
        if (y + headingHeight + firstCard > bottom && y > Margin)
            newPage();
        painter.setFont(fonts.column);
        painter.setPen(accent);
        painter.drawText(QRectF(Margin, y, width, headingHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         tr("%1 (%2)").arg(TaskColumnLabel::label(column)).arg(cards.size()));
        y += headingHeight + 4;

        for (const Task *task : cards) {
            const QString meta = metaLine(*task);
            const qreal textWidth = width - 2 * CardPadding - Stripe;
            // Long titles are cut, as cards cut them on screen.
            const QString shownTitle = task->title.left(600);
            const qreal titleHeight
                = QFontMetricsF(fonts.title)
                      .boundingRect(QRectF(0, 0, textWidth, 1e6), Qt::TextWordWrap, shownTitle)
                      .height();
            // Includes the 4 points between title and meta line, the same 4 added again when the
            // line is placed.
            const qreal metaHeight = meta.isEmpty()
                ? 0
                : QFontMetricsF(fonts.meta)
                        .boundingRect(QRectF(0, 0, textWidth, 1e6), Qt::TextWordWrap, meta)
                        .height()
                    + 4;
            // Capped at the room between the margins, about 746 points, so that a box fits on a
            // fresh page whatever its text.
            const qreal height
                = std::min(titleHeight + metaHeight + 2 * CardPadding, bottom - Margin);
            if (y + height > bottom)
                newPage();
            const QRectF box(Margin, y, width, height);
            // After the page break, so the page number and the box belong together.
            if (placed)
                placed->push_back({pageNumber, box});
            QPainterPath outline;
            outline.addRoundedRect(box, 6, 6);
            // Set for each card, because the text of the one before left another pen behind.
            painter.setPen(QPen(theme.outlineVariant, 0.75));
            painter.setBrush(theme.cardBackground);
            painter.drawPath(outline);
            painter.save();
            // The clip gives the square stripe the box's rounded corners; restore() lifts it
            // before the text is drawn.
            painter.setClipPath(outline);
            painter.fillRect(QRectF(box.left(), box.top(), Stripe, box.height()), accent);
            painter.restore();
            painter.setPen(theme.onSurface);
            painter.setFont(fonts.title);
            const QRectF titleBox(box.left() + Stripe + CardPadding, box.top() + CardPadding,
                                  textWidth, titleHeight);
            painter.drawText(titleBox, Qt::TextWordWrap, shownTitle);
            if (!meta.isEmpty()) {
                painter.setFont(fonts.meta);
                painter.setPen(theme.onSurfaceVariant);
                painter.drawText(
                    QRectF(titleBox.left(), titleBox.bottom() + 4, textWidth, metaHeight),
                    Qt::TextWordWrap, meta);
            }
            y += height + CardGap;
        }
        y += 12;
    }
    // Ending the painter finishes the document, so a failure can still show here, after all the
    // drawing.
    if (!painter.end())
        return tr("The PDF could not be written.");
    return {};
}
