// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app_setup.h"
#include "records/repeat_rule.h"
#include "records/task_due.h"
#include "records/task_file_reader.h"
#include "records/task_marks.h"
#include "state/task_edits.h"

#include <QTest>

namespace {

// Text that TaskDue cannot parse becomes a null QDate with no message, so a mistyped date here
// shows up only in a later comparison.
QDate day(const char *text)
{
    return TaskDue::fromText(QString::fromLatin1(text)).value_or(QDate());
}

// Unlike day(), this stops the whole run on bad input: qFatal aborts the process, so the
// dereference below is reached only with a rule that was read. Use it for rules that must be
// valid; readingRules calls fromJson itself because its rows include refused ones.
RepeatRule rule(const char *json)
{
    const auto read = RepeatRule::fromJson(json);
    if (!read)
        qFatal("not a rule: %s", json);
    return *read;
}

} // namespace

// When a recurring card comes back: calendar days in the user's own time, counted from the due
// day or the day it was finished, one next occurrence however late it was finished.
class TestRepeatRule : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test function, so the translations are in place by
    // the time words() compares its sentences.
    void initTestCase() { AppSetup::installTranslations(); }
    void nextDue_data();
    void nextDue();
    void readingRules_data();
    void readingRules();
    void words_data();
    void words();
    void nextOccurrence();
    void finishedAcrossSummerTime();
    void marksKeptAsWritten_data();
    void marksKeptAsWritten();
};

