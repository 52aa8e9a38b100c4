// SPDX-FileCopyrightText: 2027 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exchange_command.h"

#include "exchange/board_import.h"
#include "formatters/export_session.h"
#include "services/app_support_directory.h"
#include "services/preference_store.h"
#include "services/storage_error.h"
#include "services/storage_service.h"
#include "state/import_session.h"
#include "state/kanban_state.h"
#include "state/quick_add.h"
#include "state/stored_workspace.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace ExchangeCommand {

namespace {

// Imports or exports cards for the command line, or imports them inside an open window, and turns
// each result into printable text. runImport and runExport find the workspace through workspaceOf,
// reach its folder through StorageService and return an Outcome; their failures pass through
// failed. importInto works on the live state through an ImportSession and answers by callback,
// since it returns before the import ends. toJson and importFromJson carry a request between the
// two processes, so their keys must match. Both ways of importing word their result with
// summaryOf.
Outcome failed(const QString &why)
{
    return {1, QString(), QStringLiteral("trevik: ") + why};
}

// The workspace the settings name, as --add finds it; an error when there is none to use.
std::optional<StoredWorkspace> workspaceOf(const PreferenceStore &preferences,
                                           const AppSupportDirectory &appSupport, QString &error)
{
    try {
        // A std::exception thrown here ends as nullopt with its text in `error`, the same shape as
        // a workspace that cannot be used, so callers have one failure to test.
        return QuickAdd::usableStoredWorkspace(preferences, appSupport, error);
    } catch (const std::exception &failure) {
        error = QString::fromUtf8(failure.what());
        return std::nullopt;
    }
}

// "2 to Enlisted, 1 to Done": the columns that get cards.
QString perColumn(const BoardImport::Plan &plan)
{
    // Indexed by the numeric value of TaskColumn, while the text follows the order of
    // TaskColumnLabel::all.
    const auto counts = plan.perColumn();
    QStringList parts;
    for (TaskColumn column : TaskColumnLabel::all) {
        if (counts[size_t(column)] > 0)
            parts << QCoreApplication::translate("ExchangeCommand", "%1 to %2")
                         .arg(counts[size_t(column)])
                         .arg(column == TaskColumn::Deleted
                                  ? QCoreApplication::translate("ExchangeCommand", "the Bin")
                                  : TaskColumnLabel::label(column));
    }
    return parts.join(QStringLiteral(", "));
}

} // namespace

QString summaryOf(const BoardImport::Plan &plan, bool dryRun)
{
    const int count = int(plan.cards.size());
    // translate() fills in %n and picks the plural, which leaves %1 and %2. The arg() with two
    // arguments fills both at once, so a "%2" inside the source's name is not taken for a
    // placeholder.
    QString summary = count == 0
        ? QCoreApplication::translate("ExchangeCommand", "Nothing to import from %1.")
              .arg(ImportSession::sourceName(plan.format))
        : (dryRun ? QCoreApplication::translate(
               "ExchangeCommand", "Would import %n card(s) from %1: %2.", nullptr, count)
                  : QCoreApplication::translate("ExchangeCommand",
                                                "Imported %n card(s) from %1: %2.", nullptr, count))
              .arg(ImportSession::sourceName(plan.format), perColumn(plan));
    // Added for an empty plan too, so what could not be taken is still said when no card is left.
    for (const QString &note : plan.notes)
        summary += QStringLiteral("\n") + note;
    return summary;
}

QJsonObject toJson(const CommandLine::Exchange &request)
{
    // The path is made absolute because the receiving process may have another working directory,
    // where a bare "cards.csv" would name a different file.
    return {{QStringLiteral("file"), QFileInfo(request.file).absoluteFilePath()},
            {QStringLiteral("format"), request.format},
            {QStringLiteral("latin1"), request.latin1},
            {QStringLiteral("encoding"), request.encoding},
            {QStringLiteral("dryRun"), request.dryRun}};
}

CommandLine::Exchange importFromJson(const QJsonObject &object)
{
    // A key that is absent or of another type reads as an empty string or false, so nothing here
    // reports a malformed object.
    CommandLine::Exchange request;
    request.file = object.value(u"file").toString();
    request.format = object.value(u"format").toString();
    request.latin1 = object.value(u"latin1").toBool();
    request.encoding = object.value(u"encoding").toString();
    request.dryRun = object.value(u"dryRun").toBool();
    return request;
}

void importInto(KanbanState &state, const QJsonObject &json,
                std::function<void(const QuickAdd::Result &)> reply)
{
    const CommandLine::Exchange request = importFromJson(json);
    if (!state.workspaceManager().isLoaded()) {
        reply({false,
               QCoreApplication::translate("QuickAdd",
                                           "The open Trevik window has no board loaded "
                                           "yet; try again once it shows one.")});
        return;
    }
    // The session has no parent: each way out of the handlers below must reply and then call
    // deleteLater(), or it stays in memory.
    auto *session = new ImportSession();
    session->setTasks(&state.taskManager());
    session->setFile(request.file);
    session->setLatin1(request.latin1);
    session->setEncoding(request.encoding);
    session->setFormat(BoardImport::formatFromName(request.format));
    // Connected before read(), so no change of state is missed. The session is also the context
    // object, which ends the connection with it; `request` and `reply` are captured by value
    // because importInto's own variables may be gone by then.
    QObject::connect(session, &ImportSession::stateChanged, session, [session, request, reply] {
        if (session->state() == ImportSession::Reading)
            return;
        const bool ready = session->state() == ImportSession::Ready;
        // Three cases end here without writing: a failed read replies with the session's error,
        // while a dry run or a file with no cards replies as a success with the summary.
        if (!ready || request.dryRun || session->total() == 0) {
            reply({ready, ready ? summaryOf(session->plan(), request.dryRun) : session->error()});
            session->deleteLater();
            return;
        }
        // The reply waits for the operation to finish, so it tells what was done rather than what
        // was begun. The session has to live until then, as the summary is made from its plan.
        PendingOperation *operation = session->importCards();
        QObject::connect(operation, &PendingOperation::finished, session,
                         [session, operation, reply] {
                             reply({operation->succeeded(),
                                    operation->succeeded() ? summaryOf(session->plan(), false)
                                                           : operation->message()});
                             session->deleteLater();
                         });
    });
    session->read();
}

