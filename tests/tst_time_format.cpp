// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app_setup.h"
#include "fakes/fixed_clock.h"
#include "formatters/due_format.h"
#include "formatters/time_format.h"
#include "records/task_column.h"

#include <QTest>

namespace {

// Ages are counted in microseconds, so the rows below must be built from these units and not from
// bare seconds or milliseconds.
constexpr qint64 Second = DateTime::UsecsPerSecond;
constexpr qint64 Minute = 60 * Second;
constexpr qint64 Hour = 60 * Minute;
constexpr qint64 Day = DateTime::UsecsPerDay;

// Turns a written time into the QDateTime the formatters take, dividing by 1000 because QDateTime
// counts milliseconds. The parse result is dereferenced without a check, so the text must be a
// valid time.
QDateTime localTime(const char *iso)
{
    return QDateTime::fromMSecsSinceEpoch(DateTime::parse(iso)->usecsSinceEpoch() / 1000);
}

} // namespace

// Pins the exact wording of ages, timestamps, greetings and due days, along with the reading of
// typed days and the stepping of times of day. The data functions supply rows to the tests they
// are named after, and current times are passed in as arguments, so results don't hang on when the
// tests run. Ages go by elapsed time while due labels go by calendar days, which is why the two
// sets of rows have different boundaries. The translations must be installed before the first
// label is compared.
class TestTimeFormat : public QObject
{
    Q_OBJECT

private slots:
    // English's plural forms come from the program's own translation, as in the app.
    void initTestCase() { AppSetup::installTranslations(); }
    void timesOfDayStepByQuarters_data();
    void timesOfDayStepByQuarters();
    void ageLabels_data();
    void ageLabels();
    void ageUsesTheGivenTime();
    void ageChangesWhenItsLabelDoes_data();
    void ageChangesWhenItsLabelDoes();
    void timelineTimes_data();
    void timelineTimes();
    void greetingByHour_data();
    void greetingByHour();
    void greetingLineTrimsName_data();
    void greetingLineTrimsName();
    void dateLabel_data();
    void dateLabel();
    void dueLabels_data();
    void dueLabels();
    void typedDays_data();
    void typedDays();
    void whyATypedTextIsNoDay_data();
    void whyATypedTextIsNoDay();
};

// Rows sit on both sides of the points where the unit changes. Counts are rounded down, so a label
// moves on when a whole further unit has passed.
void TestTimeFormat::ageLabels_data()
{
    QTest::addColumn<qint64>("ago");
    QTest::addColumn<QString>("label");

    // A time ahead of now, as when two clocks disagree, gets the mildest label instead of a
    // negative count.
    QTest::newRow("in the future") << -5 * Minute << "just now";
    QTest::newRow("59 s") << 59 * Second << "just now";
    QTest::newRow("60 s") << 60 * Second << "1m ago";
    QTest::newRow("59 min 59 s") << 59 * Minute + 59 * Second << "59m ago";
    QTest::newRow("1 h") << Hour << "1h ago";
    QTest::newRow("23 h 59 min") << 23 * Hour + 59 * Minute << "23h ago";
    QTest::newRow("24 h") << 24 * Hour << "yesterday";
    // "yesterday" covers 24 up to 48 elapsed hours, whatever the calendar says: 47 hours before
    // noon is 13:00 two dates earlier.
    QTest::newRow("47 h") << 47 * Hour << "yesterday";
    QTest::newRow("48 h") << 48 * Hour << "2d ago";
    QTest::newRow("6 d 23 h") << 6 * Day + 23 * Hour << "6d ago";
    QTest::newRow("7 d") << 7 * Day << "1w ago";
    QTest::newRow("13 d") << 13 * Day << "1w ago";
    // Weeks last until day 30, not until a fifth week: 29 / 7 gives 4, and a day later the label
    // turns to months.
    QTest::newRow("29 d") << 29 * Day << "4w ago";
    QTest::newRow("30 d") << 30 * Day << "1mo ago";
    QTest::newRow("59 d") << 59 * Day << "1mo ago";
    // Months are 30 days long and never give way to years: 400 / 30 gives 13.
    QTest::newRow("400 d") << 400 * Day << "13mo ago";
}

