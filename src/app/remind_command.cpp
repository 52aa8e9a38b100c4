// SPDX-FileCopyrightText: 2027 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "remind_command.h"

#include "command_line.h"
#include "records/clock.h"
#include "services/desktop_notifier.h"
#include "state/remind_summary.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>
#include <cstdio>

namespace RemindCommand {

namespace {

// Prints the reminder summary, sends it as one desktop notification and keeps the process alive in
// a local event loop until that notification is opened, closed or has waited too long. The
// summary's exit code is returned at once when it is not 0, and nothing is sent when there are no
// notices. The callbacks share the locals of run() by reference: the loop, the status and the
// notification's id.
void print(std::FILE *stream, const QString &text)
{
    std::fputs(CommandLine::printable(text).toLocal8Bit().constData(), stream);
    if (!text.endsWith(u'\n'))
        std::fputc('\n', stream);
}

} // namespace

int run(const PreferenceStore &preferences, const AppSupportDirectory &appSupport,
        DesktopNotifier &notifier)
{
    const RemindSummary::Result summary
        = RemindSummary::read(preferences, appSupport, Clock::current().now().toQDateTime());
    if (summary.exitCode != 0) {
        print(stderr, QStringLiteral("trevik: %1").arg(summary.printed));
        return summary.exitCode;
    }
    print(stdout, summary.printed);
    if (summary.notices.empty())
        return 0;

    QEventLoop loop;
    uint shown = 0;
    int status = 0;
    notifier.send(
        {summary.text.summary,
         summary.text.body,
         {{QString::fromLatin1(DesktopNotifier::OpenAction),
           QCoreApplication::translate("ReminderNotices", "Open")}}},
        [&](uint id) {
            shown = id;
            if (id == 0) {
                print(stderr,
                      QStringLiteral("trevik: %1")
                          .arg(QCoreApplication::translate(
                              "RemindCommand", "The desktop's notifications cannot be reached.")));
                status = 1;
                // Has no effect before exec() has begun, so a failure reported during send() is
                // caught by the status check below; one reported later ends the wait here.
                loop.quit();
            }
        });
    // Refused at once (no session bus).
    if (status != 0)
        return status;
    // With the loop as context, this connection ends when run() returns, so a later signal cannot
    // reach its dead locals.
    QObject::connect(&notifier, &DesktopNotifier::actionInvoked, &loop,
                     [&](uint id, const QString &action) {
                         if (id != shown || action != QLatin1String(DesktopNotifier::OpenAction))
                             return;
                         // The board opens with the reminders shown (or the running one shows
                         // them).
                         QProcess::startDetached(QCoreApplication::applicationFilePath(),
                                                 {QStringLiteral("--reminders")});
                         // The board was started detached, so it lives on when this process ends.
                         loop.quit();
                     });
    QObject::connect(&notifier, &DesktopNotifier::closed, &loop, [&](uint id) {
        if (id == shown)
            loop.quit();
    });
    QTimer::singleShot(MaxWaitMs, &loop, &QEventLoop::quit);
    loop.exec();
    return status;
}

} // namespace RemindCommand
