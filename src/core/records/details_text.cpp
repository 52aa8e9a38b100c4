// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "details_text.h"

namespace {

// Where the box of a checklist item starts on this line ("- [ ] "), or -1.
qsizetype boxAt(QStringView line, bool *checked = nullptr)
{
    qsizetype i = 0;
    while (i < line.size() && (line[i] == u' ' || line[i] == u'\t'))
        ++i;
    // The length is tested first, which keeps the indexes up to i + 5 inside the line. The space
    // after the bracket is required, so a line that ends at "- [x]" is no item.
    if (line.size() - i < 6 || line[i] != u'-' || line[i + 1] != u' ' || line[i + 2] != u'['
        || line[i + 4] != u']' || line[i + 5] != u' ')
        return -1;
    const QChar mark = line[i + 3];
    if (mark != u' ' && mark != u'x' && mark != u'X')
        return -1;
    if (checked)
        *checked = mark != u' ';
    // This is the index of the dash: the mark stands 3 after it and the item's text begins 6 after
    // it.
    return i;
}

// Calls `visit(lineNumber, line)` for each line of the text.
template<typename Visit> void eachLine(QStringView text, Visit visit)
{
    qsizetype start = 0;
    int number = 0;
    while (start <= text.size()) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0)
            end = text.size();
        QStringView line = text.mid(start, end - start);
        if (line.endsWith(u'\r'))
            line.chop(1);
        // The visitor also gets the line's offset in the whole text. Dropping a '\r' shortens only
        // the end of the line, so that offset still holds.
        visit(number++, start, line);
        start = end + 1;
    }
}

bool isAddressChar(QChar c)
{
    return !c.isSpace() && c != u'<' && c != u'>' && c != u'"'
        && c.category() != QChar::Other_Control;
}

} // namespace

namespace DetailsText {

std::optional<ChecklistItem> itemOf(QStringView line, int number)
{
    bool checked = false;
    const qsizetype box = boxAt(line, &checked);
    if (box < 0)
        return std::nullopt;
    return ChecklistItem {number, checked, line.mid(box + 6).toString()};
}

std::vector<ChecklistItem> checklist(QStringView details)
{
    std::vector<ChecklistItem> items;
    eachLine(details, [&](int number, qsizetype, QStringView line) {
        if (auto item = itemOf(line, number))
            items.push_back(std::move(*item));
    });
    return items;
}

ChecklistCount count(QStringView details)
{
    ChecklistCount count;
    // Most details hold no box at all: one look for "[" settles it.
    if (!details.contains(u'['))
        return count;
    eachLine(details, [&](int, qsizetype, QStringView line) {
        bool checked = false;
        if (boxAt(line, &checked) >= 0) {
            ++count.total;
            count.done += checked ? 1 : 0;
        }
    });
    return count;
}

std::optional<QString> withItemChecked(const QString &details, int line, bool checked)
{
    std::optional<QString> result;
    eachLine(details, [&](int number, qsizetype start, QStringView text) {
        // Lines are numbered by the same walk as in checklist(), so the `line` of an item found
        // there fits here while the text is unchanged.
        if (number != line)
            return;
        const qsizetype box = boxAt(text);
        if (box < 0)
            return;
        QString next = details;
        // One character replaces another, so the length, the line breaks and the other lines stay
        // as they were. Ticking an item marked 'X' rewrites it as 'x'.
        next[start + box + 3] = checked ? u'x' : u' ';
        result = next;
    });
    return result;
}

std::vector<Link> links(QStringView text)
{
    std::vector<Link> found;
    qsizetype from = 0;
    while (from < text.size()) {
        const qsizetype at = text.indexOf(u"http", from, Qt::CaseInsensitive);
        if (at < 0)
            break;
        // Moved past this "http" before the tests, so each `continue` below goes on with the
        // search instead of finding the same place again.
        from = at + 4;
        // Not inside a word ("xhttp://").
        if (at > 0 && (text[at - 1].isLetterOrNumber() || text[at - 1] == u'_'))
            continue;
        qsizetype scheme = 0;
        if (text.mid(at).startsWith(u"https://", Qt::CaseInsensitive))
            scheme = 8;
        else if (text.mid(at).startsWith(u"http://", Qt::CaseInsensitive))
            scheme = 7;
        else
            continue;
        qsizetype end = at + scheme;
        while (end < text.size() && isAddressChar(text[end]))
            ++end;
        // Punctuation that ends the sentence, and brackets the address does not open, are not
        // part of it: "(see https://a.org/x)." ends at "x".
        while (end > at + scheme) {
            const QChar last = text[end - 1];
            const QStringView address = text.mid(at, end - at);
            if (QStringView(u".,;:!?'*").contains(last)) {
                --end;
            } else if (last == u')' && address.count(u'(') < address.count(u')')) {
                --end;
            } else if (last == u']' && address.count(u'[') < address.count(u']')) {
                --end;
            } else if (last == u'}' && address.count(u'{') < address.count(u'}')) {
                --end;
            } else {
                break;
            }
        }
        // A host is needed: "https://" alone is no address.
        if (end > at + scheme && text[at + scheme] != u'/') {
            found.push_back({at, end - at});
        }
        // Goes on after the address, so an "http" inside its own path or query is not reported as
        // a second link.
        from = std::max(from, end);
    }
    return found;
}

} // namespace DetailsText
