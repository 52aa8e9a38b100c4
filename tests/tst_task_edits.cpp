// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/repeat_rule.h"
#include "records/task_due.h"
#include "state/task_edits.h"

#include <QTest>

using Fields = TaskEdits::Fields;
using Outcome = PendingOperation::Outcome;

// Checks how an edit is laid over a task that may have changed since it was shown. Each merge row
// gives the same fields three times (base, edited, current) with the outcome and the fields to be
// written; the test builds a real Task from the current ones, merges, and reads the result back
// with Fields::of. The tick rows do the same for one checkbox in a task's details. The last test
// covers the step before both: how a map from QML becomes optional fields, where "absent" and
// "empty" mean different things.
Q_DECLARE_METATYPE(Fields)
Q_DECLARE_METATYPE(PendingOperation::Outcome)

namespace {

// The task as the board has it when the edit is written.
Task taskWith(const Fields &fields)
{
    // A Task has plain texts where Fields has optionals, so an absent title becomes "Plan" and
    // absent details become empty.
    Task task = Task::create(fields.title.value_or("Plan"), fields.details.value_or(""));
    if (fields.tags)
        task.setTags(*fields.tags);
    if (fields.due)
        task.setDue(TaskDue::fromText(*fields.due));
    if (fields.priority)
        task.setPriority(TaskPriority::Level(*fields.priority));
    // An empty rule text means "no rule" and is no JSON, so it must not reach fromJson. An empty
    // due day needs no such check here: it goes through TaskDue::fromText like any other.
    if (fields.repeat && !fields.repeat->isEmpty())
        task.setRepeat(RepeatRule::fromJson(fields.repeat->toStdString()));
    return task;
}

// Gives all six fields a value, so none is absent: the defaults say "no due day", "no priority"
// and "no rule", not "the editor lacks this field". The written fields are compared whole, so a
// row has to state every one.
Fields all(const QString &title, const QString &details, const QStringList &tags = {},
           const QString &due = "", int priority = 0, const QString &repeat = "")
{
    // The values go in by position. Title and details are both strings, so swapping them would
    // still compile.
    return {title, details, tags, due, priority, repeat};
}

// Rules are compared as text, so the key order and the missing spaces are part of what the tests
// expect.
const QString Weekly = R"({"every":1,"unit":"week","from":"due"})";
const QString Monthly = R"({"every":1,"unit":"month","day":"last","from":"due"})";

} // namespace

// The editor's save and a draft applied later share this one rule: what the user changed goes
// onto the task as it is now; what another program changed stays, unless both changed it.
class TestTaskEdits : public QObject
{
    Q_OBJECT

private slots:
    void merge_data();
    void merge();
    void tick_data();
    void tick();
    void fieldsFromAMap();
};

