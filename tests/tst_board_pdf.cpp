// SPDX-FileCopyrightText: 2027 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formatters/board_pdf.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Makes cards of differing content, so that the layout has to cope with unequal heights: card 0
// gets the long title, tags and a due day, card 1 none of them.
BoardPdf::Tasks board(int count)
{
    BoardPdf::Tasks tasks;
    for (int i = 0; i < count; ++i) {
        Task task = Task::create(
            i % 7 == 0 ? QStringLiteral("A long title that wraps over more than one line of the "
                                        "card, card number %1, with words enough to fill it")
                             .arg(i)
                       : QStringLiteral("Card %1").arg(i),
            QString());
        if (i % 3 == 0)
            task.setTags({"home", "work"});
        if (i % 4 == 0)
            task.setDue(QDate(2027, 1, 1 + i % 28));
        task.column = TaskColumnLabel::all[size_t(i % 4)];
        tasks.push_back(std::make_shared<Task>(std::move(task)));
    }
    return tasks;
}

} // namespace

// The board as a PDF: every card drawn whole on one page, the file one that a PDF reader opens.
class TestBoardPdf : public QObject
{
    Q_OBJECT

private slots:
    void noCardIsSplit_data();
    void noCardIsSplit();
    void aFileThatCannotBeWrittenIsSaid();
};

void TestBoardPdf::noCardIsSplit_data()
{
    QTest::addColumn<int>("cards");
    QTest::newRow("a short board") << 6;
    QTest::newRow("500 cards") << 500;
}

void TestBoardPdf::noCardIsSplit()
{
    QFETCH(int, cards);
    QTemporaryDir dir;
    const QString path = dir.filePath("board.pdf");
    std::vector<BoardPdf::Placed> placed;
    // An empty string means the file was written; anything else is the error text. The last
    // argument collects where the cards were drawn.
    QCOMPARE(BoardPdf::write(path, board(cards), "Board", &placed), QString());
    QCOMPARE(int(placed.size()), cards);
    const QSizeF page = BoardPdf::pageSize();
    int pages = 0;
    for (const BoardPdf::Placed &card : placed) {
        QVERIFY(card.box.top() >= BoardPdf::Margin);
        QVERIFY2(card.box.bottom() <= page.height() - BoardPdf::Margin,
                 qPrintable(QString::number(card.box.bottom())));
        // Pages are numbered from 0, so the highest number plus one is the page count.
        pages = std::max(pages, card.page + 1);
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().startsWith("%PDF-"));
    if (cards > 100)
        QVERIFY(pages > 10);
    // A reader opens it with as many pages.
    const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
    // Skipping ends the test here, after the checks that need no outside tool.
    if (pdfinfo.isEmpty())
        QSKIP("pdfinfo (poppler-utils) is not installed");
    QProcess info;
    info.start(pdfinfo, {path});
    QVERIFY(info.waitForFinished(20000));
    QCOMPARE(info.exitCode(), 0);
    const QString out = QString::fromUtf8(info.readAllStandardOutput());
    // The line break after the number keeps a count of 1 from matching 12.
    QVERIFY2(out.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(pages))),
             qPrintable(out));
}

void TestBoardPdf::aFileThatCannotBeWrittenIsSaid()
{
    QVERIFY(!BoardPdf::write("/nonexistent/folder/board.pdf", board(2), "Board").isEmpty());
}

// Text needs fonts, and Qt offers those only with a GUI application.
QTEST_MAIN(TestBoardPdf)
#include "tst_board_pdf.moc"
