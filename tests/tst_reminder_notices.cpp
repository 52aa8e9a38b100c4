// SPDX-FileCopyrightText: 2027 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app_setup.h"
#include "fakes/fake_app_support_directory.h"
#include "fakes/fake_notifier.h"
#include "fakes/fixed_clock.h"
#include "fakes/memory_preference_store.h"
#include "fakes/operations.h"
#include "fakes/test_files.h"
#include "platform/login_reminder.h"
#include "state/kanban_state.h"
#include "state/remind_summary.h"
#include "state/reminder_schedule.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <ctime>

using namespace TestFiles;
using Kind = ReminderNotice::Kind;

namespace {

// The user's time zone for a while; the one before comes back after.
class TimeZone
{
public:
    // Puts the zone into TZ and calls tzset, because the C library keeps using the zone it read
    // earlier until it is told to look again. Tests declare this object first, so it is destroyed
    // last and everything built after it still ends in the same zone.
    explicit TimeZone(const char *zone)
        : m_before(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        ::tzset();
    }
    // Restoring takes the same two steps as setting. Without the second tzset, later tests would
    // go on computing local days in this test's zone.
    ~TimeZone()
    {
        qputenv("TZ", m_before);
        ::tzset();
    }

private:
    QByteArray m_before;
};

// A moment given as UTC digits, whatever zone the test runs in.
QDateTime utc(const char *iso)
{
    // The string carries no zone suffix, so it is first read as local time. setTimeSpec then keeps
    // the digits and changes what they mean: "2027-03-26T08:00:00" becomes 08:00 UTC, not 08:00
    // local converted to UTC.
    QDateTime time = QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate);
    time.setTimeSpec(Qt::UTC);
    return time;
}

DateTime movedAt(const char *isoUtc)
{
    // Qt counts milliseconds and DateTime microseconds, hence the factor 1000.
    return DateTime::fromUsecsSinceEpoch(utc(isoUtc).toMSecsSinceEpoch() * 1000, true);
}

// A card in memory, with no file behind it. Key and id are the same string, so the expected lists
// can name a card by its key.
TaskPtr card(const char *key, TaskColumn column, std::optional<QDate> due, const char *moved)
{
    auto task = std::make_shared<Task>();
    task->key = task->id = QString::fromLatin1(key);
    task->title = QStringLiteral("Card %1").arg(task->key);
    task->column = column;
    task->due = due;
    task->lastMovedAt = movedAt(moved);
    return task;
}

// Two days before Berlin's change to summer time on 28 March, so rows dated a few days later cross
// that change with the same board.
const QDate Friday(2027, 3, 26);

// The board of every row: due today, overdue, due tomorrow, due today but done, idle five days
// without a due day, and moved this morning.
std::vector<TaskPtr> board()
{
    // "late" is due on Wednesday 24 March and was last moved on 20 March, so it is overdue and
    // stale at once; several rows turn on which of the two it is said as. "done" has been idle
    // longest of all, yet no row expects it.
    return {card("today", TaskColumn::Enlisted, Friday, "2027-03-25T10:00:00"),
            card("late", TaskColumn::InProgress, Friday.addDays(-2), "2027-03-20T08:00:00"),
            card("tomorrow", TaskColumn::Blocked, Friday.addDays(1), "2027-03-25T10:00:00"),
            card("done", TaskColumn::Done, Friday, "2027-03-10T10:00:00"),
            card("idle", TaskColumn::Enlisted, std::nullopt, "2027-03-21T07:00:00"),
            card("fresh", TaskColumn::Enlisted, std::nullopt, "2027-03-26T06:00:00")};
}

// Flattens notices to "key/kind" in their given order, so comparing two lists checks the order as
// well as the choice of cards.
QStringList said(const std::vector<ReminderNotice> &notices)
{
    QStringList list;
    for (const ReminderNotice &notice : notices)
        list << notice.key
                + (notice.kind == Kind::Stale         ? "/stale"
                       : notice.kind == Kind::Overdue ? "/overdue"
                                                      : "/today");
    return list;
}

// Builds the JSON by hand with the id as its first key, which putTask relies on. The one moved
// time fills all three timestamps. Values go in unescaped, so an id or title must hold no quote or
// backslash.
QByteArray taskFile(const QString &id, const QString &title, const QString &column,
                    const QString &moved, const QString &due = QString())
{
    // The text stops after the metadata object with the outer brace still open, so that a due day
    // can be appended before the closing brace is added.
    QString text
        = QStringLiteral("{\"id\":\"%1\",\"title\":\"%2\",\"details\":\"\",\"column\":\"%3\","
                         "\"metadata\":{\"createdAt\":\"%4\",\"lastMovedAt\":\"%4\","
                         "\"enlistedAt\":\"%4\"}")
              .arg(id, title, column, moved);
    // Without a due day the key is left out altogether, not written as an empty string.
    if (!due.isEmpty())
        text += QStringLiteral(",\"due\":\"%1\"").arg(due);
    return (text + u'}').toUtf8();
}

// A file, its folders made first.
void put(const QString &path, const QByteArray &content)
{
    // mkpath also succeeds when the folder is already there, so several files can be put into one
    // folder in turn.
    QDir().mkpath(QFileInfo(path).absolutePath());
    writeFile(path, content);
}

