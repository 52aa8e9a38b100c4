// SPDX-FileCopyrightText: 2027 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reminder_notices.h"

#include "board_clock.h"
#include "records/clock.h"
#include "reminder_manager.h"
#include "services/app_support_directory.h"
#include "services/desktop_notifier.h"
#include "services/disk_queue.h"
#include "services/logging.h"
#include "services/support_file.h"
#include "settings_manager.h"
#include "workspace_manager.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonDocument>

namespace {

// In milliseconds. scheduleWrite() restarts the timer at each change, so a run of changes ends in
// one write, 400 ms after the last.
constexpr int WriteDelayMs = 400;
// A service that refused a notification is asked again after this long, not every minute.
constexpr qint64 QuietAfterRefusalMs = 10 * 60 * 1000;

// Carries the result of the disk work in load() to the function that takes it over into the
// members.
struct Read
{
    // Keyed by workspace folder, as in the file and in m_logs.
    QHash<QString, ReminderLog> logs;
    QString error;
};

} // namespace

// The signals lead to schedule(), not straight to check(), so changes from several sources share
// one look. Until load() has finished, ready() is false and these calls do nothing.
ReminderNotices::ReminderNotices(const Board &board, ReminderManager &reminders,
                                 SettingsManager &settings, WorkspaceManager &workspace,
                                 BoardClock &clock,
                                 std::shared_ptr<const AppSupportDirectory> support,
                                 QObject *parent)
    : QObject(parent)
    , m_board(board)
    , m_reminders(reminders)
    , m_settings(settings)
    , m_workspace(workspace)
    , m_clock(clock)
    , m_support(std::move(support))
    , m_disk(std::make_unique<DiskQueue>())
{
    m_gather.setSingleShot(true);
    m_gather.setInterval(GatherMs);
    connect(&m_gather, &QTimer::timeout, this, &ReminderNotices::check);
    m_writeTimer.setSingleShot(true);
    m_writeTimer.setInterval(WriteDelayMs);
    connect(&m_writeTimer, &QTimer::timeout, this, &ReminderNotices::write);
    connect(&reminders, &ReminderManager::remindersChanged, this, &ReminderNotices::schedule);
    connect(&clock, &BoardClock::ticked, this, &ReminderNotices::schedule);
    connect(&settings, &SettingsManager::settingsChanged, this, &ReminderNotices::schedule);
    connect(&workspace, &WorkspaceManager::isLoadedChanged, this, &ReminderNotices::schedule);
    connect(&workspace, &WorkspaceManager::workspacePathChanged, this, &ReminderNotices::schedule);
    load();
}

// A write still waiting on its timer is posted first, so that the drain, given up to 2000 ms,
// covers it too.
ReminderNotices::~ReminderNotices()
{
    if (m_writeTimer.isActive())
        write();
    m_disk->drain(2000);
}

void ReminderNotices::setNotifier(std::shared_ptr<DesktopNotifier> notifier)
{
    // The notifier is shared and may outlive its use here; without this, an old one would go on
    // calling actionInvoked().
    if (m_notifier)
        m_notifier->disconnect(this);
    m_notifier = std::move(notifier);
    if (m_notifier) {
        connect(m_notifier.get(), &DesktopNotifier::actionInvoked, this,
                &ReminderNotices::actionInvoked);
        connect(m_notifier.get(), &DesktopNotifier::closed, this,
                [this](uint id) { m_shown.remove(id); });
    }
    schedule();
}

QString ReminderNotices::filePath() const
{
    return SupportFile::pathIn(m_support.get(), ReminderLog::FileName);
}

ReminderLog ReminderNotices::log() const
{
    // value() gives an empty log for a workspace not seen yet and, unlike operator[], adds no
    // entry for it.
    return m_logs.value(m_workspace.workspacePath());
}

ReminderSchedule::Rules ReminderNotices::rules() const
{
    const AppSettings &settings = m_settings.settings();
    return {settings.dueNotices, settings.staleNotices, settings.reminderDays,
            settings.noticeMinutes};
}

