// SPDX-FileCopyrightText: 2027 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target: the importers on arbitrary bytes, in every format. They must never crash or
// hang; a file refused gives no cards at all; every card they give becomes a task file that
// reads back as that card (its title, details, column, tags and due day).

#include "exchange/board_import.h"
#include "records/task_file_reader.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    using Format = BoardImport::Format;
    for (Format format :
         {Format::Unknown, Format::Trello, Format::Csv, Format::Markdown, Format::Taskwarrior}) {
        BoardImport::Options options;
        options.format = format;
        options.archivedToBin = size % 2 == 0;
        options.encoding
            = size % 3 == 0 ? BoardImport::Encoding::Latin1 : BoardImport::Encoding::Utf8;
        const BoardImport::Plan plan = BoardImport::read(bytes, options, QStringLiteral("f"));
        if (!plan.ok() && !plan.cards.empty())
            std::abort();
        for (const BoardImport::Card &card : plan.cards) {
            const Task task = BoardImport::taskOf(card);
            const auto back = TaskFileReader::read(task.toJsonString());
            if (!back || back->title != task.title || back->details != task.details
                || back->column != card.column || back->tags != task.tags
                || back->due != card.due) {
                std::fprintf(stderr, "a card of format %d does not read back as made\n",
                             int(format));
                std::abort();
            }
        }
    }
    return 0;
}
