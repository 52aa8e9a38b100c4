// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

// The previews views lay out instead of whole texts, which can be megabytes long.

#include "views/text_blocks.h"

#include <QTest>

// Checks the one-line preview that firstLine() makes of a text. Each row pairs a text with the
// preview expected of it, an ellipsis standing for what was left out.
class TestTextBlocks : public QObject
{
    Q_OBJECT

private slots:
    void firstLineSaysWhenTheTextGoesOn_data();
    void firstLineSaysWhenTheTextGoesOn();
};

void TestTextBlocks::firstLineSaysWhenTheTextGoesOn_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("one line") << "Waiting on the bank" << "Waiting on the bank";
    QTest::newRow("more lines") << "Call them\nthen write" << "Call them…";
    // Blank lines are not more text, so no ellipsis follows.
    QTest::newRow("blank lines after it") << "Only this\n\n  \n" << "Only this";
    QTest::newRow("spaces before the next line") << "First  \nSecond" << "First…";
    // The cut comes after 400 characters and the ellipsis on top, so 500 in give 401 out.
    QTest::newRow("a line longer than a preview")
        << QString(500, u'x') << QString(400, u'x') + "…";
    QTest::newRow("empty") << "" << "";
}

void TestTextBlocks::firstLineSaysWhenTheTextGoesOn()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(TextBlocks::firstLine(text), shown);
}

QTEST_GUILESS_MAIN(TestTextBlocks)
#include "tst_text_blocks.moc"
