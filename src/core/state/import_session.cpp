// SPDX-FileCopyrightText: 2027 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "import_session.h"

#include <QFileInfo>
#include <QUrl>

// Turns a chosen file into a plan of cards that can be looked at and adjusted before it is handed
// to the TaskManager. The file, encoding and Bin setters only store their value; it takes effect
// at the next read(), which parses on the disk queue and ends in Ready or Failed. Choices of group
// columns and CSV fields are held apart from the plan, because each read replaces the plan.
// importCards() works only from Ready.
ImportSession::ImportSession(QObject *parent)
    : QObject(parent)
    , m_disk(std::make_unique<DiskQueue>())
{
}

void ImportSession::setTasks(TaskManager *tasks)
{
    if (m_tasks == tasks)
        return;
    m_tasks = tasks;
    emit tasksChanged();
}

void ImportSession::setFile(const QString &file)
{
    // A dialog gives a file: URL.
    const QString path = file.startsWith(QLatin1String("file:")) ? QUrl(file).toLocalFile() : file;
    if (m_file == path)
        return;
    m_file = path;
    emit fileChanged();
}

void ImportSession::setLatin1(bool latin1)
{
    if (m_latin1 == latin1)
        return;
    m_latin1 = latin1;
    emit optionsChanged();
}

void ImportSession::setEncoding(const QString &name)
{
    if (m_encoding == name)
        return;
    m_encoding = name;
    emit optionsChanged();
}

void ImportSession::setArchivedToBin(bool toBin)
{
    if (m_archivedToBin == toBin)
        return;
    m_archivedToBin = toBin;
    emit optionsChanged();
}

QString ImportSession::sourceName(BoardImport::Format format)
{
    switch (format) {
    case BoardImport::Format::Trello:
        return tr("a Trello board");
    case BoardImport::Format::Csv:
        return tr("a CSV file");
    case BoardImport::Format::Markdown:
        return tr("a Markdown board");
    case BoardImport::Format::Taskwarrior:
        return tr("a Taskwarrior export");
    case BoardImport::Format::Unknown:
        break;
    }
    return {};
}

QString ImportSession::source() const
{
    return sourceName(m_plan.format);
}

QVariantList ImportSession::perColumn() const
{
    QVariantList counts;
    for (int count : m_plan.perColumn())
        counts << count;
    return counts;
}

QVariantList ImportSession::groups() const
{
    // One pass over the cards: each name once, with the column its first card not in the Bin
    // goes to (the Bin's: only deleted or archived cards have that name).
    QVariantList groups;
    // Each name's position in `groups`, so the list keeps the order of first appearance while
    // lookups stay quick.
    QHash<QString, qsizetype> at;
    for (const BoardImport::Card &card : m_plan.cards) {
        if (card.group.isEmpty())
            continue;
        auto found = at.constFind(card.group);
        if (found == at.cend()) {
            found = at.insert(card.group, groups.size());
            groups << QVariantMap {{QStringLiteral("name"), card.group},
                                   {QStringLiteral("column"), int(TaskColumn::Deleted)}};
        }
        // toMap() gives a copy, so a changed entry has to be stored back. A name whose cards are
        // in the Bin, then Enlisted, then Blocked starts as the Bin, becomes Enlisted at the
        // second card and stays so at the third.
        QVariantMap entry = groups[*found].toMap();
        if (entry.value(QStringLiteral("column")).toInt() == int(TaskColumn::Deleted)
            && card.column != TaskColumn::Deleted) {
            entry.insert(QStringLiteral("column"), int(card.column));
            groups[*found] = entry;
        }
    }
    return groups;
}

void ImportSession::setGroupColumn(const QString &name, int column)
{
    const auto target = TaskColumnLabel::fromIndex(column);
    // One of the four columns; the Bin takes only what a file says is deleted.
    if (!target || *target == TaskColumn::Deleted)
        return;
    // Remembered for read() to apply to the next plan, while mapGroup changes the present one. No
    // file is read for this, and the state stays the same: the signal is what makes views fetch
    // groups and perColumn again.
    m_mapped.insert(name, column);
    m_plan.mapGroup(name, *target);
    emit stateChanged();
}

