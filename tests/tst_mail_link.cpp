// SPDX-FileCopyrightText: 2026 Orvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formatters/mail_link.h"

#include <QTest>
#include <QUrl>
#include <QUrlQuery>

// The feedback mail link: one URI component at a time, and the whole mailto: link as the mail
// client receives it.
class TestMailLink : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs slots by name: the _data slot runs first, then the test slot runs once for
    // each row it added.
    void encodesOneComponent_data();
    void encodesOneComponent();
    void composesFeedbackLink_data();
    void composesFeedbackLink();
    void queryKeysCannotBeInjected();
    void plainFeedbackLinkHasNoTypeOrBody();
};

// The marks that pass here are the ones JavaScript's encodeURIComponent leaves alone.
// QUrl::toPercentEncoding with its defaults would also encode ! * ' ( and ), so the two are not
// interchangeable.
void TestMailLink::encodesOneComponent_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("encoded");

    QTest::newRow("space is never a plus") << "a b"
                                           << "a%20b";
    QTest::newRow("left bracket") << "["
                                  << "%5B";
    QTest::newRow("right bracket") << "]"
                                   << "%5D";
    QTest::newRow("ampersand") << "&"
                               << "%26";
    QTest::newRow("equals") << "="
                            << "%3D";
    QTest::newRow("question mark") << "?"
                                   << "%3F";
    QTest::newRow("number sign") << "#"
                                 << "%23";
    // A literal plus has to be encoded because some readers of a query take a bare + for a space.
    QTest::newRow("plus") << "+"
                          << "%2B";
    // Left bare, a percent sign in the text could join the characters after it: a typed "%41"
    // would decode to "A".
    QTest::newRow("percent") << "%"
                             << "%25";
    QTest::newRow("line feed") << "\n"
                               << "%0A";
    QTest::newRow("carriage return and tab") << "\r\t"
                                             << "%0D%09";
    // The UTF-8 bytes are encoded, not the code point: U+00E9 is the two bytes C3 A9.
    QTest::newRow("e acute") << QString::fromUtf8("é") << "%C3%A9";
    QTest::newRow("unreserved marks pass") << "-_.!~*'()"
                                           << "-_.!~*'()";
    QTest::newRow("letters and digits pass") << "AZaz09 Trevik"
                                             << "AZaz09%20Trevik";
    QTest::newRow("reserved rest") << ":/;,@$"
                                   << "%3A%2F%3B%2C%40%24";
    QTest::newRow("quote, slash, brace") << "\"\\{}|^`<>"
                                         << "%22%5C%7B%7D%7C%5E%60%3C%3E";
    QTest::newRow("three-byte letter") << QString::fromUtf8("€") << "%E2%82%AC";
    QTest::newRow("Devanagari") << QString::fromUtf8("नमस्ते")
                                << "%E0%A4%A8%E0%A4%AE%E0%A4%B8%E0%A5%8D%E0%A4%A4%E0%A5%87";
    // The second emoji, U+1F642, is a surrogate pair in a QString. It must come out as one
    // four-byte sequence, F0 9F 99 82, so the halves can't be encoded separately.
    QTest::newRow("emoji outside the basic plane")
        << QString::fromUtf8("☕🙂") << "%E2%98%95%F0%9F%99%82";
    QTest::newRow("empty") << ""
                           << "";
}

void TestMailLink::encodesOneComponent()
{
    QFETCH(QString, text);
    QFETCH(QString, encoded);
    // The hex digits must be upper case, as the comparison is exact. QCOMPARE leaves the function
    // on a mismatch, so the decoding below runs only when the expected text equals the real
    // output.
    QCOMPARE(MailLink::encodeComponent(text), encoded);
    // Whatever was encoded comes back whole.
    QCOMPARE(QUrl::fromPercentEncoding(encoded.toUtf8()), text);
}