// A task file of the test's workspace, named after its id.
void putTask(const QTemporaryDir &root, const QByteArray &file)
{
    // Splitting {"id":"a",... at the quotes gives {, id, a colon, then a: field 3 is the id. This
    // holds only while "id" comes first in the file.
    const QString id = QString::fromUtf8(file).section(u'"', 3, 3);
    put(root.filePath("workspace/tasks/" + id + ".json"), file);
}

// One program's run over a workspace and a support folder of its own, with a fake notification
// service.
struct Run
{
    // The preferences are filled before KanbanState is built on them, and the fake notifier is set
    // before start() opens the workspace, so no look can come before either. Stale notices are
    // switched on here; due notices are left at their default, which the tests expect to be on.
    explicit Run(const QString &root)
        : prefs(std::make_shared<MemoryPreferenceStore>())
        , workspace(root + "/workspace")
        , notifier(std::make_shared<FakeNotifier>())
    {
        prefs->setValue("tv_workspaceDir", workspace);
        prefs->setValue("tv_workspaceChosen", true);
        prefs->setValue("tv_staleNotices", true);
        state = std::make_unique<KanbanState>(
            prefs, std::make_shared<FakeAppSupportDirectory>(root + "/support"));
        state->reminderNotices().setNotifier(notifier);
    }
    // Drains the state before the members go, with a limit of 5000 ms. Tests end a Run's scope
    // before they check the support folder or start a second Run over the same root.
    ~Run() { state->drain(5000); }
    // True once the workspace has opened without an error text and the record of what was said has
    // been loaded. The wait for loading is skipped when opening fails, and gives up after five
    // seconds.
    bool start()
    {
        const QString error = awaitOperation(state->workspaceManager().initialize());
        return error.isEmpty()
            && QTest::qWaitFor([this] { return state->reminderNotices().isLoaded(); }, 5000);
    }
    // Looks now, and lets the service's answer come back.
    void look()
    {
        // The tick comes before the check so that the state has taken up the time the test has
        // just set. The short wait runs the event loop, without which the fake's answer would not
        // arrive before the test's next comparison.
        state->clock().tick();
        state->reminderNotices().checkNow();
        QTest::qWait(20);
    }

    // Shared with the state, so a test can hand the very same settings to RemindSummary::read.
    std::shared_ptr<MemoryPreferenceStore> prefs;
    // The same folder that putTask writes to, given that both start from one root.
    QString workspace;
    // Belongs to this run alone: a second Run starts with an empty list of shown notifications,
    // even when both use the same folders.
    std::shared_ptr<FakeNotifier> notifier;
    // Declared last and therefore destroyed first, while the preferences and the notifier are
    // still held by the Run. Made in the constructor's body, as the preferences must be set first.
    std::unique_ptr<KanbanState> state;
};

} // namespace

// The desktop's reminders: which cards are said when (with a fixed clock and time zone), in
// what words, once, and what their actions do; `trevik --remind`'s reading of a workspace; the
// login entry.
class TestReminderNotices : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls a slot ending in _data before its namesake and then runs the namesake once for
    // each row; the other slots run once.
    void whatIsSaidWhen_data();
    void whatIsSaidWhen();
    void theWords_data();
    void theWords();
    void saidOnceAcrossStartsInOneNotification();
    void aCardMovedAwayBeforeItsTimeIsNotSaid();
    void openAndTomorrow();
    void aRefusedNoticeIsSaidLater();
    void remindSummaryReadsOnly();
    void loginEntryIsValidAndRemoved();
    void loginEntryFollowsOnlyChanges();
    void loginEntryQuotesThePath_data();
    void loginEntryQuotesThePath();
};

// Qt Test runs this before the other slots. The summaries with a count in them, in theWords and in
// the notification tests, are compared letter by letter and depend on it.
void TestReminderNotices::initTestCase()
{
    // The English plural forms ("3 cards").
    AppSetup::installTranslations();
}

