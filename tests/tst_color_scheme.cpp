// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "color/cam16.h"
#include "color/color_scheme.h"
#include "color/hct.h"

#include <QTest>

namespace {

// Checks the colour arithmetic from the bottom up: CAM16 values of single colours, the HCT solver
// that turns hue, chroma and tone back into a colour, and the tonal spot scheme made from a seed.
// Colours are 0xAARRGGBB numbers. Where a computed colour is compared with an expected one, each
// channel may be one step off, since the results are rounded to 8 bits. The scheme tests measure
// their colours through Hct too, so when several tests fail, the CAM16 ones are the place to
// start.
constexpr quint32 Seed = 0xFF4F46E5;

// Compares alpha, red, green and blue separately. The difference of the whole numbers would say
// little: one step of red is 0x10000, sixteen steps of blue only 0x10.
bool channelsWithin(quint32 a, quint32 b, int tolerance)
{
    for (int shift : {24, 16, 8, 0}) {
        // The casts come before the subtraction because unsigned 3 - 4 would wrap to a huge
        // number.
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > tolerance)
            return false;
    }
    return true;
}

QByteArray hex(quint32 argb)
{
    // toUpper applies to the digits alone, so the prefix keeps its small x, as in 0xFF4F46E5.
    return "0x" + QByteArray::number(argb, 16).toUpper();
}

} // namespace

class TestColorScheme : public QObject
{
    Q_OBJECT

private slots:
    void cam16OfKnownColours_data();
    void cam16OfKnownColours();
    void inGamutColoursRoundTrip_data();
    void inGamutColoursRoundTrip();
    void outOfGamutChromaIsClamped();
    void tonalSpotRoles_data();
    void tonalSpotRoles();
    void blackAndWhiteSeeds();
};

void TestColorScheme::cam16OfKnownColours_data()
{
    QTest::addColumn<quint32>("argb");
    QTest::addColumn<double>("hue");
    QTest::addColumn<double>("chroma");
    QTest::addColumn<double>("j");
    QTest::addColumn<double>("tone");

    // Published CAM16 values under the standard viewing conditions; tone is CIE L*.
    QTest::newRow("red") << quint32(0xFFFF0000) << 27.408 << 113.357 << 46.445 << 53.241;
    QTest::newRow("green") << quint32(0xFF00FF00) << 142.139 << 108.410 << 79.331 << 87.735;
    QTest::newRow("blue") << quint32(0xFF0000FF) << 282.788 << 87.230 << 25.465 << 32.297;
    QTest::newRow("white") << quint32(0xFFFFFFFF) << 209.492 << 2.869 << 100.0 << 100.0;
    QTest::newRow("black") << quint32(0xFF000000) << 0.0 << 0.0 << 0.0 << 0.0;
}

void TestColorScheme::cam16OfKnownColours()
{
    QFETCH(quint32, argb);
    QFETCH(double, hue);
    QFETCH(double, chroma);
    QFETCH(double, j);
    QFETCH(double, tone);

    const Cam16 cam = Cam16::fromArgb(argb);
    QVERIFY2(qAbs(cam.chroma - chroma) < 0.01, qPrintable(QString::number(cam.chroma)));
    QVERIFY2(qAbs(cam.j - j) < 0.01, qPrintable(QString::number(cam.j)));
    // At chroma 0 a hue means nothing, so black's is not compared. White has a chroma of 2.869 in
    // this model, so its hue is.
    if (chroma > 0)
        QVERIFY2(qAbs(cam.hue - hue) < 0.01, qPrintable(QString::number(cam.hue)));
    const Hct hct = Hct::fromArgb(argb);
    QVERIFY2(qAbs(hct.tone() - tone) < 0.01, qPrintable(QString::number(hct.tone())));
}

void TestColorScheme::inGamutColoursRoundTrip_data()
{
    QTest::addColumn<quint32>("argb");
    // The seed, the three primaries, a grey and mixed colours, each row named by its hex value.
    for (quint32 argb : {0xFF4F46E5u, 0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFF3B82F6u,
                         0xFFF59E0Bu, 0xFF10B981u, 0xFF808080u, 0xFF123456u, 0xFFFEDCBAu})
        QTest::newRow(hex(argb).constData()) << argb;
}

void TestColorScheme::inGamutColoursRoundTrip()
{
    QFETCH(quint32, argb);
    const Hct hct = Hct::fromArgb(argb);
    // These colours exist in sRGB, so the solver can reach the chroma asked for and has to arrive
    // back at the colour it came from.
    const quint32 back = Hct::solve(hct.hue(), hct.chroma(), hct.tone());
    QVERIFY2(channelsWithin(back, argb, 1), hex(back).constData());
}

