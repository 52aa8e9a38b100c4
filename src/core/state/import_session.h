// SPDX-FileCopyrightText: 2027 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exchange/board_import.h"
#include "services/disk_queue.h"
#include "task_manager.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <memory>

// One import from the window (made by its dialog, as an editor is): the file read and its cards
// worked out on a queue of its own, then what they come to shown before anything is written,
// then written through the tasks' face, one step to undo.
class ImportSession : public QObject
{
    Q_OBJECT
    Q_PROPERTY(TaskManager *tasks READ tasks WRITE setTasks NOTIFY tasksChanged)
    // A local path or a file: URL.
    Q_PROPERTY(QString file READ file WRITE setFile NOTIFY fileChanged)
    Q_PROPERTY(bool latin1 READ latin1 WRITE setLatin1 NOTIFY optionsChanged)
    // Another encoding for CSV and Markdown, by its name ("windows-1252"); empty: UTF-8, or
    // Latin-1 with `latin1`.
    Q_PROPERTY(QString encoding READ encoding WRITE setEncoding NOTIFY optionsChanged)
    Q_PROPERTY(bool archivedToBin READ archivedToBin WRITE setArchivedToBin NOTIFY optionsChanged)
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    // "a Trello board", "a CSV file"…; empty until read.
    Q_PROPERTY(QString source READ source NOTIFY stateChanged)
    Q_PROPERTY(int total READ total NOTIFY stateChanged)
    // How many go to each column, Enlisted to Blocked, then the Bin.
    Q_PROPERTY(QVariantList perColumn READ perColumn NOTIFY stateChanged)
    Q_PROPERTY(QStringList notes READ notes NOTIFY stateChanged)
    // The lists, headings or statuses the cards came from, each {name, column}, in the file's
    // order: where each goes, guessed from its name until the user chooses (setGroupColumn).
    Q_PROPERTY(QVariantList groups READ groups NOTIFY stateChanged)
    Q_PROPERTY(QString error READ error NOTIFY stateChanged)
    // The file is CSV or Markdown (its encoding can be chosen), a Trello board (its archived
    // cards can go to the Bin).
    Q_PROPERTY(bool isText READ isText NOTIFY stateChanged)
    Q_PROPERTY(bool isTrello READ isTrello NOTIFY stateChanged)
    Q_PROPERTY(bool isCsv READ isCsv NOTIFY stateChanged)
    // CSV: its header's names, and which of them holds each field ("title", "details",
    // "column", "tags", "due", "created" → its place, -1 for none).
    Q_PROPERTY(QStringList csvHeader READ csvHeader NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap csvFields READ csvFields NOTIFY stateChanged)

public:
    enum State { Idle, Reading, Ready, Failed };
    Q_ENUM(State)

    explicit ImportSession(QObject *parent = nullptr);

    TaskManager *tasks() const { return m_tasks; }
    void setTasks(TaskManager *tasks);
    QString file() const { return m_file; }
    void setFile(const QString &file);
    bool latin1() const { return m_latin1; }
    void setLatin1(bool latin1);
    bool archivedToBin() const { return m_archivedToBin; }
    QString encoding() const { return m_encoding; }
    void setEncoding(const QString &name);
    void setArchivedToBin(bool toBin);
    State state() const { return m_state; }
    QString source() const;
    int total() const { return int(m_plan.cards.size()); }
    QVariantList perColumn() const;
    QStringList notes() const { return m_plan.notes; }
    QVariantList groups() const;
    // The cards of that name to another of the four columns; kept when the file is read again.
    Q_INVOKABLE void setGroupColumn(const QString &name, int column);
    QString error() const { return m_plan.error; }
    bool isText() const;
    bool isTrello() const { return m_plan.format == BoardImport::Format::Trello; }
    bool isCsv() const { return m_plan.format == BoardImport::Format::Csv; }
    QStringList csvHeader() const { return m_plan.csvHeader; }
    QVariantMap csvFields() const;
    // A CSV field to another of its columns (-1: none); the file is read again.
    Q_INVOKABLE void setCsvField(const QString &field, int column);

    // Reads the file (again, with the options as they are now).
    Q_INVOKABLE void read();
    // Writes the cards read: null unless Ready.
    Q_INVOKABLE PendingOperation *importCards();

    static QString sourceName(BoardImport::Format format);
    // The format to read the file as (Unknown, the default: told from the file).
    void setFormat(BoardImport::Format format) { m_format = format; }
    // What was read, for the command line's summary.
    const BoardImport::Plan &plan() const { return m_plan; }

signals:
    void tasksChanged();
    void fileChanged();
    void optionsChanged();
    void stateChanged();

private:
    void setState(State state);

    QPointer<TaskManager> m_tasks;
    QString m_file;
    bool m_latin1 = false;
    bool m_archivedToBin = false;
    QString m_encoding;
    BoardImport::Format m_format = BoardImport::Format::Unknown;
    State m_state = Idle;
    BoardImport::Plan m_plan;
    QHash<QString, int> m_mapped;
    std::optional<BoardImport::CsvFields> m_csvFields;
    // Which read the result answers: an older one's is dropped.
    quint64 m_reading = 0;
    std::unique_ptr<DiskQueue> m_disk;
};