// Each row is one call of nextDue(), streamed in the order of the columns: rule, due, finished,
// today, next. In every row finished and today are the same day, so the late cases are late
// against the due day only.
void TestRepeatRule::nextDue_data()
{
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("due"); // "" for none
    QTest::addColumn<QString>("finished");
    QTest::addColumn<QString>("today");
    QTest::addColumn<QString>("next");

    // Days.
    QTest::newRow("every day, on time") << R"({"unit":"day"})"
                                        << "2025-06-10"
                                        << "2025-06-10"
                                        << "2025-06-10"
                                        << "2025-06-11";
    // The count starts at the due day even though the card was finished before it: 10 + 3 gives
    // the 13th, where counting from the finish would give the 11th.
    QTest::newRow("every 3 days from the due day, finished early") << R"({"every":3,"unit":"day"})"
                                                                   << "2025-06-10"
                                                                   << "2025-06-08"
                                                                   << "2025-06-08"
                                                                   << "2025-06-13";
    // The same dates as the row above with the other start: 8 + 3 gives the 11th, and the due day
    // plays no part.
    QTest::newRow("every 3 days from the finish") << R"({"every":3,"unit":"day","from":"done"})"
                                                  << "2025-06-10"
                                                  << "2025-06-08"
                                                  << "2025-06-08"
                                                  << "2025-06-11";
    // With nothing to count from but the finish, "from":"due" gives way: 8 + 2 is the 10th.
    QTest::newRow("no due day: from the finish, whatever the rule says")
        << R"({"every":2,"unit":"day","from":"due"})"
        << ""
        << "2025-06-08"
        << "2025-06-08"
        << "2025-06-10";
    // The steps from the due day are 1, 4, 7, 10, 13, 16, 19, 22. The first one after the 20th is
    // the 22nd, and the missed ones are passed over.
    QTest::newRow("finished late: one next day after today that fits, not a burst")
        << R"({"every":3,"unit":"day"})"
        << "2025-06-01"
        << "2025-06-20"
        << "2025-06-20"
        << "2025-06-22";
    // The 19th is itself a step of the series, but the result must lie strictly after today, so
    // the answer is again the 22nd.
    QTest::newRow("finished late, today itself fits: the next one after it")
        << R"({"every":3,"unit":"day"})"
        << "2025-06-01"
        << "2025-06-19"
        << "2025-06-19"
        << "2025-06-22";
    // In much of Europe the clocks go forward on 30 March 2025, making that day 23 hours long.
    // Steps are whole calendar days, so the date still moves by exactly one.
    QTest::newRow("across the change to summer time") << R"({"unit":"day"})"
                                                      << "2025-03-29"
                                                      << "2025-03-29"
                                                      << "2025-03-29"
                                                      << "2025-03-30";
    QTest::newRow("across the change back to winter time") << R"({"unit":"day"})"
                                                           << "2025-10-26"
                                                           << "2025-10-26"
                                                           << "2025-10-26"
                                                           << "2025-10-27";

    // Weeks.
    QTest::newRow("every week: the same weekday") << R"({"unit":"week"})"
                                                  << "2025-06-11"
                                                  << "2025-06-11"
                                                  << "2025-06-11"
                                                  << "2025-06-18";
    // 9 June 2025 is a Monday. The due day itself does not count as the next Monday, and the week
    // of the 16th is skipped, which leaves the 23rd.
    QTest::newRow("every 2 weeks on Monday, due on a Monday")
        << R"({"every":2,"unit":"week","weekdays":["mon"]})"
        << "2025-06-09"
        << "2025-06-09"
        << "2025-06-09"
        << "2025-06-23";
    QTest::newRow("Monday and Thursday: the next of them this week")
        << R"({"unit":"week","weekdays":["mon","thu"]})"
        << "2025-06-09"
        << "2025-06-09"
        << "2025-06-09"
        << "2025-06-12";
    // Thursday is the last listed day of its week, so the search goes on into the next week and
    // starts at its first listed day, Monday the 16th.
    QTest::newRow("Monday and Thursday: after Thursday, Monday")
        << R"({"unit":"week","weekdays":["mon","thu"]})"
        << "2025-06-12"
        << "2025-06-12"
        << "2025-06-12"
        << "2025-06-16";
    // The week of the due day counts as one of the rule's weeks, so its remaining listed day comes
    // first: Friday the 13th, two days on. The two-week gap applies only once that week has no
    // listed day left.
    QTest::newRow("every 2 weeks on Monday and Friday, from a Wednesday")
        << R"({"every":2,"unit":"week","weekdays":["mon","fri"]})"
        << "2025-06-11"
        << "2025-06-11"
        << "2025-06-11"
        << "2025-06-13";
    // The rule's weeks are counted from the due day's week: 9 June, 23 June, 7 July. On Wednesday
    // 25 June the next Monday would be the 30th, but that week is an off week, so the answer is 7
    // July.
    QTest::newRow("every 2 weeks, late: the weeks keep their rhythm")
        << R"({"every":2,"unit":"week","weekdays":["mon"]})"
        << "2025-06-09"
        << "2025-06-25"
        << "2025-06-25"
        << "2025-07-07";
    // The card was due on a Monday and finished on Thursday the 12th. With no weekdays listed, the
    // weekday comes from the day counted from, so the next one is Thursday the 19th.
    QTest::newRow("every week from the finish: the finish's weekday")
        << R"({"unit":"week","from":"done"})"
        << "2025-06-09"
        << "2025-06-12"
        << "2025-06-12"
        << "2025-06-19";
    QTest::newRow("a week across the end of the year") << R"({"unit":"week"})"
                                                       << "2025-12-29"
                                                       << "2025-12-29"
                                                       << "2025-12-29"
                                                       << "2026-01-05";

    // Months.
    QTest::newRow("every month: the same day") << R"({"unit":"month"})"
                                               << "2025-06-15"
                                               << "2025-06-15"
                                               << "2025-06-15"
                                               << "2025-07-15";
    // A day the month does not have is drawn back to the month's last day, rather than skipping
    // the month or running over into March.
    QTest::newRow("the 31st into February") << R"({"unit":"month","day":31})"
                                            << "2025-01-31"
                                            << "2025-01-31"
                                            << "2025-01-31"
                                            << "2025-02-28";
    // The day comes from the rule, not from the due day, so a card that was drawn back to 28
    // February returns to the 31st in March. Stepping from the due day alone would leave it on the
    // 28th for good.
    QTest::newRow("the 31st after a short month stays the 31st") << R"({"unit":"month","day":31})"
                                                                 << "2025-02-28"
                                                                 << "2025-02-28"
                                                                 << "2025-02-28"
                                                                 << "2025-03-31";
    QTest::newRow("the 31st into a leap February") << R"({"unit":"month","day":31})"
                                                   << "2024-01-31"
                                                   << "2024-01-31"
                                                   << "2024-01-31"
                                                   << "2024-02-29";
    QTest::newRow("the last day into February") << R"({"unit":"month","day":"last"})"
                                                << "2025-01-31"
                                                << "2025-01-31"
                                                << "2025-01-31"
                                                << "2025-02-28";
    // "last" is worked out afresh for each month, so 28 February leads to 31 March.
    QTest::newRow("the last day after February") << R"({"unit":"month","day":"last"})"
                                                 << "2025-02-28"
                                                 << "2025-02-28"
                                                 << "2025-02-28"
                                                 << "2025-03-31";
    // The due day's own month is tried first: the 20th is still ahead of the 10th, so the result
    // is 20 June and not 20 July.
    QTest::newRow("a day later in the same month comes first") << R"({"unit":"month","day":20})"
                                                               << "2025-06-10"
                                                               << "2025-06-10"
                                                               << "2025-06-10"
                                                               << "2025-06-20";
    QTest::newRow("every 3 months across the year") << R"({"every":3,"unit":"month","day":15})"
                                                    << "2025-11-15"
                                                    << "2025-11-15"
                                                    << "2025-11-15"
                                                    << "2026-02-15";
    // From January the rule's months are March, May and July. On 15 June the first of these still
    // ahead is 1 July.
    QTest::newRow("every 2 months, late by several") << R"({"every":2,"unit":"month","day":1})"
                                                     << "2025-01-01"
                                                     << "2025-06-15"
                                                     << "2025-06-15"
                                                     << "2025-07-01";

    // Years.
    QTest::newRow("every year") << R"({"unit":"year"})"
                                << "2025-06-15"
                                << "2025-06-15"
                                << "2025-06-15"
                                << "2026-06-15";
    // As with the 31st in a short month, 29 February becomes the 28th in a year without a leap
    // day.
    QTest::newRow("the leap day in a common year") << R"({"unit":"year","month":2,"day":29})"
                                                   << "2024-02-29"
                                                   << "2024-02-29"
                                                   << "2024-02-29"
                                                   << "2025-02-28";
    // The rule still says 29 although the due day is the 28th, so 2028, a leap year, gets its 29
    // February back.
    QTest::newRow("the leap day comes back in a leap year")
        << R"({"unit":"year","month":2,"day":29})"
        << "2027-02-28"
        << "2027-02-28"
        << "2027-02-28"
        << "2028-02-29";
    // The rhythm runs 2020, 2022, 2024, 2026, so a finish in June 2025 leads to March 2026.
    QTest::newRow("every 2 years, finished late")
        << R"({"every":2,"unit":"year","month":3,"day":1})"
        << "2020-03-01"
        << "2025-06-01"
        << "2025-06-01"
        << "2026-03-01";
    QTest::newRow("every year from the finish") << R"({"unit":"year","from":"done"})"
                                                << "2025-01-10"
                                                << "2025-02-03"
                                                << "2025-02-03"
                                                << "2026-02-03";
}