void TestReminderNotices::whatIsSaidWhen_data()
{
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<bool>("due");
    QTest::addColumn<bool>("stale");
    // Minutes after local midnight: 540 is 09:00, 150 is 02:30 and 0 is midnight itself.
    QTest::addColumn<int>("noticeMinutes");
    // What was said before, as "key=due:DAY", "key=stale" (this spell) or "key=held:DAY".
    QTest::addColumn<QStringList>("before");
    // In the order they must be said, as said() writes them; an empty list means silence.
    QTest::addColumn<QStringList>("expected");

    // Nine o'clock, the notice time of the rows that do not test another one.
    const int nine = 9 * 60;
    const QStringList none;
    // Berlin is UTC+1 until 28 March 2027, 02:00, then UTC+2.
    QTest::newRow("a minute before the time")
        << "Europe/Berlin" << utc("2027-03-26T07:59:00") << true << false << nine << none << none;
    // 08:00 UTC is 09:00 in Berlin, minute 540 exactly, so the notice time itself counts as
    // reached. The row before it, one minute earlier, is still silent.
    QTest::newRow("at the time: overdue first, not tomorrow's, not a done card")
        << "Europe/Berlin" << utc("2027-03-26T08:00:00") << true << false << nine << none
        << QStringList {"late/overdue", "today/today"};
    // It is 16:00 in Berlin, long past the notice time, so only the record of 26 March keeps both
    // cards quiet.
    QTest::newRow("said today already")
        << "Europe/Berlin" << utc("2027-03-26T15:00:00") << true << false << nine
        << QStringList {"late=due:2027-03-26", "today=due:2027-03-26"} << none;
    // A due record silences a card for the day it names and no longer: 25 March does not cover the
    // 26th. "today" has no record and is said in any case.
    QTest::newRow("said yesterday: said again today")
        << "Europe/Berlin" << utc("2027-03-26T08:00:00") << true << false << nine
        << QStringList {"late=due:2027-03-25"} << QStringList {"late/overdue", "today/today"};
    // The hold touches one card; "today" is still said in the same look.
    QTest::newRow("held until tomorrow")
        << "Europe/Berlin" << utc("2027-03-26T08:00:00") << true << false << nine
        << QStringList {"late=held:2027-03-27"} << QStringList {"today/today"};
    // The day of a hold is the first day the card may be said again, not the last day of silence.
    QTest::newRow("held until today: said")
        << "Europe/Berlin" << utc("2027-03-26T08:00:00") << true << false << nine
        << QStringList {"late=held:2027-03-26"} << QStringList {"late/overdue", "today/today"};
    // 07:00 in Berlin. Stale notices do not wait for the notice time. "late" has been idle for
    // nearly six days too, but while due notices are on it is kept back for 09:00 instead of being
    // said as stale first.
    QTest::newRow("stale at once, before the time; a due card waits to be said as due")
        << "Europe/Berlin" << utc("2027-03-26T06:00:00") << true << true << nine << none
        << QStringList {"idle/stale"};
    // 09:30 in Berlin. "late" qualifies twice and appears once, as overdue, and the due cards come
    // ahead of the stale one.
    QTest::newRow("both kinds at the time: a card due and stale said once")
        << "Europe/Berlin" << utc("2027-03-26T08:30:00") << true << true << nine << none
        << QStringList {"late/overdue", "today/today", "idle/stale"};
    // A spell is known by the card's last move: the record holds that moment, and an equal one
    // means this spell has been said.
    QTest::newRow("stale said for this spell")
        << "Europe/Berlin" << utc("2027-03-26T06:00:00") << false << true << nine
        << QStringList {"idle=stale", "late=stale"} << none;
    // "stale:earlier" is stored as one microsecond before the last move, which is enough to count
    // as another spell. "late" has no record at all, so it is said as well.
    QTest::newRow("stale said for an earlier spell: said again")
        << "Europe/Berlin" << utc("2027-03-26T06:00:00") << false << true << nine
        << QStringList {"idle=stale:earlier"} << QStringList {"late/stale", "idle/stale"};
    // With due notices off nothing keeps "late" back any more. "today" was moved only the day
    // before, so it is not stale and stays silent.
    QTest::newRow("due turned off: the overdue card is said as stale")
        << "Europe/Berlin" << utc("2027-03-26T08:30:00") << false << true << nine << none
        << QStringList {"late/stale", "idle/stale"};
    QTest::newRow("both off") << "Europe/Berlin" << utc("2027-03-26T08:30:00") << false << false
                              << nine << none << none;
    // 23:00 UTC is midnight in Berlin, the start of the 27th. With a notice time of 0 the new
    // day's reminders are due at once, the records of the 26th no longer count, and each card's
    // kind is worked out against the 27th.
    QTest::newRow("past midnight: yesterday's is overdue, tomorrow's is today's")
        << "Europe/Berlin" << utc("2027-03-26T23:00:00") << true << false << 0
        << QStringList {"late=due:2027-03-26", "today=due:2027-03-26"}
        << QStringList {"late/overdue", "today/overdue", "tomorrow/today"};
    // 23:59 in Berlin: still the 26th, so the records of that day hold for one more minute.
    QTest::newRow("the evening before, not yet midnight")
        << "Europe/Berlin" << utc("2027-03-26T22:59:00") << true << false << 0
        << QStringList {"late=due:2027-03-26", "today=due:2027-03-26"} << none;
    // 02:30 does not happen on 28 March in Berlin: the clocks go from 02:00 to 03:00.
    QTest::newRow("a time the clocks skip: not before it")
        << "Europe/Berlin" << utc("2027-03-28T00:59:00") << true << false << 150 << none << none;
    // 01:00 UTC is the moment the clocks jump to 03:00, while 00:59 UTC in the row before is
    // 01:59. Minute 150 lies in the gap between them, so the first moment after the gap has to
    // count as past it. By the 28th even "tomorrow", due on the 27th, is overdue.
    QTest::newRow("a time the clocks skip: counted as passed at 03:00")
        << "Europe/Berlin" << utc("2027-03-28T01:00:00") << true << false << 150 << none
        << QStringList {"late/overdue", "today/overdue", "tomorrow/overdue"};
    // Reckoned with the winter offset this would be 08:00 and nothing would be said, so the row
    // shows that the offset is taken for the day in question.
    QTest::newRow("summer time: 09:00 is 07:00 UTC")
        << "Europe/Berlin" << utc("2027-03-29T07:00:00") << true << false << nine << none
        << QStringList {"late/overdue", "today/overdue", "tomorrow/overdue"};
    // The same moment, 08:30 UTC, in another time zone: 04:30 in New York.
    QTest::newRow("another time zone: not yet there")
        << "America/New_York" << utc("2027-03-26T08:30:00") << true << false << nine << none
        << none;
    // New York is already on summer time, UTC-4, so 13:00 UTC is 09:00 there.
    QTest::newRow("another time zone: its own 09:00")
        << "America/New_York" << utc("2027-03-26T13:00:00") << true << false << nine << none
        << QStringList {"late/overdue", "today/today"};
}

