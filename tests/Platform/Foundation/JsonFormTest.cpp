/*
 * Checks JsonForm's conversions between JSON values and dates, UUIDs and integers. It also checks
 * reading a whole text as one JSON value and splitting an array text into element slices. Dates go
 * both ways, so each case is read with toDate and written back with secondsSinceReferenceDate. The
 * readers return std::nullopt for a value of the wrong type or out of range rather than a default.
 * arrayElements is tried on well-formed and damaged texts alike.
 */
#include "Platform/Foundation/JsonForm.h"

#include "PrintTo.h"

#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <limits>

TEST(JsonForm, ReadsDatesAsSecondsSinceTheFirstOf2001InUtc)
{
    const struct
    {
        QJsonValue json;
        QDateTime expected;
    } cases[] = {
        {786297600.25, QDateTime(QDate(2025, 12, 1), QTime(16, 0, 0, 250), Qt::UTC)},
        {0, QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC)},
        {-1.5, QDateTime(QDate(2000, 12, 31), QTime(23, 59, 58, 500), Qt::UTC)},
        {700000000, QDateTime(QDate(2023, 3, 8), QTime(20, 26, 40), Qt::UTC)},
    };
    // 700000000 s is 8101 days (699926400 s) plus 73600 s, which lands on 8 March 2023 at
    // 20:26:40. -1.5 falls one and a half seconds before the reference date.
    for (const auto &c : cases) {
        const auto date = JsonForm::toDate(c.json);
        ASSERT_TRUE(date.has_value()) << c.json.toDouble();
        EXPECT_EQ(*date, c.expected) << c.json.toDouble();
        // Quarter and half seconds are exact in binary, so the round trip matches within the few
        // units in the last place that EXPECT_DOUBLE_EQ allows.
        EXPECT_DOUBLE_EQ(JsonForm::secondsSinceReferenceDate(*date), c.json.toDouble());
    }
}

TEST(JsonForm, RefusesDatesThatAreNotFiniteNumbersOrOutOfRange)
{
    // A number given as text is refused like any other non-number, and ±1e300 seconds lie outside
    // what a QDateTime can hold.
    const QJsonValue cases[] = {
        QJsonValue(QStringLiteral("786297600")),
        QJsonValue(QStringLiteral("2025-12-01T16:00:00Z")),
        QJsonValue(QJsonValue::Null),
        QJsonValue(true),
        QJsonValue(QJsonArray{1}),
        QJsonValue(1e300),
        QJsonValue(-1e300),
    };
    for (const QJsonValue &value : cases) {
        EXPECT_FALSE(JsonForm::toDate(value).has_value()) << testing::PrintToString(value);
    }
}

TEST(JsonForm, WritesUuidsInUpperCaseWithoutBracesAndReadsEitherCase)
{
    const QUuid uuid = QUuid::fromString(QStringLiteral("{8c2d6a4e-3b1f-4c7a-9e55-0d1b2a3c4e5f}"));
    // The output is the 36-character hyphenated form in upper case, without the braces that
    // QUuid::fromString accepted.
    EXPECT_EQ(JsonForm::fromUuid(uuid), QStringLiteral("8C2D6A4E-3B1F-4C7A-9E55-0D1B2A3C4E5F"));

    EXPECT_EQ(JsonForm::toUuid(QStringLiteral("8C2D6A4E-3B1F-4C7A-9E55-0D1B2A3C4E5F")), uuid);
    EXPECT_EQ(JsonForm::toUuid(QStringLiteral("8c2d6a4e-3b1f-4c7a-9e55-0d1b2a3c4e5f")), uuid);
    EXPECT_EQ(JsonForm::toUuid(QStringLiteral("00000000-0000-0000-0000-000000000000")), QUuid());
}

