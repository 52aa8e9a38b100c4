// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/search_text.h"
#include "records/task.h"
#include "records/task_filter.h"

#include <QTest>

// Checks the text a user types to find tasks, from the query to the marks on screen. TaskFilter
// splits a query into plain words, #tags and !priorities, and a task matches when it meets all of
// them. The matching and priority rows test that against one task each, the narrowing rows compare
// two queries without any task, and the highlight rows pass the plain words on to SearchText::find
// to see which parts of a text get marked. One further test changes a task under a filter that
// stays the same.
class TestTaskFilter : public QObject
{
    Q_OBJECT

private slots:
    void matching_data();
    void matching();
    void anEditChangesWhatMatches();
    void priorityWords_data();
    void priorityWords();
    void narrowing_data();
    void narrowing();
    void highlightSpans_data();
    void highlightSpans();
};

namespace {

// Tags are set only when a row has some, so the rows without tags test a task as create() leaves
// it.
Task taskWith(const QString &title, const QString &details, const QStringList &tags = {})
{
    Task task = Task::create(title, details);
    if (!tags.isEmpty())
        task.setTags(tags);
    return task;
}

} // namespace

void TestTaskFilter::matching_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("details");
    QTest::addColumn<QStringList>("tags");
    QTest::addColumn<bool>("matches");

    const QStringList none;
    // A query without words sets no condition, so no task can fail it. Spaces alone come to the
    // same.
    QTest::newRow("empty matches all") << ""
                                       << "Anything"
                                       << "" << none << true;
    QTest::newRow("spaces only match all") << "   "
                                           << "Anything"
                                           << "" << none << true;
    QTest::newRow("one word in the title") << "passport"
                                           << "Renew passport"
                                           << "" << none << true;
    // Plain words match anywhere inside a word, so the list already narrows while the user is
    // still typing.
    QTest::newRow("a part of a word") << "pass"
                                      << "Renew passport"
                                      << "" << none << true;
    // Each word is looked for on its own; the query is not searched as one phrase.
    QTest::newRow("words in any order") << "passport renew"
                                        << "Renew passport"
                                        << "" << none << true;
    QTest::newRow("every word needed") << "renew visa"
                                       << "Renew passport"
                                       << "" << none << false;
    // The words may be spread over the fields: "renew" is only in the title and "photo" only in
    // the details.
    QTest::newRow("one word in the title, one in the details") << "renew photo"
                                                               << "Renew passport"
                                                               << "Photo first" << none << true;
    QTest::newRow("case") << "RENEW"
                          << "renew passport"
                          << "" << none << true;
    // Text and query are both reduced to plain letters before they are compared. This row has the
    // accent in the text, the next one in the query; folding only one side would fail one of them.
    QTest::newRow("accents in the text")
        << "cafe" << QString::fromUtf8("Café run") << "" << none << true;
    QTest::newRow("accents in the words") << QString::fromUtf8("café") << "Cafe run"
                                          << "" << none << true;
    // The sharp s is compared as "ss": "Hauptstraße" becomes "hauptstrasse", which contains
    // "strasse".
    QTest::newRow("German sharp s")
        << "strasse" << QString::fromUtf8("Hauptstraße") << "" << none << true;
    QTest::newRow("Greek, any case and accent")
        << QString::fromUtf8("ΕΛΛΑΔΑ") << QString::fromUtf8("Ταξίδι στην Ελλάδα") << "" << none
        << true;
    // Japanese puts no spaces between words, so this only works because a match may start in the
    // middle of a run of characters.
    QTest::newRow("Japanese") << QString::fromUtf8("会議") << QString::fromUtf8("明日の会議の準備")
                              << "" << none << true;
    // The query has ё and the text Е: the two dots go the way of accents, and the case is ignored
    // too.
    QTest::newRow("Cyrillic") << QString::fromUtf8("отчёт") << QString::fromUtf8("Годовой ОТЧЕТ")
                              << "" << none << true;
    QTest::newRow("no match") << "zebra"
                              << "Renew passport"
                              << "Photo first" << none << false;
    // A plain word looks into the tags as well, and a part of one is enough there.
    QTest::newRow("a word in a tag") << "wor"
                                     << "Title"
                                     << "" << QStringList {"work"} << true;
    // With # the tag must match as a whole, though still in any case.
    QTest::newRow("#tag exactly") << "#work"
                                  << "Title"
                                  << "" << QStringList {"home", "Work"} << true;
    QTest::newRow("#tag is not a part of a tag") << "#wor"
                                                 << "Title"
                                                 << "" << QStringList {"work"} << false;
    // Title and details both hold "work", but # asks for a tag, and this task has none.
    QTest::newRow("#tag is not in the title") << "#work"
                                              << "work to do"
                                              << "work" << none << false;
    QTest::newRow("#tag with accents") << "#cafe"
                                       << "Title"
                                       << "" << QStringList {QString::fromUtf8("Café")} << true;
    QTest::newRow("#tag and a word") << "#home paint"
                                     << "Paint the fence"
                                     << "" << QStringList {"home"} << true;
    QTest::newRow("#tag and a word, one missing") << "#home paint"
                                                  << "Paint the fence"
                                                  << "" << QStringList {"work"} << false;
    QTest::newRow("two tags, both needed") << "#a #b"
                                           << "Title"
                                           << "" << QStringList {"a"} << false;
    // This is the moment before a tag's first letter is typed. Counting it as a word would empty
    // the list for that moment.
    QTest::newRow("a lone # is no word") << "#"
                                         << "Title"
                                         << "" << none << true;
    // If the two texts were joined with nothing between them, "The end" and "start here" would
    // hold "endstart".
    QTest::newRow("no word runs from the title into the details") << "endstart"
                                                                  << "The end"
                                                                  << "start here" << none << false;
    // The same for tags: "a" and "b" side by side must not read as "ab".
    QTest::newRow("no tag runs into another") << "#ab"
                                              << "Title"
                                              << "" << QStringList {"a", "b"} << false;
    // The quotes keep the space inside the tag. What follows them, "list", is a word of its own
    // and is found in the title.
    QTest::newRow("#\"a tag with spaces\"") << "#\"to do\" list"
                                            << "Shopping list"
                                            << "" << QStringList {"To Do"} << true;
    // Quotes do not loosen the rule for whole tags: "to" is only the start of "to do".
    QTest::newRow("#\"a tag with spaces\" is whole") << "#\"to\""
                                                     << "Title"
                                                     << "" << QStringList {"to do"} << false;
    // tagWord() has to return something that parses back to the one tag. The spaces around the
    // name are dropped, and the one inside must not split it into two words.
    QTest::newRow("a tag's own word, from its chip")
        << TaskFilter::tagWord(" two words ") << "Title"
        << "" << QStringList {"two words"} << true;
    // Tags must stay apart from the other searched text, or details that read just like a tag
    // would pass for one.
    QTest::newRow("details equal to a tag are no tag") << "#urgent"
                                                       << "Title"
                                                       << "urgent" << none << false;
}

