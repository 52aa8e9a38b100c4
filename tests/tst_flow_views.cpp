// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

// What the Flow page's charts say and where they draw it: the round numbers of their scales, and
// lengths of time in words.

#include "app_setup.h"
#include "formatters/flow_format.h"
#include "formatters/flow_plot.h"

#include <QTest>

class TestFlowViews : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { AppSetup::installTranslations(); }
    void dotsDrawEachPixelOnce_data();
    void dotsDrawEachPixelOnce();
    void scales_data();
    void scales();
    void lengthsOfTime_data();
    void lengthsOfTime();
    void periodsAndDays_data();
    void periodsAndDays();
};

void TestFlowViews::scales_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("top");
    QTest::addColumn<int>("steps");
    // Nothing to show still has a scale; below ten each whole number fits; then the first round
    // number at or above the data (1, 1.2, 1.5, 2, 2.5, 3, 4, 5, 6, 8 times a power of ten), read
    // at steps of 1, 2, 2.5, 3 or 5 times one.
    QTest::newRow("nothing") << 0.0 << 4.0 << 4;
    QTest::newRow("one, at least four") << 1.0 << 4.0 << 4;
    QTest::newRow("five") << 5.0 << 5.0 << 5;
    QTest::newRow("a little over six") << 6.2 << 8.0 << 4;
    QTest::newRow("eleven") << 11.0 << 12.0 << 4;
    QTest::newRow("twenty-one") << 21.0 << 25.0 << 5;
    QTest::newRow("thirty") << 30.0 << 30.0 << 3;
    // Ageing with a card of fifty days: not a scale to a hundred.
    QTest::newRow("fifty and a bit") << 50.3 << 60.0 << 3;
    QTest::newRow("a hundred exactly") << 100.0 << 100.0 << 5;
    QTest::newRow("two hundred and one") << 201.0 << 250.0 << 5;
    // Cumulative flow of 3,000 cards: not a scale to 5,000.
    QTest::newRow("three thousand") << 3000.0 << 3000.0 << 3;
    QTest::newRow("three thousand and one") << 3001.0 << 4000.0 << 4;
    QTest::newRow("seven thousand") << 7000.0 << 8000.0 << 4;
    QTest::newRow("forty thousand") << 40'000.0 << 40'000.0 << 4;
    QTest::newRow("fourteen hundred") << 1400.0 << 1500.0 << 5;
}

void TestFlowViews::scales()
{
    QFETCH(double, value);
    QFETCH(double, top);
    QFETCH(int, steps);
    QCOMPARE(FlowPlot::niceMax(value, 4), top);
    // Asked with the expected top, which the line above has just shown to be what niceMax()
    // returns.
    QCOMPARE(FlowPlot::steps(top), steps);
    // Every line of the scale a whole number.
    const QVariantList ticks = FlowPlot::ticks(top, steps);
    // A scale has one line more than it has steps, as both ends are drawn: 4 steps need 5 lines.
    QCOMPARE(ticks.size(), steps + 1);
    for (const QVariant &tick : ticks)
        QCOMPARE(tick.toDouble(), std::round(tick.toDouble()));
    QCOMPARE(ticks.last().toDouble(), top);
}

void TestFlowViews::lengthsOfTime_data()
{
    QTest::addColumn<double>("days");
    QTest::addColumn<QString>("said");
    QTest::addColumn<QString>("within");
    // Made a moment ago: microseconds, seconds, minutes are said as they are.
    QTest::newRow("microseconds") << 1e-11 << "under a minute"
                                  << "1 day";
    QTest::newRow("59 seconds") << 59.0 / 86400 << "under a minute"
                                << "1 day";
    QTest::newRow("a minute") << 60.0 / 86400 << "1 minute"
                              << "1 day";
    QTest::newRow("minutes") << 0.01 << "14 minutes"
                             << "1 day";
    QTest::newRow("59 minutes") << 59.9 / 1440 << "59 minutes"
                                << "1 day";
    QTest::newRow("an hour") << 1.0 / 24 << "1 hour"
                             << "1 day";
    QTest::newRow("an hour and a half") << 1.5 / 24 << "2 hours"
                                        << "1 day";
    QTest::newRow("five hours") << 5.0 / 24 << "5 hours"
                                << "1 day";
    QTest::newRow("almost a day") << 23.9 / 24 << "1 day"
                                  << "1 day";
    QTest::newRow("a day") << 1.0 << "1 day"
                           << "1 day";
    QTest::newRow("a day and an hour") << 1 + 1.0 / 24 << "1 day"
                                       << "2 days";
    QTest::newRow("three and a half") << 3.46 << "3.5 days"
                                      << "4 days";
    QTest::newRow("a fortnight") << 14.0 << "14 days"
                                 << "14 days";
}

