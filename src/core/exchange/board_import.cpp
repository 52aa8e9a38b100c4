// SPDX-FileCopyrightText: 2027 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board_import.h"

#include "records/lone_surrogates.h"
#include "records/task_due.h"
#include "records/task_moves.h"
#include "records/task_tags.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTimeZone>
#include <algorithm>
#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

// Turns the bytes of a Trello export, a Taskwarrior export, a CSV file or a Markdown board into a
// Plan: the cards found, notes for the user, or an error when the file is refused. readFile hands
// its bytes to read, which settles the format, checks the size, decodes the text of CSV and
// Markdown and calls one reader for that format. The readers build cards and pass them through
// add, which holds the card limit and normalises text, tags and due days. A caller can then move
// whole groups of cards to another column with groups, columnOf and mapGroup, before taskOf makes
// a Task of a card. Calls share nothing but constant tables and patterns.
QString textOf(const json &object, const char *key)
{
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string())
        return {};
    return QString::fromStdString(found->get<std::string>());
}

// A time as the exports write them: ISO 8601 ("2025-01-31T12:00:00.000Z"), or Taskwarrior's
// compact form ("20250131T120000Z").
std::optional<DateTime> timeOf(const QString &written)
{
    // An absent JSON field reaches this as an empty string, because textOf gives one for a missing
    // key or a value that is no string.
    if (written.isEmpty())
        return std::nullopt;
    if (const auto parsed = DateTime::parse(written.toStdString()))
        return parsed;
    // Tried only after DateTime::parse has declined. The pattern is anchored at both ends and
    // needs the closing Z: "20250131T120000Z" splits into 2025, 01, 31, 12, 00 and 00.
    static const QRegularExpression compact(
        QStringLiteral("^(\\d{4})(\\d{2})(\\d{2})T(\\d{2})(\\d{2})(\\d{2})Z$"));
    const auto match = compact.match(written);
    if (!match.hasMatch())
        return std::nullopt;
    return DateTime::fromCivil({match.captured(1).toLongLong(), match.captured(2).toInt(),
                                match.captured(3).toInt(), match.captured(4).toInt(),
                                match.captured(5).toInt(), match.captured(6).toInt(), 0},
                               true);
}

// The calendar day a due time falls on for the user.
std::optional<QDate> dayOf(const QString &written)
{
    // A text of exactly ten characters that reads as a day is taken as it stands, with no time
    // zone applied. Anything longer has to go through timeOf, since its day depends on the zone.
    if (const auto day = TaskDue::fromText(written.left(10)); day && written.size() == 10)
        return day;
    const auto time = timeOf(written);
    if (!time)
        return std::nullopt;
    // The conversion to local time comes before the date is taken: "2025-01-31T23:30:00.000Z" is 1
    // February for a user two hours ahead of UTC.
    return time->toQDateTime().toLocalTime().date();
}

// For titles and tags. Details go through LoneSurrogates::cleaned alone, so that their leading
// spaces and closing line breaks are not trimmed away.
QString cleaned(const QString &text)
{
    return LoneSurrogates::cleaned(text).trimmed();
}

// A plan without cards whose error is set; the format is kept so the caller can still tell what
// the file was taken for.
BoardImport::Plan refused(BoardImport::Format format, const QString &why)
{
    BoardImport::Plan plan;
    plan.format = format;
    plan.error = why;
    return plan;
}

// Adds a card, unless the file gives more than a board takes.
bool add(BoardImport::Plan &plan, BoardImport::Card card)
{
    // Checked before the card goes in, so a file of exactly MaxCards cards passes and the next
    // card empties the plan. After false a reader has to return at once: the list is empty again,
    // so another call would start filling it beside the error.
    if (int(plan.cards.size()) >= BoardImport::MaxCards) {
        plan.cards.clear();
        plan.error = BoardImport::tr("The file holds more than %1 cards; nothing was imported.")
                         .arg(BoardImport::MaxCards);
        return false;
    }
    // Line breaks as the board keeps them; a title trimmed as the editor trims it, the details
    // as they were.
    for (QString *text : {&card.title, &card.details}) {
        // The pair has to go first. If single carriage returns were replaced first, "a\r\nb" would
        // become "a\n\nb", with a blank line the file never had.
        text->replace(QLatin1String("\r\n"), QLatin1String("\n"));
        text->replace(u'\r', u'\n');
    }
    card.title = cleaned(card.title);
    card.details = LoneSurrogates::cleaned(card.details);
    // A tag is one line of text; a byte-order mark at the start of a text would not read back.
    for (QString &tag : card.tags)
        tag = cleaned(tag).simplified();
    // Loops because several marks may stand in a row. Title and details lose them only at the
    // start, while tags lose them at any position.
    for (QString *text : {&card.title, &card.details})
        while (text->startsWith(QChar(0xfeff)))
            text->remove(0, 1);
    for (QString &tag : card.tags)
        tag.remove(QChar(0xfeff));
    // Runs last over the tags, so that it judges them in their final form, after the trimming and
    // the removal of marks.
    card.tags = TaskTags::clean(card.tags);
    // A day a task file cannot hold (beyond the year 9999, before year 1) is none.
    if (card.due && TaskDue::fromText(TaskDue::toText(*card.due)) != card.due)
        card.due.reset();
    plan.cards.push_back(std::move(card));
    return true;
}

} // namespace