// Rebuilds the record from the row's short notation, asks the schedule directly without a running
// program, then marks the answer as said and asks once more.
void TestReminderNotices::whatIsSaidWhen()
{
    QFETCH(QString, zone);
    QFETCH(QDateTime, now);
    QFETCH(bool, due);
    QFETCH(bool, stale);
    QFETCH(int, noticeMinutes);
    QFETCH(QStringList, before);
    QFETCH(QStringList, expected);

    // Must come before the local date is worked out below, since toLocalTime uses the zone in
    // force when it is called.
    const TimeZone inZone(zone.toLatin1().constData());
    const std::vector<TaskPtr> tasks = board();
    ReminderLog log;
    // Each entry splits at its first equals sign: "late=due:2027-03-26" gives the key "late" and
    // the rest "due:2027-03-26". A stale entry must name a card of the board, because its record
    // is made from that card's last move.
    for (const QString &entry : before) {
        const QString key = entry.section(u'=', 0, 0);
        const QString what = entry.section(u'=', 1);
        const auto task = std::find_if(tasks.begin(), tasks.end(),
                                       [&](const TaskPtr &t) { return t->key == key; });
        // The prefixes are cut off by length, four characters for "due:" and five for "held:". An
        // exact "stale" records the present spell; whatever else is written, such as
        // "stale:earlier", falls to the last branch and records a different one.
        if (what.startsWith("due:"))
            log.dueSaid.insert(key, QDate::fromString(what.mid(4), Qt::ISODate));
        else if (what.startsWith("held:"))
            log.heldUntil.insert(key, QDate::fromString(what.mid(5), Qt::ISODate));
        else if (what == "stale")
            log.staleSaid.insert(key, (*task)->lastMovedAt.usecsSinceEpoch());
        else
            log.staleSaid.insert(key, (*task)->lastMovedAt.usecsSinceEpoch() - 1);
    }
    // The user's day, not the UTC one: 23:00 UTC on the 26th gives the 27th in Berlin. Due days
    // are compared with this date.
    const QDate today = now.toLocalTime().date();
    // Now is passed in microseconds. The 3 is the number of days after which a card is stale, and
    // it has to agree with the 3 in the settings given to toSay.
    const auto cards
        = ReminderSchedule::candidatesOf(tasks, now.toMSecsSinceEpoch() * 1000, today, 3);
    const auto notices = ReminderSchedule::toSay(cards, now, {due, stale, 3, noticeMinutes}, log);
    QCOMPARE(said(notices), expected);

    // What is said once is not said again at the next look.
    if (!notices.empty()) {
        // Rows that expect silence are left out here. Nothing was marked for them, and a minute
        // later the right answer may differ: 07:59 UTC plus 60 seconds reaches the notice time in
        // Berlin.
        ReminderSchedule::markSaid(log, notices, today);
        QCOMPARE(said(ReminderSchedule::toSay(cards, now.addSecs(60),
                                              {due, stale, 3, noticeMinutes}, log)),
                 QStringList());
    }
}

void TestReminderNotices::theWords_data()
{
    // One entry for each notice, in order; theWords supplies the titles, and the first of them
    // holds markup characters.
    QTest::addColumn<QStringList>("kinds");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("body");

    QTest::newRow("one due today") << QStringList {"today"} << "Due today"
                                   << "<b>1 & co";
    QTest::newRow("one overdue") << QStringList {"overdue"} << "Overdue"
                                 << "<b>1 & co";
    // A single stale card is the one case whose summary gives the number of days.
    QTest::newRow("one stale") << QStringList {"stale"} << "Not moved for 4 days"
                               << "<b>1 & co";
    QTest::newRow("three due today")
        << QStringList {"today", "today", "today"} << "3 cards are due today"
        << "<b>1 & co\nCard 2\nCard 3";
    QTest::newRow("two overdue") << QStringList {"overdue", "overdue"} << "2 cards are overdue"
                                 << "<b>1 & co\nCard 2";
    // When the kinds differ the summary names what they share: due or overdue here, and a plain
    // call for attention once a stale card is among them.
    QTest::newRow("due and overdue")
        << QStringList {"overdue", "today"} << "2 cards are due or overdue"
        << "<b>1 & co\nCard 2";
    // Several stale cards may have been idle for different lengths of time, so the summary gives
    // no number of days.
    QTest::newRow("two stale") << QStringList {"stale", "stale"}
                               << "2 cards have not moved for days"
                               << "<b>1 & co\nCard 2";
    QTest::newRow("due and stale")
        << QStringList {"today", "stale"} << "2 cards need your attention"
        << "<b>1 & co\nCard 2";
    // The summary counts all ten while the body stops after eight titles: 10 - 8 leaves "and 2
    // more".
    QTest::newRow("ten: eight titles, then how many more")
        << QStringList(10, "today") << "10 cards are due today"
        << "<b>1 & co\nCard 2\nCard 3\nCard 4\nCard 5\nCard 6\nCard 7\nCard 8\nand 2 more";
}