TEST(JsonForm, RefusesTextsThatAreNotACanonicalUuid)
{
    // Only the bare 8-4-4-4-12 hex-digit form is taken. Braces, missing hyphens, one digit short
    // or over, a non-hex digit, another separator, the empty text and non-strings all fail.
    const QJsonValue cases[] = {
        QStringLiteral("{8C2D6A4E-3B1F-4C7A-9E55-0D1B2A3C4E5F}"),
        QStringLiteral("8C2D6A4E3B1F4C7A9E550D1B2A3C4E5F"),
        QStringLiteral("8C2D6A4E-3B1F-4C7A-9E55-0D1B2A3C4E5"),
        QStringLiteral("8C2D6A4E-3B1F-4C7A-9E55-0D1B2A3C4E5FA"),
        QStringLiteral("ZC2D6A4E-3B1F-4C7A-9E55-0D1B2A3C4E5F"),
        QStringLiteral("8C2D6A4E-3B1F-4C7A-9E55+0D1B2A3C4E5F"),
        QStringLiteral(""),
        QJsonValue(12345),
        QJsonValue(QJsonValue::Null),
    };
    for (const QJsonValue &value : cases) {
        EXPECT_FALSE(JsonForm::toUuid(value).has_value()) << testing::PrintToString(value);
    }
}

TEST(JsonForm, ReadsOnlyWholeNumbersInTheSigned64BitRangeAsIntegers)
{
    const struct
    {
        QJsonValue json;
        std::optional<qint64> expected;
    } cases[] = {
        {0, 0},
        {3, 3},
        {-42, -42},
        {7.0, 7},
        {4294967295.0, Q_INT64_C(4294967295)},
        {std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::max()},
        {std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::min()},
        {3.5, std::nullopt},
        {-0.25, std::nullopt},
        {1e19, std::nullopt},
        {-1e19, std::nullopt},
        {QStringLiteral("3"), std::nullopt},
        {true, std::nullopt},
        {QJsonValue(QJsonValue::Null), std::nullopt},
    };
    // Whole values come back whatever their JSON spelling, such as 7.0 as 7. Fractions are
    // refused, not rounded, and 1e19 is past the qint64 maximum of about 9.22e18.
    for (const auto &c : cases) {
        EXPECT_EQ(JsonForm::toInteger(c.json), c.expected) << testing::PrintToString(c.json);
    }
}

TEST(JsonForm, ReadsAnyJsonValueAtTheTopLevelAndNothingElse)
{
    const struct
    {
        QByteArray text;
        std::optional<QJsonValue> expected;
    } cases[] = {
        {"3", QJsonValue(3)},
        {" 3 ", QJsonValue(3)},
        {"null", QJsonValue(QJsonValue::Null)},
        {"\"ABC\"", QJsonValue(QStringLiteral("ABC"))},
        {"786297600.25", QJsonValue(786297600.25)},
        {"9223372036854775807", QJsonValue(std::numeric_limits<qint64>::max())},
        {"[]", QJsonValue(QJsonArray())},
        {"{\"a\":1}", QJsonValue(QJsonObject{{QStringLiteral("a"), 1}})},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"[1,", std::nullopt},
        {"{\"a\":", std::nullopt},
        // Two values are not one value, however they are joined.
        {"1,2", std::nullopt},
        {"1 2", std::nullopt},
        {"1],[2", std::nullopt},
        {"]", std::nullopt},
    };
    // Whitespace around a single value is allowed and scalars count as values. Text left after the
    // first value, or a value left open, gives std::nullopt.
    for (const auto &c : cases) {
        const auto value = JsonForm::read(c.text);
        EXPECT_EQ(value, c.expected) << c.text.toStdString();
    }
}

