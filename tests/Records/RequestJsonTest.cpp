/*
 * Tests the JSON written and read for Prompt, TextToImageRequest and ImageToImageRequest. Fields
 * are written under snake_case keys, and an empty optional field is left out instead of written as
 * null; holdsNull searches the whole tree for a null to prove it. A Prompt's weight is 1 when
 * missing or null, and its text must come back unchanged whatever it contains. Reading back what
 * was written must give an equal request, while a body lacking a required field or holding a wrong
 * type gives nullopt for both request types.
 */
#include "JsonKeys.h"
#include "PrintTo.h"
#include "Records/ImageToImageRequest.h"
#include "Records/TextToImageRequest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <gtest/gtest.h>

namespace {

using JsonKeys::keySet;
using JsonKeys::keysOf;
using JsonKeys::parsed;

// Recurses depth first and stops at the first null: for {"a":[1,null]} it goes object, then array,
// then null, and returns true; any other scalar gives false.
bool holdsNull(const QJsonValue &value)
{
    if (value.isNull()) {
        return true;
    }
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        return std::any_of(array.begin(), array.end(), [](const QJsonValue &v) { return holdsNull(v); });
    }
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        // Iterating a QJsonObject yields its values, so keys play no part.
        return std::any_of(object.begin(), object.end(), [](const QJsonValue &v) { return holdsNull(v); });
    }
    return false;
}

TextToImageRequest fullTextRequest()
{
    TextToImageRequest request;
    request.translatedPrompt = QStringLiteral("un phare");
    request.textPrompts = {Prompt{QStringLiteral("a lighthouse"), 1.0}, Prompt{QStringLiteral("fog"), 0.5}};
    // Height and width differ, so writing one under the other's key would show.
    request.height = 1344;
    request.width = 768;
    request.cfgScale = 7;
    request.clipGuidancePreset = QStringLiteral("FAST_BLUE");
    request.sampler = QStringLiteral("K_DPM_2");
    request.samples = 2;
    // 2^32 − 1, above the 32-bit signed range, so the seed must be written without losing
    // precision.
    request.seed = Q_INT64_C(4294967295);
    request.steps = 30;
    request.stylePreset = QStringLiteral("digital-art");
    return request;
}

} // namespace

TEST(PromptJson, ReadsTheWeightOrOneWhenItIsMissing)
{
    // A missing or null weight becomes 1.0; a missing, null or non-string text, or a weight given
    // as a string, is refused, and extra keys are ignored.
    const struct
    {
        const char *json;
        std::optional<Prompt> expected;
    } cases[] = {
        {R"({"text":"a cat"})", Prompt{QStringLiteral("a cat"), 1.0}},
        {R"({"text":"a cat","weight":null})", Prompt{QStringLiteral("a cat"), 1.0}},
        {R"({"text":"a cat","weight":0.5})", Prompt{QStringLiteral("a cat"), 0.5}},
        {R"({"text":"a cat","weight":2,"extra":true})", Prompt{QStringLiteral("a cat"), 2.0}},
        {R"({"weight":1})", std::nullopt},
        {R"({"text":null,"weight":1})", std::nullopt},
        {R"({"text":7})", std::nullopt},
        {R"({"text":"a cat","weight":"1"})", std::nullopt},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Prompt::fromJson(parsed(c.json)), c.expected) << c.json;
    }
    // A bare string, not an object, is refused.
    EXPECT_EQ(Prompt::fromJson(QJsonValue(QStringLiteral("a cat"))), std::nullopt);
}

TEST(PromptJson, WritesTextAndWeightAlways)
{
    const QJsonObject json = Prompt{QStringLiteral("a cat"), 1.0}.toJson();
    EXPECT_EQ(json, (QJsonObject{{QStringLiteral("text"), QStringLiteral("a cat")},
                                 {QStringLiteral("weight"), 1.0}}));
}

TEST(PromptJson, TextWithQuotesControlsAndOtherScriptsComesBackUnchanged)
{
    // Covers JSON escapes, control characters including DEL, Arabic script, an emoji sequence, the
    // line and paragraph separators, and an embedded NUL.
    const QString texts[] = {
        QStringLiteral("say \"cheese\""),
        QStringLiteral("back\\slash and /slash"),
        QStringLiteral("line\nbreak\r\ttab\b\f"),
        QString(QChar(u'\x01')) + QChar(u'\x1f') + QChar(u'\x7f'),
        QStringLiteral("قطة على سطح"),
        QStringLiteral("🐈‍⬛ \u2028 \u2029"),
        QStringLiteral("nul") + QChar(u'\0') + QStringLiteral("inside"),
    };
    for (const QString &text : texts) {
        const Prompt prompt{text, 1.0};
        EXPECT_EQ(Prompt::fromJson(prompt.toJson()), prompt) << text.toStdString();
    }
}

