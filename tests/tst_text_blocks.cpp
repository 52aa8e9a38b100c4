// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

// The previews views lay out instead of whole texts, which can be megabytes long.

#include "formatters/text_blocks.h"

#include <QTest>

// Checks how long text is cut down to one line or a few, and when an ellipsis marks what was left
// out. Qt Test calls each function ending in _data first, then runs its partner once per row,
// matching the columns by name and type.
class TestTextBlocks : public QObject
{
    Q_OBJECT

private slots:
    void firstLineSaysWhenTheTextGoesOn_data();
    void firstLineSaysWhenTheTextGoesOn();
    void previewsLeaveTheChecklistToItsCount_data();
    void previewsLeaveTheChecklistToItsCount();
};

void TestTextBlocks::firstLineSaysWhenTheTextGoesOn_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("one line") << "Waiting on the bank"
                              << "Waiting on the bank";
    QTest::newRow("more lines") << "Call them\nthen write"
                                << "Call them…";
    // Blank lines don't count as more text, so no ellipsis is owed here.
    QTest::newRow("blank lines after it") << "Only this\n\n  \n"
                                          << "Only this";
    QTest::newRow("spaces before the next line") << "First  \nSecond"
                                                 << "First…";
    // The cut comes at 400 characters, and the ellipsis is added to those, making 401.
    QTest::newRow("a line longer than a preview") << QString(500, u'x') << QString(400, u'x') + "…";
    QTest::newRow("empty") << ""
                           << "";
}

void TestTextBlocks::firstLineSaysWhenTheTextGoesOn()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(TextBlocks::firstLine(text), shown);
}

void TestTextBlocks::previewsLeaveTheChecklistToItsCount_data()
{
    QTest::addColumn<QString>("details");
    // The card's preview (three lines at most) and the Bin's and reminders' one line.
    QTest::addColumn<QString>("preview");
    QTest::addColumn<QString>("firstLine");
    QTest::newRow("only items") << "- [ ] Buy washer\n- [x] Call plumber"
                                << ""
                                << "";
    // An indented item with a capital X still counts as an item. With the items gone nothing
    // follows, so the first line gets no ellipsis.
    QTest::newRow("text, then items") << "Before Friday\n- [ ] Buy washer\n  - [X] Nested"
                                      << "Before Friday"
                                      << "Before Friday";
    // Items are dropped before lines are counted: four text lines remain, and the preview keeps
    // three without marking the fourth.
    QTest::newRow("items between text")
        << "- [ ] Buy washer\nAsk Ana\n- [ ] Pay\nThen book\nAnd go\nAnd more"
        << "Ask Ana\nThen book\nAnd go"
        << "Ask Ana…";
    // An item needs the space after the dash and a character between the brackets; otherwise the
    // line stays text.
    QTest::newRow("a line that only looks like one") << "-[ ] not an item\n- [] nor this"
                                                     << "-[ ] not an item\n- [] nor this"
                                                     << "-[ ] not an item…";
    QTest::newRow("no items") << "Plain notes"
                              << "Plain notes"
                              << "Plain notes";
}

void TestTextBlocks::previewsLeaveTheChecklistToItsCount()
{
    QFETCH(QString, details);
    QFETCH(QString, preview);
    QFETCH(QString, firstLine);
    QCOMPARE(TextBlocks::detailsPreview(details), preview);
    QCOMPARE(TextBlocks::detailsFirstLine(details), firstLine);
}

QTEST_GUILESS_MAIN(TestTextBlocks)
#include "tst_text_blocks.moc"