void TestFlowViews::lengthsOfTime()
{
    QFETCH(double, days);
    QFETCH(QString, said);
    QFETCH(QString, within);
    QCOMPARE(FlowFormat::days(days), said);
    QCOMPARE(FlowFormat::wholeDays(days), within);
}

void TestFlowViews::periodsAndDays_data()
{
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("last");
    QTest::addColumn<QString>("period");
    QTest::addColumn<QString>("firstDay");
    // Within a year, without it; across New Year, with both years.
    QTest::newRow("within a year") << QDate(2026, 3, 2) << QDate(2026, 9, 28) << "2 Mar to 28 Sep"
                                   << "2 Mar";
    QTest::newRow("across New Year")
        << QDate(2026, 7, 13) << QDate(2027, 1, 4) << "13 Jul 2026 to 4 Jan 2027"
        << "13 Jul";
    // Three letters for every month, September too (the locale's own says "Sept").
    QTest::newRow("September") << QDate(2026, 9, 7) << QDate(2026, 9, 30) << "7 Sep to 30 Sep"
                               << "7 Sep";
}

void TestFlowViews::periodsAndDays()
{
    QFETCH(QDate, first);
    QFETCH(QDate, last);
    QFETCH(QString, period);
    QFETCH(QString, firstDay);
    QCOMPARE(FlowFormat::period(first, last), period);
    QCOMPARE(FlowFormat::shortDay(first), firstDay);
    QVERIFY(!FlowFormat::longDay(first).contains(QStringLiteral("Sept")));
}

void TestFlowViews::dotsDrawEachPixelOnce_data()
{
    QTest::addColumn<QList<QPointF>>("points");
    QTest::addColumn<QList<QPointF>>("drawn");
    const QList<QPointF> none;
    QTest::newRow("none") << none << none;
    QTest::newRow("one") << QList<QPointF> {{3, 4}} << QList<QPointF> {{3, 4}};
    QTest::newRow("the same pixel: the first")
        << QList<QPointF> {{3.2, 4.1}, {2.8, 3.9}, {3, 4}} << QList<QPointF> {{3.2, 4.1}};
    QTest::newRow("neighbours") << QList<QPointF> {{3, 4}, {4, 4}, {3, 5}}
                                << QList<QPointF> {{3, 4}, {4, 4}, {3, 5}};
    QTest::newRow("the edges of the plot")
        << QList<QPointF> {{0, 0}, {100, 50}, {100.2, 49.9}, {0, 50}}
        << QList<QPointF> {{0, 0}, {100, 50}, {0, 50}};
    QTest::newRow("beyond the plot, once each")
        << QList<QPointF> {{-3, 4}, {-3.1, 4}, {250, 7}, {250, 7}, {5, -2}, {5, 900}}
        << QList<QPointF> {{-3, 4}, {250, 7}, {5, -2}, {5, 900}};
}

void TestFlowViews::dotsDrawEachPixelOnce()
{
    QFETCH(QList<QPointF>, points);
    QFETCH(QList<QPointF>, drawn);
    const std::vector<QPointF> given(points.begin(), points.end());
    const QList<QPolygonF> dots = FlowPlot::distinctDots(given, 2.5, 100, 50);
    QCOMPARE(dots.size(), drawn.size());
    for (qsizetype i = 0; i < dots.size(); ++i) {
        // A closed octagon round the point.
        QCOMPARE(dots[i].size(), 9);
        QCOMPARE(dots[i].front(), dots[i].back());
        QVERIFY(dots[i].containsPoint(drawn[i], Qt::OddEvenFill));
        QCOMPARE(dots[i].boundingRect().center(), drawn[i]);
    }
}

QTEST_MAIN(TestFlowViews)
#include "tst_flow_views.moc"
