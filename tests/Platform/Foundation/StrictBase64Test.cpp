/*
 * Checks StrictBase64::decode from both sides. Standard Base64 with its correct '=' padding must
 * decode to exactly the expected bytes. Any other text must give an empty optional: whitespace
 * anywhere, a length that is not a multiple of four, padding that is misplaced or too long,
 * URL-safe or other characters outside the alphabet, and NUL or non-ASCII bytes.
 */
#include "Platform/Foundation/StrictBase64.h"

#include "PrintTo.h"

#include <gtest/gtest.h>

TEST(StrictBase64, DecodesStandardBase64WithItsPadding)
{
    // Bytes 0 to 255, once each. Their toBase64 text is 344 characters: 85 full groups of three,
    // plus one byte left over that needs two padding characters. So this case checks decoding
    // against Qt's own encoder, padding included.
    QByteArray everyByte;
    for (int value = 0; value < 256; ++value) {
        everyByte.append(static_cast<char>(value));
    }
    const struct
    {
        QByteArray text;
        QByteArray bytes;
    } cases[] = {
        {"", ""},
        {"TQ==", "M"},
        {"TWE=", "Ma"},
        {"TWFu", "Man"},
        {"+/+/", QByteArray::fromHex("fbffbf")},
        {everyByte.toBase64(), everyByte},
    };
    for (const auto &c : cases) {
        const auto decoded = StrictBase64::decode(c.text);
        // ASSERT rather than EXPECT because the next line dereferences the optional, which is
        // undefined when it is empty.
        ASSERT_TRUE(decoded.has_value()) << c.text.toStdString();
        EXPECT_EQ(*decoded, c.bytes) << c.text.toStdString();
    }
}

TEST(StrictBase64, RefusesAnythingOutsideTheAlphabetAndItsEndPadding)
{
    const struct
    {
        QByteArray text;
        const char *why;
    } cases[] = {
        {"TWFu\nTWFu", "line break"},
        {"TWFuTWFu\n", "trailing line break"},
        {"TWFu\r\n", "CRLF"},
        {"TW Fu", "space"},
        {" TWFu", "leading space"},
        {"TWF\tu", "tab"},
        {"TWF", "length not a multiple of four"},
        {"TWFuT", "length not a multiple of four"},
        {"TQ", "missing padding"},
        {"TW=u", "padding in the middle"},
        {"TQ==TWFu", "padding before more text"},
        {"T===", "three padding characters"},
        {"====", "padding only"},
        {"TWE-", "URL-safe alphabet"},
        {"TWE_", "URL-safe alphabet"},
        {"TWE*", "character outside the alphabet"},
        {QByteArray("TW\0u", 4), "NUL byte"},
        {"TWF\xc3\xa9", "non-ASCII"},
    };
    for (const auto &c : cases) {
        const auto decoded = StrictBase64::decode(c.text);
        EXPECT_FALSE(decoded.has_value()) << c.why << ": " << c.text.toStdString();
    }
}