void TestColorScheme::outOfGamutChromaIsClamped()
{
    // Blue cannot reach chroma 200 at tone 50: the result keeps hue and tone at less chroma.
    const double hue = Hct::fromArgb(0xFF0000FF).hue();
    // solve returns only a colour and does not tell how far it cut the chroma, so the result is
    // measured again.
    const Hct result = Hct::fromArgb(Hct::solve(hue, 200.0, 50.0));
    // The margins for tone and hue leave room for rounding to 8-bit channels.
    QVERIFY(qAbs(result.tone() - 50.0) < 0.5);
    QVERIFY(qAbs(result.hue() - hue) < 2.0);
    QVERIFY(result.chroma() < 200.0 && result.chroma() > 40.0);
    // And it is the most chroma there is: a little more is out of gamut.
    const Hct more = Hct::fromArgb(Hct::solve(hue, result.chroma() + 3.0, 50.0));
    // Asking for 3 more may gain less than 1. Had the first result stopped short of the limit,
    // this one would come out about 3 higher.
    QVERIFY(more.chroma() < result.chroma() + 1.0);
}

void TestColorScheme::tonalSpotRoles_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("role");
    QTest::addColumn<quint32>("expected");

    // Each role has its light and dark value side by side; the loop below makes two rows of it,
    // such as "light primary" and "dark primary".
    const struct
    {
        const char *role;
        quint32 light;
        quint32 dark;
    } roles[] = {
        {"primary", 0xFF5A5892, 0xFFC3C0FF},
        {"onPrimary", 0xFFFFFFFF, 0xFF2B2A60},
        {"primaryContainer", 0xFFE2DFFF, 0xFF424178},
        {"onPrimaryContainer", 0xFF424178, 0xFFE2DFFF},
        {"surface", 0xFFFCF8FF, 0xFF131318},
        {"onSurface", 0xFF1B1B21, 0xFFE5E1E9},
        {"onSurfaceVariant", 0xFF47464F, 0xFFC8C5D0},
        {"outline", 0xFF787680, 0xFF928F9A},
        {"outlineVariant", 0xFFC8C5D0, 0xFF47464F},
        {"surfaceContainerHighest", 0xFFE5E1E9, 0xFF35343A},
    };
    for (const auto &r : roles) {
        QTest::addRow("light %s", r.role) << false << r.role << r.light;
        QTest::addRow("dark %s", r.role) << true << r.role << r.dark;
    }
}

void TestColorScheme::tonalSpotRoles()
{
    QFETCH(bool, dark);
    QFETCH(QString, role);
    QFETCH(quint32, expected);

    const ColorScheme s = ColorScheme::tonalSpot(Seed, dark);
    const QHash<QString, quint32> actual {
        {"primary", s.primary},
        {"onPrimary", s.onPrimary},
        {"primaryContainer", s.primaryContainer},
        {"onPrimaryContainer", s.onPrimaryContainer},
        {"surface", s.surface},
        {"onSurface", s.onSurface},
        {"onSurfaceVariant", s.onSurfaceVariant},
        {"outline", s.outline},
        {"outlineVariant", s.outlineVariant},
        {"surfaceContainerHighest", s.surfaceContainerHighest},
    };
    // value() gives 0 for a role that is not in the table, which would look like a wrong colour
    // instead of a missing entry.
    QVERIFY(actual.contains(role));
    QVERIFY2(channelsWithin(actual.value(role), expected, 1),
             hex(actual.value(role)) + " instead of " + hex(expected));
}

void TestColorScheme::blackAndWhiteSeeds()
{
    // The hardest seeds: black has no chroma and white hardly any, so neither offers a real hue to
    // build on.
    for (quint32 seed : {0xFF000000u, 0xFFFFFFFFu}) {
        const ColorScheme light = ColorScheme::tonalSpot(seed, false);
        const ColorScheme dark = ColorScheme::tonalSpot(seed, true);
        // Still a usable scheme: tones in the right places, primary tinted at chroma 36.
        QCOMPARE(light.onPrimary, 0xFFFFFFFFu);
        // Primary sits at tone 40 in light and 80 in dark, on a scale from 0 to 100, whatever the
        // tone of the seed.
        QVERIFY(qAbs(Hct::fromArgb(light.primary).tone() - 40.0) < 0.5);
        QVERIFY(qAbs(Hct::fromArgb(dark.primary).tone() - 80.0) < 0.5);
        // The limit lies below 36 to allow for rounding.
        QVERIFY(Hct::fromArgb(light.primary).chroma() > 30.0);
        QVERIFY(qAbs(Hct::fromArgb(light.surface).tone() - 98.0) < 0.5);
        // The surface, unlike primary, must stay close to grey.
        QVERIFY(Hct::fromArgb(dark.surface).chroma() < 8.0);
    }
}

// Pure arithmetic, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestColorScheme)
#include "tst_color_scheme.moc"