// Uses the column's enum value as the index, so the values of TaskColumn have to stay within 0 to
// 4; a sixth column needs a larger array here and in the declaration.
std::array<int, 5> BoardImport::Plan::perColumn() const
{
    std::array<int, 5> counts {};
    for (const Card &card : cards)
        ++counts[size_t(card.column)];
    return counts;
}

// The names come in the order in which they first appear among the cards. Cards without a group,
// such as CSV rows with an empty column cell, add nothing.
QStringList BoardImport::Plan::groups() const
{
    QStringList names;
    for (const Card &card : cards) {
        if (!card.group.isEmpty() && !names.contains(card.group))
            names << card.group;
    }
    return names;
}

// Answers with the first card of the group that is not in Deleted, which stands for the whole
// group because mapGroup moves such cards together. A group with no cards outside Deleted gives
// nullopt.
std::optional<TaskColumn> BoardImport::Plan::columnOf(const QString &group) const
{
    for (const Card &card : cards) {
        if (card.group == group && card.column != TaskColumn::Deleted)
            return card.column;
    }
    return std::nullopt;
}

// Cards in Deleted stay where they are, so giving a Trello list another column does not pull its
// archived cards out of the Bin.
void BoardImport::Plan::mapGroup(const QString &group, TaskColumn column)
{
    for (Card &card : cards) {
        if (card.group == group && card.column != TaskColumn::Deleted)
            card.column = column;
    }
}

std::optional<TaskColumn> BoardImport::columnForName(const QString &name)
{
    const QString key = name.toCaseFolded().remove(QRegularExpression(QStringLiteral("[^\\w]")));
    static const QHash<QString, TaskColumn> known {
        {QStringLiteral("todo"), TaskColumn::Enlisted},
        {QStringLiteral("todos"), TaskColumn::Enlisted},
        {QStringLiteral("backlog"), TaskColumn::Enlisted},
        {QStringLiteral("enlisted"), TaskColumn::Enlisted},
        {QStringLiteral("new"), TaskColumn::Enlisted},
        {QStringLiteral("open"), TaskColumn::Enlisted},
        {QStringLiteral("pending"), TaskColumn::Enlisted},
        {QStringLiteral("next"), TaskColumn::Enlisted},
        {QStringLiteral("doing"), TaskColumn::InProgress},
        {QStringLiteral("inprogress"), TaskColumn::InProgress},
        {QStringLiteral("wip"), TaskColumn::InProgress},
        {QStringLiteral("started"), TaskColumn::InProgress},
        {QStringLiteral("active"), TaskColumn::InProgress},
        {QStringLiteral("working"), TaskColumn::InProgress},
        {QStringLiteral("done"), TaskColumn::Done},
        {QStringLiteral("complete"), TaskColumn::Done},
        {QStringLiteral("completed"), TaskColumn::Done},
        {QStringLiteral("finished"), TaskColumn::Done},
        {QStringLiteral("closed"), TaskColumn::Done},
        {QStringLiteral("blocked"), TaskColumn::Blocked},
        {QStringLiteral("waiting"), TaskColumn::Blocked},
        {QStringLiteral("onhold"), TaskColumn::Blocked},
        {QStringLiteral("stuck"), TaskColumn::Blocked},
        {QStringLiteral("deleted"), TaskColumn::Deleted},
        {QStringLiteral("bin"), TaskColumn::Deleted},
        {QStringLiteral("trash"), TaskColumn::Deleted},
    };
    const auto found = known.constFind(key);
    if (found != known.cend())
        return *found;
    // Unlike a default, nullopt lets the readers tell an unknown name from one that means
    // Enlisted: they place the cards in Enlisted either way, but add a note only for the unknown
    // name.
    return std::nullopt;
}