// Runs once per row of nextDue_data(). Results are compared as text, so a failure prints both
// dates in the form the table uses.
void TestRepeatRule::nextDue()
{
    QFETCH(QString, rule);
    QFETCH(QString, due);
    QFETCH(QString, finished);
    QFETCH(QString, today);
    QFETCH(QString, next);
    // The fetched QString named rule hides the helper of the same name, so the leading :: is
    // needed to reach the function.
    const RepeatRule read = ::rule(rule.toUtf8().constData());
    // Only an empty due day is turned into "none". The finish and today are dereferenced
    // unchecked, so every row must give both as valid dates.
    const QDate result = read.nextDue(due.isEmpty() ? std::nullopt : TaskDue::fromText(due),
                                      *TaskDue::fromText(finished), *TaskDue::fromText(today));
    QCOMPARE(TaskDue::toText(result), next);
}

// The second column is the form toJson() writes: every and from are always spelled out, and the
// keys come in a fixed order whatever order they were read in.
void TestRepeatRule::readingRules_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<QString>("written"); // "" when unreadable

    // A rule needs only its unit. A missing every reads as 1 and a missing from reads as "due".
    QTest::newRow("the fewest keys") << R"({"unit":"day"})"
                                     << R"({"every":1,"unit":"day","from":"due"})";
    // Both the keys and the weekdays arrive out of order here, and both are put in order when
    // written.
    QTest::newRow("week days in week order")
        << R"({"unit":"week","weekdays":["fri","mon"],"every":2})"
        << R"({"every":2,"unit":"week","weekdays":["mon","fri"],"from":"due"})";
    QTest::newRow("last day") << R"({"unit":"month","day":"last","from":"done"})"
                              << R"({"every":1,"unit":"month","day":"last","from":"done"})";
    QTest::newRow("a year's day") << R"({"unit":"year","month":2,"day":29})"
                                  << R"({"every":1,"unit":"year","month":2,"day":29,"from":"due"})";
    QTest::newRow("no unit") << R"({"every":2})"
                             << "";
    QTest::newRow("an unknown unit") << R"({"unit":"fortnight"})"
                                     << "";
    QTest::newRow("every 0") << R"({"unit":"day","every":0})"
                             << "";
    QTest::newRow("every 1000") << R"({"unit":"day","every":1000})"
                                << "";
    // The number must be a JSON number; text holding digits is refused, not converted.
    QTest::newRow("every as text") << R"({"unit":"day","every":"2"})"
                                   << "";
    QTest::newRow("an unknown weekday") << R"({"unit":"week","weekdays":["mon","xyz"]})"
                                        << "";
    // A key that belongs to another unit makes the whole rule unreadable; it is not dropped in
    // silence.
    QTest::newRow("weekdays on a month") << R"({"unit":"month","weekdays":["mon"]})"
                                         << "";
    QTest::newRow("the 32nd") << R"({"unit":"month","day":32})"
                              << "";
    // A day in a named month must exist in that month in some year: 29 February is accepted above,
    // 30 February is not. A monthly rule names no month, so it may say 31 and is drawn back in
    // short months.
    QTest::newRow("30 February") << R"({"unit":"year","month":2,"day":30})"
                                 << "";
    QTest::newRow("from elsewhere") << R"({"unit":"day","from":"start"})"
                                    << "";
    // This is valid JSON, a bare string, so it is refused for its shape and not for its syntax.
    QTest::newRow("not an object") << R"("weekly")"
                                   << "";
}

