// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "translation_check.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>

namespace {

// A word is a run of at least two letters, so digits, punctuation and single letters never count:
// "4 x Done" holds just "Done". wordsOf and check share this pattern, so allowed and shown text
// are split alike.
const QRegularExpression &words()
{
    static const QRegularExpression pattern(QStringLiteral("\\p{L}{2,}"));
    return pattern;
}

// What a text holds outside the pseudo-translation's brackets, innermost first.
QString outsideTranslations(QString text)
{
    // The class excludes both brackets, so a match has no pair nested inside it. "⟦Delete ⟦Task
    // ~~⟧ ~~⟧" loses its inner pair in the first pass and the outer one in the second; a pass that
    // changes nothing ends the loop.
    static const QRegularExpression translated(QStringLiteral("\u27E6[^\u27E6\u27E7]*~~\u27E7"));
    for (;;) {
        const QString before = text;
        text.replace(translated, QStringLiteral(" "));
        if (text == before)
            return text;
    }
}

// Reports a text at most once, at its first word not in `allowed`. Words are lowered before the
// lookup, so `allowed` must hold lower-case words, as wordsOf returns them.
void check(const QString &text, const QString &what, const QObject *item,
           const QSet<QString> &allowed, QStringList &found)
{
    const QString rest = outsideTranslations(text);
    for (const auto &match : words().globalMatch(rest)) {
        if (!allowed.contains(match.captured().toLower())) {
            // One arg call fills all four places at once, so a "%1" within the shown text stays as
            // it is.
            found << QStringLiteral("%1 of %2 \"%3\": \"%4\"")
                         .arg(what, QString::fromLatin1(item->metaObject()->className()),
                              item->objectName(), text.left(200));
            return;
        }
    }
}

void walk(const QQuickItem *item, const QSet<QString> &allowed, QStringList &found)
{
    // Returning here skips the children too: nothing below a hidden or fully transparent item is
    // drawn.
    if (!item->isVisible() || item->opacity() == 0)
        return;
    // A glyph of the icon fonts is named by a word, drawn as a picture.
    const QString family = item->property("font").value<QFont>().family();
    const bool icon = family.startsWith(QStringLiteral("Material Icons"));
    // Types and properties are looked up by name, so types derived from these in QML are covered
    // too. An icon skips just this check; its accessible name is still read below.
    if (item->inherits("QQuickText") && !icon) {
        QString text = item->property("text").toString();
        // Rich text is read without its markup.
        if (item->property("textFormat").toInt() == Qt::RichText)
            text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
        check(text, QStringLiteral("text"), item, allowed, found);
    }
    // Only the placeholder is checked, since the field's content is typed by the user. A field
    // without that property gives an empty string and no finding.
    if (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"))
        check(item->property("placeholderText").toString(), QStringLiteral("placeholder"), item,
              allowed, found);
    // The accessibility data hangs on the item as a plain QObject child, which childItems() does
    // not list.
    for (const QObject *child : item->children()) {
        if (qstrcmp(child->metaObject()->className(), "QQuickAccessibleAttached") == 0) {
            QString name = child->property("name").toString();
            if (item->property("textFormat").toInt() == Qt::RichText)
                name.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
            check(name, QStringLiteral("accessible name"), item, allowed, found);
            check(child->property("description").toString(),
                  QStringLiteral("accessible description"), item, allowed, found);
        }
    }
    for (const QQuickItem *child : item->childItems())
        walk(child, allowed, found);
}

} // namespace

QSet<QString> TranslationCheck::wordsOf(const QStringList &texts)
{
    QSet<QString> found;
    for (const QString &text : texts) {
        for (const auto &match : words().globalMatch(text))
            found.insert(match.captured().toLower());
    }
    return found;
}

QStringList TranslationCheck::untranslated(QQuickWindow *window, const QSet<QString> &allowed)
{
    QStringList found;
    walk(window->contentItem(), allowed, found);
    // Repeated delegates can give identical lines; one of each is enough.
    found.removeDuplicates();
    return found;
}