BoardImport::Format BoardImport::detect(const QByteArray &bytes, const QString &fileName)
{
    // Most checks look at the first 4096 bytes only, with white space at the ends taken off so
    // that a blank first line does not hide the opening bracket.
    const QByteArray start = bytes.left(4096).trimmed();
    if (start.startsWith('{')) {
        // A Trello board export: an object with its lists and cards.
        if (start.contains("\"cards\"") || start.contains("\"lists\"")
            || bytes.contains("\"idList\""))
            return Format::Trello;
    }
    if (start.startsWith('[')) {
        // Taskwarrior's export: an array of tasks, each with a description and a status.
        if (bytes.contains("\"description\"") && bytes.contains("\"status\""))
            return Format::Taskwarrior;
    }
    // JSON that matched neither shape above also comes down here, so an opening brace or bracket
    // alone settles nothing. The file's ending is asked before the look of its text.
    const QString lower = fileName.toLower();
    if (lower.endsWith(QLatin1String(".csv")) || lower.endsWith(QLatin1String(".tsv")))
        return Format::Csv;
    if (lower.endsWith(QLatin1String(".md")) || lower.endsWith(QLatin1String(".markdown")))
        return Format::Markdown;
    // Last resort for text with no telling name, such as pasted text: a heading at the start, a
    // second-level heading further on, or a list item with a box.
    if (start.startsWith("#") || start.contains("\n## ") || start.startsWith("- ["))
        return Format::Markdown;
    return Format::Unknown;
}

BoardImport::Plan BoardImport::read(const QByteArray &bytes, const Options &options,
                                    const QString &fileName)
{
    // A format named in the options wins and detect is not run. The format is settled before the
    // size check so that a refusal can carry it.
    const Format format
        = options.format == Format::Unknown ? detect(bytes, fileName) : options.format;
    // readFile makes the same check before loading; this one covers callers that come with the
    // bytes already in hand.
    if (bytes.size() > MaxBytes)
        return refused(format,
                       tr("The file is larger than %1 MB; nothing was imported.")
                           .arg(MaxBytes / (1024 * 1024)));
    switch (format) {
    case Format::Trello:
        return readTrello(bytes, options.archivedToBin);
    case Format::Taskwarrior:
        return readTaskwarrior(bytes);
    case Format::Csv:
    case Format::Markdown: {
        // The UTF-8 byte-order mark is cut off before decoding. Read as Latin-1, its three bytes
        // would become characters in front of the first header name, and "Title" would no longer
        // match.
        QByteArray body = bytes;
        if (body.startsWith("\xEF\xBB\xBF"))
            body.remove(0, 3);
        QString decoded;
        // A named encoding takes precedence over options.encoding, which is consulted only when no
        // name is given. A name Qt cannot resolve refuses the file instead of falling back to
        // another encoding.
        if (!options.encodingName.isEmpty()) {
            QStringDecoder decoder(options.encodingName.constData());
            if (!decoder.isValid())
                return refused(format,
                               tr("Trevik does not know the encoding \"%1\".")
                                   .arg(QString::fromLatin1(options.encodingName)));
            decoded = decoder(body);
        } else {
            decoded = options.encoding == Encoding::Latin1 ? QString::fromLatin1(body)
                                                           : QString::fromUtf8(body);
        }
        return format == Format::Csv ? readCsv(decoded, options.csvFields) : readMarkdown(decoded);
    }
    case Format::Unknown:
        break;
    }
    return refused(format,
                   tr("The file is not in a format Trevik imports (a Trello board "
                      "export, CSV, a Markdown board or a Taskwarrior export)."));
}

BoardImport::Plan BoardImport::readFile(const QString &path, const Options &options)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refused(
            options.format,
            tr("\"%1\" cannot be read: %2").arg(QFileInfo(path).fileName(), file.errorString()));
    // Asked before readAll, so that an oversized file is turned away without being loaded into
    // memory.
    if (file.size() > MaxBytes)
        return refused(options.format,
                       tr("The file is larger than %1 MB; nothing was imported.")
                           .arg(MaxBytes / (1024 * 1024)));
    // The whole path can serve as the file name, since detect looks only at how it ends.
    return read(file.readAll(), options, path);
}