void TestReminderNotices::theWords()
{
    QFETCH(QStringList, kinds);
    QFETCH(QString, summary);
    QFETCH(QString, body);

    std::vector<ReminderNotice> notices;
    // Titles count from 1 and keys from 0. The first title replaces "Card 1", so every row also
    // checks that markup comes through unchanged.
    for (int i = 0; i < kinds.size(); ++i) {
        ReminderNotice notice;
        notice.key = QString::number(i);
        // Text from a task file stays as written: markup is the service's escaping to do.
        notice.title = i == 0 ? QStringLiteral("<b>1 & co") : QStringLiteral("Card %1").arg(i + 1);
        // A kind other than "stale" or "overdue" becomes DueToday, so a misspelt kind in a row
        // would pass as "today".
        notice.kind = kinds[i] == "stale" ? Kind::Stale
            : kinds[i] == "overdue"       ? Kind::Overdue
                                          : Kind::DueToday;
        // Set on every notice, though just the single stale row shows it.
        notice.idleDays = 4;
        notices.push_back(notice);
    }
    const ReminderSchedule::Text text = ReminderSchedule::textOf(notices);
    QCOMPARE(text.summary, summary);
    QCOMPARE(text.body, body);
}

void TestReminderNotices::saidOnceAcrossStartsInOneNotification()
{
    // Zone, folder and clock are declared outside the inner scopes, so they outlast both runs and
    // the second run finds what the first one left on disk.
    const TimeZone inZone("Europe/Berlin");
    QTemporaryDir root;
    FixedClock clock(*DateTime::parse("2027-03-26T08:00:00"));
    putTask(root, taskFile("a", "Pay rent", "enlisted", "2027-03-25T10:00:00.000", "2027-03-26"));
    // Overdue since the 20th but moved only the day before, so this card is due and not stale.
    // "Sort photos" is the reverse: no due day, and untouched since 20 March.
    putTask(root, taskFile("b", "Call Ana", "inProgress", "2027-03-25T10:00:00.000", "2027-03-20"));
    putTask(root, taskFile("c", "Sort photos", "blocked", "2027-03-20T10:00:00.000"));
    // Taken before the first start, so a rewrite by the program at any point, opening included,
    // would show in the comparison later.
    const auto before = taskFilesIn(root.filePath("workspace"));
    {
        Run run(root.path());
        QVERIFY(run.start());
        // Before 09:00: only the stale card.
        QSignalSpy sent(&run.state->reminderNotices(), &ReminderNotices::noticeSent);
        run.look();
        // From 20 March 10:00 to 26 March 08:00 is five days and 22 hours, and the summary counts
        // whole days: 5.
        QCOMPARE(run.notifier->shown.size(), size_t(1));
        QCOMPARE(run.notifier->shown[0].notice.summary, "Not moved for 5 days");
        QCOMPARE(run.notifier->shown[0].notice.body, "Sort photos");
        QCOMPARE(sent.size(), 1);
        // At 09:00 the two due ones, together; the stale one is not said again.
        clock.set(*DateTime::parse("2027-03-26T09:00:00"));
        run.look();
        QCOMPARE(run.notifier->shown.size(), size_t(2));
        QCOMPARE(run.notifier->shown[1].notice.summary, "2 cards are due or overdue");
        // The overdue card stands before the one due today, although its file was written second.
        QCOMPARE(run.notifier->shown[1].notice.body, "Call Ana\nPay rent");
        const QStringList actions {run.notifier->shown[1].notice.actions[0].label,
                                   run.notifier->shown[1].notice.actions[1].label};
        QCOMPARE(actions, QStringList({"Open", "Tomorrow"}));
        run.look();
        QCOMPARE(run.notifier->shown.size(), size_t(2));
        // Without a look forced, the changes of a minute's tick are gathered first.
        clock.set(*DateTime::parse("2027-03-26T09:01:00"));
        run.state->clock().tick();
        QVERIFY(QTest::qWaitFor([&] { return !run.state->reminderNotices().log().isEmpty(); }));
    }
    // What was said is kept outside the workspace, which nothing has touched.
    QVERIFY(QFile::exists(root.filePath("support/reminders-said.json")));
    QCOMPARE(taskFilesIn(root.filePath("workspace")), before);
    QCOMPARE(QDir(root.filePath("workspace")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList {"tasks"});
    {
        // A second start the same day says nothing again.
        clock.set(*DateTime::parse("2027-03-26T14:00:00"));
        Run run(root.path());
        QVERIFY(run.start());
        run.look();
        QCOMPARE(run.notifier->shown.size(), size_t(0));
        // The next day the due ones again (the stale one moved not: said once for its spell).
        clock.set(*DateTime::parse("2027-03-27T09:00:00"));
        run.look();
        QCOMPARE(run.notifier->shown.size(), size_t(1));
        // "Pay rent" was due on the 26th and has become overdue overnight, so both cards are now
        // of one kind and the summary changes with them.
        QCOMPARE(run.notifier->shown[0].notice.summary, "2 cards are overdue");
    }
}

// Shows that the cards are chosen at the look itself: the earlier look at 08:59 fixes nothing for
// 09:00.
void TestReminderNotices::aCardMovedAwayBeforeItsTimeIsNotSaid()
{
    const TimeZone inZone("Europe/Berlin");
    QTemporaryDir root;
    FixedClock clock(*DateTime::parse("2027-03-26T08:59:00"));
    putTask(root, taskFile("a", "Pay rent", "enlisted", "2027-03-25T10:00:00.000", "2027-03-26"));
    putTask(root, taskFile("b", "Call Ana", "enlisted", "2027-03-25T10:00:00.000", "2027-03-26"));
    Run run(root.path());
    QVERIFY(run.start());
    run.look();
    QCOMPARE(run.notifier->shown.size(), size_t(0));
    // An empty text means the move succeeded. It is awaited so that the next look sees the card as
    // done.
    QCOMPARE(awaitOperation(run.state->taskManager().moveTask("a", TaskColumn::Done)), QString());
    clock.set(*DateTime::parse("2027-03-26T09:00:00"));
    run.look();
    QCOMPARE(run.notifier->shown.size(), size_t(1));
    // With one card left, the wording for a single card is used, not a count of two.
    QCOMPARE(run.notifier->shown[0].notice.summary, "Due today");
    QCOMPARE(run.notifier->shown[0].notice.body, "Call Ana");
}

void TestReminderNotices::openAndTomorrow()
{
    const TimeZone inZone("Europe/Berlin");
    QTemporaryDir root;
    // Early enough that the first look says just the stale card. That gives one notification for a
    // single card and, after 09:00, one for two cards, which the actions treat differently.
    FixedClock clock(*DateTime::parse("2027-03-26T06:00:00"));
    putTask(root, taskFile("a", "Pay rent", "enlisted", "2027-03-25T10:00:00.000", "2027-03-26"));
    putTask(root, taskFile("b", "Call Ana", "enlisted", "2027-03-25T10:00:00.000", "2027-03-26"));
    putTask(root, taskFile("c", "Sort photos", "blocked", "2027-03-20T10:00:00.000"));
    Run run(root.path());
    QVERIFY(run.start());
    ReminderNotices &notices = run.state->reminderNotices();
    QSignalSpy openTask(&notices, &ReminderNotices::openTaskRequested);
    QSignalSpy openAll(&notices, &ReminderNotices::openRemindersRequested);
    run.look();
    clock.set(*DateTime::parse("2027-03-26T09:00:00"));
    run.look();
    QCOMPARE(run.notifier->shown.size(), size_t(2));
    // The fake's ids are how an action finds its way back to the cards of its notification.
    const uint one = run.notifier->shown[0].id;
    const uint two = run.notifier->shown[1].id;
    // "Open" on one card: that card; on several: the reminders.
    run.notifier->invoke(one, "default");
    QCOMPARE(openTask.size(), 1);
    // The signal carries the card itself: "c", the only one in the first notification.
    QCOMPARE(openTask[0][0].toString(), "c");
    run.notifier->invoke(two, "default");
    QCOMPARE(openAll.size(), 1);
    // Another program's notification is none of this.
    run.notifier->invoke(two + 100, "default");
    QCOMPARE(openTask.size() + openAll.size(), 2);
    // "Tomorrow": the login summary of today leaves those cards out, tomorrow's has them.
    run.notifier->invoke(two, "tomorrow");
    // Held until the day after the clock's present day, for both cards of the notification.
    QCOMPARE(notices.log().heldUntil.value("a"), QDate(2027, 3, 27));
    QCOMPARE(notices.log().heldUntil.value("b"), QDate(2027, 3, 27));
    // RemindSummary reads the support folder from disk, so the hold must have been written before
    // it is asked.
    QVERIFY(notices.drain(5000));
    const FakeAppSupportDirectory support(root.filePath("support"));
    // Reads the workspace as the login summary would at the given moment and returns the keys in
    // order, using the run's own settings and support folder.
    const auto remindedAt = [&](const QDateTime &when) {
        QStringList keys;
        for (const auto &notice : RemindSummary::read(*run.prefs, support, when).notices)
            keys << notice.key;
        return keys;
    };
    // "c" was already said as stale this morning and is listed all the same: the summary leaves
    // out cards that are held, not cards that were said.
    QCOMPARE(remindedAt(clock.now().toQDateTime()), QStringList {"c"});
    QCOMPARE(remindedAt(clock.now().toQDateTime().addDays(1)), QStringList({"a", "b", "c"}));
    // A card gone from the board meanwhile: its "Open" shows the reminders instead.
    QCOMPARE(awaitOperation(run.state->taskManager().moveTask("c", TaskColumn::Deleted)),
             QString());
    // Purging follows the move to Deleted. After it the card is gone, while the notification that
    // names it is still known to the program.
    QCOMPARE(awaitOperation(run.state->taskManager().purgeTask("c")), QString());
    run.notifier->invoke(one, "default");
    // Still one: the old notification no longer opens a card, and the second count rises instead.
    QCOMPARE(openTask.size(), 1);
    QCOMPARE(openAll.size(), 2);
}

void TestReminderNotices::aRefusedNoticeIsSaidLater()
{
    const TimeZone inZone("Europe/Berlin");
    QTemporaryDir root;
    FixedClock clock(*DateTime::parse("2027-03-26T09:00:00"));
    putTask(root, taskFile("a", "Pay rent", "enlisted", "2027-03-25T10:00:00.000", "2027-03-26"));
    Run run(root.path());
    // Set before the start, so that a look made while the workspace opens is refused as well.
    run.notifier->refuse = true;
    QVERIFY(run.start());
    run.look();
    QCOMPARE(run.notifier->shown.size(), size_t(0));
    // Not counted as said; not asked again at once, but after a while.
    QVERIFY(!run.state->reminderNotices().log().dueSaid.contains("a"));
    run.notifier->refuse = false;
    // One minute after the refusal is too soon and eleven minutes is enough; the waiting time lies
    // somewhere between these two looks.
    clock.set(*DateTime::parse("2027-03-26T09:01:00"));
    run.look();
    QCOMPARE(run.notifier->shown.size(), size_t(0));
    clock.set(*DateTime::parse("2027-03-26T09:11:00"));
    run.look();
    QCOMPARE(run.notifier->shown.size(), size_t(1));
}

void TestReminderNotices::remindSummaryReadsOnly()
{
    const TimeZone inZone("Europe/Berlin");
    QTemporaryDir root;
    // 08:00 in Berlin, an hour before the time at which the running program would say what is due.
    const QDateTime now = utc("2027-03-26T07:00:00");
    const FakeAppSupportDirectory support(root.filePath("support"));
    MemoryPreferenceStore prefs;
    // No workspace chosen yet.
    RemindSummary::Result result = RemindSummary::read(prefs, support, now);
    // Exit code 1 stands for a workspace that could not be read at all; having nothing to say, or
    // one broken file among others, still gives 0.
    QCOMPARE(result.exitCode, 1);
    QVERIFY(result.printed.contains("No workspace has been chosen yet"));
    // A chosen folder that is not there (a synced drive not mounted).
    prefs.setValue("tv_workspaceDir", root.filePath("gone"));
    prefs.setValue("tv_workspaceChosen", true);
    result = RemindSummary::read(prefs, support, now);
    QCOMPARE(result.exitCode, 1);
    QVERIFY(result.printed.contains("is not there"));
    // Reading must not create the missing folder, or a drive mounted later would find an empty
    // workspace in its place.
    QVERIFY(!QFile::exists(root.filePath("gone")));

    prefs.setValue("tv_workspaceDir", root.filePath("workspace"));
    // Due the next day and moved this morning, so it is neither due nor stale.
    putTask(root, taskFile("a", "Pay rent", "enlisted", "2027-03-26T06:00:00.000", "2027-03-27"));
    result = RemindSummary::read(prefs, support, now);
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.printed, "Nothing is due or stale.");
    // Said whatever the time of day; a file that cannot be read is not passed over in silence.
    putTask(root, taskFile("b", "Call Ana", "enlisted", "2027-03-26T06:00:00.000", "2027-03-26"));
    // JSON cut off in the middle. It is counted in the printed text, while the readable cards are
    // still reported.
    put(root.filePath("workspace/tasks/broken.json"), "{\"id\":");
    const auto before = taskFilesIn(root.filePath("workspace"));
    result = RemindSummary::read(prefs, support, now);
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.printed,
             "Due today\nCall Ana\n1 task file cannot be read: trevik --check lists them.");
    QCOMPARE(taskFilesIn(root.filePath("workspace")), before);
    // The support folder was named in every call and never made: a missing record is taken as
    // nothing held.
    QVERIFY(!QFile::exists(root.filePath("support")));
    // The kinds follow the settings: stale ones only when asked for.
    putTask(root, taskFile("c", "Sort photos", "blocked", "2027-03-20T10:00:00.000"));
    // The new card has been idle for days but is not counted, since the stale setting has not been
    // turned on in this store.
    QCOMPARE(RemindSummary::read(prefs, support, now).notices.size(), size_t(1));
    prefs.setValue("tv_staleNotices", true);
    QCOMPARE(RemindSummary::read(prefs, support, now).text.summary, "2 cards need your attention");
    prefs.setValue("tv_staleNotices", false);
    prefs.setValue("tv_dueNotices", false);
    // Compares the first line alone, because the broken file is still there and may add a line of
    // its own.
    QCOMPARE(RemindSummary::read(prefs, support, now).printed.section(u'\n', 0, 0),
             "Due and stale reminders are both turned off.");
}

