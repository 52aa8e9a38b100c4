#include "text_blocks.h"

#include <algorithm>

namespace {

// Cuts and splits task texts into pieces small enough for views to lay out. The functions work
// from their arguments alone: preview() and blocks() walk the raw text from newline to newline,
// and firstLine() builds on preview(). detailParts() gathers plain lines into runs and passes each
// run and each checklist item through partOf(), which adds the link data.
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
    // A final newline leaves start equal to text.size(), which still passes, so the empty last
    // line is kept: "a\n" comes back as "a\n".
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
        // Goes on from the line's real end, not from where it was cut, so the rest of an overlong
        // line is skipped.
        start = end + 1;
    }
    return result;
}

QString TextBlocks::firstLine(const QString &text)
{
    const QString line = preview(text, 0);
    // Only as far as the first character that is not a space: texts can be megabytes long.
    const auto rest = QStringView(text).mid(line.size());
    // Line breaks count as spaces: "abc\n\n" stays "abc", while "abc\ndef" becomes "abc…".
    const bool goesOn = std::any_of(rest.begin(), rest.end(), [](QChar c) { return !c.isSpace(); });
    return goesOn ? line.trimmed() + QStringLiteral("…") : line;
}

QStringList TextBlocks::blocks(const QString &text)
{
    QStringList result;
    qsizetype start = 0;
    // An empty text passes once and gives one empty block; a final newline gives an empty last
    // block.
    while (start <= text.size()) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0)
            end = text.size();
        // A long line goes in pieces, each ending at a space where there is one near its end.
        while (end - start > BlockLength) {
            qsizetype cut = start + BlockLength;
            const qsizetype space = text.lastIndexOf(u' ', cut - 1);
            // Only a space in the second half of the block is used, and it stays at the end of its
            // piece. Otherwise the cut falls at the limit: 5000 characters without a space go as
            // 2000, 2000 and 1000. Either way cut is past start, so the loop moves on.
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
