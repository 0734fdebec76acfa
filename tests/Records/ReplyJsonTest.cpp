/*
 * Tests reading the image service's reply bodies with TextToImageServiceResponse::fromJson and
 * ImageToImageServiceResponse::fromJson. A reply holds an artifacts array, each entry with base64
 * text, an integer seed and a finishReason, plus an optional translatedPrompt; unknown keys at any
 * level are ignored. One wrong entry or a wrong top-level shape makes the whole reply nullopt, not
 * a shorter list. The FinishReason mapping accepts exactly three upper-case texts and turns each
 * back into the same text.
 */
#include "PrintTo.h"
#include "Records/ImageToImageServiceResponse.h"
#include "Records/TextToImageServiceResponse.h"

#include <gtest/gtest.h>

namespace {

using FinishReason = ImageResponseModel::FinishReason;

ImageResponseModel picture(const char *base64, qint64 seed, FinishReason reason)
{
    // The fields are given in the order base64, seed, finish reason.
    return ImageResponseModel{QLatin1String(base64), seed, reason};
}

} // namespace

TEST(ReplyJson, ReadsPicturesInOrderWithSeedFinishReasonAndTranslation)
{
    // The seed 4294967295 is 2^32 − 1, so seeds need more than 32 bits; zero and negative seeds
    // and an empty base64 are accepted too.
    const QByteArray body = R"({"artifacts":[
        {"base64":"TWFu","seed":4294967295,"finishReason":"SUCCESS"},
        {"base64":"TQ==","seed":0,"finishReason":"CONTENT_FILTERED","extra":1},
        {"base64":"","seed":-7,"finishReason":"ERROR"}],
        "translatedPrompt":"a cat","unknown":{"deep":[1,2]}})";

    const auto reply = TextToImageServiceResponse::fromJson(body);
    ASSERT_TRUE(reply.has_value());
    const QList<ImageResponseModel> expected{
        picture("TWFu", Q_INT64_C(4294967295), FinishReason::success),
        picture("TQ==", 0, FinishReason::contentFiltered),
        picture("", -7, FinishReason::error),
    };
    EXPECT_EQ(reply->artifacts, expected);
    EXPECT_EQ(reply->translatedPrompt, QStringLiteral("a cat"));

    // The same body through the image-to-image reply must give the same artifacts.
    const auto imageReply = ImageToImageServiceResponse::fromJson(body);
    ASSERT_TRUE(imageReply.has_value());
    EXPECT_EQ(imageReply->artifacts, expected);
}

TEST(ReplyJson, ReadsAReplyWithoutPicturesOrWithoutTranslation)
{
    // A null translatedPrompt reads as absent, while an empty string stays present as an empty
    // value.
    const struct
    {
        QByteArray body;
        qsizetype pictures;
        std::optional<QString> translatedPrompt;
    } cases[] = {
        {R"({"artifacts":[]})", 0, std::nullopt},
        {R"({"artifacts":[],"translatedPrompt":null})", 0, std::nullopt},
        {R"({"artifacts":[],"translatedPrompt":""})", 0, QString()},
        {R"({"artifacts":[{"base64":"TWFu","seed":1,"finishReason":"SUCCESS"}]})", 1, std::nullopt},
    };
    for (const auto &c : cases) {
        const auto reply = TextToImageServiceResponse::fromJson(c.body);
        ASSERT_TRUE(reply.has_value()) << c.body.toStdString();
        EXPECT_EQ(reply->artifacts.size(), c.pictures) << c.body.toStdString();
        EXPECT_EQ(reply->translatedPrompt, c.translatedPrompt) << c.body.toStdString();
    }
}

TEST(ReplyJson, OneFaultAnywhereFailsTheWholeReply)
{
    const char *good = R"({"base64":"TWFu","seed":1,"finishReason":"SUCCESS"})";
    // The finish reason must match case exactly, and the seed must be a JSON integer that fits 64
    // bits: a string of digits, a fraction and 1e30 are all refused.
    const struct
    {
        QByteArray badPicture;
        const char *why;
    } pictureCases[] = {
        {R"({"base64":"TWFu","seed":1,"finishReason":"success"})", "lower-case finish reason"},
        {R"({"base64":"TWFu","seed":1,"finishReason":"Success"})", "mixed-case finish reason"},
        {R"({"base64":"TWFu","seed":1,"finishReason":"CONTENT FILTERED"})", "unknown finish reason"},
        {R"({"base64":"TWFu","seed":"1","finishReason":"SUCCESS"})", "seed as a string of digits"},
        {R"({"base64":"TWFu","seed":1.5,"finishReason":"SUCCESS"})", "seed with a fraction"},
        {R"({"base64":"TWFu","seed":1e30,"finishReason":"SUCCESS"})", "seed beyond 64 bits"},
        {R"({"seed":1,"finishReason":"SUCCESS"})", "missing base64"},
        {R"({"base64":"TWFu","finishReason":"SUCCESS"})", "missing seed"},
        {R"({"base64":"TWFu","seed":1})", "missing finish reason"},
        {R"({"base64":null,"seed":1,"finishReason":"SUCCESS"})", "base64 null"},
        {R"({"base64":42,"seed":1,"finishReason":"SUCCESS"})", "base64 a number"},
        {R"("TWFu")", "a picture that is no object"},
    };
    for (const auto &c : pictureCases) {
        // The bad entry sits between two good ones, so a fault in the middle of the list must fail
        // the reply too.
        const QByteArray body =
            "{\"artifacts\":[" + QByteArray(good) + "," + c.badPicture + "," + good + "]}";
        EXPECT_EQ(TextToImageServiceResponse::fromJson(body), std::nullopt) << c.why;
        EXPECT_EQ(ImageToImageServiceResponse::fromJson(body), std::nullopt) << c.why;
    }

    const struct
    {
        QByteArray body;
        const char *why;
    } bodyCases[] = {
        {R"({"artifacts":[],"translatedPrompt":5})", "translated prompt a number"},
        {R"({"artifacts":null})", "artifacts null"},
        {R"({"artifacts":{}})", "artifacts an object"},
        {R"({"translatedPrompt":"a cat"})", "artifacts missing"},
        {R"([{"base64":"TWFu","seed":1,"finishReason":"SUCCESS"}])", "top level an array"},
        {"", "no body"},
        {"<html>Bad Gateway</html>", "not JSON"},
        {R"({"artifacts":[)", "cut off"},
    };
    // Bodies that are not an object with an artifacts array, including empty, non-JSON and cut-off
    // text, give nullopt.
    for (const auto &c : bodyCases) {
        EXPECT_EQ(TextToImageServiceResponse::fromJson(c.body), std::nullopt) << c.why;
    }
}

TEST(FinishReason, MapsExactlyTheThreeRawTexts)
{
    const struct
    {
        QString raw;
        std::optional<FinishReason> reason;
    } cases[] = {
        {QStringLiteral("SUCCESS"), FinishReason::success},
        {QStringLiteral("ERROR"), FinishReason::error},
        {QStringLiteral("CONTENT_FILTERED"), FinishReason::contentFiltered},
        {QStringLiteral("success"), std::nullopt},
        {QStringLiteral("SUCCESS "), std::nullopt},
        {QString(), std::nullopt},
    };
    for (const auto &c : cases) {
        // Lower case, a trailing space and empty text map to nothing; each accepted text must
        // round-trip through rawValue.
        EXPECT_EQ(ImageResponseModel::finishReasonFromRawValue(c.raw), c.reason) << c.raw.toStdString();
        if (c.reason) {
            EXPECT_EQ(ImageResponseModel::rawValue(*c.reason), c.raw);
        }
    }
}