void TestTaskFilter::matching()
{
    QFETCH(QString, query);
    QFETCH(QString, title);
    QFETCH(QString, details);
    QFETCH(QStringList, tags);
    QFETCH(bool, matches);
    QCOMPARE(TaskFilter(query).matches(taskWith(title, details, tags)), matches);
}

void TestTaskFilter::priorityWords_data()
{
    QTest::addColumn<QString>("query");
    // Kept as an int in the rows and cast back to a level in the test.
    QTest::addColumn<int>("priority"); // the task's level
    QTest::addColumn<bool>("matches");
    QTest::newRow("!high, high") << "!high" << int(TaskPriority::High) << true;
    QTest::newRow("!high, medium") << "!high" << int(TaskPriority::Medium) << false;
    QTest::newRow("!high, none") << "!high" << int(TaskPriority::None) << false;
    // The start of a name is enough, unlike with tags: "me" can only begin "medium".
    QTest::newRow("a start of the name, as typed") << "!me" << int(TaskPriority::Medium) << true;
    QTest::newRow("case does not matter") << "!LOW" << int(TaskPriority::Low) << true;
    QTest::newRow("with a word") << "plan !low" << int(TaskPriority::Low) << true;
    QTest::newRow("with a word the task lacks") << "visa !low" << int(TaskPriority::Low) << false;
    // An unknown name matches no task. Ignoring it would show every task, as if nothing had been
    // asked for.
    QTest::newRow("a name no priority has") << "!urgent" << int(TaskPriority::High) << false;
    // Both conditions must hold, and a task has only one level, so this can match nothing.
    QTest::newRow("two priorities at once") << "!high !low" << int(TaskPriority::High) << false;
    // Unlike a lone #, a lone ! is searched for as text, and "Plan the trip" has none.
    QTest::newRow("a lone ! is a word") << "!" << int(TaskPriority::High) << false;
}

