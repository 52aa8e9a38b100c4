// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text_blocks.h"

#include "records/details_text.h"

#include <QVariantMap>
#include <algorithm>

namespace {

constexpr qsizetype PreviewLineLength = 400;

} // namespace

TextBlocks::TextBlocks(QObject *parent)
    : QObject(parent)
{
}

QString TextBlocks::preview(const QString &text, int lines)
{
    QString result;
    qsizetype start = 0;
    for (int line = 0; line <= lines && start <= text.size(); ++line) {
        qsizetype end = text.indexOf(u'\n', start);
        const bool last = end < 0;
        if (last)
            end = text.size();
        if (line > 0)
            result += u'\n';
        qsizetype length = std::min(end - start, PreviewLineLength);
        // Never end in the middle of a character made of two.
        if (length > 0 && length < end - start && text.at(start + length - 1).isHighSurrogate())
            --length;
        result += QStringView(text).mid(start, length);
        if (last)
            break;
        start = end + 1;
    }
    return result;
}

QString TextBlocks::firstLine(const QString &text)
{
    const QString line = preview(text, 0);
    // Only as far as the first character that is not a space: texts can be megabytes long.
    const auto rest = QStringView(text).mid(line.size());
    const bool goesOn = std::any_of(rest.begin(), rest.end(), [](QChar c) { return !c.isSpace(); });
    return goesOn ? line.trimmed() + QStringLiteral("…") : line;
}

namespace {

// The details' lines that are no checklist items, as far as `wanted` of them (one more tells
// whether the text goes on), joined by line breaks.
QString textLines(const QString &details, int wanted)
{
    QString kept;
    int found = 0;
    qsizetype start = 0;
    // A preview never walks megabytes of items: what it has by then is what it shows.
    for (int scanned = 0; start <= details.size() && found <= wanted && scanned < 1000; ++scanned) {
        qsizetype end = details.indexOf(u'\n', start);
        if (end < 0)
            end = details.size();
        const QStringView line = QStringView(details).mid(start, end - start);
        if (!DetailsText::itemOf(line, 0)) {
            if (found > 0)
                kept += u'\n';
            kept += line.left(PreviewLineLength + 1);
            ++found;
        }
        start = end + 1;
    }
    // Lines of nothing but spaces at the end say nothing.
    while (kept.endsWith(u'\n') || (!kept.isEmpty() && kept.back().isSpace()))
        kept.chop(1);
    return kept;
}

} // namespace

QString TextBlocks::detailsPreview(const QString &details, int lines)
{
    return preview(textLines(details, lines), lines);
}

QString TextBlocks::detailsFirstLine(const QString &details)
{
    return firstLine(textLines(details, 1));
}

QStringList TextBlocks::blocks(const QString &text)
{
    QStringList result;
    qsizetype start = 0;
    while (start <= text.size()) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0)
            end = text.size();
        // A long line goes in pieces, each ending at a space where there is one near its end.
        while (end - start > BlockLength) {
            qsizetype cut = start + BlockLength;
            const qsizetype space = text.lastIndexOf(u' ', cut - 1);
            if (space > start + BlockLength / 2)
                cut = space + 1;
            else if (text.at(cut - 1).isHighSurrogate())
                --cut;
            result << text.mid(start, cut - start);
            start = cut;
        }
        result << text.mid(start, end - start);
        start = end + 1;
    }
    return result;
}

namespace {

// One part's text, with its links and its rich form when it has any.
QVariantMap partOf(const QString &kind, const QString &text)
{
    QVariantMap part {{QStringLiteral("kind"), kind}, {QStringLiteral("text"), text}};
    const std::vector<DetailsText::Link> links = DetailsText::links(text);
    if (links.empty())
        return part;
    QVariantList found;
    QString rich = QStringLiteral("<div style=\"white-space: pre-wrap\">");
    qsizetype at = 0;
    for (size_t i = 0; i < links.size(); ++i) {
        const DetailsText::Link &link = links[i];
        const QString url = text.mid(link.start, link.length);
        rich += text.mid(at, link.start - at).toHtmlEscaped();
        rich += QStringLiteral("<a href=\"link:%1\">%2</a>").arg(i).arg(url.toHtmlEscaped());
        at = link.start + link.length;
        found.append(QVariantMap {{QStringLiteral("url"), url},
                                  {QStringLiteral("start"), int(link.start)},
                                  {QStringLiteral("length"), int(link.length)}});
    }
    rich += text.mid(at).toHtmlEscaped();
    rich.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    rich += QStringLiteral("</div>");
    part.insert(QStringLiteral("links"), found);
    part.insert(QStringLiteral("rich"), rich);
    return part;
}

} // namespace

QVariantList TextBlocks::detailParts(const QString &details)
{
    QVariantList parts;
    const QStringList lines = details.split(QLatin1Char('\n'));
    QStringList run;
    const auto endRun = [&] {
        if (!run.isEmpty())
            parts.append(partOf(QStringLiteral("text"), run.join(QLatin1Char('\n'))));
        run.clear();
    };
    for (int number = 0; number < lines.size(); ++number) {
        QStringView line = lines[number];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (const auto item = DetailsText::itemOf(line, number)) {
            endRun();
            QVariantMap part = partOf(QStringLiteral("check"), item->text);
            part.insert(QStringLiteral("checked"), item->checked);
            part.insert(QStringLiteral("line"), number);
            parts.append(part);
        } else {
            run << line.toString();
        }
    }
    endRun();
    return parts;
}
