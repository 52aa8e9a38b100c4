// SPDX-FileCopyrightText: 2027 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "records/date_time.h"
#include "records/task.h"
#include "records/task_column.h"

#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

// Cards brought in from another tool's export: what each becomes, and what could not be taken
// and why, before anything is written. Pure functions of the file's bytes, so each format is a
// table of fixtures; the board's import writes the cards as new tasks.
class BoardImport
{
    Q_DECLARE_TR_FUNCTIONS(BoardImport)

public:
    enum class Format { Unknown, Trello, Csv, Markdown, Taskwarrior };
    // Past this, a file is refused whole: an export of a personal board is far smaller.
    static constexpr qint64 MaxBytes = 32 * 1024 * 1024;
    static constexpr int MaxCards = 100'000;

    // One card as the file gives it.
    struct Card
    {
        QString title;
        QString details;
        TaskColumn column = TaskColumn::Enlisted;
        QStringList tags;
        std::optional<QDate> due;
        std::optional<DateTime> createdAt;
        // When it entered its column, where the file says (Taskwarrior's start and end).
        std::optional<DateTime> enteredAt;
        // The list, heading or status it came from ("To Do"); empty where the format has none.
        // Each name's column is the user's to change before the import (`mapped`).
        QString group;
        friend bool operator==(const Card &, const Card &) = default;
    };

    // Which of a CSV file's columns (counted from 0) holds each field; -1: none. Guessed from
    // the header's names unless given.
    struct CsvFields
    {
        int title = -1;
        int details = -1;
        int column = -1;
        int tags = -1;
        int due = -1;
        int created = -1;
        friend bool operator==(const CsvFields &, const CsvFields &) = default;
    };

    struct Plan
    {
        Format format = Format::Unknown;
        std::vector<Card> cards;
        // What was left out or guessed, each in words ("The list "Ideas" was closed: its 3
        // cards are not imported.").
        QStringList notes;
        // The whole file refused, and why; no cards then.
        QString error;
        bool ok() const { return error.isEmpty(); }
        // How many cards go to each column (the Bin last).
        std::array<int, 5> perColumn() const;
        // CSV: its header row, and which column holds each field.
        QStringList csvHeader;
        CsvFields csvFields;
        // The names cards came from, in the order first met, and where each goes now.
        QStringList groups() const;
        std::optional<TaskColumn> columnOf(const QString &group) const;
        // The cards of that name sent to another column (the Bin's cards of an archive stay).
        void mapGroup(const QString &group, TaskColumn column);
    };

    // Where the lists or headings of a file go ("To Do" → Enlisted …); unknown names to
    // Enlisted, said in the notes.
    static std::optional<TaskColumn> columnForName(const QString &name);

    enum class Encoding { Utf8, Latin1 };
    struct Options
    {
        Format format = Format::Unknown; // Unknown: told from the bytes
        // CSV: the text's encoding (UTF-8 with or without a byte-order mark by default).
        Encoding encoding = Encoding::Utf8;
        // Or any other the system's converters know by name ("windows-1252", "utf-16"), which
        // `encoding` then gives way to.
        QByteArray encodingName;
        // Trello: the archived cards into the Bin (otherwise left out).
        bool archivedToBin = false;
        // CSV: the fields' columns as the user chose them.
        std::optional<CsvFields> csvFields;
    };

    // The format these bytes are in, from their start (and the file's name, for CSV and
    // Markdown).
    static Format detect(const QByteArray &bytes, const QString &fileName = QString());
    static Plan read(const QByteArray &bytes, const Options &options,
                     const QString &fileName = QString());
    // The same for a file, refused before it is read when it is too large; waits on the disk.
    static Plan readFile(const QString &path, const Options &options);

    static Plan readTrello(const QByteArray &bytes, bool archivedToBin);
    static Plan readCsv(const QString &text, const std::optional<CsvFields> &fields = {});
    static Plan readMarkdown(const QString &text);
    static Plan readTaskwarrior(const QByteArray &bytes);

    // The task a card becomes: a new task (its own id), made and moved as the file says.
    static Task taskOf(const Card &card);
    static QString formatName(Format format);
    static Format formatFromName(const QString &name);
};