// The query column holds only what follows the question mark; the test puts the scheme and address
// in front.
void TestMailLink::composesFeedbackLink_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("query");

    // An empty message still leaves "body=" at the end of the link.
    QTest::newRow("opening values") << "General"
                                    << "Trevik Feedback"
                                    << ""
                                    << "subject=%5BGeneral%5D%20Trevik%20Feedback&body=";
    QTest::newRow("bracketed type, padded subject")
        << "Bug Report"
        << "   Crash on start \t"
        << ""
        << "subject=%5BBug%20Report%5D%20Crash%20on%20start&body=";
    // The space after the bracket survives as %20, so trimming applies to the subject alone and
    // not to the joined "[General] " text.
    QTest::newRow("empty subject keeps the type") << "General"
                                                  << ""
                                                  << ""
                                                  << "subject=%5BGeneral%5D%20&body=";
    QTest::newRow("blank subject keeps the type") << "Other"
                                                  << " \n\t "
                                                  << ""
                                                  << "subject=%5BOther%5D%20&body=";
    QTest::newRow("two-line message") << "General"
                                      << "Trevik Feedback"
                                      << "a\nb"
                                      << "subject=%5BGeneral%5D%20Trevik%20Feedback&body=a%0Ab";
    // The outer line feeds and spaces go, while the two line feeds between the words become
    // %0A%0A.
    QTest::newRow("message trimmed, inner breaks kept")
        << "Feature Request"
        << "Idea"
        << "\n  first\n\nsecond  \n"
        << "subject=%5BFeature%20Request%5D%20Idea&body=first%0A%0Asecond";
    QTest::newRow("ampersand and equals in the message")
        << "General"
        << "x"
        << "a&cc=someone@example.org"
        << "subject=%5BGeneral%5D%20x&body=a%26cc%3Dsomeone%40example.org";
    QTest::newRow("non-ASCII subject") << "General" << QString::fromUtf8("Café") << ""
                                       << "subject=%5BGeneral%5D%20Caf%C3%A9&body=";
}

void TestMailLink::composesFeedbackLink()
{
    QFETCH(QString, type);
    QFETCH(QString, subject);
    QFETCH(QString, message);
    QFETCH(QString, query);
    QCOMPARE(MailLink::feedback("feedback@example.com", type, subject, message),
             "mailto:feedback@example.com?" + query);
}

void TestMailLink::queryKeysCannotBeInjected()
{
    // A subject or message that looks like more query keys stays inside its own key.
    const QUrl link(MailLink::feedback("feedback@example.com", "General", "s&bcc=x@example.org",
                                       "m\n&to=y@example.org#frag"));
    QVERIFY(link.isValid());
    // A bare # would start the fragment here and cut "#frag" off the body.
    QCOMPARE(link.fragment(), QString());
    const QUrlQuery query(link);
    // With bare ampersands the parser would find four items: subject, bcc, body and to.
    QCOMPARE(query.queryItems().size(), 2);
    QCOMPARE(query.queryItems().at(0).first, "subject");
    QCOMPARE(query.queryItems().at(1).first, "body");
    // FullyDecoded is needed to compare with the typed text, since the default form can leave
    // sequences such as %0A encoded.
    QCOMPARE(query.queryItemValue("subject", QUrl::FullyDecoded), "[General] s&bcc=x@example.org");
    QCOMPARE(query.queryItemValue("body", QUrl::FullyDecoded), "m\n&to=y@example.org#frag");
}

// Unlike feedback(), which writes a bracketed type and a body key even for an empty message, this
// link ends after the subject.
void TestMailLink::plainFeedbackLinkHasNoTypeOrBody()
{
    QCOMPARE(MailLink::plainFeedback("feedback@example.com"),
             "mailto:feedback@example.com?subject=Trevik%20Feedback");
}

// The guiless main creates a QCoreApplication, so these tests run without a display.
QTEST_GUILESS_MAIN(TestMailLink)
#include "tst_mail_link.moc"