BoardImport::Plan BoardImport::readTrello(const QByteArray &bytes, bool archivedToBin)
{
    // With exceptions switched off, broken JSON gives a discarded value instead of throwing. That
    // value is no object, so it ends in the same refusal as JSON of another shape.
    const json board
        = json::parse(bytes.constData(), bytes.constData() + bytes.size(), nullptr, false);
    // On a const json, operator[] requires the key to exist, which is why contains is asked first
    // here and before the other uses of it below.
    if (!board.is_object() || !board.contains("cards") || !board["cards"].is_array())
        return refused(Format::Trello,
                       tr("This is not a Trello board export: it has no list of cards."));
    Plan plan;
    plan.format = Format::Trello;
    // What a card needs to know of its list, kept by list id: cards name their list only by
    // idList, so the lists have to be read before the cards.
    struct List
    {
        QString name;
        bool closed = false;
        std::optional<TaskColumn> column;
    };
    QHash<QString, List> lists;
    if (board.contains("lists") && board["lists"].is_array()) {
        for (const json &list : board["lists"]) {
            if (!list.is_object())
                continue;
            List entry {textOf(list, "name"), list.value("closed", false) == true, std::nullopt};
            entry.column = columnForName(entry.name);
            // A closed list gets no note even when its name is unknown, because its cards are left
            // out further down and never reach Enlisted.
            if (!entry.column && !entry.closed)
                plan.notes << tr("The list \"%1\" has no column of its own: its cards go to "
                                 "Enlisted.")
                                  .arg(entry.name);
            lists.insert(textOf(list, "id"), entry);
        }
    }
    QHash<QString, QString> labels;
    if (board.contains("labels") && board["labels"].is_array()) {
        for (const json &label : board["labels"]) {
            if (label.is_object()) {
                const QString name = textOf(label, "name");
                // A label without a name goes by its colour, so it still gives the card a tag.
                labels.insert(textOf(label, "id"), name.isEmpty() ? textOf(label, "color") : name);
            }
        }
    }
    // Each checklist's items as "- [ ] " lines, by card.
    QHash<QString, QStringList> checklists;
    if (board.contains("checklists") && board["checklists"].is_array()) {
        for (const json &checklist : board["checklists"]) {
            if (!checklist.is_object() || !checklist.contains("checkItems")
                || !checklist["checkItems"].is_array())
                continue;
            std::vector<std::pair<double, QString>> items;
            for (const json &item : checklist["checkItems"]) {
                if (!item.is_object())
                    continue;
                const bool ticked = textOf(item, "state") == QLatin1String("complete");
                // An item without a numeric position takes the number of items read so far as its
                // position, so a checklist with no positions at all keeps the order of the file.
                const double pos = item.contains("pos") && item["pos"].is_number()
                    ? item["pos"].get<double>()
                    : double(items.size());
                items.emplace_back(pos,
                                   (ticked ? QStringLiteral("- [x] ") : QStringLiteral("- [ ] "))
                                       + textOf(item, "name").simplified());
            }
            // Sorts by position, since the array need not be in display order: positions 300 and
            // 100 come out as 100, 300. The stable sort keeps items of equal position in file
            // order.
            std::stable_sort(items.begin(), items.end(),
                             [](const auto &a, const auto &b) { return a.first < b.first; });
            // Creates the entry on first use and appends afterwards, so several checklists of one
            // card follow each other in one run of lines.
            QStringList &lines = checklists[textOf(checklist, "idCard")];
            for (const auto &item : items)
                lines << item.second;
        }
    }
    int closedLists = 0;
    int archived = 0;
    for (const json &card : board["cards"]) {
        if (!card.is_object())
            continue;
        Card made;
        made.title = textOf(card, "name");
        made.details = textOf(card, "desc");
        const QString id = textOf(card, "id");
        // The checklist lines go under the description, or become the details by themselves when
        // there is none, which avoids a leading empty line.
        if (const auto lines = checklists.constFind(id); lines != checklists.cend()) {
            made.details = made.details.isEmpty() ? lines->join(u'\n')
                                                  : made.details + u'\n' + lines->join(u'\n');
        }
        // An idList that was not read gives a default List: open, nameless and without a column.
        // The card then lands in Enlisted with no group, so groups does not list it.
        const List list = lists.value(textOf(card, "idList"));
        // Comes before the archive check, so an archived card in a closed list is counted once, as
        // a card of a closed list, and is left out even when archivedToBin is set.
        if (list.closed) {
            ++closedLists;
            continue;
        }
        made.column = list.column.value_or(TaskColumn::Enlisted);
        made.group = list.name;
        if (card.value("closed", false) == true) {
            if (!archivedToBin) {
                ++archived;
                continue;
            }
            // Overrides the list's column but leaves the group name on the card; mapGroup and
            // columnOf pass over it because of the column.
            made.column = TaskColumn::Deleted;
        }
        // A card may give its labels as ids to look up in the board's table, as whole objects, or
        // as both. Both are gathered here, so one label can be listed twice until add hands the
        // tags to TaskTags::clean.
        if (card.contains("idLabels") && card["idLabels"].is_array()) {
            for (const json &label : card["idLabels"]) {
                if (label.is_string())
                    made.tags << labels.value(QString::fromStdString(label.get<std::string>()));
            }
        }
        if (card.contains("labels") && card["labels"].is_array()) {
            for (const json &label : card["labels"]) {
                if (label.is_object()) {
                    const QString name = textOf(label, "name");
                    made.tags << (name.isEmpty() ? textOf(label, "color") : name);
                }
            }
        }
        made.due = dayOf(textOf(card, "due"));
        // A Trello id begins with the second it was made, in hex.
        bool ok = false;
        // An id starting with "5f000000" gives 1593835520 seconds, a time on 4 July 2020 in UTC.
        // Characters that are not hex clear ok, and createdAt then stays unset, which makes taskOf
        // keep the times from Task::create.
        const qint64 seconds = id.left(8).toLongLong(&ok, 16);
        if (ok && id.size() >= 8)
            made.createdAt
                = DateTime::fromUsecsSinceEpoch(seconds * DateTime::UsecsPerSecond).toLocal();
        if (made.title.trimmed().isEmpty()) {
            plan.notes << tr("A card without a title was left out.");
            continue;
        }
        // The plan goes back as add left it, emptied and with its error, and without the counts of
        // cards left out below.
        if (!add(plan, std::move(made)))
            return plan;
    }
    if (closedLists > 0)
        plan.notes << tr("Left out %n card(s) of closed lists.", nullptr, closedLists);
    if (archived > 0)
        plan.notes << tr("Left out %n archived card(s).", nullptr, archived);
    return plan;
}

