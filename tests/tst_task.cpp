// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fakes/fixed_clock.h"
#include "fakes/reader_agreement.h"
#include "records/task.h"
#include "records/task_due.h"
#include "services/storage_service.h"

#include <QRegularExpression>
#include <QTest>
#include <nlohmann/json.hpp>

using nlohmann::ordered_json;

namespace {

// The parsed result is dereferenced without a check, so pass only literals that are sure to parse.
// A text without "Z" gives a local time, which the comparisons below count on.
DateTime at(const char *text)
{
    return *DateTime::parse(text);
}

// A complete, valid task file; the reading-rule cases below each change one thing in it.
ordered_json validObject()
{
    // ordered_json keeps members in the order written here, so dump() gives the same compact
    // layout that Task writes and the tests can compare bytes. Metadata has to stay the last
    // member: the text then ends with two closing braces, and the tests splice members in at
    // size() - 1 (top level) or size() - 2 (inside metadata).
    return ordered_json::parse(
        R"({"id":"a1","title":"Title","details":"Some details",)"
        R"("column":"done","metadata":{"createdAt":"2024-03-05T09:00:00.000",)"
        R"("lastMovedAt":"2024-03-06T09:00:00.000","enlistedAt":"2024-03-05T09:00:00.000",)"
        R"("inProgressAt":null,"doneAt":"2024-03-06T09:00:00.000",)"
        R"("blockedAt":null,"deletedAt":null}})");
}

// The loader's reading of a file's bytes, as the board state gets it.
std::optional<Task> read(const std::string &bytes)
{
    return StorageService::decodeTaskFile(bytes);
}

} // namespace

// Checks how a task is created, moved, read from a file's bytes and written back. Qt Test runs the
// slots, and a slot with a `_data` partner runs once for each row its partner adds, fetching the
// columns by name. Most cases start from validObject(), change its JSON or splice raw text into
// its dump, load it with read() and compare fields or the bytes of toJsonString(). The slots share
// no members, so each can run alone. What the program does not understand in a file must survive a
// load and a save.
class TestTask : public QObject
{
    Q_OBJECT

private slots:
    void columnTable_data();
    void columnTable();
    void columnLookup_data();
    void columnLookup();
    void createStampsNow();
    void moveKeepsEarlierEntries();
    void taskWithoutOptionalTimestampsWritesNulls();
    void readingRules_data();
    void readingRules();
    void keepsUnknownKeys();
    void tagsAsRead_data();
    void tagsAsRead();
    void tagsWrittenInPlace_data();
    void tagsWrittenInPlace();
    void dueReadAndWrittenInPlace_data();
    void dueReadAndWrittenInPlace();
    void loneSurrogatesShowAndStayAsWritten_data();
    void loneSurrogatesShowAndStayAsWritten();
    void loneSurrogatesTypedAreWrittenAsShown();
    void repeatedKeysKeepTheirEarlierCopies();
    void utcTimestampsRoundTrip();
    void plainReaderAgreesWithTheParser_data();
    void plainReaderAgreesWithTheParser();
};

// The key is what a task file stores in "column", so changing one here is a change of file format:
// files with the old key would then read as Enlisted, the fallback that columnLookup checks. Label
// and colour are not in the file.
void TestTask::columnTable_data()
{
    QTest::addColumn<TaskColumn>("column");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("label");
    QTest::addColumn<quint32>("color");

    QTest::newRow("enlisted") << TaskColumn::Enlisted << "enlisted"
                              << "Enlisted" << quint32(0xFF3B82F6);
    QTest::newRow("in progress") << TaskColumn::InProgress << "inProgress"
                                 << "In Progress" << quint32(0xFFF59E0B);
    QTest::newRow("done") << TaskColumn::Done << "done"
                          << "Done" << quint32(0xFF10B981);
    QTest::newRow("blocked") << TaskColumn::Blocked << "blocked"
                             << "Blocked" << quint32(0xFFEF4444);
    QTest::newRow("deleted") << TaskColumn::Deleted << "deleted"
                             << "Deleted" << quint32(0xFF94A3B8);
}

void TestTask::columnTable()
{
    QFETCH(TaskColumn, column);
    QFETCH(QString, key);
    QFETCH(QString, label);
    QFETCH(quint32, color);

    QCOMPARE(QString::fromLatin1(TaskColumnLabel::key(column)), key);
    QCOMPARE(TaskColumnLabel::label(column), label);
    QCOMPARE(TaskColumnLabel::color(column), color);
    // The table has no icon column, so a new task column only has to have some icon to pass.
    QVERIFY(!TaskColumnLabel::icon(column).isEmpty());
    // Ties the enum's numeric values to the order of `all`: each column must sit at its own index.
    // Reordering one without the other fails here.
    QCOMPARE(TaskColumnLabel::all[size_t(column)], column);
}