void TestTimeFormat::ageLabels()
{
    QFETCH(qint64, ago);
    QFETCH(QString, label);
    QCOMPARE(TimeFormat::ageOfUsecs(ago), label);
}

// Covers the form that takes two times and subtracts them: 2 h 30 min is rounded down to 2h, and
// 25 h falls in the range of "yesterday".
void TestTimeFormat::ageUsesTheGivenTime()
{
    const QDateTime now = localTime("2024-06-15T12:00:00");
    QCOMPARE(TimeFormat::age(localTime("2024-06-15T09:30:00"), now), "2h ago");
    QCOMPARE(TimeFormat::age(localTime("2024-06-14T11:00:00"), now), "yesterday");
}

// Each wait runs from the given age to the next label's boundary. A view can sleep that long
// instead of refreshing at a fixed pace.
void TestTimeFormat::ageChangesWhenItsLabelDoes_data()
{
    QTest::addColumn<qint64>("ago");
    QTest::addColumn<qint64>("wait");

    QTest::newRow("just now") << qint64(0) << Minute;
    QTest::newRow("59 s") << 59 * Second << Second;
    QTest::newRow("90 s") << 90 * Second << 30 * Second;
    QTest::newRow("59 min 30 s") << 59 * Minute + 30 * Second << 30 * Second;
    // The next boundary is 3 h, so 50 minutes remain; the 10 minutes already past must not be
    // waited for again.
    QTest::newRow("2 h 10 min") << 2 * Hour + 10 * Minute << 50 * Minute;
    QTest::newRow("47 h") << 47 * Hour << Hour;
    QTest::newRow("6 d 23 h") << 6 * Day + 23 * Hour << Hour;
    QTest::newRow("13 d") << 13 * Day << Day;
    // The fifth week would begin at day 35, but months take over at day 30, so the nearer boundary
    // wins.
    QTest::newRow("29 d: months from 30 days") << 29 * Day << Day;
    // The label reads 13mo until 14 * 30 = 420 days, which leaves 20.
    QTest::newRow("400 d") << 400 * Day << 20 * Day;
    // The wait ends when the time is reached. The label is "just now" before and after that
    // moment, so the test skips its before-and-after check for negative ages.
    QTest::newRow("in the future") << -5 * Minute << 5 * Minute;
}

void TestTimeFormat::ageChangesWhenItsLabelDoes()
{
    QFETCH(qint64, ago);
    QFETCH(qint64, wait);
    QCOMPARE(TimeFormat::nextAgeChangeUsecs(ago), wait);
    // The label holds until then, and reads differently from then on.
    if (ago >= 0) {
        // One microsecond short of the wait the label must still be the old one, so a wait that is
        // too long fails here and one that is too short fails on the next line.
        QCOMPARE(TimeFormat::ageOfUsecs(ago + wait - 1), TimeFormat::ageOfUsecs(ago));
        QVERIFY(TimeFormat::ageOfUsecs(ago + wait) != TimeFormat::ageOfUsecs(ago));
    }
    const QDateTime now = localTime("2024-06-15T12:00:00");
    // Dividing by 1000 loses nothing because the rows are whole seconds. A row with a finer age
    // would make this comparison inexact.
    QCOMPARE(TimeFormat::ageChangesAt(now.addMSecs(-ago / 1000), now), now.addMSecs(wait / 1000));
    // The cards' form in microseconds says the same, to the same moment.
    const qint64 nowUsecs = now.toMSecsSinceEpoch() * 1000;
    // The arguments are moments since the epoch, not ages, and the second result is a moment too:
    // now plus the wait.
    QCOMPARE(TimeFormat::ageSince(nowUsecs - ago, nowUsecs), TimeFormat::ageOfUsecs(ago));
    QCOMPARE(TimeFormat::ageChangesAtUsecs(nowUsecs - ago, nowUsecs), nowUsecs + wait);
}