void TestTaskEdits::merge_data()
{
    // Three columns share one type, so a row with two of them swapped still compiles but asks
    // another question: what the editor showed, what the user made of it, what the task holds now.
    QTest::addColumn<Fields>("base");
    QTest::addColumn<Fields>("edited");
    QTest::addColumn<Fields>("current");
    QTest::addColumn<Outcome>("outcome");
    // Empty: nothing is written.
    QTest::addColumn<std::optional<Fields>>("written");

    // The base of most rows. What differs from it in "edited" is the user's change; what differs
    // in "current" is the other program's.
    const Fields shown = all("Plan", "Notes", {"home"}, "2027-03-01");
    QTest::newRow("nothing changed")
        << shown << shown << shown << Outcome::Done << std::optional<Fields>();
    QTest::newRow("the title, nothing else changed")
        << shown << all("Plan B", "Notes", {"home"}, "2027-03-01") << shown << Outcome::Done
        << std::optional(all("Plan B", "Notes", {"home"}, "2027-03-01"));
    // Each field is decided on its own. The title goes from "Plan" to "Plan B" and the task still
    // has "Plan", so it is written; the details are "Notes" in both base and edited, so "Their
    // notes" stays.
    QTest::newRow("the title; another program changed the details")
        << shown << all("Plan B", "Notes", {"home"}, "2027-03-01")
        << all("Plan", "Their notes", {"home"}, "2027-03-01") << Outcome::Done
        << std::optional(all("Plan B", "Their notes", {"home"}, "2027-03-01"));
    // Three different values for one field, "Plan", "Plan B" and "Plan C", leave no way to choose,
    // so nothing at all is written.
    QTest::newRow("the title; another program changed it too")
        << shown << all("Plan B", "Notes", {"home"}, "2027-03-01")
        << all("Plan C", "Notes", {"home"}, "2027-03-01") << Outcome::Conflict
        << std::optional<Fields>();
    // The task already holds what the user wants. Both sides changed the field, yet that is no
    // conflict, and there is nothing left to write.
    QTest::newRow("the title; another program made the same change")
        << shown << all("Plan B", "Notes", {"home"}, "2027-03-01")
        << all("Plan B", "Notes", {"home"}, "2027-03-01") << Outcome::Done
        << std::optional<Fields>();
    // " Work " loses its spaces, and the later "work" is dropped as the same tag in another case,
    // so the first spelling and the order stay: "Work", "home".
    QTest::newRow("the tags, cleaned; another program changed the due day")
        << shown << all("Plan", "Notes", {" Work ", "home", "work"}, "2027-03-01")
        << all("Plan", "Notes", {"home"}, "2027-04-01") << Outcome::Done
        << std::optional(all("Plan", "Notes", {"Work", "home"}, "2027-04-01"));
    // The tags count as one value. One side added "car" and the other removed "home"; the lists
    // are not joined tag by tag.
    QTest::newRow("the tags; another program changed them too")
        << shown << all("Plan", "Notes", {"home", "car"}, "2027-03-01")
        << all("Plan", "Notes", {}, "2027-03-01") << Outcome::Conflict << std::optional<Fields>();
    // An empty due day is a change like any other: it removes the day.
    QTest::newRow("the due day cleared")
        << shown << all("Plan", "Notes", {"home"}, "") << shown << Outcome::Done
        << std::optional(all("Plan", "Notes", {"home"}, ""));
    QTest::newRow("the due day; another program moved it")
        << shown << all("Plan", "Notes", {"home"}, "2027-03-09")
        << all("Plan", "Notes", {"home"}, "2027-03-02") << Outcome::Conflict
        << std::optional<Fields>();
    // The absent fields are skipped even though the task no longer agrees with the base in any of
    // them; only the title is compared and written.
    QTest::newRow("a field the editor does not have is left alone")
        << shown << Fields {QString("Plan B"), std::nullopt, std::nullopt, std::nullopt}
        << all("Plan", "Their notes", {"car"}, "") << Outcome::Done
        << std::optional(all("Plan B", "Their notes", {"car"}, ""));
    // Without a base nothing shows that the user ever saw "Plan C", so writing "Plan B" over it
    // would lose it unseen.
    QTest::newRow("an edit the editor has no base for clashes with any other value")
        << Fields {} << Fields {QString("Plan B"), std::nullopt, std::nullopt, std::nullopt}
        << all("Plan C", "Notes") << Outcome::Conflict << std::optional<Fields>();
    QTest::newRow("the priority; another program changed the title")
        << shown << all("Plan", "Notes", {"home"}, "2027-03-01", 3)
        << all("Plan B", "Notes", {"home"}, "2027-03-01") << Outcome::Done
        << std::optional(all("Plan B", "Notes", {"home"}, "2027-03-01", 3));
    QTest::newRow("the priority; another program changed it too")
        << shown << all("Plan", "Notes", {"home"}, "2027-03-01", 3)
        << all("Plan", "Notes", {"home"}, "2027-03-01", 1) << Outcome::Conflict
        << std::optional<Fields>();
    QTest::newRow("a rule set") << shown << all("Plan", "Notes", {"home"}, "2027-03-01", 0, Weekly)
                                << shown << Outcome::Done
                                << std::optional(
                                       all("Plan", "Notes", {"home"}, "2027-03-01", 0, Weekly));
    // The rule goes from weekly to none while the task still has the weekly one, so it is removed.
    // The priority is 0 in both base and edited, so the other program's 2 stays.
    QTest::newRow("a rule stopped; another program set the priority")
        << all("Plan", "Notes", {}, "", 0, Weekly) << all("Plan", "Notes", {}, "", 0, "")
        << all("Plan", "Notes", {}, "", 2, Weekly) << Outcome::Done
        << std::optional(all("Plan", "Notes", {}, "", 2, ""));
    // The other program's change is a removal here, and it clashes as a new value would.
    QTest::newRow("a rule changed; another program changed it too")
        << all("Plan", "Notes", {}, "", 0, Weekly) << all("Plan", "Notes", {}, "", 0, Monthly)
        << all("Plan", "Notes", {}, "", 0, "") << Outcome::Conflict << std::optional<Fields>();
    // U+D800 is the first half of a pair and stands for no character alone, so UTF-8 cannot hold
    // it; U+FFFD takes its place.
    QTest::newRow("half a surrogate pair typed becomes a replacement character")
        << shown << all(QString("Plan ") + QChar(0xd800), "Notes", {"home"}, "2027-03-01") << shown
        << Outcome::Done
        << std::optional(all(QString("Plan ") + QChar(0xfffd), "Notes", {"home"}, "2027-03-01"));
}

