// SPDX-FileCopyrightText: 2027 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "command_line.h"
#include "exchange/board_import.h"

#include <QJsonObject>
#include <QString>
#include <functional>

class AppSupportDirectory;
class KanbanState;
class PreferenceStore;

// `trevik --import FILE` and `trevik --export FILE` on the workspace the settings name, with no
// window: what they print, and their exit status (0 done, 1 nothing done).
namespace ExchangeCommand {

struct Outcome
{
    int exitCode = 0;
    // For standard output, and for standard error.
    QString out;
    QString err;
};

// Reads the file, says what it holds per column and what could not be taken; unless it is a
// dry run, writes each card as a new task file: every file, or none (those written are taken
// back when one fails). Refused while a Trevik window runs that did not take the import itself
// (importInto): it has the folder open.
Outcome runImport(const CommandLine::Exchange &request, const PreferenceStore &preferences,
                  const AppSupportDirectory &appSupport, bool windowRuns);
// What an import of this plan says: "Imported 5 cards from a Trello board: 2 to Enlisted, …",
// then the notes.
QString summaryOf(const BoardImport::Plan &plan, bool dryRun);
// `request` as the single-copy channel carries it to a running window, and back.
QJsonObject toJson(const CommandLine::Exchange &request);
CommandLine::Exchange importFromJson(const QJsonObject &object);

// In the running window: an import handed over by `trevik --import`, read and written like the
// window's own (one step to undo); `reply` runs once, with what was done.
void importInto(KanbanState &state, const QJsonObject &request,
                std::function<void(const QuickAdd::Result &)> reply);

// Reads the workspace (nothing in it changes) and writes every card, the Bin's too, to the file
// in one step (a file there already is replaced only once the new one is whole).
Outcome runExport(const CommandLine::Exchange &request, const PreferenceStore &preferences,
                  const AppSupportDirectory &appSupport);

} // namespace ExchangeCommand