namespace {

// RFC 4180 records: fields split at the separator, quoted fields may hold separators, quotes
// (doubled) and line breaks.
std::vector<QStringList> csvRecords(const QString &text, QChar separator)
{
    std::vector<QStringList> records;
    QStringList record;
    QString field;
    bool quoted = false;
    // Tells a record that has begun from a blank line, which the field's text alone cannot: a line
    // holding only "," is a record of two empty fields, while an empty line is dropped.
    bool any = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"') {
                // Looks one character ahead: two quotes inside a quoted field stand for one and
                // are consumed together, while a single quote closes the field. The text "a ""b"""
                // in quotes reads as a "b".
                if (i + 1 < text.size() && text[i + 1] == u'"') {
                    field += u'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
            continue;
        }
        // A quote opens a quoted field only at the field's start. In 5" pipe the quote is an
        // ordinary character and falls through to the last branch.
        if (c == u'"' && field.isEmpty()) {
            quoted = true;
            any = true;
        } else if (c == separator) {
            record << field;
            field.clear();
            any = true;
        } else if (c == u'\n' || c == u'\r') {
            // Takes "\r\n" as one line end; a carriage return alone counts as one too.
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            if (any || !field.isEmpty()) {
                record << field;
                records.push_back(record);
            }
            record.clear();
            field.clear();
            any = false;
        } else {
            field += c;
            any = true;
        }
    }
    // The last record often has no line break after it and would be lost without this. A quoted
    // field left open runs to the end of the text and is kept here as well.
    if (any || !field.isEmpty()) {
        record << field;
        records.push_back(record);
    }
    return records;
}

// Gives the first matching column in the order of the header, not of the names: with
// "Summary,Title" the title is column 0. Case, spaces and underscores are ignored, so "Due Date"
// matches "duedate" and "created_at" matches "createdat". The names passed in must already be in
// that form.
int columnOf(const QStringList &header, std::initializer_list<const char *> names)
{
    for (int i = 0; i < header.size(); ++i) {
        const QString key = header[i].trimmed().toCaseFolded().remove(u' ').remove(u'_');
        for (const char *name : names) {
            if (key == QLatin1String(name))
                return i;
        }
    }
    return -1;
}

} // namespace

