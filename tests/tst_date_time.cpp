// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/date_time.h"

#include <QTest>
#include <ctime>

// Checks reading, writing, time-zone conversion and comparison of DateTime values through Qt Test.
// For most checks a function ending in _data fills a table, and Qt Test then runs the function of
// the same name once per row, which pulls its columns out by name with QFETCH. The checks share no
// fields, but they do share the process-wide time zone that initTestCase sets before the first of
// them runs. Text without a zone is read as local time, so the daylight-saving and comparison
// checks give the expected instants only under that setting.
class TestDateTime : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void readsAcceptedShapes_data();
    void readsAcceptedShapes();
    void rejectsOtherShapes_data();
    void rejectsOtherShapes();
    void writesThreeForms_data();
    void writesThreeForms();
    void localTimeFollowsDaylightSaving_data();
    void localTimeFollowsDaylightSaving();
    void comparesInstantsOnly();
};

void TestDateTime::initTestCase()
{
    // The local-time cases are written for Berlin, whatever the machine's zone.
    qputenv("TZ", "Europe/Berlin");
    // Changing the environment variable alone doesn't make the C library re-read the zone; tzset
    // applies it before any test converts a local time.
    tzset();
}

// Each row pairs an input with the one form the writer gives it, which often differs from the
// input. The utc column is true exactly where the text carries a zone, either Z or a numeric
// offset.
void TestDateTime::readsAcceptedShapes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("utc");

    QTest::newRow("writer, microseconds") << "2024-03-05T09:07:44.120335"
                                          << "2024-03-05T09:07:44.120335" << false;
    QTest::newRow("writer, milliseconds") << "2024-03-05T09:07:44.120"
                                          << "2024-03-05T09:07:44.120" << false;
    QTest::newRow("writer, utc") << "2024-03-05T09:07:44.120Z"
                                 << "2024-03-05T09:07:44.120Z" << true;
    QTest::newRow("one microsecond") << "2024-03-05T09:07:44.000001"
                                     << "2024-03-05T09:07:44.000001" << false;
    // Time parts that are left out count as zero, and without a zone the result is midnight local
    // time, not UTC.
    QTest::newRow("date only") << "2024-03-05"
                               << "2024-03-05T00:00:00.000" << false;
    QTest::newRow("basic date") << "20240305"
                                << "2024-03-05T00:00:00.000" << false;
    QTest::newRow("mixed separators") << "2024-0305"
                                      << "2024-03-05T00:00:00.000" << false;
    QTest::newRow("space, hour and minute") << "2024-03-05 09:07"
                                            << "2024-03-05T09:07:00.000" << false;
    QTest::newRow("hour only") << "2024-03-05T09"
                               << "2024-03-05T09:00:00.000" << false;
    QTest::newRow("basic time") << "2024-03-05T090744"
                                << "2024-03-05T09:07:44.000" << false;
    QTest::newRow("comma fraction") << "2024-03-05T09:07:44,5"
                                    << "2024-03-05T09:07:44.500" << false;
    // The digits are dropped, not rounded: .1234569 must give .123456, where rounding would give
    // .123457.
    QTest::newRow("fraction beyond microseconds is cut") << "2024-03-05T09:07:44.1234569"
                                                         << "2024-03-05T09:07:44.123456" << false;
    QTest::newRow("lower-case z") << "2024-03-05T09:07:44z"
                                  << "2024-03-05T09:07:44.000Z" << true;
    QTest::newRow("space before zone") << "2024-03-05T09:07:44 Z"
                                       << "2024-03-05T09:07:44.000Z" << true;
    // The offset is subtracted to reach UTC and is not kept: 09:07:44 at +01:00 comes back as
    // 08:07:44 with a Z.
    QTest::newRow("offset with colon") << "2024-03-05T09:07:44+01:00"
                                       << "2024-03-05T08:07:44.000Z" << true;
    // Subtracting a negative offset moves the clock forward: 09:07:44 plus 2:30 is 11:37:44. The
    // minutes must take the sign of the hours, or the result would be 10:37:44.
    QTest::newRow("offset without colon, spaced") << "2024-03-05T09:07:44 -0230"
                                                  << "2024-03-05T11:37:44.000Z" << true;
    QTest::newRow("offset hours only") << "2024-03-05T09+01"
                                       << "2024-03-05T08:00:00.000Z" << true;
    QTest::newRow("offset crosses midnight") << "2024-03-01T00:30:00-01:00"
                                             << "2024-03-01T01:30:00.000Z" << true;
    // The signed six-digit form is accepted for any year, but the writer goes back to four digits
    // when the year fits in them.
    QTest::newRow("signed six-digit year") << "+002024-03-05"
                                           << "2024-03-05T00:00:00.000" << false;
    // Five digits are accepted without a sign, yet written with a sign and padded to six.
    QTest::newRow("five-digit year") << "12024-03-05T00:00:00Z"
                                     << "+012024-03-05T00:00:00.000Z" << true;
    QTest::newRow("negative year") << "-0044-03-15T12:00:00Z"
                                   << "-0044-03-15T12:00:00.000Z" << true;
    QTest::newRow("year zero") << "0000-01-01T00:00:00Z"
                               << "0000-01-01T00:00:00.000Z" << true;
    QTest::newRow("leap day") << "2024-02-29T23:59:59.999999"
                              << "2024-02-29T23:59:59.999999" << false;
    // Every fourth century is a leap year after all.
    QTest::newRow("leap day of a fourth century") << "2000-02-29T12:00:00"
                                                  << "2000-02-29T12:00:00.000" << false;
}