void TestTimeFormat::timelineTimes_data()
{
    QTest::addColumn<QString>("local");
    QTest::addColumn<QString>("shown");

    // The day has no leading zero but the hour does, and two spaces part date from time. Seconds
    // are dropped.
    QTest::newRow("morning") << "2025-03-05T09:07:44"
                             << "5 Mar 2025  09:07";
    QTest::newRow("evening") << "2024-11-14T18:30:00"
                             << "14 Nov 2024  18:30";
    QTest::newRow("after midnight") << "2024-01-01T00:05:00"
                                    << "1 Jan 2024  00:05";
    // Rounding up would carry this into the next year; cutting off keeps it at 23:59.
    QTest::newRow("before midnight") << "2024-12-31T23:59:59.999"
                                     << "31 Dec 2024  23:59";
    // The fixed three letters, September's too.
    QTest::newRow("September") << "2024-09-05T10:00:00"
                               << "5 Sep 2024  10:00";
}

void TestTimeFormat::timelineTimes()
{
    QFETCH(QString, local);
    QFETCH(QString, shown);
    // The temporary byte array lives until the end of the full expression, so the pointer stays
    // valid while localTime reads it.
    QCOMPARE(TimeFormat::timestamp(localTime(local.toLatin1().constData())), shown);
}

// The greeting changes at 12 and at 17, so each boundary has a row for the hour before it and the
// hour itself. Hours after midnight count as morning.
void TestTimeFormat::greetingByHour_data()
{
    QTest::addColumn<int>("hour");
    QTest::addColumn<QString>("greeting");

    QTest::newRow("0") << 0 << "Good Morning";
    QTest::newRow("11") << 11 << "Good Morning";
    QTest::newRow("12") << 12 << "Good Afternoon";
    QTest::newRow("16") << 16 << "Good Afternoon";
    QTest::newRow("17") << 17 << "Good Evening";
    QTest::newRow("23") << 23 << "Good Evening";
}

void TestTimeFormat::greetingByHour()
{
    QFETCH(int, hour);
    QFETCH(QString, greeting);
    QCOMPARE(TimeFormat::greetingForHour(hour), greeting);
    // Half past the hour shows that minutes don't shift the boundary: 11:30 is still morning and
    // 16:30 still afternoon.
    const DateTime now = *DateTime::fromCivil({2024, 6, 15, hour, 30}, false);
    QCOMPARE(TimeFormat::greeting(now.toQDateTime()), greeting);
}

void TestTimeFormat::greetingLineTrimsName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("line");

    QTest::newRow("no name") << ""
                             << "Good Afternoon!";
    // Trimming comes before the test for an empty name; otherwise the line would read "Good
    // Afternoon,    !".
    QTest::newRow("only spaces") << "   "
                                 << "Good Afternoon!";
    QTest::newRow("name") << "Jorin"
                          << "Good Afternoon, Jorin!";
    QTest::newRow("padded name") << "  Jorin \t"
                                 << "Good Afternoon, Jorin!";
    // The name comes back character for character, neither escaped nor stripped of its tags.
    QTest::newRow("markup stays text") << "<b>Jo</b>"
                                       << "Good Afternoon, <b>Jo</b>!";
}

void TestTimeFormat::greetingLineTrimsName()
{
    QFETCH(QString, name);
    QFETCH(QString, line);
    // The time is fixed at 13:00, which is why every row expects the afternoon greeting.
    QCOMPARE(TimeFormat::greetingLine(name, localTime("2024-06-15T13:00:00")), line);
}

void TestTimeFormat::dateLabel_data()
{
    QTest::addColumn<QString>("now");
    QTest::addColumn<QString>("label");

    QTest::newRow("Tuesday") << "2024-03-05T10:00:00"
                             << "Tue, 5 Mar 2024";
    QTest::newRow("Monday") << "2024-01-01T00:00:00"
                            << "Mon, 1 Jan 2024";
    QTest::newRow("Sunday") << "2023-12-31T23:59:00"
                            << "Sun, 31 Dec 2023";
    QTest::newRow("Saturday") << "1970-01-03T12:00:00"
                              << "Sat, 3 Jan 1970";
    // Moments before 1970 are negative counts, for which C++ division rounds toward zero and
    // remainders turn negative. The date and weekday must come out right there too.
    QTest::newRow("before 1970") << "1969-12-31T12:00:00"
                                 << "Wed, 31 Dec 1969";
}

