// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quick_add.h"

#include "records/app_settings.h"
#include "records/clock.h"
#include "records/lone_surrogates.h"
#include "records/repeat_rule.h"
#include "records/task.h"
#include "records/task_due.h"
#include "records/task_tags.h"
#include "services/app_support_directory.h"
#include "services/preference_store.h"
#include "services/storage_error.h"
#include "services/storage_service.h"
#include "state/kanban_state.h"
#include "state/pending_operation.h"
#include "state/stored_workspace.h"
#include "task_edits.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <exception>

namespace QuickAdd {

namespace {

// Turns text from the command line into a checked request, then either carries it as JSON to a
// running window or writes it into the stored workspace, and words the answer. Both ends of the
// channel go through parse: decode feeds the received fields back into it, so the same limits hold
// on each side. addTo leaves the work to the board and replies when the operation ends, while
// writeIntoStoredWorkspace saves the files itself before it returns. The keys below are shared by
// encode and decode, so a changed key stops two copies with different keys from understanding each
// other.
const QString TitleKey = QStringLiteral("title");
const QString DetailsKey = QStringLiteral("details");
const QString ColumnKey = QStringLiteral("column");
const QString TagsKey = QStringLiteral("tags");
const QString DueKey = QStringLiteral("due");
const QString RepeatKey = QStringLiteral("repeat");

std::optional<TaskColumn> workingColumn(const QString &key)
{
    // The key or the label, in any case: "done", "Done", "inprogress", "In Progress".
    for (TaskColumn column : TaskColumnLabel::working) {
        if (QString::fromLatin1(TaskColumnLabel::key(column)).compare(key, Qt::CaseInsensitive) == 0
            || TaskColumnLabel::label(column).compare(key, Qt::CaseInsensitive) == 0)
            return column;
    }
    return std::nullopt;
}

QString columnKey(TaskColumn column)
{
    return QString::fromLatin1(TaskColumnLabel::key(column));
}

} // namespace

// Checks the fields in a fixed order and stops at the first one refused, so the error names a
// single problem. The request is put into the result only at the very end; until then it stays
// empty, and a caller can test it alone to tell success from failure.
Parsed parse(const QString &title, const QString &details, const QString &column,
             const QStringList &tags, const QString &due, const QString &repeat)
{
    Parsed parsed;
    Request request;
    // What the message says is what the file holds: a lone surrogate (a title cut inside an
    // emoji) is U+FFFD in both.
    request.title = LoneSurrogates::cleaned(title).trimmed();
    request.details = LoneSurrogates::cleaned(details).trimmed();
    // Tested after trimming, so a title made only of spaces is refused as well.
    if (request.title.isEmpty()) {
        parsed.error = QCoreApplication::translate("QuickAdd", "Title cannot be empty.");
        return parsed;
    }
    // An empty name keeps the default column, Enlisted. The name is compared untrimmed, so " done"
    // with its leading space is refused.
    if (!column.isEmpty()) {
        const auto named = workingColumn(column);
        if (!named) {
            parsed.error = QCoreApplication::translate(
                               "QuickAdd",
                               "There is no column \"%1\": use enlisted, inProgress, "
                               "done or blocked.")
                               .arg(column);
            return parsed;
        }
        request.column = *named;
    }
    for (const QString &tag : tags) {
        const QString cleaned = LoneSurrogates::cleaned(tag).trimmed();
        // Each tag is judged against the ones accepted so far. A blank or repeated tag is skipped
        // without a word, so "plan" followed by " plan " leaves one tag, whereas a tag that is too
        // long or one too many refuses the whole request.
        switch (TaskTags::refusal(request.tags, cleaned)) {
        case TaskTags::Refusal::None:
            request.tags << cleaned;
            break;
        case TaskTags::Refusal::Blank:
        case TaskTags::Refusal::Repeat:
            break;
        case TaskTags::Refusal::TooLong:
            parsed.error
                = QCoreApplication::translate("QuickAdd",
                                              "The tag \"%1\" is too long: a tag can be at most %2 "
                                              "characters long.")
                      .arg(cleaned)
                      .arg(TaskTags::MaxLength);
            return parsed;
        case TaskTags::Refusal::TooMany:
            parsed.error
                = QCoreApplication::translate("QuickAdd", "A task can have at most %1 tags.")
                      .arg(TaskTags::MaxCount);
            return parsed;
        }
    }
    if (!due.trimmed().isEmpty()) {
        const auto day = TaskDue::fromText(due.trimmed());
        if (!day) {
            parsed.error
                = QCoreApplication::translate("QuickAdd",
                                              "\"%1\" is not a day: give --due as YYYY-MM-DD, "
                                              "for example 2027-03-01.")
                      .arg(due);
            return parsed;
        }
        // Written back from the day that was read, not copied from the input, so the request holds
        // the form TaskDue itself produces.
        request.due = TaskDue::toText(*day);
    }
    if (!repeat.trimmed().isEmpty()) {
        // The command line's phrase, or the rule as the channel carries it.
        auto rule = RepeatRule::fromPhrase(repeat);
        if (!rule)
            rule = RepeatRule::fromJson(repeat.toStdString());
        if (!rule) {
            parsed.error = QCoreApplication::translate(
                               "QuickAdd",
                               "\"%1\" is not a repeat rule: give --repeat as daily, weekly, "
                               "monthly, yearly or \"every 2 weeks\".")
                               .arg(repeat);
            return parsed;
        }
        // Whichever form was read, the request keeps the rule as JSON. makeTasks and addTo depend
        // on this, as they read it with fromJson only.
        request.repeat = QString::fromStdString(rule->toJson());
    }
    parsed.request = std::move(request);
    return parsed;
}

// The order of the result matters: the requested task is first and its next occurrence, if there
// is one, second. writeIntoStoredWorkspace picks them by index.
std::vector<Task> makeTasks(const Request &request)
{
    Task task = Task::create(request.title, request.details);
    if (!request.tags.isEmpty())
        task.setTags(request.tags);
    if (const auto day = TaskDue::fromText(request.due))
        task.setDue(day);
    if (!request.repeat.isEmpty())
        task.setRepeat(RepeatRule::fromJson(request.repeat.toStdString()));
    if (request.column != TaskColumn::Enlisted)
        task.moveTo(request.column);
    std::vector<Task> tasks {task};
    // A task created straight in Done never passes through a later move that could produce its
    // follow-up, so the follow-up is made here, reckoned from the current date of Clock.
    if (request.column == TaskColumn::Done) {
        if (auto next
            = TaskEdits::nextOccurrence(task, Clock::current().now().toQDateTime().date()))
            tasks.push_back(std::move(*next));
    }
    return tasks;
}

// Title, details and column are written even when empty, because decode refuses a line that lacks
// one of them.
QByteArray encode(const Request &request)
{
    QJsonObject object {{TitleKey, request.title},
                        {DetailsKey, request.details},
                        {ColumnKey, columnKey(request.column)}};
    // Only when given: a running window of an older version reads the line as before.
    if (!request.tags.isEmpty())
        object.insert(TagsKey, QJsonArray::fromStringList(request.tags));
    if (!request.due.isEmpty())
        object.insert(DueKey, request.due);
    if (!request.repeat.isEmpty())
        object.insert(RepeatKey, request.repeat);
    // Compact output has no line breaks of its own, and those inside the details are escaped as
    // \n, so the request stays on one line.
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<Request> decode(const QByteArray &line)
{
    const QJsonDocument document = QJsonDocument::fromJson(line);
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    // Only the fields encode always writes are required. A missing optional key reads as an empty
    // array or string, which parse takes as not given.
    if (!object.value(TitleKey).isString() || !object.value(DetailsKey).isString()
        || !object.value(ColumnKey).isString())
        return std::nullopt;
    QStringList tags;
    // An entry that is not a string becomes an empty one, which parse then skips as blank.
    for (const QJsonValue &tag : object.value(TagsKey).toArray())
        tags << tag.toString();
    // The error text of parse is dropped here: the caller learns only that the line gave no
    // request.
    Parsed parsed = parse(object.value(TitleKey).toString(), object.value(DetailsKey).toString(),
                          object.value(ColumnKey).toString(), tags, object.value(DueKey).toString(),
                          object.value(RepeatKey).toString());
    return parsed.request;
}

QByteArray encodeResult(const Result &result)
{
    const QJsonObject object {{QStringLiteral("ok"), result.ok},
                              {QStringLiteral("message"), result.message}};
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

Result decodeResult(const QByteArray &line)
{
    const QJsonDocument document = QJsonDocument::fromJson(line);
    if (!document.isObject())
        return {false,
                QCoreApplication::translate(
                    "QuickAdd", "The running Trevik window gave an answer that cannot be read.")};
    const QJsonObject object = document.object();
    // A missing or mistyped "ok" reads as false, so an incomplete answer counts as a failure.
    return {object.value(QStringLiteral("ok")).toBool(),
            object.value(QStringLiteral("message")).toString()};
}

QString addedMessage(const Request &request, bool inOpenWindow)
{
    // Only the first line is quoted, so the title "Plan\nDetails" is reported as "Plan".
    const QString title = request.title.section(QLatin1Char('\n'), 0, 0);
    const QString column = TaskColumnLabel::label(request.column);
    // Both values go into one arg call, which fills the markers in a single pass; with two chained
    // calls, a title containing "%2" would be replaced by the column.
    return inOpenWindow
        ? QCoreApplication::translate("QuickAdd", "Added \"%1\" to %2 in the open window.")
              .arg(title, column)
        : QCoreApplication::translate("QuickAdd", "Added \"%1\" to %2.").arg(title, column);
}

std::optional<StoredWorkspace> usableStoredWorkspace(const PreferenceStore &preferences,
                                                     const AppSupportDirectory &appSupport,
                                                     QString &error)
{
    StoredWorkspace stored = StoredWorkspace::read(preferences, appSupport);
    if (!stored.chosen) {
        error = QCoreApplication::translate("QuickAdd",
                                            "No workspace has been chosen yet: start Trevik once "
                                            "and choose where its tasks are kept.");
        return std::nullopt;
    }
    if (stored.folder.isEmpty()) {
        error = AppSupportDirectory::unknownMessage() + u'.';
        return std::nullopt;
    }
    // A chosen folder that is not there may be a synced drive not mounted: never made here.
    if (!stored.isDefault && !QDir(stored.folder).exists()) {
        error = QCoreApplication::translate("QuickAdd", "The workspace folder \"%1\" is not there.")
                    .arg(stored.folder);
        return std::nullopt;
    }
    // A default folder that does not exist gets this far too, since the caller lets the storage
    // create it.
    return stored;
}

Result writeIntoStoredWorkspace(const Request &request, const PreferenceStore &preferences,
                                const AppSupportDirectory &appSupport)
{
    try {
        QString error;
        const auto stored = usableStoredWorkspace(preferences, appSupport, error);
        if (!stored)
            return {false, error};
        const QString &folder = stored->folder;
        // The default folder the program makes when it is missing; no other.
        const bool mayCreate = stored->isDefault;
        const StorageService storage(folder, mayCreate);
        const std::vector<Task> tasks = makeTasks(request);
        // A next occurrence first: should the finished card then fail, it is taken back.
        if (tasks.size() > 1) {
            // The stamp of the file just written is kept because taking it back below needs it.
            const FileStamp next = storage.saveTask(tasks[1]);
            try {
                storage.saveTask(tasks[0]);
            } catch (const StorageError &) {
                storage.deleteTaskFile(tasks[1].key, next);
                // Thrown on after the clean-up so that the outer handler words the failure like
                // any other storage error.
                throw;
            }
            return {true, addedMessage(request)};
        }
        storage.saveTask(tasks[0]);
        return {true, addedMessage(request)};
    } catch (const StorageError &error) {
        return {false,
                QCoreApplication::translate("QuickAdd", "The workspace folder cannot be used: %1")
                    .arg(error.message())};
    } catch (const PreferenceError &error) {
        return {false,
                QCoreApplication::translate("QuickAdd", "The settings could not be read: %1")
                    .arg(QString::fromUtf8(error.what()))};
    } catch (const std::exception &error) {
        // Handlers are tried in order, so the general one must stay last; placed earlier, it would
        // catch the types derived from it and their wording would be lost.
        return {false, QString::fromUtf8(error.what())};
    }
}

void addTo(KanbanState &state, const Request &request, std::function<void(const Result &)> reply)
{
    // Without a loaded board the reply comes at once and no operation is begun.
    if (!state.workspaceManager().isLoaded()) {
        reply({false,
               QCoreApplication::translate(
                   "QuickAdd",
                   "The open Trevik window has no board loaded yet; try again "
                   "once it shows one.")});
        return;
    }
    const auto rule = request.repeat.isEmpty() ? std::nullopt
                                               : RepeatRule::fromJson(request.repeat.toStdString());
    PendingOperation *operation = state.taskManager().createTask(
        request.title, request.details, request.column, request.tags, request.due, 0,
        rule ? rule->toMap() : QVariantMap());
    // The request is captured by copy because the answer may run long after addTo has returned,
    // when the caller's reference could be gone.
    const auto answer = [operation, request, reply = std::move(reply)] {
        if (operation->succeeded())
            reply({true, addedMessage(request, true)});
        else
            reply({false, operation->message()});
    };
    // An operation that is already done will not signal again, so connecting then would leave the
    // caller without a reply. Exactly one branch runs, which keeps the reply to a single call.
    if (operation->isDone())
        answer();
    else
        QObject::connect(operation, &PendingOperation::finished, operation, answer);
}

} // namespace QuickAdd
