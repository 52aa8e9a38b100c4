// SPDX-FileCopyrightText: 2027 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "records/task.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <memory>
#include <vector>

// The board, or the cards a filter shows, written for other tools: CSV (every field, the
// timeline too), a Markdown board (the form BoardImport reads back to the same cards) and JSON
// (the task files as they are, in an array). Pure functions of the tasks given, in that order.
class BoardExport
{
    Q_DECLARE_TR_FUNCTIONS(BoardExport)

public:
    enum class Format { Unknown, Csv, Markdown, Json };
    using Tasks = std::vector<std::shared_ptr<Task>>;

    static QByteArray toCsv(const Tasks &tasks);
    // "## Enlisted" … "## Blocked" (and the Bin's, "## Deleted", when it has cards), each card a
    // "- [ ]" item
    // ("- [x]" in Done), its details indented under it, its tags and due day in a comment
    // other tools ignore.
    static QByteArray toMarkdown(const Tasks &tasks);
    static QByteArray toJson(const Tasks &tasks);
    static QByteArray write(Format format, const Tasks &tasks);

    static Format formatFromName(const QString &name);
};
