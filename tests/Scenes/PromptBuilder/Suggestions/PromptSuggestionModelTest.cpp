/*
 * Checks the prompt-builder suggestion model's JSON and raw-value handling. The suggestion
 * category must map to and from its exact lower-case raw strings and give its localized title. The
 * UI style must encode each case as a single-key object and decode that text back to an equal
 * style. Decoding errors must carry a kind, a description and the coding path where they arose.
 * Two helpers serialize a style through JsonWriter and decode one under a starting path of ui.
 */
#include "Localization/Localization.h"
#include "PrintTo.h"
#include "Scenes/PromptBuilder/Suggestions/PromptSuggestionCategory.h"
#include "Scenes/PromptBuilder/Suggestions/PromptUIStyle.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString jsonOf(const PromptUIStyle &style)
{
    // The style writes itself, and the bytes are read back as UTF-8 for an exact text comparison.
    JsonWriter json;
    style.write(json);
    return QString::fromUtf8(json.bytes());
}

PromptUIStyle::Decoded decode(const char *json)
{
    // The second argument seeds the coding path, so every error path below begins with ui.
    return PromptUIStyle::fromJson(QJsonDocument::fromJson(json).object(), {u"ui"_s});
}

} // namespace

TEST(PromptSuggestionCategory, IsMadeOnlyFromItsExactRawValue)
{
    QStringList rawValues;
    // Every case must round-trip through its raw value; their order is pinned by the list that
    // follows.
    for (const PromptSuggestionCategory &category : PromptSuggestionCategory::allCases()) {
        rawValues.append(category.rawValue());
        EXPECT_EQ(PromptSuggestionCategory::fromRawValue(category.rawValue()), category);
    }
    EXPECT_EQ(rawValues, (QStringList{u"characters"_s, u"photography"_s, u"architecture"_s, u"portraits"_s,
                                      u"cityscapes"_s}));
    // Matching is exact, so a capital letter, a singular form, a trailing space and a null string
    // all yield nothing.
    for (const QString &other : {u"Portraits"_s, u"portrait"_s, u"characters "_s, QString()}) {
        EXPECT_FALSE(PromptSuggestionCategory::fromRawValue(other).has_value()) << other.toStdString();
    }
    EXPECT_EQ(PromptSuggestionCategory(PromptSuggestionCategory::cityscapes).title(),
              localizedString(u"promptSuggestionCategory.cityscapes"_s));

    JsonWriter json;
    PromptSuggestionCategory(PromptSuggestionCategory::architecture).write(json);
    // A category is written as a bare JSON string.
    EXPECT_EQ(json.bytes(), "\"architecture\"");
    EXPECT_EQ(PromptSuggestionCategory::fromJson(u"portraits"_s), PromptSuggestionCategory::portraits);
    EXPECT_FALSE(PromptSuggestionCategory::fromJson(u"landscapes"_s).has_value());
    // A number in place of a string also yields nothing.
    EXPECT_FALSE(PromptSuggestionCategory::fromJson(3).has_value());
}

TEST(PromptUIStyle, EncodesEachCaseAsOneKeyOverAnObject)
{
    const struct
    {
        PromptUIStyle style;
        QString json;
    } cases[] = {
        {PromptUIStyle::wide, u"{\"wide\":{}}"_s},
        {PromptUIStyle::square, u"{\"square\":{}}"_s},
        {PromptUIStyle::onlyText, u"{\"onlyText\":{}}"_s},
        {PromptUIStyle::withRatio(1.5F), u"{\"custom\":{\"ratio\":1.5}}"_s},
        // Single precision, written as the shortest decimal that reads back the same.
        {PromptUIStyle::withRatio(0.1F), u"{\"custom\":{\"ratio\":0.1}}"_s},
    };
    for (const auto &c : cases) {
        // The written text must match exactly, and parsing it must give back an equal style. For
        // 0.1F, widening to double before printing would give 0.10000000149011612 instead of 0.1.
        EXPECT_EQ(jsonOf(c.style), c.json);
        const PromptUIStyle::Decoded decoded =
            PromptUIStyle::fromJson(QJsonDocument::fromJson(c.json.toUtf8()).object());
        // Checked before std::get, which throws on the wrong alternative.
        ASSERT_TRUE(std::holds_alternative<PromptUIStyle>(decoded)) << c.json.toStdString();
        EXPECT_TRUE(std::get<PromptUIStyle>(decoded) == c.style) << c.json.toStdString();
    }
}