void TestTimeFormat::dateLabel()
{
    QFETCH(QString, now);
    QFETCH(QString, label);
    QCOMPARE(TimeFormat::dateLabel(localTime(now.toLatin1().constData())), label);
}

// Label and urgency are checked from the same row, so the wording and the level behind it can't
// drift apart. Urgency is Overdue for past days, Soon for today and tomorrow, and Later from two
// days ahead.
void TestTimeFormat::dueLabels_data()
{
    QTest::addColumn<QString>("now");
    QTest::addColumn<QString>("due");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("urgency");

    // The columns are declared as int, and Qt Test insists that a row's values match the declared
    // types, hence the casts on the enums.
    const int working = int(TaskColumn::InProgress);
    const char *now = "2024-06-15T09:00:00";
    QTest::newRow("yesterday") << now << "2024-06-14" << working << "Overdue 1 day"
                               << int(DueFormat::Overdue);
    QTest::newRow("days ago") << now << "2024-06-10" << working << "Overdue 5 days"
                              << int(DueFormat::Overdue);
    QTest::newRow("today") << now << "2024-06-15" << working << "Due today" << int(DueFormat::Soon);
    QTest::newRow("tomorrow") << now << "2024-06-16" << working << "Due tomorrow"
                              << int(DueFormat::Soon);
    QTest::newRow("6 days ahead") << now << "2024-06-21" << working << "Due in 6 days"
                                  << int(DueFormat::Later);
    QTest::newRow("a week ahead") << now << "2024-06-22" << working << "Due in 7 days"
                                  << int(DueFormat::Later);
    // Day counts stop at 7; from 8 days ahead the label names the date instead.
    QTest::newRow("8 days ahead") << now << "2024-06-23" << working << "Due on Sun, 23 Jun"
                                  << int(DueFormat::Later);
    // Calendar days, whatever the clock does: spring forward (31 Mar) and back (27 Oct).
    QTest::newRow("across spring forward")
        << "2024-03-30T23:30:00"
        << "2024-04-01" << working << "Due in 2 days" << int(DueFormat::Later);
    QTest::newRow("across fall back")
        << "2024-10-26T00:10:00"
        << "2024-10-27" << working << "Due tomorrow" << int(DueFormat::Soon);
    // A task is due through the whole of its day, so one second before midnight it isn't overdue
    // yet.
    QTest::newRow("just before midnight")
        << "2024-06-15T23:59:59"
        << "2024-06-15" << working << "Due today" << int(DueFormat::Soon);
    QTest::newRow("year end, tomorrow")
        << "2024-12-31T23:59:00"
        << "2025-01-01" << working << "Due tomorrow" << int(DueFormat::Soon);
    // The year is added when the due day falls in another year than now; the 23 June row above
    // goes without it.
    QTest::newRow("year end, next year's date")
        << "2024-12-31T10:00:00"
        << "2025-01-10" << working << "Due on Fri, 10 Jan 2025" << int(DueFormat::Later);
    // The difference must come from full dates: 31 December to 2 January is 2 days, though the day
    // of the year drops from 366 to 2.
    QTest::newRow("overdue across the year")
        << "2025-01-02T10:00:00"
        << "2024-12-31" << working << "Overdue 2 days" << int(DueFormat::Overdue);
    // The same due day reads "Overdue 5 days" for a task in progress. Once done, the task keeps
    // its date but is no longer measured against now.
    QTest::newRow("done: the day alone") << now << "2024-06-10" << int(TaskColumn::Done)
                                         << "Due on Mon, 10 Jun" << int(DueFormat::NotDue);
    QTest::newRow("in the Bin") << now << "2024-06-16" << int(TaskColumn::Deleted)
                                << "Due on Sun, 16 Jun" << int(DueFormat::NotDue);
    // An empty day means no due day is set: it yields an empty label and NotDue, even for a task
    // in progress.
    QTest::newRow("no day") << now << "" << working << "" << int(DueFormat::NotDue);
}

void TestTimeFormat::dueLabels()
{
    QFETCH(QString, now);
    QFETCH(QString, due);
    QFETCH(int, column);
    QFETCH(QString, label);
    QFETCH(int, urgency);
    const QDateTime at = localTime(now.toLatin1().constData());
    QCOMPARE(DueFormat::label(due, at, column), label);
    QCOMPARE(DueFormat::urgency(due, at, column), urgency);
}

