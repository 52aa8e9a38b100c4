// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

// pseudo_translate IN.ts OUT.ts: fills every message of a translation source with a
// pseudo-translation: the text accented and wrapped, "Save" becoming "⟦Šáýé ~~⟧", with its
// placeholders (%1, %n, %L1) kept. Loaded by a test, it shows every text that is not translated.

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <cstdio>

namespace {

QString accented(const QString &text)
{
    static const QHash<QChar, QChar> accents = [] {
        const QString plain = QStringLiteral("abcdefghijklmnoprstuwyzABCDEGHIJKLNORSTUWYZ");
        const QString marked = QStringLiteral("áƀçďéƒğĥíĵķļḿñóƥŕšţúŵýžÁƁÇĎÉĞĤÍĴĶĻÑÓŔŠŢÚŴÝŽ");
        QHash<QChar, QChar> map;
        for (qsizetype i = 0; i < plain.size(); ++i)
            map.insert(plain.at(i), marked.at(i));
        return map;
    }();
    QString out;
    out.reserve(text.size() + 6);
    // Brackets no text of the program uses, so that a test can tell where each translation
    // begins and ends, also one inside another.
    out += QChar(0x27E6);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A placeholder stays as it is: %1, %L1, %n, %Ln.
        if (c == u'%' && i + 1 < text.size()) {
            qsizetype end = i + 1;
            if (text.at(end) == u'L' && end + 1 < text.size())
                ++end;
            if (text.at(end) == u'n') {
                out += text.mid(i, end - i + 1);
                i = end;
                continue;
            }
            qsizetype digits = end;
            while (digits < text.size() && text.at(digits).isDigit())
                ++digits;
            if (digits > end) {
                out += text.mid(i, digits - i);
                i = digits - 1;
                continue;
            }
        }
        out += accents.value(c, c);
    }
    out += QStringLiteral(" ~~") + QChar(0x27E7);
    return out;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: pseudo_translate IN.ts OUT.ts\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "pseudo_translate: cannot open the files\n");
        return 1;
    }
    QXmlStreamReader reader(&in);
    QXmlStreamWriter writer(&out);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    QString source;
    bool numerus = false;
    int messages = 0;
    // Copies the file, replacing each message's translation with the pseudo one.
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const QStringView name = reader.name();
            if (name == u"translation") {
                // Two plural forms: the pseudo language counts like English.
                writer.writeStartElement(QStringLiteral("translation"));
                if (numerus) {
                    for (int form = 0; form < 2; ++form)
                        writer.writeTextElement(QStringLiteral("numerusform"), accented(source));
                } else {
                    writer.writeCharacters(accented(source));
                }
                writer.writeEndElement();
                reader.skipCurrentElement();
                ++messages;
                continue;
            }
            writer.writeStartElement(name.toString());
            QXmlStreamAttributes attributes = reader.attributes();
            if (name == u"TS") {
                attributes.clear();
                attributes.append(QStringLiteral("version"), QStringLiteral("2.1"));
                attributes.append(QStringLiteral("language"), QStringLiteral("en"));
            }
            if (name == u"message")
                numerus = attributes.value(QStringLiteral("numerus")) == u"yes";
            writer.writeAttributes(attributes);
            if (name == u"source") {
                source = reader.readElementText();
                writer.writeCharacters(source);
                writer.writeEndElement();
            }
        } else if (reader.isEndElement()) {
            writer.writeEndElement();
        } else if (reader.isCharacters() && !reader.isWhitespace()) {
            writer.writeCharacters(reader.text().toString());
        }
    }
    writer.writeEndDocument();
    if (reader.hasError()) {
        std::fprintf(stderr, "pseudo_translate: %s\n", qPrintable(reader.errorString()));
        return 1;
    }
    std::printf("pseudo_translate: %d messages\n", messages);
    return messages > 0 ? 0 : 1;
}
