// SPDX-FileCopyrightText: 2027 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "remind_summary.h"

#include "services/app_support_directory.h"
#include "services/storage_error.h"
#include "services/storage_service.h"
#include "services/stored_settings.h"
#include "services/support_file.h"
#include "stored_workspace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace RemindSummary {

namespace {

// What the running program held with "Tomorrow" in this workspace.
ReminderLog heldIn(const AppSupportDirectory &appSupport, const QString &workspace)
{
    ReminderLog held;
    const QString path = SupportFile::pathIn(&appSupport, ReminderLog::FileName);
    // Without a support folder there is no log to read, so the empty one goes back and no card
    // counts as held.
    if (path.isEmpty())
        return held;
    // An absent file or key yields empty objects down this chain, which also ends in an empty log.
    const QJsonObject all = SupportFile::readObject(path).object.value(u"workspaces").toObject();
    // Only the holds are copied. With dueSaid and staleSaid left empty, toSay() does not skip
    // cards that the running program has already said.
    held.heldUntil = ReminderLog::fromJson(all.value(workspace).toObject()).heldUntil;
    return held;
}

} // namespace

// Each early return sets exitCode 1 and puts the reason in `printed`; `notices` and `text` are
// filled only once the tasks have been loaded.
Result read(const PreferenceStore &preferences, const AppSupportDirectory &appSupport,
            const QDateTime &now)
{
    Result result;
    StoredWorkspace workspace;
    AppSettings settings;
    try {
        workspace = StoredWorkspace::read(preferences, appSupport);
        settings = StoredSettings::load(preferences);
    } catch (const std::exception &error) {
        result.exitCode = 1;
        result.printed = QString::fromUtf8(error.what());
        return result;
    }
    // Two cases share this exit: nothing chosen yet, or a choice whose folder came out empty,
    // which gets the support folder's own message.
    if (!workspace.chosen || workspace.folder.isEmpty()) {
        result.exitCode = 1;
        result.printed = workspace.chosen
            ? AppSupportDirectory::unknownMessage() + u'.'
            : QCoreApplication::translate(
                "RemindSummary",
                "No workspace has been chosen yet: start Trevik once and choose where its tasks "
                "are kept.");
        return result;
    }
    // The cleaned absolute path is also the key that heldIn() looks up by exact match, so another
    // spelling of the same folder would find no held cards. "/a/b/../c/" becomes "/a/c".
    const QString folder = QDir::cleanPath(QFileInfo(workspace.folder).absoluteFilePath());
    std::vector<TaskPtr> tasks;
    std::vector<QString> unreadable;
    // A default workspace whose folder does not exist yet counts as one without tasks, not as an
    // error. If something other than a folder stands at that path, the check below still fails.
    if (!(workspace.isDefault && !QFileInfo::exists(folder))) {
        if (!QFileInfo(folder).isDir()) {
            result.exitCode = 1;
            result.printed = QCoreApplication::translate(
                                 "RemindSummary", "The workspace folder \"%1\" is not there.")
                                 .arg(folder);
            return result;
        }
        try {
            // Files that cannot be read are collected rather than ending the run; the readable
            // tasks are still worked out, and the count is added to the output below.
            tasks = StorageService(folder).loadAllSharedTasks(&unreadable);
        } catch (const StorageError &error) {
            result.exitCode = 1;
            result.printed = QCoreApplication::translate("RemindSummary",
                                                         "The workspace folder cannot be read: %1")
                                 .arg(error.message());
            return result;
        }
    }
    const QDate today = now.toLocalTime().date();
    const qint64 nowUsecs = now.toMSecsSinceEpoch() * 1000;
    const ReminderSchedule::Candidates cards
        = ReminderSchedule::candidatesOf(tasks, nowUsecs, today, settings.reminderDays);
    // Said whenever asked: the notice time is the start of the day, and nothing counts as said.
    const ReminderSchedule::Rules rules {settings.dueNotices, settings.staleNotices,
                                         settings.reminderDays, 0};
    result.notices = ReminderSchedule::toSay(cards, now, rules, heldIn(appSupport, folder));
    result.text = ReminderSchedule::textOf(result.notices);
    QStringList lines;
    // Having nothing to say keeps exitCode 0. The line tells apart a quiet day from both kinds
    // being switched off.
    if (result.notices.empty())
        lines << (rules.due || rules.stale
                      ? QCoreApplication::translate("RemindSummary", "Nothing is due or stale.")
                      : QCoreApplication::translate(
                          "RemindSummary", "Due and stale reminders are both turned off."));
    else
        lines << result.text.summary << result.text.body;
    if (!unreadable.empty())
        lines << QCoreApplication::translate("RemindSummary",
                                             "%n task file(s) cannot be read: trevik --check "
                                             "lists them.",
                                             nullptr, int(unreadable.size()));
    result.printed = lines.join(u'\n');
    return result;
}

} // namespace RemindSummary