BoardImport::Plan BoardImport::readCsv(const QString &text, const std::optional<CsvFields> &given)
{
    // Tabs when the header holds one and no comma; otherwise commas, or semicolons (the
    // spreadsheets of languages that write a decimal comma).
    const QString firstLine = text.section(u'\n', 0, 0);
    // "Title;Due;Tags" has two semicolons and no comma, so it is split at semicolons. On a tie, as
    // in a file with a single column, the comma is used.
    const QChar separator = firstLine.contains(u'\t') && !firstLine.contains(u',') ? u'\t'
        : firstLine.count(u';') > firstLine.count(u',')                            ? u';'
                                                                                   : u',';
    const std::vector<QStringList> records = csvRecords(text, separator);
    if (records.empty())
        return refused(Format::Csv, tr("The CSV file is empty."));
    // The first record is always taken as the header, even when the columns are given by index, so
    // it never becomes a card.
    const QStringList &header = records.front();
    CsvFields fields;
    if (given) {
        fields = *given;
        // A column the file does not have is none.
        for (int *field : {&fields.title, &fields.details, &fields.column, &fields.tags,
                           &fields.due, &fields.created}) {
            // Sets an index past the header to -1, the same mark columnOf uses for a name it does
            // not find. A given title index that is out of range therefore ends in the refusal
            // below.
            if (*field >= header.size())
                *field = -1;
        }
    } else {
        fields.title = columnOf(header, {"title", "name", "summary", "task", "card"});
        fields.details = columnOf(header, {"details", "description", "notes", "desc", "body"});
        fields.column = columnOf(header, {"column", "status", "list", "state", "stage"});
        fields.tags = columnOf(header, {"tags", "labels", "label", "tag"});
        fields.due = columnOf(header, {"due", "duedate", "deadline", "dueday"});
        fields.created = columnOf(header, {"created", "createdat", "datecreated", "creationdate"});
    }
    // The refusal still carries the header and the fields found, so a caller can offer the columns
    // for choice and read again with options.csvFields.
    if (fields.title < 0) {
        Plan plan = refused(Format::Csv,
                            tr("The CSV file has no title column: its first row must "
                               "name one (Title, Name, Summary or Task)."));
        plan.csvHeader = header;
        plan.csvFields = fields;
        return plan;
    }
    // Copied out because inside the loop below the name fields stands for the cells of the current
    // row, which hides the column indexes.
    const int title = fields.title;
    const int details = fields.details;
    const int column = fields.column;
    const int tags = fields.tags;
    const int due = fields.due;
    const int created = fields.created;
    Plan plan;
    plan.format = Format::Csv;
    plan.csvHeader = header;
    plan.csvFields = fields;
    QStringList unknownColumns;
    int undated = 0;
    for (size_t row = 1; row < records.size(); ++row) {
        const QStringList &fields = records[row];
        // Gives an empty string both for a column the file lacks (-1) and for a row shorter than
        // the header, so short rows still become cards.
        const auto field = [&fields](int at) {
            return at >= 0 && at < fields.size() ? fields[at] : QString();
        };
        Card card;
        card.title = field(title);
        if (card.title.trimmed().isEmpty())
            continue;
        card.details = field(details);
        const QString columnName = field(column).trimmed();
        // A row with an empty column cell keeps the card's default column and gets no group, so
        // mapGroup cannot move it by name.
        if (!columnName.isEmpty()) {
            const auto named = columnForName(columnName);
            if (!named && !unknownColumns.contains(columnName))
                unknownColumns << columnName;
            card.column = named.value_or(TaskColumn::Enlisted);
            card.group = columnName;
        }
        // Commas, semicolons and bars all part tags, whatever the file's own separator: "home;
        // work|urgent" gives three. A tag list that uses the separator itself has to be in a
        // quoted cell.
        for (const QString &tag :
             field(tags).split(QRegularExpression(QStringLiteral("[,;|]")), Qt::SkipEmptyParts))
            card.tags << tag.trimmed();
        if (const QString day = field(due).trimmed(); !day.isEmpty()) {
            // Only a cell that holds text and yields no day counts as undated; an empty cell is
            // simply a card without a due day. The card is imported in both cases.
            card.due = dayOf(day);
            if (!card.due)
                ++undated;
        }
        card.createdAt = timeOf(field(created).trimmed());
        if (!add(plan, std::move(card)))
            return plan;
    }
    for (const QString &name : unknownColumns)
        plan.notes
            << tr("The column \"%1\" is none of the board's: its cards go to Enlisted.").arg(name);
    if (undated > 0)
        plan.notes << tr("%n due day(s) could not be read (write them as YYYY-MM-DD): those cards "
                         "have none.",
                         nullptr, undated);
    return plan;
}