// QVERIFY leaves the function when it fails, so the parsed value is dereferenced only if it
// exists. The second parse proves that the written text loses neither the instant nor the UTC
// flag; the flag needs its own check because a local and a UTC value can stand for the same
// instant.
void TestDateTime::readsAcceptedShapes()
{
    QFETCH(QString, text);
    QFETCH(QString, written);
    QFETCH(bool, utc);

    const auto value = DateTime::parse(text.toStdString());
    QVERIFY(value);
    QCOMPARE(value->isUtc(), utc);
    QCOMPARE(QString::fromStdString(value->toIsoString()), written);
    // What the writer produces reads back as the same instant.
    const auto again = DateTime::parse(value->toIsoString());
    QVERIFY(again);
    QCOMPARE(again->usecsSinceEpoch(), value->usecsSinceEpoch());
    QCOMPARE(again->isUtc(), utc);
}

// Rows fall into three groups: wrong shape, right shape with a field out of range, and valid
// fields whose instant can't be represented. Many sit one step from an accepted input, so
// loosening the parser should make a row here fail.
void TestDateTime::rejectsOtherShapes_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << "";
    QTest::newRow("year only") << "2024";
    QTest::newRow("year and month") << "2024-03";
    QTest::newRow("one-digit month") << "2024-3-05";
    QTest::newRow("two-digit year") << "24-03-05";
    QTest::newRow("seven-digit year") << "1234567-03-05";
    QTest::newRow("T without time") << "2024-03-05T";
    QTest::newRow("one-digit hour") << "2024-03-05T9:07";
    QTest::newRow("lower-case t") << "2024-03-05t09:07";
    QTest::newRow("dot without digits") << "2024-03-05T09:07:44.";
    // A fraction may follow seconds only; 09:07:44,5 is accepted in the other table, while 09:07.5
    // is not read as half a minute.
    QTest::newRow("fraction without seconds") << "2024-03-05T09:07.5";
    QTest::newRow("zone without time") << "2024-03-05Z";
    QTest::newRow("one-digit offset") << "2024-03-05T09:07:44+1";
    QTest::newRow("offset of 24 hours") << "2024-03-05T09:07:44+24:00";
    // One space before the zone is accepted, as in the readable rows, but not two.
    QTest::newRow("two spaces before zone") << "2024-03-05T09:07:44  Z";
    QTest::newRow("trailing space") << "2024-03-05T09:07:44 ";
    QTest::newRow("trailing newline") << "2024-03-05T09:07:44.120\n";
    QTest::newRow("leading space") << " 2024-03-05";
    QTest::newRow("month 13") << "2024-13-01";
    QTest::newRow("month 0") << "2024-00-10";
    QTest::newRow("30 February") << "2024-02-30";
    QTest::newRow("29 February of a common year") << "2023-02-29";
    // 1900 divides by 100 but not by 400, so it has no leap day; 2000 divides by both and is
    // accepted in the other table.
    QTest::newRow("29 February of a century") << "1900-02-29";
    QTest::newRow("hour 25") << "2024-03-05T25:00";
    QTest::newRow("hour 24") << "2024-03-05T24:00";
    QTest::newRow("second 60") << "2024-03-05T09:07:60";
    // The year has a legal six-digit shape, so the refusal must come from the range. A signed
    // 64-bit count of microseconds reaches only about 292,000 years either side of 1970.
    QTest::newRow("beyond the representable range") << "+999999-01-01T00:00:00Z";
    // Found by the fuzzer: far enough to overflow the microseconds before the range check.
    QTest::newRow("beyond the range, in local time") << "+296340-01-01T00:00:00";
    QTest::newRow("beyond the range, before year zero") << "-296340-01-01T00:00:00Z";
    // These are the full-width forms of 2024. In UTF-8 each takes several bytes, none of them an
    // ASCII digit.
    QTest::newRow("non-ASCII digits") << "\uFF12\uFF10\uFF12\uFF14-03-05";
    QTest::newRow("words") << "yesterday";
}

