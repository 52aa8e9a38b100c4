// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/details_text.h"

#include <QTest>

// What a task's details hold beyond plain text: checklist items and web addresses.
class TestDetailsText : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs each private slot as a test, except a slot ending in _data, which it calls
    // first to supply rows to the slot of the same name.
    void checklistLines_data();
    void checklistLines();
    void tickingChangesOneCharacter_data();
    void tickingChangesOneCharacter();
    void links_data();
    void links();
};

void TestDetailsText::checklistLines_data()
{
    // Column names and types must match the QFETCH lines in checklistLines(), which look the
    // values up by name at run time.
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("state"); // -1: no item, 0: open, 1: ticked
    QTest::addColumn<QString>("text");

    QTest::newRow("open") << "- [ ] Buy milk" << 0 << "Buy milk";
    QTest::newRow("ticked") << "- [x] Buy milk" << 1 << "Buy milk";
    QTest::newRow("upper-case X") << "- [X] Buy milk" << 1 << "Buy milk";
    QTest::newRow("nested with spaces") << "    - [ ] Step" << 0 << "Step";
    QTest::newRow("nested with a tab") << "\t- [x] Step" << 1 << "Step";
    // Only one space after the box belongs to the marker, so the second one and the trailing one
    // stay in the text.
    QTest::newRow("spaces kept in the text") << "- [ ]  two  spaces " << 0 << " two  spaces ";
    // The space after the box is what makes this an item, if an empty one; "box alone" below lacks
    // it and is none.
    QTest::newRow("empty item") << "- [ ] " << 0 << "";
    QTest::newRow("Windows line end") << "- [ ] Item\r" << 0 << "Item";
    QTest::newRow("no space after the box") << "- [ ]Buy" << -1 << "";
    QTest::newRow("box alone") << "- [ ]" << -1 << "";
    QTest::newRow("another bullet") << "* [ ] Buy" << -1 << "";
    QTest::newRow("no space after the dash") << "-[ ] Buy" << -1 << "";
    QTest::newRow("two spaces in the box") << "- [  ] Buy" << -1 << "";
    QTest::newRow("another mark") << "- [v] Buy" << -1 << "";
    QTest::newRow("not at the start") << "Note: - [ ] Buy" << -1 << "";
    QTest::newRow("plain line") << "Buy milk" << -1 << "";
}

void TestDetailsText::checklistLines()
{
    QFETCH(QString, line);
    QFETCH(int, state);
    QFETCH(QString, text);
    // The line among others, so that its number counts.
    const QString details = "Intro\n" + line + "\nEnd";
    const auto items = DetailsText::checklist(details);
    const DetailsText::ChecklistCount count = DetailsText::count(details);
    // Rows with -1 must end here, as there is no items[0] to look at.
    if (state < 0) {
        QVERIFY(items.empty());
        QCOMPARE(count.total, 0);
        return;
    }
    // A failed QCOMPARE returns from the test, so items[0] is not reached unless the one item is
    // there.
    QCOMPARE(items.size(), size_t(1));
    QCOMPARE(items[0].line, 1);
    QCOMPARE(items[0].checked, state == 1);
    QCOMPARE(items[0].text, text);
    QCOMPARE(count.total, 1);
    // With a single item, its state is also the number done: 0 when open, 1 when ticked.
    QCOMPARE(count.done, state);
}

void TestDetailsText::tickingChangesOneCharacter_data()
{
    QTest::addColumn<QString>("details");
    QTest::addColumn<int>("line");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("after"); // "-" for "no item there"

    const QString list = "Plan\n- [ ] One\n  - [X] Two\n- [x] Three";
    QTest::newRow("tick") << list << 1 << true << "Plan\n- [x] One\n  - [X] Two\n- [x] Three";
    QTest::newRow("untick upper-case")
        << list << 2 << false << "Plan\n- [ ] One\n  - [ ] Two\n- [x] Three";
    // An item already in the wanted state gives the whole text back unchanged, which keeps it
    // distinct from the empty result for a line without an item.
    QTest::newRow("already so") << list << 3 << true << list;
    QTest::newRow("not an item") << list << 0 << true << "-";
    QTest::newRow("past the end") << list << 9 << true << "-";
    QTest::newRow("Windows line ends stay") << "- [ ] One\r\n- [ ] Two\r\n"
                                            << 1 << true << "- [ ] One\r\n- [x] Two\r\n";
}

void TestDetailsText::tickingChangesOneCharacter()
{
    QFETCH(QString, details);
    QFETCH(int, line);
    QFETCH(bool, checked);
    QFETCH(QString, after);
    const auto result = DetailsText::withItemChecked(details, line, checked);
    // The mark stands for an empty result, so no row can expect "-" as real text.
    if (after == "-") {
        QVERIFY(!result);
        return;
    }
    // This must come before the dereference below: on failure it returns, so an empty result is
    // not read.
    QVERIFY(result);
    QCOMPARE(*result, after);
}

void TestDetailsText::links_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("found");

    QTest::newRow("plain") << "See https://example.org/a?b=1#c now"
                           << QStringList {"https://example.org/a?b=1#c"};
    QTest::newRow("http, upper-case scheme")
        << "HTTP://Example.org" << QStringList {"HTTP://Example.org"};
    QTest::newRow("sentence end") << "Read https://a.org/x." << QStringList {"https://a.org/x"};
    QTest::newRow("comma and question mark")
        << "https://a.org, or http://b.org?" << QStringList {"https://a.org", "http://b.org"};
    QTest::newRow("in parentheses") << "(see https://a.org/x)" << QStringList {"https://a.org/x"};
    // The closing parenthesis stays because its opening one is inside the address; in the row
    // above, the opening one comes before it. The full stop is still dropped.
    QTest::newRow("parentheses of its own")
        << "https://en.wikipedia.org/wiki/Kanban_(development)."
        << QStringList {"https://en.wikipedia.org/wiki/Kanban_(development)"};
    QTest::newRow("quoted") << "\"https://a.org/q\"" << QStringList {"https://a.org/q"};
    QTest::newRow("in angle brackets") << "<https://a.org>" << QStringList {"https://a.org"};
    QTest::newRow("scheme alone") << "https:// nothing" << QStringList {};
    // A third slash follows the scheme directly, leaving the host empty, so a path alone does not
    // make a link.
    QTest::newRow("no host") << "https:///path" << QStringList {};
    QTest::newRow("inside a word") << "xhttps://a.org" << QStringList {};
    QTest::newRow("javascript") << "javascript:alert(1)" << QStringList {};
    QTest::newRow("file") << "file:///etc/passwd" << QStringList {};
    QTest::newRow("mail") << "mailto:a@b.org" << QStringList {};
    QTest::newRow("ftp") << "ftp://a.org" << QStringList {};
    // A tab and a line break each end an address, and links are expected in the order of the text.
    QTest::newRow("two on a line, then a new line")
        << "https://a.org\thttps://b.org\nhttps://c.org"
        << QStringList {"https://a.org", "https://b.org", "https://c.org"};
}

void TestDetailsText::links()
{
    QFETCH(QString, text);
    QFETCH(QStringList, found);
    QStringList links;
    // Cutting each link out of the text by its start and length tests the positions themselves: an
    // offset wrong by one would give a different string.
    for (const DetailsText::Link &link : DetailsText::links(text))
        links << text.mid(link.start, link.length);
    QCOMPARE(links, found);
}

// Runs the tests under a QCoreApplication, so they need no display.
QTEST_GUILESS_MAIN(TestDetailsText)
#include "tst_details_text.moc"