// An array's elements are found as they stand in the text, without reading them, so a
// malformed element stays one element beside its neighbours, whatever the damage: what is
// damaged stands as one element, as it is, and every whole element around it is found.
TEST(JsonForm, FindsTheElementsOfAnArrayAsTheyStandInTheText)
{
    // In the mixed case, a comma and a bracket inside a string do not end an element, nor do
    // brackets nested in objects. The space before a comma is not part of an element.
    const struct
    {
        QByteArray text;
        std::optional<QList<QByteArray>> elements;
    } cases[] = {
        {"[]", QList<QByteArray>{}},
        {" [ ] ", QList<QByteArray>{}},
        {R"([1, "a,]\"", {"x":[1,{"y":"}"}]} ,null])",
         QList<QByteArray>{"1", R"("a,]\"")", R"({"x":[1,{"y":"}"}]})", "null"}},
        {"[{\"a\":},2]", QList<QByteArray>{"{\"a\":}", "2"}},
        {"[\n  {\"id\":1},\n  {\"id\":2}\n]\n", QList<QByteArray>{"{\"id\":1}", "{\"id\":2}"}},
        // No array: nothing opens or closes one, or nothing in it stands whole.
        {"", std::nullopt},
        {"{}", std::nullopt},
        {"\"[1]\"", std::nullopt},
        {"[\"open]", std::nullopt},
        {"[{\"id\":\"8C2D6A4E-3B1F", std::nullopt},
        // Damage between the elements costs none of them.
        {"[1,]", QList<QByteArray>{"1"}},
        {"[,1]", QList<QByteArray>{"1"}},
        {"[1,,2]", QList<QByteArray>{"1", "2"}},
        {"[1", QList<QByteArray>{"1"}},
        {"[1}", QList<QByteArray>{"1", "}"}},
        {"[1] [2]", QList<QByteArray>{"1", "] [2"}},
        {R"({"a":1},{"b":2}])", QList<QByteArray>{R"({"a":1})", R"({"b":2})"}},
        {R"([{"a":1},{"b":2})", QList<QByteArray>{R"({"a":1})", R"({"b":2})"}},
        {R"([{"a":1}x,{"b":2}])", QList<QByteArray>{R"({"a":1})", "x", R"({"b":2})"}},
        {R"([{"a":1},{"b":2}},{"c":3}])", QList<QByteArray>{R"({"a":1})", R"({"b":2})", "}", R"({"c":3})"}},
        // Damage in an element costs that element alone.
        {R"([{"a":1},{"b":"x},{"c":3}])", QList<QByteArray>{R"({"a":1})", R"({"b":"x})", R"({"c":3})"}},
        {R"([{"a":1},{"b":"x""},{"c":3}])", QList<QByteArray>{R"({"a":1})", R"({"b":"x""})", R"({"c":3})"}},
        {R"([{"a":1},{"b":"x\"},{"c":3}])", QList<QByteArray>{R"({"a":1})", R"({"b":"x\"})", R"({"c":3})"}},
        {R"([{"a":1},{"b":2],{"c":3}])", QList<QByteArray>{R"({"a":1})", R"({"b":2])", R"({"c":3})"}},
        {R"([{"a":1},{"b":2,{"c":3}])", QList<QByteArray>{R"({"a":1})", R"({"b":2)", R"({"c":3})"}},
        {R"([{"a":1},{"b":[2}},{"c":3}])", QList<QByteArray>{R"({"a":1})", R"({"b":[2}})", R"({"c":3})"}},
        {R"([{"a":1},{"b":2},{"c":)", QList<QByteArray>{R"({"a":1})", R"({"b":2})", R"({"c":)"}},
        {R"([{"a":1},{"b":"tw)", QList<QByteArray>{R"({"a":1})", R"({"b":"tw)"}},
        // A lost comma joins two elements into one damaged one; the others stay.
        {R"([{"a":1}.{"b":2},{"c":3}])", QList<QByteArray>{R"({"a":1})", R"(.{"b":2})", R"({"c":3})"}},
    };
    for (const auto &c : cases) {
        // Without a closing bracket the array runs to the end of the text, as in "[1" and "[1}".
        // Without an opening one, as in {"a":1},{"b":2}], elements are still found before the
        // closing bracket. In "[1] [2]" the first "]" is not the end: the text after it, up to the
        // last bracket, becomes the element "] [2".
        const auto elements = JsonForm::arrayElements(c.text);
        // Presence is asserted first because a case expected to have no array would otherwise
        // reach *c.elements with nothing in it.
        ASSERT_EQ(elements.has_value(), c.elements.has_value()) << c.text.toStdString();
        if (!elements) {
            continue;
        }
        QList<QByteArray> texts;
        // Each element is a view, and toByteArray copies its bytes so the list can be compared
        // with the expected texts.
        for (const QByteArrayView element : *elements) {
            texts << element.toByteArray();
        }
        EXPECT_EQ(texts, *c.elements) << c.text.toStdString();
    }
}
