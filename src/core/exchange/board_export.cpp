// SPDX-FileCopyrightText: 2027 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board_export.h"

#include "records/task_due.h"
#include "records/task_marks.h"

#include <nlohmann/json.hpp>

namespace {

// A CSV field: quoted when it holds a separator, a quote or a line break (quotes doubled), and
// when it starts with what a spreadsheet would take for a formula.
QString csvField(const QString &value)
{
    // The apostrophe goes in before the quoting, so it ends up inside the quotes: =A1,B1 becomes
    // "'=A1,B1".
    QString field = value;
    if (!field.isEmpty() && QStringLiteral("=+-@").contains(field.front()))
        field.prepend(u'\'');
    if (field.contains(u',') || field.contains(u'"') || field.contains(u'\n')
        || field.contains(u'\r')) {
        // Inner quotes are doubled before the outer pair is added, or the outer pair would be
        // doubled too: say "hi" becomes "say ""hi""".
        field.replace(QLatin1String("\""), QLatin1String("\"\""));
        return u'"' + field + u'"';
    }
    return field;
}

QString timeText(const std::optional<DateTime> &time)
{
    // A time that was never set leaves its field empty, which keeps the later columns in place.
    return time ? QString::fromStdString(time->toIsoString()) : QString();
}

} // namespace

QByteArray BoardExport::toCsv(const Tasks &tasks)
{
    QStringList lines;
    lines << QStringLiteral("Title,Details,Column,Tags,Due,Priority,Created,Last moved,"
                            "Enlisted,In Progress,Done,Blocked,Deleted,Id");
    for (const auto &task : tasks) {
        // The fields must stay in the order of the header line above; nothing else ties a value to
        // its column name.
        const QStringList fields {
            task->title,
            task->details,
            QString::fromLatin1(TaskColumnLabel::key(task->column)),
            task->tags.join(QStringLiteral(", ")),
            task->due ? TaskDue::toText(*task->due) : QString(),
            TaskPriority::toText(task->priority),
            timeText(task->createdAt),
            timeText(task->lastMovedAt),
            timeText(task->enlistedAt),
            timeText(task->inProgressAt),
            timeText(task->doneAt),
            timeText(task->blockedAt),
            timeText(task->deletedAt),
            task->id,
        };
        QStringList quoted;
        for (const QString &field : fields)
            quoted << csvField(field);
        lines << quoted.join(u',');
    }
    // Every record ends in CRLF, the last one too. With no tasks the result is the header line
    // alone.
    return (lines.join(QLatin1String("\r\n")) + QLatin1String("\r\n")).toUtf8();
}

QByteArray BoardExport::toMarkdown(const Tasks &tasks)
{
    QString out;
    // Goes through all the tasks once for each column, so sections follow the order of
    // TaskColumnLabel::all and tasks keep their given order within a section.
    for (TaskColumn column : TaskColumnLabel::all) {
        QStringList items;
        for (const auto &task : tasks) {
            if (task->column != column)
                continue;
            // One line of title: its line breaks as spaces.
            QString item
                = (column == TaskColumn::Done ? QStringLiteral("- [x] ") : QStringLiteral("- [ ] "))
                + task->title.simplified();
            if (!task->tags.isEmpty() || task->due) {
                // Tags and due date have no Markdown form of their own here, so they travel as
                // JSON in an HTML comment under the title. A task with neither gets no comment.
                nlohmann::json extra = nlohmann::json::object();
                if (!task->tags.isEmpty()) {
                    extra["tags"] = nlohmann::json::array();
                    for (const QString &tag : task->tags)
                        extra["tags"].push_back(tag.toStdString());
                }
                if (task->due)
                    extra["due"] = TaskDue::toText(*task->due).toStdString();
                // "--" cannot stand inside a comment.
                QString comment = QString::fromStdString(extra.dump());
                comment.replace(QLatin1String("--"), QLatin1String("-\\u002d"));
                item += QLatin1String("\n  <!-- trevik: ") + comment + QLatin1String(" -->");
            }
            if (!task->details.isEmpty()) {
                // The two-space indent keeps the details inside the list item. Blank lines are
                // kept as well, as lines of two spaces.
                for (const QString &line : task->details.split(u'\n'))
                    item += QLatin1String("\n  ") + line;
            }
            items << item;
        }
        // Other columns keep their heading even when empty; only an empty Deleted section is left
        // out.
        if (items.isEmpty() && column == TaskColumn::Deleted)
            continue;
        out += QLatin1String("## ") + TaskColumnLabel::label(column) + QLatin1String("\n\n");
        if (!items.isEmpty())
            out += items.join(u'\n') + QLatin1String("\n\n");
    }
    return out.toUtf8();
}

QByteArray BoardExport::toJson(const Tasks &tasks)
{
    QByteArray out = "[";
    bool first = true;
    for (const auto &task : tasks) {
        // The separator is written before each task rather than after it, so no comma trails the
        // last one, which JSON forbids. No tasks give "[", a line break and "]".
        out += first ? "\n" : ",\n";
        first = false;
        out += QByteArray::fromStdString(task->toJsonString());
    }
    out += "\n]\n";
    return out;
}

QByteArray BoardExport::write(Format format, const Tasks &tasks)
{
    switch (format) {
    case Format::Csv:
        return toCsv(tasks);
    case Format::Markdown:
        return toMarkdown(tasks);
    case Format::Json:
        return toJson(tasks);
    // An unknown format gives an empty byte array. CSV and JSON are never empty, even without
    // tasks, as they still have their header line or brackets.
    case Format::Unknown:
        break;
    }
    return {};
}

BoardExport::Format BoardExport::formatFromName(const QString &name)
{
    // Case is ignored but nothing is trimmed: "CSV" and "Md" match, while ".csv" or a name with a
    // space around it is Unknown.
    const QString key = name.toLower();
    if (key == QLatin1String("csv"))
        return Format::Csv;
    if (key == QLatin1String("markdown") || key == QLatin1String("md"))
        return Format::Markdown;
    if (key == QLatin1String("json"))
        return Format::Json;
    return Format::Unknown;
}