BoardImport::Plan BoardImport::readMarkdown(const QString &text)
{
    Plan plan;
    plan.format = Format::Markdown;
    // Anchored at the margin, so an indented "- [ ] step" is not a new card but a line of the
    // details of the card above it.
    static const QRegularExpression item(QStringLiteral("^[-*+] \\[([ xX])\\] (.*)$"));
    static const QRegularExpression meta(QStringLiteral("^<!-- trevik: (\\{.*\\}) -->$"));
    TaskColumn column = TaskColumn::Enlisted;
    QString group;
    // The card whose lines are still being gathered. It enters the plan only when close runs, so
    // each path that ends a card has to call close before going on.
    std::optional<Card> open;
    QStringList detailLines;
    // Finishes the open card and hands it to add. With no card open it gives true; false means the
    // card limit was passed, and the loop below then returns the plan at once.
    const auto close = [&]() -> bool {
        if (!open)
            return true;
        // The details' lines, their common indent taken off.
        const auto leadOf = [](const QString &line) {
            qsizetype lead = 0;
            while (lead < line.size() && line[lead].isSpace())
                ++lead;
            return lead;
        };
        // The smallest indent among lines that hold text, with -1 for none yet. Blank lines are
        // left out, or a single empty line would bring the common indent down to 0.
        qsizetype indent = -1;
        for (const QString &line : detailLines) {
            if (!line.trimmed().isEmpty())
                indent = indent < 0 ? leadOf(line) : std::min(indent, leadOf(line));
        }
        QStringList lines;
        // Cuts no more than a line has: with a common indent of 2, "  a" and "    b" become "a"
        // and "  b", and an empty line stays empty. When there are only blank lines, the indent of
        // -1 is raised to 0.
        for (const QString &line : detailLines)
            lines << line.mid(std::min(leadOf(line), std::max<qsizetype>(indent, 0)));
        // Blank lines between two items were gathered as details of the first, so those at both
        // ends are dropped; blank lines within the details stay.
        while (!lines.isEmpty() && lines.first().trimmed().isEmpty())
            lines.removeFirst();
        while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
            lines.removeLast();
        open->details = lines.join(u'\n');
        const bool added = add(plan, std::move(*open));
        open.reset();
        detailLines.clear();
        return added;
    };
    QStringList unknownHeadings;
    for (const QString &raw : text.split(u'\n')) {
        QString line = raw;
        if (line.endsWith(u'\r'))
            line.chop(1);
        // Only second-level headings choose a column. Another heading at the margin ends the open
        // card like any other text, and the current column stays in force for the items that
        // follow.
        if (line.startsWith(QLatin1String("## "))) {
            if (!close())
                return plan;
            const QString heading = line.mid(3).trimmed();
            const auto named = columnForName(heading);
            if (!named)
                unknownHeadings << heading;
            column = named.value_or(TaskColumn::Enlisted);
            group = heading;
            continue;
        }
        const auto match = item.match(line);
        if (match.hasMatch()) {
            // The previous card is closed before the new one takes its place; otherwise its
            // details would be lost or run into the next card's.
            if (!close())
                return plan;
            Card card;
            card.title = match.captured(2);
            card.column = column;
            card.group = group;
            open = std::move(card);
            continue;
        }
        // Text above the first item, or after a card has been ended by a line at the margin,
        // belongs to no card and is skipped.
        if (!open)
            continue;
        // What Trevik's own export adds: the tags and the due day, as one comment.
        const auto metaMatch = meta.match(line.trimmed());
        if (metaMatch.hasMatch()) {
            // A comment whose JSON does not parse to an object is not dropped: it falls through to
            // the test below and is treated as any other line of text.
            const json extra = json::parse(metaMatch.captured(1).toStdString(), nullptr, false);
            if (extra.is_object()) {
                if (extra.contains("tags") && extra["tags"].is_array()) {
                    for (const json &tag : extra["tags"])
                        if (tag.is_string())
                            open->tags << QString::fromStdString(tag.get<std::string>());
                }
                open->due = TaskDue::fromText(textOf(extra, "due"));
                continue;
            }
        }
        // The lines under an item (nested or indented) are its details; a line back at the
        // margin that is no item ends them.
        if (line.startsWith(u' ') || line.startsWith(u'\t') || line.trimmed().isEmpty())
            detailLines << line;
        else if (!close())
            return plan;
    }
    // The last card has no heading or item after it to end it. The result need not be checked,
    // since a plan over the limit already holds its error and no card is added after this.
    close();
    for (const QString &heading : unknownHeadings)
        plan.notes << tr("The heading \"%1\" is none of the board's columns: its cards go to "
                         "Enlisted.")
                          .arg(heading);
    return plan;
}