void TestReminderNotices::loginEntryIsValidAndRemoved()
{
    QTemporaryDir root;
    // Neither level of this folder exists yet, so apply must make both.
    const QString folder = root.filePath("config/autostart");
    // The space in the path makes the quotes around the program necessary in the Exec line.
    LoginReminder entry(folder, QStringLiteral("/opt/My Apps/trevik"));
    // The signal's first argument is whether the entry was wanted, the second an error text that
    // is empty on success. wait() sees only signals that come after it is called, so applied has
    // to arrive after apply has returned.
    QSignalSpy applied(&entry, &LoginReminder::applied);
    entry.apply(true);
    QVERIFY(applied.wait());
    QCOMPARE(applied[0][1].toString(), QString());
    const QByteArray text = readFile(entry.entryPath());
    QVERIFY(text.contains("Exec=\"/opt/My Apps/trevik\" --remind\n"));
    QVERIFY(text.contains("Type=Application\n"));
    // QSKIP leaves the function, so the checks from here on, removal included, run only where the
    // validator is installed.
    const QString validate = QStandardPaths::findExecutable("desktop-file-validate");
    if (validate.isEmpty())
        QSKIP("desktop-file-validate is missing (scripts/install-deps.sh installs it)");
    QProcess check;
    check.start(validate, {entry.entryPath()});
    QVERIFY(check.waitForFinished());
    // Any output fails the test, so a mere warning from the validator counts too, even with exit
    // code 0.
    QCOMPARE(check.readAllStandardOutput() + check.readAllStandardError(), QByteArray());
    QCOMPARE(check.exitCode(), 0);
    // Off: gone; off again (nothing there): no failure.
    entry.apply(false);
    QVERIFY(applied.wait());
    QCOMPARE(applied[1][1].toString(), QString());
    QVERIFY(!QFile::exists(entry.entryPath()));
    entry.apply(false);
    QVERIFY(applied.wait());
    QCOMPARE(applied[2][1].toString(), QString());
    // A folder that cannot be made is said.
    put(root.filePath("file"), "x");
    // The parent is an ordinary file, so the folder cannot be made whatever rights the user
    // running the test has.
    LoginReminder blocked(root.filePath("file/autostart"), QStringLiteral("/usr/bin/trevik"));
    QSignalSpy failed(&blocked, &LoginReminder::applied);
    blocked.apply(true);
    QVERIFY(failed.wait());
    QVERIFY(!failed[0][1].toString().isEmpty());
}