void TestDateTime::rejectsOtherShapes()
{
    QFETCH(QString, text);
    QVERIFY(!DateTime::parse(text.toStdString()));
}

void TestDateTime::writesThreeForms_data()
{
    // The column type must match the streamed value exactly, hence the qint64 casts in the rows; a
    // plain 2024 would be an int and Qt Test would stop on the mismatch.
    QTest::addColumn<qint64>("year");
    QTest::addColumn<int>("microsecond");
    QTest::addColumn<bool>("utc");
    QTest::addColumn<QString>("written");

    QTest::newRow("local, microseconds")
        << qint64(2024) << 120335 << false << "2024-03-05T09:07:44.120335";
    // 120000 microseconds are exactly 120 milliseconds, so three digits are enough; 120335 leaves
    // a remainder of 335 and needs all six.
    QTest::newRow("local, whole milliseconds")
        << qint64(2024) << 120000 << false << "2024-03-05T09:07:44.120";
    QTest::newRow("utc") << qint64(2024) << 7 << true << "2024-03-05T09:07:44.000007Z";
    QTest::newRow("four-digit year padded")
        << qint64(999) << 0 << true << "0999-03-05T09:07:44.000Z";
    // 9999 is the last year written with four digits; from 10000 on, the sign and six digits are
    // needed.
    QTest::newRow("six digits past 9999")
        << qint64(10000) << 0 << true << "+010000-03-05T09:07:44.000Z";
    QTest::newRow("six digits before -9999")
        << qint64(-10000) << 0 << true << "-010000-03-05T09:07:44.000Z";
}

// Builds the value from its fields instead of from text, so a parser error can't hide a writer
// error. Month, day and time stay fixed at 5 March, 09:07:44; only the year, the microseconds and
// the UTC flag vary.
void TestDateTime::writesThreeForms()
{
    QFETCH(qint64, year);
    QFETCH(int, microsecond);
    QFETCH(bool, utc);
    QFETCH(QString, written);

    const auto value = DateTime::fromCivil({year, 3, 5, 9, 7, 44, microsecond}, utc);
    QVERIFY(value);
    QCOMPARE(QString::fromStdString(value->toIsoString()), written);
}