void TestTaskEdits::merge()
{
    QFETCH(Fields, base);
    QFETCH(Fields, edited);
    QFETCH(Fields, current);
    QFETCH(Outcome, outcome);
    QFETCH(std::optional<Fields>, written);

    const Task now = taskWith(current);
    const TaskWriter::Built built = TaskEdits::merge(base, edited, now);
    QCOMPARE(built.outcome, outcome);
    // A message comes with every outcome but Done. "Done, nothing to write" has none either.
    QCOMPARE(built.message.isEmpty(), outcome == Outcome::Done);
    QCOMPARE(built.next.has_value(), written.has_value());
    // QCOMPARE leaves the function when it fails, so past this point both optionals hold a value
    // and can be read.
    if (!written)
        return;
    QCOMPARE(Fields::of(*built.next), *written);
    // The text the filter searches follows what was written.
    QCOMPARE(built.next->searchText, taskWith(*written).searchText);
    // What the editor does not edit is the task's as it is now.
    QCOMPARE(built.next->id, now.id);
    QCOMPARE(built.next->column, now.column);
}

void TestTaskEdits::tick_data()
{
    // Lines of the details count from 0: in the list below, 0 is "Shopping", 1 is Milk and 2 is
    // Eggs.
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("current");
    QTest::addColumn<int>("line");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("written"); // empty: nothing written

    const QString list = "Shopping\n- [ ] Milk\n- [x] Eggs";
    QTest::newRow("ticks") << list << list << 1 << true << Outcome::Done
                           << "Shopping\n- [x] Milk\n- [x] Eggs";
    QTest::newRow("clears") << list << list << 2 << false << Outcome::Done
                            << "Shopping\n- [ ] Milk\n- [ ] Eggs";
    QTest::newRow("already so") << list << list << 2 << true << Outcome::Done << "";
    QTest::newRow("no item on that line")
        << list << list << 0 << true << Outcome::InvalidInput << "";
    QTest::newRow("the details changed since they were shown")
        << list << list + "\n- [ ] Bread" << 1 << true << Outcome::ChangedElsewhere << "";
}

void TestTaskEdits::tick()
{
    QFETCH(QString, shown);
    QFETCH(QString, current);
    QFETCH(int, line);
    QFETCH(bool, checked);
    QFETCH(Outcome, outcome);
    QFETCH(QString, written);

    const TaskWriter::Built built
        = TaskEdits::tick(shown, line, checked, Task::create("Errands", current));
    QCOMPARE(built.outcome, outcome);
    // An empty text can stand for "nothing written" because no row expects empty details to be
    // written.
    QCOMPARE(built.next.has_value(), !written.isEmpty());
    if (built.next)
        QCOMPARE(built.next->details, written);
}

void TestTaskEdits::fieldsFromAMap()
{
    // What QML hands over: a missing key is a field the editor does not have.
    const Fields fields = Fields::fromMap({{"title", "Plan"}, {"tags", QStringList {"a"}}});
    QCOMPARE(fields.title, std::optional<QString>("Plan"));
    QVERIFY(!fields.details);
    QCOMPARE(fields.tags, std::optional<QStringList>(QStringList {"a"}));
    QVERIFY(!fields.due);
    // An empty due day is "none", not "not given".
    QCOMPARE(Fields::fromMap({{"due", ""}}).due, std::optional<QString>(""));
    // Absent numbers and rules stay absent too; a priority of 0 would mean "set it to none".
    QVERIFY(!fields.priority && !fields.repeat);
    // A rule comes as the editor's map; an empty one is "none", one out of range none too.
    QCOMPARE(Fields::fromMap({{"repeat", QVariantMap {{"unit", "week"}}}}).repeat,
             std::optional<QString>(Weekly));
    QCOMPARE(Fields::fromMap({{"repeat", QVariantMap {}}}).repeat, std::optional<QString>(""));
    // A missing "every" counts as 1, as the weekly map above shows, but a given 0 is out of range
    // and yields no rule instead of being raised to 1.
    QCOMPARE(Fields::fromMap({{"repeat", QVariantMap {{"unit", "day"}, {"every", 0}}}}).repeat,
             std::optional<QString>(""));
}

// The test needs an event loop at most, no window, so it runs without a display. The moc include
// below is needed because the Q_OBJECT class lives in a .cpp file.
QTEST_GUILESS_MAIN(TestTaskEdits)
#include "tst_task_edits.moc"