void TestTaskFilter::priorityWords()
{
    QFETCH(QString, query);
    QFETCH(int, priority);
    QFETCH(bool, matches);
    // The title is fixed so that the rows can use "plan" as a word it has and "visa" as one it
    // lacks.
    Task task = taskWith("Plan the trip", "", {});
    task.setPriority(TaskPriority::Level(priority));
    QCOMPARE(TaskFilter(query).matches(task), matches);
}

void TestTaskFilter::anEditChangesWhatMatches()
{
    // The searched text follows every change of the fields it is made of.
    Task task = taskWith("Renew passport", "");
    // One filter serves before and after the edit, so a different answer can only come from the
    // task.
    const TaskFilter filter(QString::fromUtf8("visa"));
    QVERIFY(!filter.matches(task));
    // Writing a field directly leaves the searched text as it was until refreshFromTexts()
    // rebuilds it. setTags() below needs no such call.
    task.details = "and the visa";
    task.refreshFromTexts();
    QVERIFY(filter.matches(task));
    task.setTags({"travel"});
    QVERIFY(TaskFilter("#travel visa").matches(task));
    task.setTags({});
    QVERIFY(!TaskFilter("#travel").matches(task));
}

// A wrong "true" would lose tasks: a list that looks only at its present rows never gets back to a
// task it had already left out. A "false" just means looking at all of them.
void TestTaskFilter::narrowing_data()
{
    // Whether every task `after` matches, `before` matched: lists then look only at their rows.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("narrows");

    // The empty query matched everything, so whatever comes next can only take tasks away.
    QTest::newRow("from nothing") << ""
                                  << "pass" << true;
    QTest::newRow("to nothing") << "pass"
                                << "" << false;
    QTest::newRow("a letter typed") << "pas"
                                    << "pass" << true;
    // Where the letter is typed does not matter: a text with "pass" in it also has "ass".
    QTest::newRow("a letter typed in front") << "ass"
                                             << "pass" << true;
    QTest::newRow("a letter erased") << "pass"
                                     << "pas" << false;
    QTest::newRow("a word added") << "pass"
                                  << "pass photo" << true;
    // "photo" is no longer asked for, so tasks without it come back.
    QTest::newRow("a word taken away") << "pass photo"
                                       << "pass" << false;
    QTest::newRow("a word changed") << "pass"
                                    << "visa" << false;
    // Both queries fold to "cafe" and match the same tasks. Equal counts as narrowing.
    QTest::newRow("the same, other case and accents")
        << "cafe" << QString::fromUtf8("CAFÉ") << true;
    QTest::newRow("a tag added") << "pass"
                                 << "pass #home" << true;
    // Tags match whole, so a task tagged "homes" was not among those tagged "home". For a plain
    // word the same extra letter would narrow.
    QTest::newRow("a tag typed on is another tag") << "#home"
                                                   << "#homes" << false;
    QTest::newRow("a tag's word is no tag") << "#home"
                                            << "home" << false;
    // There is one word less, yet any text with "ab" has both an "a" and a "b". Every old word
    // must lie inside some new one; the number of words does not count.
    QTest::newRow("a word inside a longer one") << "a b"
                                                << "ab" << true;
    QTest::newRow("a priority typed on") << "!h"
                                         << "!hig" << true;
    QTest::newRow("a priority added") << "pass"
                                      << "pass !high" << true;
    QTest::newRow("a priority taken away") << "pass !high"
                                           << "pass" << false;
    // The text gets shorter, but of the levels none, low, medium and high only medium starts with
    // "m", so both queries pick the same tasks. Priorities are compared by the levels they allow,
    // not by their letters.
    QTest::newRow("a priority erased to a wider start") << "!me"
                                                        << "!m" << true;
    QTest::newRow("another priority") << "!high"
                                      << "!low" << false;
}

