// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exchange/board_import.h"
#include "fakes/reader_agreement.h"
#include "services/storage_service.h"

#include <QDirIterator>
#include <QTest>
#include <ctime>

// Inputs the fuzzers found worth keeping (tests/fixtures/fuzz): each must be handled without a
// crash, and what is accepted must write back to bytes that read the same.

class TestFuzzRegressions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void taskFiles_data();
    void taskFiles();
    void dateTimes_data();
    void dateTimes();
    void imports_data();
    void imports();

private:
    // Called from the _data methods only, since test columns and rows can be added only while a
    // data function runs.
    static void addFiles(const QString &folder);
};

void TestFuzzRegressions::initTestCase()
{
    // Pins the local zone so that results depending on it are the same on every machine; tzset()
    // makes the C library take up the changed variable.
    qputenv("TZ", "Europe/Berlin");
    tzset();
}

// Makes one row per file directly inside the folder, named after the file, so a failure names the
// input that caused it. Subfolders are not searched.
void TestFuzzRegressions::addFiles(const QString &folder)
{
    QTest::addColumn<QByteArray>("input");
    QDirIterator it(qEnvironmentVariable("TREVIK_FIXTURES") + "/fuzz/" + folder, QDir::Files);
    int count = 0;
    while (it.hasNext()) {
        QFile file(it.next());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QTest::newRow(qPrintable(it.fileName())) << file.readAll();
        ++count;
    }
    // An unset TREVIK_FIXTURES or a wrong folder name yields no files, and would otherwise go
    // unnoticed.
    QVERIFY(count > 0);
}

void TestFuzzRegressions::taskFiles_data()
{
    addFiles("task_file");
}

void TestFuzzRegressions::taskFiles()
{
    QFETCH(QByteArray, input);
    // The quick reader of plain files and the general parser agree.
    compareReaders(input);
    // A failed check inside compareReaders() returns only from that function, so the failure has
    // to be asked for here.
    if (QTest::currentTestFailed())
        return;

    const auto task = StorageService::decodeTaskFile(input.toStdString());
    // Refusing an input is a valid outcome; only accepted ones must survive the round trip.
    if (!task)
        return;
    const std::string written = task->toJsonString();
    const auto again = StorageService::decodeTaskFile(written);
    QVERIFY(again);
    // Compared with the first writing, not with the input, whose layout may differ from what
    // toJsonString() produces.
    QCOMPARE(again->toJsonString(), written);
}

void TestFuzzRegressions::dateTimes_data()
{
    addFiles("date_time");
}

void TestFuzzRegressions::dateTimes()
{
    QFETCH(QByteArray, input);
    const auto value = DateTime::parse(input.toStdString());
    if (!value)
        return;
    const auto again = DateTime::parse(value->toIsoString());
    QVERIFY(again);
    // The instants are compared to the microsecond, not the texts, as one instant can be written
    // in several ways.
    QCOMPARE(again->usecsSinceEpoch(), value->usecsSinceEpoch());
}

void TestFuzzRegressions::imports_data()
{
    addFiles("import");
}

void TestFuzzRegressions::imports()
{
    QFETCH(QByteArray, input);
    using Format = BoardImport::Format;
    // Each input is read as every listed format in both encodings, ten readings per file, whatever
    // format it resembles.
    for (Format format :
         {Format::Unknown, Format::Trello, Format::Csv, Format::Markdown, Format::Taskwarrior}) {
        for (auto encoding : {BoardImport::Encoding::Utf8, BoardImport::Encoding::Latin1}) {
            BoardImport::Options options;
            options.format = format;
            options.encoding = encoding;
            const BoardImport::Plan plan = BoardImport::read(input, options, "f");
            // A failed plan must carry no cards; a successful one may also be empty.
            QVERIFY(plan.ok() || plan.cards.empty());
            // Every card becomes a file that reads back as the card.
            for (const BoardImport::Card &card : plan.cards) {
                const Task task = BoardImport::taskOf(card);
                const auto back = StorageService::decodeTaskFile(task.toJsonString());
                QVERIFY(back);
                QCOMPARE(back->title, task.title);
                QCOMPARE(back->details, task.details);
                // Column and due date are held against the card itself, so taskOf() must carry
                // them over unchanged too.
                QCOMPARE(back->column, card.column);
                QCOMPARE(back->tags, task.tags);
                QCOMPARE(back->due, card.due);
            }
        }
    }
}

QTEST_GUILESS_MAIN(TestFuzzRegressions)
#include "tst_fuzz_regressions.moc"