// A key matches only when it is exactly the stored text. Anything else, such as "Done" with a
// capital or " done" with a space, gives Enlisted instead of an error, so a file with an
// unfamiliar column still shows on the board.
void TestTask::columnLookup_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<TaskColumn>("column");

    QTest::newRow("enlisted") << "enlisted" << TaskColumn::Enlisted;
    QTest::newRow("inProgress") << "inProgress" << TaskColumn::InProgress;
    QTest::newRow("done") << "done" << TaskColumn::Done;
    QTest::newRow("blocked") << "blocked" << TaskColumn::Blocked;
    QTest::newRow("deleted") << "deleted" << TaskColumn::Deleted;
    QTest::newRow("case differs") << "Done" << TaskColumn::Enlisted;
    QTest::newRow("label is not a key") << "In Progress" << TaskColumn::Enlisted;
    QTest::newRow("empty") << "" << TaskColumn::Enlisted;
    QTest::newRow("padded") << " done" << TaskColumn::Enlisted;
}

void TestTask::columnLookup()
{
    QFETCH(QString, key);
    QFETCH(TaskColumn, column);
    QCOMPARE(TaskColumnLabel::fromKey(key.toStdString()), column);
}

void TestTask::createStampsNow()
{
    // Must stand before Task::create. The clock is not passed in; constructing it is what fixes
    // the time that create reads, and the checks for equality with clock.now() depend on that.
    FixedClock clock(at("2024-03-05T09:07:44.120335"));
    const Task task = Task::create("Write tests", "");

    // Lower-case hex without braces. The third group must begin with 4, the UUID version, and the
    // fourth with 8, 9, a or b, the variant bits.
    static const QRegularExpression uuidV4(
        "^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
    QVERIFY2(uuidV4.match(task.id).hasMatch(), qPrintable(task.id));
    // Both tasks are created at the same fixed instant, so an id made from the time alone would
    // fail here.
    QVERIFY(Task::create("Other", "").id != task.id);
    QCOMPARE(task.title, "Write tests");
    QCOMPARE(task.column, TaskColumn::Enlisted);
    QCOMPARE(task.createdAt, clock.now());
    QCOMPARE(task.lastMovedAt, clock.now());
    QCOMPARE(task.enlistedAt, clock.now());
    QVERIFY(!task.inProgressAt && !task.doneAt && !task.blockedAt && !task.deletedAt);
    // New tasks are stamped in local time; only a time read from a file with "Z" is expected to be
    // UTC, see utcTimestampsRoundTrip.
    QVERIFY(!task.createdAt.isUtc());
}

void TestTask::moveKeepsEarlierEntries()
{
    FixedClock clock(at("2024-03-05T09:00:00"));
    Task task = Task::create("Task", "");
    const DateTime enlisted = clock.now();

    // The clock moves on before each move so that every stamp differs: 09:00:00 enlisted, 09:00:01
    // in progress, 09:00:02 done, 09:00:03 in progress again. With equal times the checks could
    // not tell a kept stamp from an overwritten one.
    clock.advance(DateTime::UsecsPerSecond);
    task.moveTo(TaskColumn::InProgress);
    clock.advance(DateTime::UsecsPerSecond);
    task.moveTo(TaskColumn::Done);
    const DateTime done = clock.now();
    clock.advance(DateTime::UsecsPerSecond);
    // Entering a column a second time overwrites its stamp, so inProgressAt goes from 09:00:01 to
    // 09:00:03. doneAt keeps 09:00:02 although the task has left Done: a stamp tells when a column
    // was last entered, not where the task is now.
    task.moveTo(TaskColumn::InProgress);

    QCOMPARE(task.column, TaskColumn::InProgress);
    QCOMPARE(task.inProgressAt, clock.now());
    QCOMPARE(task.lastMovedAt, clock.now());
    QCOMPARE(task.doneAt, done);
    QCOMPARE(task.enlistedAt, enlisted);
    QCOMPARE(task.createdAt, enlisted);
    QVERIFY(!task.blockedAt && !task.deletedAt);
}

void TestTask::taskWithoutOptionalTimestampsWritesNulls()
{
    // A default Task starts in Enlisted but without enlistedAt, unlike one from Task::create, so
    // it shows how a task with no entry times at all is written.
    Task task;
    task.id = "x";
    task.title = "T";
    task.createdAt = at("2024-03-05T09:07:44.120");
    task.lastMovedAt = task.createdAt;
    // Fixes the whole layout: member order, no spaces, milliseconds in the times, and null rather
    // than a left-out member for a time that is not set. Tags and a due day, on the other hand,
    // are left out when there are none.
    QCOMPARE(QString::fromStdString(task.toJsonString()),
             R"({"id":"x","title":"T","details":"","column":"enlisted","metadata":{)"
             R"("createdAt":"2024-03-05T09:07:44.120","lastMovedAt":"2024-03-05T09:07:44.120",)"
             R"("enlistedAt":null,"inProgressAt":null,"doneAt":null,"blockedAt":null,)"
             R"("deletedAt":null}})");

    // Reading must not fill the gaps: even Enlisted, the task's own column, stays without an entry
    // time and does not borrow createdAt.
    const auto back = read(task.toJsonString());
    QVERIFY(back);
    for (TaskColumn column : TaskColumnLabel::all)
        QVERIFY(!back->enteredAt(column));
}

// The rule behind the rows: id, title, metadata, createdAt and lastMovedAt are required, while
// details, column and the entry times may be absent or null. A wrong JSON type refuses the whole
// file even for an optional member. So doneAt as "not a date" only loses that time, but doneAt as
// 5 makes the file unreadable.
void TestTask::readingRules_data()
{
    // path: "key" at the top or "metadata/key"; value: JSON text, or empty to remove the key.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("readable");

    // Puts the same title back, which proves the starting object readable. A refusal in another
    // row then comes from the one change that row makes.
    QTest::newRow("valid as it stands") << "title"
                                        << R"("Title")" << true;
    QTest::newRow("metadata absent") << "metadata"
                                     << "" << false;
    QTest::newRow("metadata null") << "metadata"
                                   << "null" << false;
    QTest::newRow("metadata an array") << "metadata"
                                       << "[]" << false;
    QTest::newRow("id absent") << "id"
                               << "" << false;
    QTest::newRow("id null") << "id"
                             << "null" << false;
    QTest::newRow("id a number") << "id"
                                 << "7" << false;
    QTest::newRow("title absent") << "title"
                                  << "" << false;
    QTest::newRow("title null") << "title"
                                << "null" << false;
    // The value is a pair of quotes, not an empty QString, so it sets an empty title instead of
    // removing the key. An empty title is allowed; only a missing one or one of another type is
    // refused.
    QTest::newRow("title empty") << "title"
                                 << R"("")" << true;
    QTest::newRow("title a number") << "title"
                                    << "1" << false;
    QTest::newRow("details absent") << "details"
                                    << "" << true;
    QTest::newRow("details null") << "details"
                                  << "null" << true;
    QTest::newRow("details an object") << "details"
                                       << "{}" << false;
    QTest::newRow("column absent") << "column"
                                   << "" << true;
    QTest::newRow("column null") << "column"
                                 << "null" << true;
    QTest::newRow("column unknown") << "column"
                                    << R"("archived")" << true;
    QTest::newRow("column a number") << "column"
                                     << "2" << false;
    QTest::newRow("createdAt absent") << "metadata/createdAt"
                                      << "" << false;
    QTest::newRow("createdAt null") << "metadata/createdAt"
                                    << "null" << false;
    QTest::newRow("createdAt unreadable") << "metadata/createdAt"
                                          << R"("soon")" << false;
    QTest::newRow("createdAt a number") << "metadata/createdAt"
                                        << "1700000000" << false;
    QTest::newRow("lastMovedAt absent") << "metadata/lastMovedAt"
                                        << "" << false;
    QTest::newRow("lastMovedAt unreadable") << "metadata/lastMovedAt"
                                            << R"("")" << false;
    QTest::newRow("doneAt absent") << "metadata/doneAt"
                                   << "" << true;
    QTest::newRow("doneAt unreadable") << "metadata/doneAt"
                                       << R"("not a date")" << true;
    QTest::newRow("doneAt a number") << "metadata/doneAt"
                                     << "5" << false;
    QTest::newRow("deletedAt a boolean") << "metadata/deletedAt"
                                         << "false" << false;
    QTest::newRow("enlistedAt an object") << "metadata/enlistedAt"
                                          << "{}" << false;
}

void TestTask::readingRules()
{
    QFETCH(QString, path);
    QFETCH(QString, value);
    QFETCH(bool, readable);

    ordered_json object = validObject();
    const QStringList parts = path.split('/');
    // Must be a reference, or the change would go into a copy. "metadata/createdAt" splits into
    // two parts, so the parent is the inner object and the key is createdAt; the plain path
    // "metadata" has one part and so removes or replaces the whole inner object.
    ordered_json &parent = parts.size() == 2 ? object["metadata"] : object;
    const std::string key = parts.last().toStdString();
    if (value.isEmpty())
        parent.erase(key);
    else
        parent[key] = ordered_json::parse(value.toStdString());

    const auto task = read(object.dump());
    // Rows that must be refused end at the return below; the defaults are checked only for files
    // that load.
    QCOMPARE(bool(task), readable);
    if (!task)
        return;

    // The lenient cases give their documented defaults.
    if (path == "details")
        QCOMPARE(task->details, QString());
    // The absent, null and "archived" columns all become Enlisted. Every other row must still read
    // Done, which shows that leniency about one member does not disturb another.
    if (path == "column")
        QCOMPARE(task->column, TaskColumn::Enlisted);
    else
        QCOMPARE(task->column, TaskColumn::Done);
    // The column stays Done even when doneAt is lost: neither is worked out from the other.
    if (path == "metadata/doneAt")
        QVERIFY(!task->doneAt);
    else
        QCOMPARE(task->doneAt, at("2024-03-06T09:00:00"));
}

// Reading trims each tag, skips what is not a string, is blank or has more than 40 characters,
// drops repeats whatever their case, and stops at 20. None of this makes the file unreadable or
// changes it.
void TestTask::tagsAsRead_data()
{
    QTest::addColumn<QString>("tags"); // the raw JSON value of "tags"
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("plain") << R"(["work","home"])" << QStringList {"work", "home"};
    QTest::newRow("trimmed") << R"([" work  "])" << QStringList {"work"};
    // The first spelling wins, so "Work" shows and the later "work" and "WORK" do not.
    QTest::newRow("repeats ignoring case")
        << R"(["Work","work","WORK","home"])" << QStringList {"Work", "home"};
    QTest::newRow("not strings, blank")
        << R"([1,null,"",["x"],{"a":1},"  ","ok"])" << QStringList {"ok"};
    // A tag that is too long is left out whole, not cut to 40 characters.
    QTest::newRow("40 characters, then 41")
        << QString(R"(["%1","%2"])").arg(QString(40, 'a'), QString(41, 'b'))
        << QStringList {QString(40, 'a')};
    // Each of these emoji takes two QChars, so the tag has a QString size of 80. The limit must
    // count code points; a check on size() would drop it.
    QTest::newRow("40 characters outside the BMP")
        << QString(R"(["%1"])").arg(QString::fromUtf8("😀").repeated(40))
        << QStringList {QString::fromUtf8("😀").repeated(40)};
    QTest::newRow("escapes and scripts")
        << R"(["café","日本","Ελλάδα"])"
        << QStringList {QString::fromUtf8("café"), QString::fromUtf8("日本"),
                        QString::fromUtf8("Ελλάδα")};
    QStringList twenty;
    QStringList raw;
    // Writes t0 to t24 but expects only t0 to t19. The last five are merely not shown: tagsAsRead
    // also checks that the file's text comes back whole.
    for (int i = 0; i < 25; ++i) {
        raw << QString("\"t%1\"").arg(i);
        if (i < 20)
            twenty << QString("t%1").arg(i);
    }
    QTest::newRow("at most 20") << "[" + raw.join(',') + "]" << twenty;
    // Unlike details with a wrong type, tags with a wrong type do not refuse the file; the task
    // just shows none.
    QTest::newRow("not an array") << R"("work")" << QStringList();
    QTest::newRow("empty") << "[]" << QStringList();
}

void TestTask::tagsAsRead()
{
    QFETCH(QString, tags);
    QFETCH(QStringList, shown);
    std::string text = validObject().dump();
    // The last byte of the dump is the outer closing brace, so inserting before it makes "tags"
    // the last top-level member, after metadata.
    text.insert(text.size() - 1, ",\"tags\":" + tags.toStdString());
    const auto task = read(text);
    QVERIFY(task);
    QCOMPARE(task->tags, shown);
    // Reading shows them; writing the task back leaves the file as it was.
    QCOMPARE(task->toJsonString(), text);
}

void TestTask::tagsWrittenInPlace_data()
{
    QTest::addColumn<QString>("before"); // members after the known keys
    QTest::addColumn<QStringList>("tags");
    QTest::addColumn<QString>("after");

    QTest::newRow("added after the other members")
        << R"(,"priority":3)" << QStringList {"work"} << R"(,"priority":3,"tags":["work"])";
    // The space in `[1, 2]` is deliberate: it survives only if the neighbouring members are copied
    // as text and not parsed and written anew.
    QTest::newRow("replaced where it stands")
        << R"(,"a":1,"tags":["old"],"b":{"c":[1, 2]})" << QStringList {"new", "Café"}
        << R"(,"a":1,"tags":["new","Café"],"b":{"c":[1, 2]})";
    // The member goes together with its comma; no empty list is left behind.
    QTest::newRow("removed when nothing is left")
        << R"(,"a":1,"tags":["old"])" << QStringList() << R"(,"a":1)";
    // Only "old" was shown, so only "old" is the user's to replace. The 7, the empty text and the
    // object were never on screen and stay in the list after the new tag.
    QTest::newRow("entries that did not show stay")
        << R"(,"tags":["old",7,"",{"x":null}])" << QStringList {"new"}
        << R"(,"tags":["new",7,"",{"x":null}])";
    // The file shows "Old" and "keep", the second "old" being a hidden repeat. If removing "Old"
    // left that repeat in the file, the tag would come back at the next load.
    QTest::newRow("repeats of a removed tag go with it")
        << R"(,"tags":["Old","old","keep"])" << QStringList {"keep"} << R"(,"tags":["keep"])";
    QTest::newRow("a value that is not a list is kept in the list")
        << R"(,"tags":{"x":5})" << QStringList {"one"} << R"(,"tags":["one",{"x":5}])";
    // setTags cleans like the reader does: " a " is trimmed to "a", "A" repeats it, the empty text
    // and the one of 41 characters are dropped, which leaves "a" and "b".
    QTest::newRow("cleaned: trimmed, no repeats, no blanks")
        << "" << QStringList {" a ", "A", "", QString(41, 'x'), "b"} << R"(,"tags":["a","b"])";
}

void TestTask::tagsWrittenInPlace()
{
    QFETCH(QString, before);
    QFETCH(QStringList, tags);
    QFETCH(QString, after);
    std::string text = validObject().dump();
    // Spliced in as text because a trip through ordered_json would normalise the spacing that some
    // rows check.
    text.insert(text.size() - 1, before.toStdString());
    auto task = read(text);
    QVERIFY(task);
    task->setTags(tags);
    // Built from a fresh validObject() and the row's own text, not from the task, so a member lost
    // in reading cannot be missing on both sides.
    std::string expected = validObject().dump();
    expected.insert(expected.size() - 1, after.toStdString());
    // Byte for byte: the known keys and every other member untouched.
    QCOMPARE(task->toJsonString(), expected);
    // After setTags the task must already hold the cleaned list, the same one a reload would show.
    const auto again = read(task->toJsonString());
    QVERIFY(again);
    QCOMPARE(again->tags, task->tags);
}

// The optional "due" member: a day as "YYYY-MM-DD"; anything else shows no day and stays as it
// was until the user sets one.
void TestTask::dueReadAndWrittenInPlace_data()
{
    QTest::addColumn<QString>("before"); // members after the known keys
    QTest::addColumn<QString>("shown"); // "" for none
    QTest::addColumn<QString>("set"); // "" to clear
    QTest::addColumn<QString>("after");

    QTest::newRow("none, then added after the other members")
        << R"(,"priority":3)"
        << ""
        << "2025-01-31"
        << R"(,"priority":3,"due":"2025-01-31")";
    QTest::newRow("replaced where it stands") << R"(,"a":1,"due":"2024-12-31","b":[1, 2])"
                                              << "2024-12-31"
                                              << "2025-01-01"
                                              << R"(,"a":1,"due":"2025-01-01","b":[1, 2])";
    // An empty text to set means no day: the member and its comma go, and no null is written.
    QTest::newRow("cleared") << R"(,"a":1,"due":"2024-02-29")"
                             << "2024-02-29"
                             << ""
                             << R"(,"a":1)";
    // 2000 is divisible by 400 and so a leap year; a rule that ruled out every century year would
    // refuse this day.
    QTest::newRow("the leap day of a fourth century") << R"(,"due":"2000-02-29")"
                                                      << "2000-02-29"
                                                      << "2000-03-01"
                                                      << R"(,"due":"2000-03-01")";
    // 2023 has no 29 February, so no day shows. The unreadable member is still the one that is
    // overwritten; adding a second "due" beside it would give the file a repeated key.
    QTest::newRow("a day that does not exist shows none, replaced when set")
        << R"(,"due":"2023-02-29")"
        << ""
        << "2023-03-01"
        << R"(,"due":"2023-03-01")";
    // The text starts with a valid day, but the whole of it must be one; the time is not cut off.
    QTest::newRow("a date-time is not a day") << R"(,"due":"2024-06-15T10:00:00")"
                                              << ""
                                              << "2024-06-16"
                                              << R"(,"due":"2024-06-16")";
    QTest::newRow("not a text") << R"(,"due":20240615)"
                                << ""
                                << "2024-06-15"
                                << R"(,"due":"2024-06-15")";
}

void TestTask::dueReadAndWrittenInPlace()
{
    QFETCH(QString, before);
    QFETCH(QString, shown);
    QFETCH(QString, set);
    QFETCH(QString, after);
    std::string text = validObject().dump();
    text.insert(text.size() - 1, before.toStdString());
    auto task = read(text);
    QVERIFY(task);
    QCOMPARE(task->due ? TaskDue::toText(*task->due) : QString(), shown);
    // Read and written back unchanged: byte for byte.
    QCOMPARE(task->toJsonString(), text);
    // This has to come after the check of the unchanged text above. TaskDue::fromText gives no day
    // for the empty text, and setDue takes that as clearing.
    task->setDue(TaskDue::fromText(set));
    std::string expected = validObject().dump();
    expected.insert(expected.size() - 1, after.toStdString());
    QCOMPARE(task->toJsonString(), expected);
    const auto again = read(task->toJsonString());
    QVERIFY(again);
    QCOMPARE(again->due, task->due);
}

void TestTask::keepsUnknownKeys()
{
    // Kept as written, after the known keys, at the top level and inside "metadata".
    ordered_json object = validObject();
    object["priority"] = 3;
    object["metadata"]["archivedAt"] = "2024-01-01";
    const auto task = read(object.dump());
    QVERIFY(task);
    std::string expected = validObject().dump();
    // The text ends with metadata's brace and then the outer one, so size() - 2 is the end of
    // metadata and size() - 1 the end of the object. The first insertion goes before both braces,
    // so they are still the last two bytes for the second.
    expected.insert(expected.size() - 2, R"(,"archivedAt":"2024-01-01")");
    expected.insert(expected.size() - 1, R"(,"priority":3)");
    QCOMPARE(task->toJsonString(), expected);

    // Numbers too large for a double are numbers all the same: kept as written where they are
    // not read, a failure where a text is required.
    std::string text = validObject().dump();
    // Inserted as text because nlohmann's parser throws on a number that does not fit a double.
    // These members stand before "id" in the file but are expected after the known keys, with
    // their digits, sign and capital E unchanged.
    text.insert(1, R"("huge":1e400,"list":[-2e999,{"x":1E+5000}],)");
    text.insert(text.find("\"createdAt\""), R"("far":9e999999,)");
    const auto huge = read(text);
    QVERIFY(huge);
    expected = validObject().dump();
    expected.insert(expected.size() - 2, R"(,"far":9e999999)");
    expected.insert(expected.size() - 1, R"(,"huge":1e400,"list":[-2e999,{"x":1E+5000}])");
    QCOMPARE(huge->toJsonString(), expected);
    std::string hugeTitle = validObject().dump();
    // The 7 is the length of "Title" with its quotes. The search is case-sensitive, so it finds
    // the value and not the key "title".
    hugeTitle.replace(hugeTitle.find(R"("Title")"), 7, "1e400");
    QVERIFY(!read(hugeTitle));
}

void TestTask::loneSurrogatesShowAndStayAsWritten_data()
{
    // The file's text (each `R` replaced in the valid object's "Title", "Some details" or
    // as a member of its own), how its title, details and tags show, and whether the parser
    // needs to be told about it at all.
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("escape");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("details");
    QTest::addColumn<QStringList>("tags");

    const QString fffd(QChar::ReplacementCharacter);
    QTest::newRow("high in the title") << "title"
                                       << R"(sur\ud800)"
                                       << "sur" + fffd << "Some details" << QStringList();
    QTest::newRow("low in the title, upper case") << "title"
                                                  << R"(\uDC01 end)" << fffd + " end"
                                                  << "Some details" << QStringList();
    QTest::newRow("two highs before a pair")
        << "title"
        << R"(\ud83d\ud83d\ude00)" << fffd + QString::fromUtf8("\xf0\x9f\x98\x80") << "Some details"
        << QStringList();
    QTest::newRow("in the details") << "details"
                                    << R"(cut \ud83d)"
                                    << "Title"
                                    << "cut " + fffd << QStringList();
    QTest::newRow("in a tag") << "tags"
                              << R"(["ok","cut\ud83d"])"
                              << "Title"
                              << "Some details" << QStringList({"ok", "cut" + fffd});
    QTest::newRow("in a key we do not read") << "unknown"
                                             << R"({"note\udfff":"x\ud800"})"
                                             << "Title"
                                             << "Some details" << QStringList();
}

void TestTask::loneSurrogatesShowAndStayAsWritten()
{
    // JavaScript writes such escapes when it cuts a string inside an emoji: the task shows,
    // loading changes nothing, and a save keeps what the user did not edit as it was written.
    QFETCH(QString, where);
    QFETCH(QString, escape);
    QFETCH(QString, title);
    QFETCH(QString, details);
    QFETCH(QStringList, tags);
    std::string file = validObject().dump();
    const std::string value = escape.toStdString();
    // Replaces the 5 letters of the title, or the 12 characters of the details, inside their
    // quotes, so the escape becomes the content of the string. For tags and the unknown member the
    // escape column holds a whole JSON value, added as a new member.
    if (where == "title")
        file.replace(file.find("Title"), 5, value);
    else if (where == "details")
        file.replace(file.find("Some details"), 12, value);
    else
        file.insert(file.size() - 1,
                    std::string(where == "tags" ? R"(,"tags":)" : R"(,"x":)") + value);
    const auto task = read(file);
    QVERIFY(task);
    QCOMPARE(task->title, title);
    QCOMPARE(task->details, details);
    QCOMPARE(task->tags, tags);
    QCOMPARE(task->toJsonString(), file);
    // The search text is UTF-8 and lower case, built from the title as shown, so a task with a
    // replaced character can still be found by what the user sees.
    QVERIFY(task->searchText.contains(title.toLower().toUtf8()));

    // A move keeps every text as written.
    Task moved = *task;
    moved.moveTo(TaskColumn::Blocked);
    const std::string afterMove = moved.toJsonString();
    // Looks for the escape itself, not for U+FFFD: had the move saved the shown text, the original
    // escape would be gone from the file.
    QVERIFY(afterMove.find(value) != std::string::npos);
    QCOMPARE(read(afterMove)->title, title);

    // The text the user edits is written as they left it; the others as they were.
    Task edited = *task;
    // Both fields are assigned in every row, but only the one with the escape gets a new text. In
    // the tag and unknown-key rows both receive the value they already had, which must not count
    // as an edit: the file is expected back byte for byte.
    edited.title = where == "title" ? "Fixed" : title;
    edited.details = where == "details" ? "Fixed" : details;
    const std::string afterEdit = edited.toJsonString();
    if (where == "title" || where == "details") {
        QVERIFY(afterEdit.find(value) == std::string::npos);
        QVERIFY(afterEdit.find(R"("Fixed")") != std::string::npos);
    } else {
        QCOMPARE(afterEdit, file);
    }
    QVERIFY(read(afterEdit));
}

void TestTask::loneSurrogatesTypedAreWrittenAsShown()
{
    // A title that arrives with a lone surrogate (the command line, the single-instance
    // channel) is the same on the board and on disk: U+FFFD in its place, not '?'.
    const QString cut = QStringLiteral("sur") + QChar(0xD800);
    // The title ends with a high surrogate and the details begin with a low one, so both kinds are
    // covered. Task::create already replaces them, before anything is written.
    const Task task = Task::create(cut, QChar(0xDC00) + QStringLiteral("x"));
    const QString fffd(QChar::ReplacementCharacter);
    QCOMPARE(task.title, "sur" + fffd);
    QCOMPARE(task.details, fffd + "x");
    const auto back = read(task.toJsonString());
    QVERIFY(back);
    QCOMPARE(back->title, task.title);
    QCOMPARE(back->details, task.details);
    Task edited = task;
    // This sets the field directly and so goes past Task::create; the replacement must therefore
    // also hold for what toJsonString writes.
    edited.title = cut;
    QCOMPARE(read(edited.toJsonString())->title, "sur" + fffd);
}

void TestTask::repeatedKeysKeepTheirEarlierCopies()
{
    // A file with `moves` and `due` twice (two tools merged it, a hand edit): the program reads
    // the last of each, changes only that one, and keeps the earlier ones as written.
    const std::string first = R"(,"moves":[{"column":"blocked","at":"2024-01-01T00:00:00.000"}])";
    const std::string second = R"(,"moves":[{"column":"done","at":"2024-03-06T09:00:00.000"}])";
    std::string file = validObject().dump();
    // The copies are interleaved (moves, due, moves, due), so that a save which gathered or
    // reordered repeated keys would not give the same bytes.
    file.insert(file.size() - 1,
                first + R"(,"due":"2024-01-01")" + second + R"(,"due":"2024-05-01")");
    const auto task = read(file);
    QVERIFY(task);
    QCOMPARE(task->due, QDate(2024, 5, 1));
    QCOMPARE(task->toJsonString(), file);

    // Each edit works on its own copy of the task read, so the move and the change of the due day
    // are both checked against the untouched file.
    Task moved = *task;
    moved.moveTo(TaskColumn::Blocked);
    const std::string afterMove = moved.toJsonString();
    QVERIFY2(afterMove.find(first) != std::string::npos, afterMove.c_str());
    QVERIFY(afterMove.find(R"(,"due":"2024-01-01")") != std::string::npos);
    // The last one has the move appended, in its place.
    const size_t last = afterMove.rfind(
        R"(,"moves":[{"column":"done","at":"2024-03-06T09:00:00.000"},{"column":"blocked")");
    // The searched text stops after the new entry's column because its time comes from the running
    // clock and is not known here. The position check makes sure the last "moves" was extended and
    // still follows the earlier one.
    QVERIFY(last != std::string::npos && last > afterMove.find(first));

    Task due = *task;
    due.setDue(QDate(2024, 6, 1));
    const std::string afterDue = due.toJsonString();
    QVERIFY(afterDue.find(R"(,"due":"2024-01-01")") != std::string::npos);
    QCOMPARE(read(afterDue)->due, QDate(2024, 6, 1));
    // Taken away, every repeat goes, so that none of them shows instead.
    due.setDue(std::nullopt);
    QVERIFY(due.toJsonString().find(R"("due")") == std::string::npos);
    QCOMPARE(read(due.toJsonString())->due, std::nullopt);
}

void TestTask::utcTimestampsRoundTrip()
{
    ordered_json object = validObject();
    object["metadata"]["createdAt"] = "2024-03-05T08:00:00.000Z";
    const auto task = read(object.dump());
    QVERIFY(task);
    QVERIFY(task->createdAt.isUtc());
    // Compares instants, not clock readings: 08:00 UTC equals 09:00 local only where the local
    // zone is one hour ahead of UTC on that day, so the test has to run in such a time zone.
    QCOMPARE(task->createdAt, at("2024-03-05T09:00:00"));
    // A UTC time is written back as UTC with its "Z", not converted to local time, so saving does
    // not alter a time that another tool wrote.
    QVERIFY(task->toJsonString().find(R"("createdAt":"2024-03-05T08:00:00.000Z")")
            != std::string::npos);
}

// Gives the program a main() with a QCoreApplication, so no display is needed. The moc include at
// the end is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestTask)
void TestTask::plainReaderAgreesWithTheParser_data()
{
    // Files that the quick reader takes, and files it must leave to the parser: the result is
    // the same either way.
    QTest::addColumn<QByteArray>("content");
    // Kept as bytes, like every row, because some rows hold invalid UTF-8 that a QString would not
    // carry unchanged.
    const QByteArray meta
        = R"("metadata":{"createdAt":"2024-01-02T03:04:05.000006","lastMovedAt":"2024-01-02T03:04:05.000006","enlistedAt":"2024-01-02T03:04:05.000006","inProgressAt":null,"doneAt":null,"blockedAt":null,"deletedAt":null})";
    // Puts metadata last and closes the object. Rows that need something after metadata, odd
    // spacing or a broken ending build their bytes themselves or append to the result.
    const auto file = [&](const QByteArray &members) {
        return "{" + members + "," + meta + "}";
    };
    QTest::newRow("plain") << file(R"("id":"a","title":"T","details":"","column":"enlisted")");
    // Uses the four characters JSON allows between tokens: space, tab, carriage return and line
    // feed.
    QTest::newRow("spaces and lines")
        << QByteArray(
               "\n { \"id\" :\t\"a\" ,\r\n\"title\":\"T\",\"details\":\"\",\"column\":\"done\", ")
            + meta + " } \n";
    QTest::newRow("escapes") << file(
        R"("id":"a","title":"\"q\" \\ \/ \b\f\n\r\t","details":"","column":"enlisted")");
    QTest::newRow("unicode escape")
        << file(R"("id":"a","title":"\u00e9\ud83d\ude00","details":"","column":"enlisted")");
    QTest::newRow("lone surrogate escape")
        << file(R"("id":"a","title":"\ud83d","details":"","column":"enlisted")");
    // One sequence each of two, three and four bytes.
    QTest::newRow("utf-8") << file("\"id\":\"a\",\"title\":\"caf\xc3\xa9 \xe2\x82\xac "
                                   "\xf0\x9f\x98\x80\",\"details\":\"\",\"column\":\"enlisted\"");
    // Decoded carelessly, C0 AF would give "/" (0x2F), which must be written as one byte; UTF-8
    // forbids the longer form.
    QTest::newRow("overlong utf-8")
        << file("\"id\":\"a\",\"title\":\"\xc0\xaf\",\"details\":\"\",\"column\":\"enlisted\"");
    // ED A0 80 would decode to U+D800, a surrogate, which UTF-8 does not allow.
    QTest::newRow("utf-8 surrogate")
        << file("\"id\":\"a\",\"title\":\"\xed\xa0\x80\",\"details\":\"\",\"column\":\"enlisted\"");
    // F4 90 80 80 would decode to 0x110000, one past the last code point.
    QTest::newRow("utf-8 past U+10FFFF") << file(
        "\"id\":\"a\",\"title\":\"\xf4\x90\x80\x80\",\"details\":\"\",\"column\":\"enlisted\"");
    // E2 announces three bytes but only two come before the closing quote. A reader that skips
    // ahead by the announced length would swallow the quote.
    QTest::newRow("cut utf-8") << file(
        "\"id\":\"a\",\"title\":\"\xe2\x82\",\"details\":\"\",\"column\":\"enlisted\"");
    // JSON allows no raw byte below 0x20 inside a string. DEL, in the next row, is above that
    // limit and allowed.
    QTest::newRow("control character")
        << file("\"id\":\"a\",\"title\":\"a\x01b\",\"details\":\"\",\"column\":\"enlisted\"");
    QTest::newRow("DEL") << file(
        "\"id\":\"a\",\"title\":\"a\x7f\",\"details\":\"\",\"column\":\"enlisted\"");
    // Readers that disagree on which copy counts would show "First" against "Second" and Enlisted
    // against Done.
    QTest::newRow("duplicate keys") << file(
        R"("id":"a","title":"First","title":"Second","details":"","column":"enlisted","column":"done")");
    // The second metadata has no lastMovedAt. Merging the two would give a readable task, while
    // letting the second replace the first would lack a required time, so the row tells the two
    // behaviours apart.
    QTest::newRow("metadata twice")
        << QByteArray(R"({"id":"a","title":"T","details":"","column":"enlisted",)") + meta
            + R"(,"metadata":{"createdAt":"2024-01-02T03:04:05"}})";
    QTest::newRow("metadata then null")
        << QByteArray(R"({"id":"a","title":"T","details":"","column":"enlisted",)") + meta
            + R"(,"metadata":null})";
    QTest::newRow("title an object")
        << file(R"("id":"a","title":{"x":"y"},"details":"","column":"enlisted")");
    // The keys are "id" and "title" once unescaped, so comparing raw bytes would take both as
    // unknown.
    QTest::newRow("escaped key") << file(
        R"("i\u0064":"a","t\u0069tle":"T","details":"","column":"enlisted")");
    QTest::newRow("key with simple escape")
        << file(R"("id":"a","ti\/tle":"T","title":"T","details":"","column":"enlisted")");
    QTest::newRow("number member")
        << file(R"("id":"a","title":"T","details":"","column":"enlisted","n":1e400)");
    QTest::newRow("array member") << file(
        R"("id":"a","title":"T","details":"","column":"enlisted","tags":["x"])");
    QTest::newRow("true member") << file(
        R"("id":"a","title":"T","details":"","column":"enlisted","done":true)");
    QTest::newRow("deep object") << file(
        R"("id":"a","title":"T","details":"","column":"enlisted","x":{"y":{"z":null}})");
    QTest::newRow("trailing comma") << QByteArray(R"({"id":"a","title":"T",})");
    // The object is complete before the extra byte; a reader that stops at the closing brace would
    // accept it.
    QTest::newRow("trailing text")
        << file(R"("id":"a","title":"T","details":"","column":"enlisted")") + "x";
    QTest::newRow("two objects") << file(R"("id":"a","title":"T","details":"","column":"enlisted")")
            + "{}";
    QTest::newRow("empty object") << QByteArray("{}");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("nul in title") << QByteArray("{\"id\":\"a\",\"title\":\"a\0b\"}", 19);
    QTest::newRow("cut in a string") << QByteArray(R"({"id":"a","title":"T)");
    // Begins like null, so a reader that checks only four letters would take it.
    QTest::newRow("nullx") << file(R"("id":"a","title":nullx,"details":"","column":"enlisted")");
    QTest::newRow("bad escape") << file(
        R"("id":"a","title":"\q","details":"","column":"enlisted")");
}

void TestTask::plainReaderAgreesWithTheParser()
{
    QFETCH(QByteArray, content);
    // The rows carry no expected result: agreement is the whole check, made by compareReaders, so
    // a new case needs only its bytes.
    compareReaders(content);
}

#include "tst_task.moc"