void TestRepeatRule::readingRules()
{
    QFETCH(QString, json);
    QFETCH(QString, written);
    const auto read = RepeatRule::fromJson(json.toStdString());
    // A refused rule becomes a null QString, which compares equal to the empty text in the table,
    // so one comparison covers both outcomes.
    QCOMPARE(read ? QString::fromStdString(read->toJson()) : QString(), written);
    if (read) {
        // The editor's form says the same rule.
        QCOMPARE(RepeatRule::fromMap(read->toMap()), read);
    }
}

// Each sentence is made of the interval, then the place in it if the rule names one, then the day
// it is counted from. An interval of 1 drops the number: "Every week", but "Every 2 weeks".
void TestRepeatRule::words_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<QString>("words");
    QTest::newRow("every day") << R"({"unit":"day"})"
                               << "Every day, from the due day";
    QTest::newRow("every 2 weeks on Monday") << R"({"every":2,"unit":"week","weekdays":["mon"]})"
                                             << "Every 2 weeks on Monday, from the due day";
    QTest::newRow("two week days")
        << R"({"unit":"week","weekdays":["mon","thu"],"from":"done"})"
        << "Every week on Monday and Thursday, from the day it is finished";
    QTest::newRow("the last day") << R"({"every":3,"unit":"month","day":"last"})"
                                  << "Every 3 months on the last day, from the due day";
    QTest::newRow("a month's day") << R"({"unit":"month","day":15})"
                                   << "Every month on day 15, from the due day";
    QTest::newRow("a year's day") << R"({"unit":"year","month":2,"day":29})"
                                  << "Every year on 29 February, from the due day";
}