TEST(TextToImageRequestJson, AnEmptyOptionalFieldIsLeftOutNotWrittenAsNull)
{
    // Only text_prompts, height, width and samples are set, the four fields the refusal test
    // treats as required.
    TextToImageRequest request;
    request.textPrompts = {Prompt{QStringLiteral("a cat"), 1.0}};
    request.height = 1024;
    request.width = 1024;
    request.samples = 1;

    const QJsonObject json = request.toJson();
    EXPECT_EQ(keysOf(json), keySet({"text_prompts", "height", "width", "samples"}))
        << testing::PrintToString(json);
    EXPECT_FALSE(holdsNull(json)) << testing::PrintToString(json);
}

TEST(TextToImageRequestJson, WritesEveryFieldUnderItsSnakeCaseKey)
{
    const QJsonObject json = fullTextRequest().toJson();
    const QJsonObject expected = QJsonDocument::fromJson(R"({
        "translated_prompt": "un phare",
        "text_prompts": [{"text": "a lighthouse", "weight": 1}, {"text": "fog", "weight": 0.5}],
        "height": 1344, "width": 768, "cfg_scale": 7, "clip_guidance_preset": "FAST_BLUE",
        "sampler": "K_DPM_2", "samples": 2, "seed": 4294967295, "steps": 30,
        "style_preset": "digital-art"})")
                                     .object();
    EXPECT_EQ(json, expected);
}

TEST(TextToImageRequestJson, ReadsBackWhatItWrites)
{
    const TextToImageRequest request = fullTextRequest();
    EXPECT_EQ(TextToImageRequest::fromJson(request.toJson()), request);
}

TEST(ImageToImageRequestJson, CarriesThePictureAndStrengthOnlyWhenPresent)
{
    ImageToImageRequest request;
    request.textPrompts = {Prompt{QStringLiteral("a cat"), 1.0}};
    request.height = 896;
    request.width = 1152;
    request.samples = 1;
    request.stylePreset = QStringLiteral("anime");

    // Without a picture neither init_image nor image_strength appears.
    EXPECT_EQ(keysOf(request.toJson()),
              keySet({"text_prompts", "height", "width", "samples", "style_preset"}));

    // initImage already holds base64 text and is written as that JSON string unchanged.
    request.initImage = QByteArray("/9j/4AAQSkZJRg==");
    request.imageStrength = 0.35;
    const QJsonObject json = request.toJson();
    EXPECT_EQ(keysOf(json), keySet({"text_prompts", "height", "width", "samples", "style_preset",
                                    "init_image", "image_strength"}));
    EXPECT_EQ(json.value(QStringLiteral("init_image")), QJsonValue(QStringLiteral("/9j/4AAQSkZJRg==")));
    EXPECT_EQ(json.value(QStringLiteral("image_strength")), QJsonValue(0.35));
    EXPECT_FALSE(holdsNull(json)) << testing::PrintToString(json);
}

TEST(ImageToImageRequestJson, ReadsBackWhatItWrites)
{
    ImageToImageRequest request;
    request.translatedPrompt = QStringLiteral("un chat");
    request.textPrompts = {Prompt{QStringLiteral("a cat"), 0.75}};
    request.initImage = QByteArray("/9j/4AAQSkZJRg==");
    request.imageStrength = 0.6;
    request.height = 768;
    request.width = 1344;
    request.cfgScale = 8;
    request.samples = 1;
    // A seed of 0 must survive the round trip as a set value, not be taken for an absent one.
    request.seed = 0;
    request.steps = 50;

    EXPECT_EQ(ImageToImageRequest::fromJson(request.toJson()), request);
}

TEST(RequestJson, RefusesABodyWithoutARequiredFieldOrWithAWrongType)
{
    // In order: no text_prompts, no height, no samples, height as a string, fractional height, a
    // prompt without text, seed as a string and style_preset as a number.
    const char *cases[] = {
        R"({"height":1,"width":1,"samples":1})",
        R"({"text_prompts":[{"text":"a"}],"width":1,"samples":1})",
        R"({"text_prompts":[{"text":"a"}],"height":1,"width":1})",
        R"({"text_prompts":[{"text":"a"}],"height":"1","width":1,"samples":1})",
        R"({"text_prompts":[{"text":"a"}],"height":1.5,"width":1,"samples":1})",
        R"({"text_prompts":[{"weight":1}],"height":1,"width":1,"samples":1})",
        R"({"text_prompts":[{"text":"a"}],"height":1,"width":1,"samples":1,"seed":"7"})",
        R"({"text_prompts":[{"text":"a"}],"height":1,"width":1,"samples":1,"style_preset":3})",
    };
    for (const char *json : cases) {
        EXPECT_EQ(TextToImageRequest::fromJson(parsed(json)), std::nullopt) << json;
        EXPECT_EQ(ImageToImageRequest::fromJson(parsed(json)), std::nullopt) << json;
    }
}