Outcome runImport(const CommandLine::Exchange &request, const PreferenceStore &preferences,
                  const AppSupportDirectory &appSupport, bool windowRuns)
{
    // A dry run is let through beside an open window because it writes nothing.
    if (windowRuns && !request.dryRun)
        return failed(QCoreApplication::translate(
            "ExchangeCommand",
            "Trevik is open: close its window first, so that the board and the "
            "cards imported stay one."));
    BoardImport::Options options;
    options.format = BoardImport::formatFromName(request.format);
    options.encoding = request.latin1 ? BoardImport::Encoding::Latin1 : BoardImport::Encoding::Utf8;
    options.encodingName = request.encoding.toLatin1();
    // Read before the workspace is looked up, so a file that cannot be used is reported without
    // touching the folder.
    const BoardImport::Plan plan = BoardImport::readFile(request.file, options);
    if (!plan.ok())
        return failed(plan.error);
    QString error;
    const auto workspace = workspaceOf(preferences, appSupport, error);
    if (!workspace)
        return failed(error);

    const int count = int(plan.cards.size());
    const QString summary = summaryOf(plan, request.dryRun);
    // Nothing to import still counts as done: exit status 0, with the summary on standard output.
    if (request.dryRun || count == 0)
        return {0, summary, QString()};

    const StorageService storage(workspace->folder, workspace->isDefault);
    // The key and stamp of each file saved, which is what deleteTaskFile needs to take it back.
    std::vector<std::pair<QString, FileStamp>> written;
    try {
        for (const BoardImport::Card &card : plan.cards) {
            const Task task = BoardImport::taskOf(card);
            // saveTask() runs before the pair is added, so a card whose save throws is not listed.
            // If the third of five fails, `written` holds two, and they are removed second first.
            written.emplace_back(task.key, storage.saveTask(task));
        }
    } catch (const StorageError &failure) {
        // None, rather than part of it: those written go again.
        for (auto it = written.rbegin(); it != written.rend(); ++it) {
            // One file that cannot be deleted must not stop the removal of the others.
            try {
                storage.deleteTaskFile(it->first, it->second);
            } catch (const StorageError &) {
            }
        }
        return failed(
            QCoreApplication::translate(
                "ExchangeCommand", "The workspace folder cannot be used: %1; nothing was imported.")
                .arg(failure.message()));
    }
    return {0, summary, QString()};
}

Outcome runExport(const CommandLine::Exchange &request, const PreferenceStore &preferences,
                  const AppSupportDirectory &appSupport)
{
    QString error;
    const auto workspace = workspaceOf(preferences, appSupport, error);
    if (!workspace)
        return failed(error);
    std::vector<QString> unreadable;
    std::vector<std::shared_ptr<Task>> tasks;
    try {
        // Task files that cannot be read are collected instead of ending the export; the rest are
        // still written.
        tasks = StorageService(workspace->folder, false).loadAllSharedTasks(&unreadable);
    } catch (const StorageError &failure) {
        return failed(failure.message());
    }
    // The board's order: by column, last moved first.
    std::stable_sort(tasks.begin(), tasks.end(), [](const auto &a, const auto &b) {
        // The column decides first, by its enum value; within a column the later lastMovedAt comes
        // first. Cards equal in both keep the order they were loaded in, as the sort is stable.
        if (a->column != b->column)
            return a->column < b->column;
        return a->lastMovedAt > b->lastMovedAt;
    });
    const QString written
        = QCoreApplication::translate("ExchangeCommand", "Wrote %n card(s) to %1.", nullptr,
                                      int(tasks.size()))
              .arg(request.file);
    // The command line checked the format; a PDF's fonts come with the GUI application main made.
    if (const QString error = ExportSession::writeFile(request.file, request.format, tasks,
                                                       ExportSession::boardTitle());
        !error.isEmpty())
        return failed(QCoreApplication::translate("ExchangeCommand", "\"%1\" cannot be written: %2")
                          .arg(request.file, error));
    QString summary = written;
    // Unreadable files add a line to the summary but leave the exit status at 0, since the export
    // itself was written.
    if (!unreadable.empty())
        summary
            += QStringLiteral("\n")
            + QCoreApplication::translate(
                   "ExchangeCommand",
                   "%n task file(s) could not be read and are not in it (trevik --check says why).",
                   nullptr, int(unreadable.size()));
    return {0, summary, QString()};
}

} // namespace ExchangeCommand