void TestRepeatRule::words()
{
    QFETCH(QString, json);
    QFETCH(QString, words);
    QCOMPARE(rule(json.toUtf8().constData()).words(), words);
}

// Follows one monthly card from finished to its successor: what is carried over, what is reset,
// and how the new id is made. QVERIFY leaves the function when it fails, so the dereferences after
// it are reached only when a successor exists.
void TestRepeatRule::nextOccurrence()
{
    // One box is ticked and one is not, so the check of the details below can show that the ticked
    // one is cleared and the rest of the text is untouched.
    Task finished = Task::create("Water the plants", "Every pot\n- [x] balcony\n- [ ] kitchen");
    finished.setTags({"home"});
    finished.setPriority(TaskPriority::High);
    finished.setDue(day("2025-01-31"));
    // The rule names no day of the month, so the 31 checked further down can only come from the
    // card's due day.
    finished.setRepeat(rule(R"({"unit":"month","from":"due"})"));
    finished.doneAt = DateTime::fromCivil({2025, 1, 31, 18, 0, 0, 0}, false);
    finished.column = TaskColumn::Done;

    const auto next = TaskEdits::nextOccurrence(finished, day("2025-01-31"));
    QVERIFY(next);
    QCOMPARE(next->title, finished.title);
    QCOMPARE(next->details, "Every pot\n- [ ] balcony\n- [ ] kitchen");
    QCOMPARE(next->tags, finished.tags);
    QCOMPARE(next->priority, TaskPriority::High);
    QCOMPARE(next->column, TaskColumn::Enlisted);
    QVERIFY(!next->doneAt);
    QCOMPARE(TaskDue::toText(*next->due), "2025-02-28");
    // The rule keeps the 31st, so that March's is the 31st again.
    const auto nextRule = RepeatRule::read(next->unknown.get());
    // The successor's rule is read back from the members it keeps in unknown, which is where the
    // rule lives on a task.
    QVERIFY(nextRule);
    QCOMPARE(nextRule->day, 31);
    // The same finished card gives the same next id on every device; another card another.
    QCOMPARE(next->id, TaskEdits::nextOccurrenceId(finished.id));
    QCOMPARE(next->key, next->id);
    QVERIFY(next->id != finished.id);
    // A second call with the same card must give the same id, so the id has to be derived from the
    // finished card's id and not drawn at random.
    QCOMPARE(TaskEdits::nextOccurrence(finished, day("2025-01-31"))->id, next->id);
    QVERIFY(TaskEdits::nextOccurrenceId(Task::create("Other", "").id) != next->id);

    // A card whose rule cannot be read, or that has none, does not recur.
    Task plain = finished;
    // Only the rule is taken away. The copy is still done and still has its due day, so the
    // missing rule alone accounts for the missing successor.
    plain.setRepeat(std::nullopt);
    QVERIFY(!TaskEdits::nextOccurrence(plain, day("2025-01-31")));
}

// The time zone is set before the finish time is turned into a day. At 23:30 UTC on the 29th
// Berlin is still one hour ahead, so it is 00:30 on the 30th there, and one day after the finish
// is the 31st.
void TestRepeatRule::finishedAcrossSummerTime()
{
    // Finished at 00:30 on the night the clocks go forward, as another device wrote it in UTC:
    // the day it was finished is the user's own day, the 30th.
    qputenv("TZ", "Europe/Berlin");
    // The card gets no due day, and its rule counts from the finish, so doneAt is the only source
    // for the next date.
    Task finished = Task::create("Stretch", "");
    finished.setRepeat(rule(R"({"unit":"day","from":"done"})"));
    finished.doneAt = DateTime::parse("2025-03-29T23:30:00Z");
    finished.column = TaskColumn::Done;
    const auto next = TaskEdits::nextOccurrence(finished, day("2025-03-30"));
    QVERIFY(next);
    QCOMPARE(TaskDue::toText(*next->due), "2025-03-31");
}

