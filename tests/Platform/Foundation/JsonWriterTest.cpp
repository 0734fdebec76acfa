/*
 * Checks that JsonWriter turns text and numbers into JSON that a standard reader takes back
 * unchanged. Each case writes one value into a fresh writer and checks that the bytes are valid
 * UTF-8. Where a case gives expected bytes, the output must match them exactly. The output is then
 * parsed with QJsonDocument and must equal the input. Text that has a UTF-8 form is written a
 * second time from those UTF-8 bytes, and both writes must give identical output.
 */
#include "Platform/Foundation/JsonWriter.h"

#include "PrintTo.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QStringDecoder>
#include <gtest/gtest.h>
#include <limits>

namespace {

// The one value the writer wrote, as a JSON reader gives it back.
QJsonValue readBack(const JsonWriter &json)
{
    QJsonParseError error;
    // Wrapping the bare value in brackets makes a one-element array, so a string or number written
    // alone still parses as a document, and element 0 is that value.
    const QJsonDocument document = QJsonDocument::fromJson("[" + json.bytes() + "]", &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << testing::PrintToString(json.bytes());
    return document.array().at(0);
}

bool isUtf8(const QByteArray &bytes)
{
    // Stateless decoding treats the bytes as complete, so a multi-byte sequence cut off at the end
    // counts as an error instead of being held back for more input.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder(bytes);
    return !decoder.hasError();
}

// Builds a string one UTF-16 unit at a time, so lone or misordered surrogates, which a literal
// cannot hold, can go into a case. For example, {'a', 0xD83D, 'b'} gives three units with an
// unpaired high surrogate in the middle.
QString units(std::initializer_list<char16_t> codes)
{
    QString text;
    for (const char16_t code : codes) {
        text += QChar(code);
    }
    return text;
}

} // namespace

TEST(JsonWriter, TextComesBackUnchangedWhateverItHolds)
{
    QString controls;
    // All 32 units below 0x20, NUL included. Their escaped form is not compared byte for byte; the
    // case only has to read back unchanged.
    for (char16_t code = 0; code < 0x20; ++code) {
        controls += QChar(code);
    }
    const struct
    {
        const char *what;
        QString text;
        QByteArray written; // empty: not checked byte for byte
    } cases[] = {
        {"empty", QString(), R"("")"},
        {"quotes and backslashes", QStringLiteral(R"(say "hi" \ bye /)"), R"("say \"hi\" \\ bye /")"},
        {"every control character", controls, {}},
        {"named escapes", QStringLiteral("a\nb\rc\td\be\ff"), R"("a\nb\rc\td\be\ff")"},
        {"two-byte letters", QStringLiteral("café مرحبا"),
         "\"caf\xc3\xa9 \xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7\""},
        {"three-byte letters", QStringLiteral("灯台 €"), "\"\xe7\x81\xaf\xe5\x8f\xb0 \xe2\x82\xac\""},
        {"a pair of surrogates", units({u'a', 0xD83D, 0xDE00, u'b'}),
         "\"a\xf0\x9f\x98\x80"
         "b\""},
        {"a lone high surrogate inside", units({u'a', 0xD83D, u'b'}), R"("a\ud83db")"},
        {"a lone high surrogate at the end", units({u'a', 0xD800}), R"("a\ud800")"},
        {"a lone low surrogate", units({0xDC00, u'z'}), R"("\udc00z")"},
        {"a pair in the wrong order", units({0xDE00, 0xD83D}), R"("\ude00\ud83d")"},
        {"two highs, then a low", units({0xD83D, 0xD83D, 0xDE00}), "\"\\ud83d\xf0\x9f\x98\x80\""},
        {"the last units of the plane", units({0xFFFD, 0xFFFF}), "\"\xef\xbf\xbd\xef\xbf\xbf\""},
    };
    for (const auto &c : cases) {
        JsonWriter json;
        json.value(c.text);
        EXPECT_TRUE(isUtf8(json.bytes())) << c.what;
        // Only an empty expectation skips the byte check. The empty-string case is still checked,
        // because its expected bytes are two quote marks.
        if (!c.written.isEmpty()) {
            EXPECT_EQ(json.bytes(), c.written) << c.what;
        }
        const QJsonValue read = readBack(json);
        ASSERT_TRUE(read.isString()) << c.what;
        EXPECT_EQ(read.toString(), c.text) << c.what;

        // The same text handed over as UTF-8, where it has a UTF-8 form.
        if (c.text.isValidUtf16()) {
            // Only strings with no unpaired surrogate are valid UTF-16 and so have a UTF-8 form.
            // The lone-surrogate cases are therefore written only from QString.
            const QByteArray utf8 = c.text.toUtf8();
            JsonWriter fromUtf8;
            fromUtf8.value(QUtf8StringView(utf8));
            // Both input forms must give identical bytes. For example, the pair 0xD83D 0xDE00 must
            // become the same four UTF-8 bytes whether it arrives as two UTF-16 units or already
            // encoded.
            EXPECT_EQ(fromUtf8.bytes(), json.bytes()) << c.what;
        }
    }
}

TEST(JsonWriter, NumbersReadBackAsTheSameNumber)
{
    // Includes a sum with no short decimal form (0.1 + 0.2), the largest finite double, the
    // smallest subnormal and very large and very small exponents. Each must parse back to exactly
    // the same double, not a neighbouring one.
    const double doubles[] = {0.0,
                              0.4,
                              0.1 + 0.2,
                              -1.5,
                              786297600.25,
                              1e21,
                              1e-7,
                              123456789012345680000.0,
                              std::numeric_limits<double>::max(),
                              std::numeric_limits<double>::denorm_min(),
                              -std::numeric_limits<double>::min()};
    for (const double number : doubles) {
        JsonWriter json;
        json.value(number);
        EXPECT_TRUE(json.ok()) << number;
        EXPECT_EQ(readBack(json).toDouble(), number) << testing::PrintToString(json.bytes());
    }
    // Both ends of qint64 lie beyond what a double holds exactly, so integers are compared as text
    // against QByteArray::number instead of being read back through QJsonValue.
    const qint64 integers[] = {0, -2, 1344, std::numeric_limits<qint64>::max(),
                               std::numeric_limits<qint64>::min()};
    for (const qint64 number : integers) {
        JsonWriter json;
        json.value(number);
        EXPECT_EQ(json.bytes(), QByteArray::number(number));
    }
}