bool ReminderNotices::ready() const
{
    const AppSettings &settings = m_settings.settings();
    return m_notifier && m_loaded && m_workspace.isLoaded() && m_settings.settingsRead()
        && (settings.dueNotices || settings.staleNotices);
}

void ReminderNotices::schedule()
{
    if (!ready())
        return;
    // The notice time may fall between the minute's ticks (a clock set in a test, a laptop
    // woken): the clock is asked to wake then too.
    const QDate today = ReminderManager::today();
    // With noticeMinutes at 540 the moment is 09:00 today: at 08:59 a wake is asked for, from
    // 09:00 on none is.
    const QDateTime at = ReminderSchedule::noticeTime(today, m_settings.settings().noticeMinutes);
    if (at > Clock::current().now().toQDateTime())
        m_clock.wakeAt(at);
    // A running timer is left alone, so steady changes cannot put the look off for ever. Changes
    // at 0, 500 and 1400 ms are all looked at together at 1500 ms.
    if (!m_gather.isActive())
        m_gather.start();
}

void ReminderNotices::checkNow()
{
    // Drops the pending look, which this one replaces.
    m_gather.stop();
    check();
}

void ReminderNotices::check()
{
    // Asked again because the settings, workspace or notifier may have changed while the gather
    // timer ran.
    if (!ready())
        return;
    const QDateTime now = Clock::current().now().toQDateTime();
    // Nothing is marked as said during the quiet time, so the cards are still waiting when a later
    // tick leads here.
    if (now.toMSecsSinceEpoch() < m_quietUntilMs)
        return;
    const QString workspace = m_workspace.workspacePath();
    if (workspace.isEmpty())
        return;
    ReminderLog &log = m_logs[workspace];
    const QDate today = now.toLocalTime().date();
    // Only the lists of the kinds said: the stale one looks at every working card.
    const ReminderSchedule::Rules rules = this->rules();
    const ReminderSchedule::Candidates cards {rules.due ? m_reminders.dueTasks() : TaskList(),
                                              rules.stale ? m_reminders.reminders() : TaskList()};
    const std::vector<ReminderNotice> said = ReminderSchedule::toSay(cards, now, rules, log);
    if (said.empty())
        return;
    // Noted at once, so that the next look (a minute on) does not say them again while the
    // service answers; put back if it refuses.
    const ReminderLog before = log;
    ReminderSchedule::markSaid(log, said, today);
    // Drops entries of cards that left the board or the working columns. The board holds the open
    // workspace's cards, so only that workspace's log may be pruned against it.
    log.prune(
        [this](const QString &key) {
            const TaskPtr task = m_board.find(key);
            return task && Board::isWorking(task->column);
        },
        today);
    scheduleWrite();

    const ReminderSchedule::Text text = ReminderSchedule::textOf(said);
    // Holds every card said, also those the text only counts as "more", so "Tomorrow" holds them
    // as well.
    QStringList taskKeys;
    for (const ReminderNotice &notice : said)
        taskKeys << notice.key;
    DesktopNotifier::Notice notice {text.summary,
                                    text.body,
                                    {{QString::fromLatin1(DesktopNotifier::OpenAction),
                                      QCoreApplication::translate("ReminderNotices", "Open")},
                                     {QString::fromLatin1(DesktopNotifier::TomorrowAction),
                                      QCoreApplication::translate("ReminderNotices", "Tomorrow")}}};
    // The workspace and its old log are captured by value and looked up again in the reply: the
    // user may have switched workspace by then, and a reference into m_logs may no longer be
    // valid.
    m_notifier->send(notice, [this, workspace, before, taskKeys, summary = text.summary](uint id) {
        // An id of 0 means refused. The old log makes the cards unsaid again, and m_quietUntilMs
        // keeps check() from asking for ten minutes.
        if (id == 0) {
            qCWarning(lcStorage) << "the desktop did not take a reminder notification";
            m_logs[workspace] = before;
            m_quietUntilMs
                = Clock::current().now().toQDateTime().toMSecsSinceEpoch() + QuietAfterRefusalMs;
            scheduleWrite();
            return;
        }
        m_shown.insert(id, taskKeys);
        emit noticeSent(id, summary, taskKeys);
    });
}