void TestReminderNotices::loginEntryFollowsOnlyChanges()
{
    // The stored setting, given first, touches nothing: an entry the user removed by hand is not
    // written back at the next start. Each change after it writes or removes the entry.
    QTemporaryDir root;
    LoginReminder entry(root.filePath("autostart"), QStringLiteral("/usr/bin/trevik"));
    QSignalSpy applied(&entry, &LoginReminder::applied);
    entry.follow(true);
    // The same value again is not a change either, so both calls together must stay silent for 300
    // ms.
    entry.follow(true);
    QVERIFY(!applied.wait(300));
    QVERIFY(!QFile::exists(entry.entryPath()));
    // The first real change. It reports applied although there is no entry to remove.
    entry.follow(false);
    QVERIFY(applied.wait());
    // takeFirst empties the spy, so the next signal is again the first in the list.
    QCOMPARE(applied.takeFirst()[0].toBool(), false);
    entry.follow(true);
    QVERIFY(applied.wait());
    QCOMPARE(applied.takeFirst()[0].toBool(), true);
    QVERIFY(QFile::exists(entry.entryPath()));
    entry.follow(true);
    QVERIFY(!applied.wait(300));
}

// Each row pairs a program path with the complete Exec line expected for it. Two layers of
// escaping apply: one for a quoted Exec argument, then one for strings in desktop files, which
// doubles every backslash the first has added.
void TestReminderNotices::loginEntryQuotesThePath_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("exec");
    QTest::newRow("plain") << "/usr/bin/trevik"
                           << R"(Exec="/usr/bin/trevik" --remind)";
    QTest::newRow("space") << "/a b/trevik"
                           << R"(Exec="/a b/trevik" --remind)";
    // The quote first becomes \" and then, with its backslash doubled, \\" as written here.
    QTest::newRow("quote") << R"(/a"b/trevik)"
                           << R"(Exec="/a\\"b/trevik" --remind)";
    QTest::newRow("dollar and backquote") << "/a$HOME`x`/trevik"
                                          << R"(Exec="/a\\$HOME\\`x\\`/trevik" --remind)";
    // One backslash becomes two inside the quoted argument, and each of those two again: four in
    // the file.
    QTest::newRow("backslash") << R"(/a\b/trevik)"
                               << R"(Exec="/a\\\\b/trevik" --remind)";
    // A percent sign starts a field code in an Exec line; doubled, it stands for itself.
    QTest::newRow("field code") << "/a%f/trevik"
                                << R"(Exec="/a%%f/trevik" --remind)";
    // The line break is dropped, not escaped, so the rest of the path stays inside the quotes and
    // cannot begin a key of its own.
    QTest::newRow("line break") << "/a\nX-Evil=1/trevik"
                                << R"(Exec="/aX-Evil=1/trevik" --remind)";
}