namespace {

// Points into the caller's `fields`, so writing through it changes that struct; null for an
// unknown name.
int *fieldOf(BoardImport::CsvFields &fields, const QString &name)
{
    if (name == QLatin1String("title"))
        return &fields.title;
    if (name == QLatin1String("details"))
        return &fields.details;
    if (name == QLatin1String("column"))
        return &fields.column;
    if (name == QLatin1String("tags"))
        return &fields.tags;
    if (name == QLatin1String("due"))
        return &fields.due;
    if (name == QLatin1String("created"))
        return &fields.created;
    return nullptr;
}

} // namespace

QVariantMap ImportSession::csvFields() const
{
    const BoardImport::CsvFields &f = m_plan.csvFields;
    return {{QStringLiteral("title"), f.title},   {QStringLiteral("details"), f.details},
            {QStringLiteral("column"), f.column}, {QStringLiteral("tags"), f.tags},
            {QStringLiteral("due"), f.due},       {QStringLiteral("created"), f.created}};
}

void ImportSession::setCsvField(const QString &field, int column)
{
    // Starts from the earlier choices, or from the fields the plan holds if there are none, so
    // that changing one field keeps the others.
    BoardImport::CsvFields fields = m_csvFields.value_or(m_plan.csvFields);
    int *slot = fieldOf(fields, field);
    // With four header names, -1 to 3 are accepted. Choosing the column already set does not cause
    // another read.
    if (!slot || column < -1 || column >= m_plan.csvHeader.size() || *slot == column)
        return;
    *slot = column;
    m_csvFields = fields;
    read();
}

bool ImportSession::isText() const
{
    return m_plan.format == BoardImport::Format::Csv
        || m_plan.format == BoardImport::Format::Markdown;
}

// Emits even when the state is the same, since the properties taken from the plan are announced by
// this signal too.
void ImportSession::setState(State state)
{
    m_state = state;
    emit stateChanged();
}

void ImportSession::read()
{
    // If a second read starts before the first has answered, the first comes back with 1 while
    // m_reading is 2, and its plan is dropped.
    const quint64 reading = ++m_reading;
    BoardImport::Options options;
    options.encoding = m_latin1 ? BoardImport::Encoding::Latin1 : BoardImport::Encoding::Utf8;
    options.encodingName = m_encoding.toLatin1();
    options.archivedToBin = m_archivedToBin;
    options.csvFields = m_csvFields;
    options.format = m_format;
    // What the choices are made from stays in view while the file is read again.
    const QStringList header = m_plan.csvHeader;
    // Cleared before Reading is announced, so the old file's cards are not shown as the new one's.
    // The header put back also keeps setCsvField's range check working meanwhile.
    m_plan = {};
    m_plan.csvHeader = header;
    setState(Reading);
    // The job holds copies of the path and options, so setters called while it runs do not affect
    // it.
    m_disk->post([path = m_file, options] { return BoardImport::readFile(path, options); },
                 [this, reading](BoardImport::Plan plan) {
                     if (reading != m_reading)
                         return;
                     m_plan = std::move(plan);
                     // The user's columns go onto the new plan before Ready is announced, so views
                     // do not first show the guessed ones.
                     for (auto it = m_mapped.cbegin(); it != m_mapped.cend(); ++it)
                         m_plan.mapGroup(it.key(), TaskColumn(it.value()));
                     setState(m_plan.ok() ? Ready : Failed);
                 });
}

PendingOperation *ImportSession::importCards()
{
    // m_tasks is a QPointer: it turns null by itself if the TaskManager is destroyed first.
    if (m_state != Ready || !m_tasks)
        return nullptr;
    return m_tasks->importCards(m_plan.cards, QFileInfo(m_file).fileName());
}