void TestTaskFilter::narrowing()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(bool, narrows);
    // The newer query is asked about the older one; the other way round would reverse the meaning
    // of every row.
    QCOMPARE(TaskFilter(after).narrows(TaskFilter(before)), narrows);
}

void TestTaskFilter::highlightSpans_data()
{
    // The spans are given as the parts of the text they cover, which reads plainer than offsets.
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("covered");

    QTest::newRow("none without words") << ""
                                        << "Renew passport" << QStringList {};
    // Only plain words mark text. A #tag asks about the tags, so the same letters in the text stay
    // unmarked.
    QTest::newRow("a tag word marks nothing") << "#work"
                                              << "work" << QStringList {};
    QTest::newRow("every occurrence, in the text's case")
        << "pa"
        << "Pack a PAssport" << QStringList {"Pa", "PA"};
    // The spans come in the order of the text, not of the query, so a view can walk through the
    // text once.
    QTest::newRow("several words, in text order")
        << "port renew"
        << "Renew passport" << QStringList {"Renew", "port"};
    // "pass" covers 0 to 4 and "sport" 3 to 8. They become one span from 0 to 8, so no letter is
    // marked twice.
    QTest::newRow("overlapping words merge") << "pass sport"
                                             << "passport" << QStringList {"passport"};
    // Here the first ends at 4, where the second starts. Touching is enough to merge.
    QTest::newRow("touching words merge") << "pass port"
                                          << "passport" << QStringList {"passport"};
    QTest::newRow("an accented letter whole")
        << "cafe" << QString::fromUtf8("Le Café, ici") << QStringList {QString::fromUtf8("Café")};
    QTest::newRow("a letter and its combining accent whole")
        << "cafe" << QString::fromUtf8("Café run") << QStringList {QString::fromUtf8("Café")};
    // Seven folded letters match six in the text, since ß counts as two. Positions found in the
    // folded text must be mapped back before they can be used on the original.
    QTest::newRow("the sharp s from ss") << "strasse" << QString::fromUtf8("Hauptstraße 5")
                                         << QStringList {QString::fromUtf8("straße")};
    // "stras" ends after the first half of the folded "ss". A letter cannot be half marked, so the
    // span grows to the whole ß and stops before the "e".
    QTest::newRow("half of a sharp s is the whole letter")
        << "stras" << QString::fromUtf8("Straße") << QStringList {QString::fromUtf8("Straß")};
    // The emoji takes two QChars. The span has to start before both of them, and offsets after it
    // count it as two.
    QTest::newRow("a character beyond the basic plane")
        << QString::fromUtf8("😀x") << QString::fromUtf8("a😀xb")
        << QStringList {QString::fromUtf8("😀x")};
    QTest::newRow("Greek with accents")
        << QString::fromUtf8("ελλαδα") << QString::fromUtf8("στην Ελλάδα")
        << QStringList {QString::fromUtf8("Ελλάδα")};
    QTest::newRow("no match") << "zebra"
                              << "Renew passport" << QStringList {};
}

void TestTaskFilter::highlightSpans()
{
    QFETCH(QString, query);
    QFETCH(QString, text);
    QFETCH(QStringList, covered);
    QStringList found;
    // Uses the words as the filter has split them, without tags and priorities. A span's end is
    // the position after its last character, so the difference is the length that mid() needs.
    for (const SearchText::Span &span : SearchText::find(text, TaskFilter(query).words()))
        found << text.mid(span.start, span.end - span.start);
    QCOMPARE(found, covered);
}

QTEST_GUILESS_MAIN(TestTaskFilter)
#include "tst_task_filter.moc"