void ReminderNotices::actionInvoked(uint id, const QString &action)
{
    const auto shown = m_shown.constFind(id);
    // Ids not in m_shown, such as a notification already closed, are ignored.
    if (shown == m_shown.constEnd())
        return;
    // A copy, since the entry may be removed from m_shown while the signals below are handled.
    const QStringList keys = *shown;
    if (action == QLatin1String(DesktopNotifier::TomorrowAction)) {
        ReminderSchedule::holdUntilTomorrow(m_logs[m_workspace.workspacePath()], keys,
                                            ReminderManager::today());
        scheduleWrite();
    } else if (action == QLatin1String(DesktopNotifier::OpenAction)) {
        // A single card that has since left the board cannot be opened, so the panel is asked for
        // instead.
        if (keys.size() == 1 && m_board.find(keys.front()))
            emit openTaskRequested(keys.front());
        else
            emit openRemindersRequested();
    }
}

void ReminderNotices::load()
{
    const QString path = filePath();
    // Without a support folder the log lives in memory only: it counts as loaded at once, and
    // scheduleWrite() never starts its timer.
    if (path.isEmpty()) {
        m_loaded = true;
        return;
    }
    // The work function captures only the path and touches no member; the members change in the
    // second function.
    m_disk->post(
        [path]() -> Read {
            const SupportFile::Read file = SupportFile::readObject(path);
            Read read;
            read.error = file.error;
            const QJsonObject workspaces = file.object.value(u"workspaces").toObject();
            for (auto it = workspaces.begin(); it != workspaces.end(); ++it)
                read.logs.insert(it.key(), ReminderLog::fromJson(it.value().toObject()));
            return read;
        },
        [this](Read read) {
            // A failed read is logged but still ends in m_loaded, so reminders go on with whatever
            // logs came back.
            if (!read.error.isEmpty())
                qCWarning(lcStorage) << "what the reminders said could not be read:" << read.error;
            // Said before the file was read (nothing is: checks wait for it), kept over it.
            for (auto it = m_logs.begin(); it != m_logs.end(); ++it)
                read.logs.insert(it.key(), it.value());
            m_logs = std::move(read.logs);
            // Has to be set before schedule(), which returns at once while ready() is false.
            m_loaded = true;
            schedule();
        });
}

void ReminderNotices::scheduleWrite()
{
    if (!filePath().isEmpty())
        m_writeTimer.start();
}

void ReminderNotices::write()
{
    // write() is also called directly by drain() and the destructor; a timer left running would
    // write the same again.
    m_writeTimer.stop();
    const QString path = filePath();
    if (path.isEmpty())
        return;
    // The file is replaced as a whole, so the logs of all workspaces go in, not just the open
    // one's. Empty logs are left out.
    QJsonObject workspaces;
    for (auto it = m_logs.begin(); it != m_logs.end(); ++it)
        if (!it.value().isEmpty())
            workspaces[it.key()] = it.value().toJson();
    const QByteArray bytes = QJsonDocument(QJsonObject {{QStringLiteral("version"), 1},
                                                        {QStringLiteral("workspaces"), workspaces}})
                                 .toJson(QJsonDocument::Indented);
    // The bytes are built before posting, so the queued work never reads m_logs while it changes.
    m_disk->post([path, bytes] { return SupportFile::write(path, bytes); },
                 [](const QString &error) {
                     if (!error.isEmpty())
                         qCWarning(lcStorage)
                             << "what the reminders said could not be written:" << error;
                 });
}

bool ReminderNotices::drain(int ms)
{
    // Posts the waiting write first, otherwise the queue could be empty with changes still
    // unsaved.
    if (m_writeTimer.isActive())
        write();
    return m_disk->drain(ms);
}