void TestReminderNotices::loginEntryQuotesThePath()
{
    QFETCH(QString, program);
    QFETCH(QString, exec);
    // Split into lines so that the Exec line must match from start to end, not merely contain the
    // expected text.
    const QStringList lines = LoginReminder::entryText(program).split(u'\n');
    QVERIFY2(lines.contains(exec), qPrintable(lines.join(u'|')));
    // Nothing but the Exec line names the program, and each key comes once.
    QCOMPARE(lines.filter(QRegularExpression("^Exec=")).size(), 1);
    QCOMPARE(lines.filter(QRegularExpression("^X-Evil")).size(), 0);
    // Of the rows above, only "quote" has this character, so the external validator runs for that
    // one.
    if (program.contains(u'"')) {
        const QString validate = QStandardPaths::findExecutable("desktop-file-validate");
        if (validate.isEmpty())
            QSKIP("desktop-file-validate is missing (scripts/install-deps.sh installs it)");
        QTemporaryDir root;
        put(root.filePath("t.desktop"), LoginReminder::entryText(program).toUtf8());
        QProcess check;
        check.start(validate, {root.filePath("t.desktop")});
        QVERIFY(check.waitForFinished());
        QCOMPARE(check.exitCode(), 0);
    }
}

// Runs on a QCoreApplication, so these tests need no display; the notification service is a fake
// throughout.
QTEST_GUILESS_MAIN(TestReminderNotices)
#include "tst_reminder_notices.moc"
