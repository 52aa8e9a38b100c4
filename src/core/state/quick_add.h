// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "records/task_column.h"
#include "stored_workspace.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class AppSupportDirectory;
class KanbanState;
class PreferenceStore;
class Task;

// A task added from the command line (`trevik --add`): handed to the running window over the
// single-copy channel, or written straight into the stored workspace when no window runs.
namespace QuickAdd {

struct Request
{
    QString title;
    QString details;
    TaskColumn column = TaskColumn::Enlisted;
    QStringList tags;
    // "YYYY-MM-DD", or empty for none.
    QString due;
    // The repeat rule (RepeatRule::toJson), or empty for none.
    QString repeat;
};

// What was done, as the command prints it.
struct Result
{
    bool ok = false;
    QString message;
};

// The request the command line asks for, or why it cannot be made: an empty title, a column
// that is not one of the board's four (named by their file keys: enlisted, inProgress, done,
// blocked), a tag the editor would refuse (too long, one too many; a repeat is dropped), a due
// day that is not a day written YYYY-MM-DD, a repeat rule RepeatRule::fromPhrase does not read.
// Title and details are trimmed like the editor trims them.
struct Parsed
{
    std::optional<Request> request;
    QString error;
};
Parsed parse(const QString &title, const QString &details, const QString &column,
             const QStringList &tags = {}, const QString &due = QString(),
             const QString &repeat = QString());

// The task the request makes, new and unsaved; with a rule and made in Done, its next
// occurrence too (second).
std::vector<Task> makeTasks(const Request &request);

// The request as one line for the channel, and back (nullopt for anything not made by encode,
// or that parse would refuse).
QByteArray encode(const Request &request);
std::optional<Request> decode(const QByteArray &line);
QByteArray encodeResult(const Result &result);
Result decodeResult(const QByteArray &line);

// The message for a task added: `Added "Title" to In Progress.`, or `… in the open window.`
QString addedMessage(const Request &request, bool inOpenWindow = false);

// The workspace the settings name, when it can be written into with no window: none (and
// `error` says why) when none was chosen yet, none can be named or a chosen folder is not there
// (a synced drive not mounted). Throws PreferenceError when the settings cannot be read.
std::optional<StoredWorkspace> usableStoredWorkspace(const PreferenceStore &preferences,
                                                     const AppSupportDirectory &appSupport,
                                                     QString &error);

// With no window running: writes the task into the workspace the settings name, with the same
// checked write as the board's (a new file under a new name, never over another). Refused when
// no workspace was chosen yet or its folder cannot be used; nothing is written then.
Result writeIntoStoredWorkspace(const Request &request, const PreferenceStore &preferences,
                                const AppSupportDirectory &appSupport);

// With the window running: adds the task handed over to its board like any create (checked,
// recorded for undo); `reply` runs once, when the file is written or refused.
void addTo(KanbanState &state, const Request &request, std::function<void(const Result &)> reply);

} // namespace QuickAdd
