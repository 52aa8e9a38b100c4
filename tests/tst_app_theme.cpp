// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "theme/app_theme.h"
#include "theme/design_tokens.h"

#include <QGuiApplication>
#include <QPalette>
#include <QSignalSpy>
#include <QTest>
#include <cmath>

// Checks the light and dark themes' colours and widths, the switch between them, and that text can
// be read on its background. Expected colours are looked up by property name in both themes;
// readability is a contrast ratio worked out here, with 4.5 as the least accepted. One test
// changes the application's palette, which the whole process shares, and leaves it dark; the tests
// after it ask for light or dark by name, so they do not depend on it.
class TestAppTheme : public QObject
{
    Q_OBJECT

private slots:
    void themeTables_data();
    void themeTables();
    void textFieldsAndStyles();
    void blendGoesBetweenThemes();
    void modeAndPlatformDecide();
    void messageLineReadable();
    void dueColoursReadable();
    void tagColoursStableAndReadable();
};

namespace {

// The WCAG contrast ratio of two colours.
double contrast(const QColor &a, const QColor &b)
{
    // Turns an sRGB channel from 0 to 1 into linear light, as brightness can only be summed there.
    // A channel of 0.5 gives about 0.214.
    const auto linear = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const auto luminance = [&](const QColor &c) {
        // The weights add up to 1, so white has luminance 1 and black 0.
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double x = luminance(a);
    const double y = luminance(b);
    // The brighter colour goes on top, so the order of the arguments does not matter. Equal
    // colours give 1, black on white 1.05 / 0.05 = 21.
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

} // namespace

void TestAppTheme::themeTables_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QColor>("light");
    QTest::addColumn<QColor>("dark");

    // The element is both the row's name and the property looked up later, so it must match a
    // ThemeDefinition property exactly. Colours are written as 0xAARRGGBB, and fromRgba keeps
    // their alpha.
    auto row = [](const char *element, quint32 light, quint32 dark) {
        QTest::newRow(element) << element << QColor::fromRgba(light) << QColor::fromRgba(dark);
    };
    row("seed", 0xFF4F46E5, 0xFF4F46E5);
    row("windowBackground", 0xFFF1F5F9, 0xFF0F172A);
    row("cardBackground", 0xFFFFFFFF, 0xFF1E293B);
    row("topBarBackground", 0xFFFFFFFF, 0xFF1E293B);
    row("topBarForeground", 0xFF0F172A, 0xFFF1F5F9);
    // Black at alpha 16 of 255 in the light theme, fully transparent in the dark one.
    row("topBarShadow", 0x10000000, 0x00000000);
    row("sidePanelBackground", 0xFFFFFFFF, 0xFF1E293B);
    row("fieldFill", 0xFFF8FAFC, 0xFF0F172A);
    row("fieldBorder", 0xFFE2E8F0, 0xFF334155);
    row("fieldBorderFocused", 0xFF4F46E5, 0xFF4F46E5);
    row("primary", 0xFF5A5892, 0xFFC3C0FF);
    row("surface", 0xFFFCF8FF, 0xFF131318);
    row("onSurfaceVariant", 0xFF47464F, 0xFFC8C5D0);
    row("surfaceContainerHighest", 0xFFE5E1E9, 0xFF35343A);
}

void TestAppTheme::themeTables()
{
    QFETCH(QString, element);
    QFETCH(QColor, light);
    QFETCH(QColor, dark);

    // Reads the property by its name through the meta-object, so one test body serves all rows.
    // ThemeDefinition is a gadget, not a QObject, hence readOnGadget.
    auto read = [&](const ThemeDefinition &theme) {
        const int index = ThemeDefinition::staticMetaObject.indexOfProperty(element.toLatin1());
        return ThemeDefinition::staticMetaObject.property(index)
            .readOnGadget(&theme)
            .value<QColor>();
    };
    // Generated roles may differ from the reference by one step per channel.
    auto near = [](const QColor &a, const QColor &b) {
        // Against 0x5A a red of 0x5B passes and 0x5C does not; alpha must match exactly.
        return qAbs(a.red() - b.red()) <= 1 && qAbs(a.green() - b.green()) <= 1
            && qAbs(a.blue() - b.blue()) <= 1 && a.alpha() == b.alpha();
    };
    QVERIFY2(near(read(AppTheme::light()), light),
             qPrintable(read(AppTheme::light()).name(QColor::HexArgb)));
    QVERIFY2(near(read(AppTheme::dark()), dark),
             qPrintable(read(AppTheme::dark()).name(QColor::HexArgb)));
}

void TestAppTheme::textFieldsAndStyles()
{
    const ThemeDefinition light = AppTheme::light();
    QCOMPARE(light.fieldBorderWidth, 1.0);
    QCOMPARE(light.fieldBorderFocusedWidth, 1.5);
    QCOMPARE(light.largeTitleColor, QColor::fromRgba(0xFF0F172A));
    QCOMPARE(light.mediumTitleColor, QColor::fromRgba(0xFF1E293B));
    QCOMPARE(light.mediumBodyColor, QColor::fromRgba(0xFF475569));
    QCOMPARE(light.smallBodyColor, QColor::fromRgba(0xFF94A3B8));
    QCOMPARE(light.smallLabelColor, QColor::fromRgba(0xFF94A3B8));
    QVERIFY(!light.isDark);
    QVERIFY(AppTheme::dark().isDark);
    // Built anew, equal each time.
    QCOMPARE(AppTheme::dark(), AppTheme::dark());
}

void TestAppTheme::blendGoesBetweenThemes()
{
    const ThemeDefinition light = AppTheme::light();
    const ThemeDefinition dark = AppTheme::dark();
    // At both ends the blend must equal the theme itself in whatever the comparison covers, with
    // no rounding left over.
    QCOMPARE(ThemeDefinition::lerp(light, dark, 0.0), light);
    QCOMPARE(ThemeDefinition::lerp(light, dark, 1.0), dark);
    const ThemeDefinition half = ThemeDefinition::lerp(light, dark, 0.5);
    const QColor window = half.windowBackground;
    // Red goes from 241 in the light theme to 15 in the dark one. The test asks only for a value
    // strictly between, which leaves the way of blending open.
    QVERIFY(window.red() < light.windowBackground.red()
            && window.red() > dark.windowBackground.red());
}

void TestAppTheme::modeAndPlatformDecide()
{
    // Sets a light palette before the theme is made, so the result does not depend on the desktop
    // the test runs on.
    QGuiApplication::setPalette(QPalette(QColor("#f0f0f0")));
    AppTheme theme;
    QVERIFY(!theme.isDark());
    QSignalSpy changed(&theme, &AppTheme::isDarkChanged);

    theme.setMode(ThemeMode::Dark);
    QVERIFY(theme.isDark());
    QCOMPARE(changed.count(), 1);
    // isDark changes at once, but current() may still be a blend on its way; finishing the
    // transition makes it comparable with the final theme.
    theme.finishTransition();
    QCOMPARE(theme.current(), AppTheme::dark());

    // Back to following the platform, whose palette is still the light one.
    theme.setMode(ThemeMode::System);
    QVERIFY(!theme.isDark());
    QPalette darkPalette;
    darkPalette.setColor(QPalette::Window, QColor("#202020"));
    darkPalette.setColor(QPalette::WindowText, QColor("#f0f0f0"));
    // Nothing is called on the theme here: the new palette alone has to turn it dark while the
    // mode is System.
    QGuiApplication::setPalette(darkPalette);
    QVERIFY(theme.systemDark());
    QVERIFY(theme.isDark());
    theme.finishTransition();
    QCOMPARE(theme.current(), AppTheme::dark());
}

void TestAppTheme::messageLineReadable()
{
    // The message line's text and its Undo button on its background, in both themes.
    for (const ThemeDefinition &theme : {AppTheme::light(), AppTheme::dark()}) {
        // 4.5 is the least contrast WCAG asks of normal-sized text at level AA.
        QVERIFY(contrast(theme.messageText, theme.messageBackground) >= 4.5);
        QVERIFY2(
            contrast(theme.messageAction, theme.messageBackground) >= 4.5,
            qPrintable(QString::number(contrast(theme.messageAction, theme.messageBackground))));
    }
}

void TestAppTheme::dueColoursReadable()
{
    // A due badge or a priority's: its text on a faint fill of the same colour over the card, in
    // both themes.
    const qreal tint = Opacities().tint;
    for (const ThemeDefinition &theme : {AppTheme::light(), AppTheme::dark()}) {
        for (const QColor &text :
             {theme.dueOverdue, theme.dueSoon, theme.priorityHigh, theme.onSurfaceVariant}) {
            // The fill is worked out as an opaque colour, since contrast() ignores alpha. Each
            // channel goes from the card towards the text by the tint: with a tint of 0.1, a card
            // at 1.0 and text at 0.2 would give 0.92.
            const QColor card = theme.cardBackground;
            const QColor fill
                = QColor::fromRgbF(card.redF() + (text.redF() - card.redF()) * tint,
                                   card.greenF() + (text.greenF() - card.greenF()) * tint,
                                   card.blueF() + (text.blueF() - card.blueF()) * tint);
            QVERIFY2(contrast(text, fill) >= 4.5,
                     qPrintable(text.name() + " " + QString::number(contrast(text, fill))));
        }
    }
}

void TestAppTheme::tagColoursStableAndReadable()
{
    AppTheme theme;
    // The colour comes from the text alone: case and spaces around it do not change it, and it
    // is the same on every machine (this value was taken once and must not drift).
    QCOMPARE(theme.tagFill("Work", false), theme.tagFill(" work ", false));
    // Ties the light fill to the static function at 92, so the fixed value below holds for both.
    QCOMPARE(theme.tagFill("work", false).name(), AppTheme::tagColor("work", 92).name());
    QCOMPARE(AppTheme::tagColor("work", 92).name(), QStringLiteral("#ffe1e2"));
    // Different tags spread over the twelve hues.
    QSet<QString> fills;
    // Besides plain words: accents, Japanese, an emoji that takes two UTF-16 units, single
    // letters, a space and a tag of 40 characters.
    const QStringList tags {"work",  "home",      "errands", "Café",          "日本",   "urgent",
                            "later", "ideas",     "health",  "money",         "family", "a",
                            "Z",     "two words", "😀",       QString(40, 'x')};
    for (const QString &tag : tags) {
        // Only the light fills are collected; a set keeps equal colours once.
        fills.insert(theme.tagFill(tag, false).name());
        for (const bool dark : {false, true}) {
            const double ratio = contrast(theme.tagText(tag, dark), theme.tagFill(tag, dark));
            QVERIFY2(ratio >= 4.5,
                     qPrintable(QStringLiteral("%1 (%2): %3").arg(tag).arg(dark).arg(ratio)));
        }
    }
    // Sixteen tags on twelve hues must share some, so eight different fills are enough.
    QVERIFY2(fills.size() >= 8, qPrintable(QString::number(fills.size())));
}

// Setting a palette needs a QGuiApplication, so the main without a GUI would not do here.
QTEST_MAIN(TestAppTheme)
#include "tst_app_theme.moc"
