// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app_setup.h"
#include "records/task_column.h"

#include <QDirIterator>
#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTest>

// Every icon the views name must be a ligature of both icon fonts: a misspelt or missing name
// draws as a row of letters instead of one glyph.
class TestIcons : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyNamedIconIsOneGlyph_data();
    void everyNamedIconIsOneGlyph();
};

void TestIcons::initTestCase()
{
    // Waited for here: the glyphs are looked up next.
    const auto prepared = AppSetup::prepareApplication();
}

void TestIcons::everyNamedIconIsOneGlyph_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("name");

    QSet<QString> names;
    // iconName: "x", name: cond ? "x" : "y", and the icon: "x" of model entries.
    static const QRegularExpression namedLine(QStringLiteral(R"re(\b(?:iconName|name)\s*:(.*))re"));
    static const QRegularExpression literal(QStringLiteral(R"re("([a-z0-9_]+)")re"));
    static const QRegularExpression iconKey(QStringLiteral(R"re(\bicon\s*:\s*"([a-z0-9_]+)")re"));
    QDirIterator files(QStringLiteral(TREVIK_QML_SOURCES), {QStringLiteral("*.qml")}, QDir::Files,
                       QDirIterator::Subdirectories);
    int fileCount = 0;
    while (files.hasNext()) {
        QFile file(files.next());
        QVERIFY(file.open(QIODevice::ReadOnly));
        ++fileCount;
        const QString text = QString::fromUtf8(file.readAll());
        for (const QString &line : text.split(u'\n')) {
            if (const auto named = namedLine.match(line); named.hasMatch()) {
                for (auto it = literal.globalMatch(named.captured(1)); it.hasNext();)
                    names.insert(it.next().captured(1));
            }
            for (auto it = iconKey.globalMatch(line); it.hasNext();)
                names.insert(it.next().captured(1));
        }
    }
    QVERIFY(fileCount > 20);
    for (const TaskColumn column : ::TaskColumnLabel::all)
        names.insert(::TaskColumnLabel::icon(column));
    // The scan finds the icons of every screen, not a handful.
    QVERIFY2(names.size() > 40, qPrintable(QString::number(names.size())));

    QStringList sorted(names.cbegin(), names.cend());
    sorted.sort();
    for (const QString &family :
         {QStringLiteral("Material Icons Outlined"), QStringLiteral("Material Icons")}) {
        for (const QString &name : sorted)
            QTest::addRow("%s %s", qPrintable(family), qPrintable(name)) << family << name;
    }
}

void TestIcons::everyNamedIconIsOneGlyph()
{
    QFETCH(QString, family);
    QFETCH(QString, name);
    QFont font(family);
    font.setPixelSize(24);
    QCOMPARE(QFontInfo(font).family(), family);
    // One ligature glyph is as wide as the font is high; letters would be several times wider.
    const qreal advance = QFontMetricsF(font).horizontalAdvance(name);
    QVERIFY2(qAbs(advance - 24) < 1,
             qPrintable(QStringLiteral("%1 is %2 wide").arg(name).arg(advance)));
}

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    TestIcons test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_icons.moc"