// Accepted forms all end up as one ISO day. Text that can't be read as a day gives an empty
// string.
void TestTimeFormat::typedDays_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("day");

    QTest::newRow("ISO") << " 2025-01-03 "
                         << "2025-01-03";
    QTest::newRow("day first, dots") << "3.1.2025"
                                     << "2025-01-03";
    // Day comes before month with slashes as well, so this is 3 January and not 1 March.
    QTest::newRow("day first, slashes") << "03/01/2025"
                                        << "2025-01-03";
    QTest::newRow("month name") << "3 Jan 2025"
                                << "2025-01-03";
    QTest::newRow("full month name") << "3 January 2025"
                                     << "2025-01-03";
    // An impossible day is refused, not rolled over into 3 March.
    QTest::newRow("no such day") << "31.2.2025"
                                 << "";
    QTest::newRow("words") << "next friday"
                           << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestTimeFormat::typedDays()
{
    QFETCH(QString, typed);
    QFETCH(QString, day);
    QCOMPARE(DueFormat::parse(typed), day);
}

// Here an empty string means the text is a day, the reverse of parse, where empty means it isn't.
void TestTimeFormat::whyATypedTextIsNoDay_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("why");
    // In the right form but not in the calendar: say what is wrong, not the form again.
    QTest::newRow("30 February") << "2027-02-30"
                                 << "February 2027 has only 28 days.";
    QTest::newRow("29 February, common year") << "29.2.2027"
                                              << "February 2027 has only 28 days.";
    QTest::newRow("31 April") << "2027-04-31"
                              << "April 2027 has only 30 days.";
    // Day 0 gets the same message as a day past the end, since both lie outside the month.
    QTest::newRow("day 0") << "2027-01-00"
                           << "January 2027 has only 31 days.";
    // The month is checked before the day, as there is no month 13 whose length could be named.
    QTest::newRow("month 13") << "2027-13-01"
                              << "There is no month 13: the month comes between 1 and 12.";
    QTest::newRow("words") << "next friday"
                           << "Not a day: type it as YYYY-MM-DD.";
    // 2028 is a leap year, so 29 February exists and there is nothing to explain.
    QTest::newRow("a day") << "2028-02-29"
                           << "";
}

void TestTimeFormat::whyATypedTextIsNoDay()
{
    QFETCH(QString, typed);
    QFETCH(QString, why);
    QCOMPARE(DueFormat::whyNotADay(typed), why);
}

// Times are minutes since midnight, 540 being 9 * 60, and the direction is 1 or -1.
void TestTimeFormat::timesOfDayStepByQuarters_data()
{
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("stepped");
    QTest::newRow("09:00 later") << 540 << 1 << "09:15";
    QTest::newRow("09:00 earlier") << 540 << -1 << "08:45";
    // 1425 + 15 = 1440 is a full day and must wrap to 0, or the time would read 24:00.
    QTest::newRow("23:45 later: midnight") << 1425 << 1 << "00:00";
    // Backwards the wrap goes the other way: 0 - 15 = -15 becomes 1425.
    QTest::newRow("midnight earlier") << 0 << -1 << "23:45";
    // Off a quarter, a step goes to the nearest one in its direction instead of adding 15: 427
    // goes up to 435 or down to 420.
    QTest::newRow("07:07 later: the next quarter") << 427 << 1 << "07:15";
    QTest::newRow("07:07 earlier: the quarter before") << 427 << -1 << "07:00";
    QTest::newRow("23:59 later") << 1439 << 1 << "00:00";
    QTest::newRow("00:01 earlier") << 1 << -1 << "00:00";
}

void TestTimeFormat::timesOfDayStepByQuarters()
{
    QFETCH(int, minutes);
    QFETCH(int, direction);
    QFETCH(QString, stepped);
    QCOMPARE(TimeFormat::timeOfDay(TimeFormat::stepTimeOfDay(minutes, direction)), stepped);
}

QTEST_GUILESS_MAIN(TestTimeFormat)
#include "tst_time_format.moc"