TEST(PromptUIStyle, DecodingFailsWithTheReasonAndWhere)
{
    using Kind = PromptUIStyle::DecodingError::Kind;
    // An empty object, two style keys and one unknown key all count as the wrong number of keys,
    // because unknown keys are not counted. Errors inside a style extend the path by each key
    // being read. 1e300 is a valid JSON number but exceeds the single-precision maximum of about
    // 3.4e38, so it is reported as corrupted data.
    const struct
    {
        const char *json;
        Kind kind;
        QString description;
        QStringList codingPath;
    } cases[] = {
        {"{}", Kind::typeMismatch, u"Invalid number of keys found, expected one."_s, {u"ui"_s}},
        {"{\"wide\":{},\"square\":{}}",
         Kind::typeMismatch,
         u"Invalid number of keys found, expected one."_s,
         {u"ui"_s}},
        {"{\"narrow\":{}}", Kind::typeMismatch, u"Invalid number of keys found, expected one."_s, {u"ui"_s}},
        {"{\"square\":true}", Kind::typeMismatch, u"Expected an object."_s, {u"ui"_s, u"square"_s}},
        {"{\"custom\":{}}", Kind::keyNotFound, u"No value for the key \"ratio\"."_s, {u"ui"_s, u"custom"_s}},
        {"{\"custom\":{\"ratio\":\"wide\"}}",
         Kind::typeMismatch,
         u"Expected a number."_s,
         {u"ui"_s, u"custom"_s, u"ratio"_s}},
        {"{\"custom\":{\"ratio\":1e300}}",
         Kind::dataCorrupted,
         u"The number does not fit a single-precision number."_s,
         {u"ui"_s, u"custom"_s, u"ratio"_s}},
    };
    for (const auto &c : cases) {
        // Tags every failure in this pass with its input JSON.
        SCOPED_TRACE(c.json);
        const PromptUIStyle::Decoded decoded = decode(c.json);
        ASSERT_TRUE(std::holds_alternative<PromptUIStyle::DecodingError>(decoded));
        const auto &error = std::get<PromptUIStyle::DecodingError>(decoded);
        EXPECT_EQ(error.kind, c.kind);
        EXPECT_EQ(error.description, c.description);
        EXPECT_EQ(error.codingPath, c.codingPath);
    }
    // Keys that name no style are passed over.
    const PromptUIStyle::Decoded square = decode("{\"square\":{},\"tall\":{}}");
    ASSERT_TRUE(std::holds_alternative<PromptUIStyle>(square));
    EXPECT_TRUE(std::get<PromptUIStyle>(square) == PromptUIStyle::square);
    // A bare string instead of an object must fail; only the kind of result is checked here.
    const PromptUIStyle::Decoded notAnObject = PromptUIStyle::fromJson(u"square"_s);
    ASSERT_TRUE(std::holds_alternative<PromptUIStyle::DecodingError>(notAnObject));
}

TEST(PromptUIStyle, CustomStylesAreEqualByTheirRatio)
{
    // Custom styles compare by their ratio, and a custom style never equals a fixed case.
    EXPECT_TRUE(PromptUIStyle::withRatio(2) == PromptUIStyle::withRatio(2));
    EXPECT_FALSE(PromptUIStyle::withRatio(2) == PromptUIStyle::withRatio(3));
    EXPECT_FALSE(PromptUIStyle::withRatio(2) == PromptUIStyle::square);
    EXPECT_TRUE(PromptUIStyle(PromptUIStyle::wide) == PromptUIStyle::wide);
}