// Each row gives one raw JSON member to add to a card, and what the reader should make of it. A
// value that is not understood reads as no priority, no repeat or not archived; the card itself is
// still read.
void TestRepeatRule::marksKeptAsWritten_data()
{
    QTest::addColumn<QByteArray>("member");
    QTest::addColumn<int>("priority");
    QTest::addColumn<bool>("repeats");
    QTest::addColumn<bool>("archived");
    QTest::newRow("high") << QByteArray(R"("priority":"high")") << int(TaskPriority::High) << false
                          << false;
    // A number where a word is expected counts as no priority, yet the 3 must still be there when
    // the card is written again.
    QTest::newRow("a priority of another tool")
        << QByteArray(R"("priority":3)") << int(TaskPriority::None) << false << false;
    // The uneven spacing is deliberate: writing the rule out anew from its parsed form would lose
    // it and fail the byte comparison.
    QTest::newRow("a spaced rule") << QByteArray(R"("repeat":{ "unit" : "week", "every":2 })")
                                   << int(TaskPriority::None) << true << false;
    // The unit is known but the key "on" is not, so the card does not repeat, rather than
    // repeating by half a rule.
    QTest::newRow("a rule of a newer version")
        << QByteArray(R"("repeat":{"unit":"week","on":"easter"})") << int(TaskPriority::None)
        << false << false;
    QTest::newRow("a rule that cannot be read")
        << QByteArray(R"("repeat":{"unit":"hour"})") << int(TaskPriority::None) << false << false;
    QTest::newRow("archived") << QByteArray(R"("archivedAt":"2025-06-01T10:00:00.000")")
                              << int(TaskPriority::None) << false << true;
    QTest::newRow("an archive time that cannot be read")
        << QByteArray(R"("archivedAt":"yesterday")") << int(TaskPriority::None) << false << false;
}

// Takes each member through a read and a write without change, then through setting and clearing.
// The first half guards what other tools or newer versions wrote; the second shows that an edit
// does replace it.
void TestRepeatRule::marksKeptAsWritten()
{
    QFETCH(QByteArray, member);
    QFETCH(int, priority);
    QFETCH(bool, repeats);
    QFETCH(bool, archived);
    Task task = Task::create("Plan", "");
    QByteArray text = QByteArray::fromStdString(task.toJsonString());
    // Puts the member just before the last character, the closing brace: {"a":1} becomes
    // {"a":1,"priority":3}. This relies on toJsonString() ending in that brace with no newline
    // after it, and on the object already having a member before the comma.
    text.insert(text.size() - 1, "," + member);
    const auto read = TaskFileReader::read(text.toStdString());
    QVERIFY(read);
    QCOMPARE(int(read->priority), priority);
    QCOMPARE(read->repeats, repeats);
    QCOMPARE(read->archived, archived);
    // Written back as read, byte for byte, whatever was made of it.
    QCOMPARE(QByteArray::fromStdString(read->toJsonString()), text);
    // Set, it takes the member's place; cleared, the member goes.
    Task changed = *read;
    // In rows about another member this adds a priority; in the priority rows it replaces the old
    // value, including the 3 that was not understood.
    changed.setPriority(TaskPriority::Low);
    QVERIFY(QByteArray::fromStdString(changed.toJsonString()).contains(R"("priority":"low")"));
    // None and nullopt remove the member rather than writing an empty or null value.
    changed.setPriority(TaskPriority::None);
    changed.setRepeat(std::nullopt);
    changed.setArchived(std::nullopt);
    const QByteArray cleared = QByteArray::fromStdString(changed.toJsonString());
    // The names are searched for in the whole text, so the card's title and details must not
    // contain these words.
    QVERIFY(!cleared.contains("priority") && !cleared.contains("repeat")
            && !cleared.contains("archivedAt"));
}

// The tests need no window, so this main sets up a QCoreApplication only. The class with Q_OBJECT
// is declared in a .cpp file, which is why the moc file is included after it.
QTEST_GUILESS_MAIN(TestRepeatRule)
#include "tst_repeat_rule.moc"