// Each row names one instant twice, as Berlin clock time and as UTC. No row uses a time from 02:00
// up to 03:00 on a change day: in spring that hour is skipped, and in autumn it occurs twice, so
// neither has a single right answer.
void TestDateTime::localTimeFollowsDaylightSaving_data()
{
    QTest::addColumn<QString>("local");
    QTest::addColumn<QString>("utc");

    // The tests run in Europe/Berlin: UTC+1 in winter, UTC+2 in summer.
    QTest::newRow("winter") << "2024-01-15T12:00:00"
                            << "2024-01-15T11:00:00Z";
    QTest::newRow("summer") << "2024-07-15T12:00:00"
                            << "2024-07-15T10:00:00Z";
    QTest::newRow("hour before the spring change") << "2024-03-31T01:59:59"
                                                   << "2024-03-31T00:59:59Z";
    // One second after the previous row in real time, although the clock moves from 01:59:59 to
    // 03:00:00: the UTC column goes from 00:59:59 to 01:00:00.
    QTest::newRow("hour after the spring change") << "2024-03-31T03:00:00"
                                                  << "2024-03-31T01:00:00Z";
    QTest::newRow("after the autumn change") << "2024-10-27T04:00:00"
                                             << "2024-10-27T03:00:00Z";
    // Either side of a change on its own day, and the days around it, each with its offset.
    QTest::newRow("spring day, before") << "2024-03-31T00:30:00"
                                        << "2024-03-30T23:30:00Z";
    // Same date as the row above but with two hours of offset instead of one, so an offset worked
    // out once per day would fail one of the two.
    QTest::newRow("spring day, late") << "2024-03-31T23:59:59"
                                      << "2024-03-31T21:59:59Z";
    QTest::newRow("day before the spring change") << "2024-03-30T23:59:59"
                                                  << "2024-03-30T22:59:59Z";
    QTest::newRow("autumn day, before") << "2024-10-27T00:30:00"
                                        << "2024-10-26T22:30:00Z";
    QTest::newRow("day after the autumn change") << "2024-10-28T00:00:00"
                                                 << "2024-10-27T23:00:00Z";
}

// Tests both directions: local text to an instant, then the UTC value back to local text. The rows
// hold whole seconds and the writer always gives at least three fraction digits, so ".000" is
// appended before comparing.
void TestDateTime::localTimeFollowsDaylightSaving()
{
    QFETCH(QString, local);
    QFETCH(QString, utc);

    const auto localValue = DateTime::parse(local.toStdString());
    const auto utcValue = DateTime::parse(utc.toStdString());
    QVERIFY(localValue && utcValue);
    QCOMPARE(localValue->usecsSinceEpoch(), utcValue->usecsSinceEpoch());
    // A UTC value read from a file is written back in UTC; converted to local, in local time.
    QCOMPARE(QString::fromStdString(utcValue->toLocal().toIsoString()), local + ".000");
}

// Noon in Berlin in January is 11:00 UTC, so the first two values must be equal although only one
// is flagged as UTC. The third is a single microsecond later, which shows that ordering uses the
// full resolution and that addUsecs accepts negative steps.
void TestDateTime::comparesInstantsOnly()
{
    const auto local = DateTime::parse("2024-01-15T12:00:00");
    const auto utc = DateTime::parse("2024-01-15T11:00:00Z");
    const auto later = DateTime::parse("2024-01-15T11:00:00.000001Z");
    QVERIFY(local && utc && later);
    QVERIFY(*local == *utc);
    QVERIFY(*local < *later);
    QVERIFY(later->addUsecs(-1) == *utc);
}

// Provides main without needing a display. The .moc include after it is required because the
// Q_OBJECT class is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(TestDateTime)
#include "tst_date_time.moc"