BoardImport::Plan BoardImport::readTaskwarrior(const QByteArray &bytes)
{
    const json tasks
        = json::parse(bytes.constData(), bytes.constData() + bytes.size(), nullptr, false);
    if (!tasks.is_array())
        return refused(Format::Taskwarrior,
                       tr("This is not a Taskwarrior export: it is not a list of tasks."));
    Plan plan;
    plan.format = Format::Taskwarrior;
    int templates = 0;
    for (const json &task : tasks) {
        if (!task.is_object())
            continue;
        const QString status = textOf(task, "status");
        Card card;
        card.title = textOf(task, "description");
        if (status == QLatin1String("recurring")) {
            // The template its occurrences are made from, not a task to do.
            ++templates;
            continue;
        }
        // The order of the branches decides: a waiting task goes to Blocked even when it has a
        // start time, and a completed one to Done. A task that matches no branch keeps the card's
        // default column and has no enteredAt.
        if (status == QLatin1String("completed")) {
            card.column = TaskColumn::Done;
            card.enteredAt = timeOf(textOf(task, "end"));
        } else if (status == QLatin1String("deleted")) {
            card.column = TaskColumn::Deleted;
            card.enteredAt = timeOf(textOf(task, "end"));
        } else if (status == QLatin1String("waiting")) {
            card.column = TaskColumn::Blocked;
        } else if (task.contains("start")) {
            card.column = TaskColumn::InProgress;
            card.enteredAt = timeOf(textOf(task, "start"));
        }
        card.createdAt = timeOf(textOf(task, "entry"));
        card.due = dayOf(textOf(task, "due"));
        if (task.contains("tags") && task["tags"].is_array()) {
            for (const json &tag : task["tags"])
                if (tag.is_string())
                    card.tags << QString::fromStdString(tag.get<std::string>());
        }
        QStringList notes;
        if (task.contains("annotations") && task["annotations"].is_array()) {
            // Taskwarrior's description is the card's title here, so the details are made of the
            // annotations, one line for each in file order.
            for (const json &note : task["annotations"]) {
                if (note.is_object())
                    notes << textOf(note, "description");
            }
        }
        card.details = notes.join(u'\n');
        // Tasks without a title are passed over before add, so they do not count towards the card
        // limit.
        if (card.title.trimmed().isEmpty())
            continue;
        if (!add(plan, std::move(card)))
            return plan;
    }
    if (templates > 0)
        plan.notes << tr(
            "Left out %n recurring template(s); the tasks made from them are imported.", nullptr,
            templates);
    return plan;
}

Task BoardImport::taskOf(const Card &card)
{
    // Starts as a new task with the times Task::create gives it; what the file knows then replaces
    // them step by step. The creation time has to come first because the column's time below is
    // measured against it.
    Task task = Task::create(card.title, card.details);
    if (card.createdAt) {
        // Made when the file says, entered its first column then.
        task.createdAt = *card.createdAt;
        task.lastMovedAt = *card.createdAt;
        task.enlistedAt = *card.createdAt;
        // Starts the record of moves from nothing, so it begins with the entry into Enlisted at
        // the file's time and not with anything Task::create put there.
        task.unknown = TaskMoves::append(nullptr, TaskColumn::Enlisted, *card.createdAt);
    }
    if (!card.tags.isEmpty())
        task.setTags(card.tags);
    if (card.due)
        task.setDue(card.due);
    if (card.column != TaskColumn::Enlisted) {
        // Without a time of its own for the column, the card counts as moved there the moment it
        // was created.
        const DateTime at = card.enteredAt.value_or(task.createdAt);
        task.column = card.column;
        // A move can never lie before the creation: a card created on 10 March whose file says it
        // entered Done on 8 March is recorded as moved on 10 March.
        task.lastMovedAt = std::max(at, task.createdAt);
        task.enteredAt(card.column) = task.lastMovedAt;
        if (card.column == TaskColumn::Deleted)
            task.deletedAt = task.lastMovedAt;
        // Appends to the existing record, where the earlier call starts a new one, so the entry
        // into Enlisted stays ahead of this move.
        task.unknown = TaskMoves::append(task.unknown, card.column, task.lastMovedAt);
    }
    return task;
}

// Fixed words, not translated, because formatFromName reads them back. Unknown gives an empty
// string.
QString BoardImport::formatName(Format format)
{
    switch (format) {
    case Format::Trello:
        return QStringLiteral("trello");
    case Format::Csv:
        return QStringLiteral("csv");
    case Format::Markdown:
        return QStringLiteral("markdown");
    case Format::Taskwarrior:
        return QStringLiteral("taskwarrior");
    case Format::Unknown:
        break;
    }
    return {};
}

// Compares against formatName, so each name is spelled in one place only; a new format has to be
// added to the switch above and to this list. Case is ignored, and an unknown name gives Unknown,
// which makes read fall back on detect.
BoardImport::Format BoardImport::formatFromName(const QString &name)
{
    for (Format format : {Format::Trello, Format::Csv, Format::Markdown, Format::Taskwarrior}) {
        if (name.compare(formatName(format), Qt::CaseInsensitive) == 0)
            return format;
    }
    return Format::Unknown;
}
