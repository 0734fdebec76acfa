/*
 * Exercises the JSON form of the stored records: text and image requests, single pictures and
 * whole results. Each test either builds a record, checks the exact keys and values toJson writes
 * and checks that fromJson reads them back equal, or feeds malformed objects and expects fromJson
 * to return no record. Optional fields are omitted when unset and read back as empty when absent
 * or null. A required field that is missing, null or of the wrong JSON type fails the whole
 * record. The image request is fed the same fields as the text request plus a required imageName.
 */
#include "JsonKeys.h"
#include "PrintTo.h"
#include "Records/StoredImageRequestModel.h"
#include "Records/StoredResponseModel.h"
#include "Records/StoredTextRequestModel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <gtest/gtest.h>

namespace {

using JsonKeys::keySet;
using JsonKeys::keysOf;
using JsonKeys::parsed;

// The four keys a text request cannot do without, written without braces so tests can prepend
// extra keys and wrap the whole in braces themselves.
const QByteArray requiredTextFields =
    R"("textPrompts":[{"text":"a cat","weight":1}],"height":1024,"width":768,"samples":1)";

} // namespace

TEST(StoredTextRequestJson, ARecordWithOnlyTheRequiredFieldsHasExactlyTheirKeys)
{
    const auto request = StoredTextRequestModel::fromJson(parsed("{" + requiredTextFields + "}"));
    ASSERT_TRUE(request.has_value());
    // Every optional field is left empty when its key is absent.
    EXPECT_EQ(request->translatedPrompt, std::nullopt);
    EXPECT_EQ(request->imageStrength, std::nullopt);
    EXPECT_EQ(request->cfgScale, std::nullopt);
    EXPECT_EQ(request->clipGuidancePreset, std::nullopt);
    EXPECT_EQ(request->sampler, std::nullopt);
    EXPECT_EQ(request->seed, std::nullopt);
    EXPECT_EQ(request->steps, std::nullopt);
    EXPECT_EQ(request->stylePreset, std::nullopt);

    // Unset optionals are left out of the written object rather than written as null, so the keys
    // are exactly the four that were read in.
    EXPECT_EQ(keysOf(request->toJson()), keySet({"textPrompts", "height", "width", "samples"}));
}

TEST(StoredTextRequestJson, KeepsEveryFieldUnderItsCamelCaseName)
{
    StoredTextRequestModel request;
    request.translatedPrompt = QStringLiteral("un chat");
    request.textPrompts = {Prompt{QStringLiteral("a cat"), 0.5}};
    request.imageStrength = 0.35;
    request.height = 1344;
    request.width = 768;
    request.cfgScale = 7;
    request.clipGuidancePreset = QStringLiteral("FAST_BLUE");
    request.sampler = QStringLiteral("K_DPM_2");
    request.samples = 2;
    request.seed = 42;
    request.steps = 30;
    request.stylePreset = QStringLiteral("anime");

    const QJsonObject json = request.toJson();
    // With every field set, each one is written under its camelCase key, twelve in all.
    EXPECT_EQ(keysOf(json),
              keySet({"translatedPrompt", "textPrompts", "imageStrength", "height", "width", "cfgScale",
                      "clipGuidancePreset", "sampler", "samples", "seed", "steps", "stylePreset"}));
    // fromJson returns an optional, which is compared directly with the record it should hold.
    // Equality means nothing was lost or changed on the way.
    EXPECT_EQ(StoredTextRequestModel::fromJson(json), request);
}

TEST(StoredImageRequestJson, NeedsItsPictureNameAndKeepsAnInitImageModeItFinds)
{
    const QByteArray withName =
        R"("imageName":"E7D6C5B4-A392-4817-9605-F4E3D2C1B0A9.jpg",)" + requiredTextFields;

    // An image request fails without imageName, and a null imageName counts as missing.
    EXPECT_EQ(StoredImageRequestModel::fromJson(parsed("{" + requiredTextFields + "}")), std::nullopt);
    EXPECT_EQ(StoredImageRequestModel::fromJson(parsed(R"({"imageName":null,)" + requiredTextFields + "}")),
              std::nullopt);

    // A null initImageMode reads as absent and, like other empty optionals, is not written back.
    const auto nullMode =
        StoredImageRequestModel::fromJson(parsed(R"({"initImageMode":null,)" + withName + "}"));
    ASSERT_TRUE(nullMode.has_value());
    EXPECT_EQ(nullMode->initImageMode, std::nullopt);
    EXPECT_EQ(keysOf(nullMode->toJson()), keySet({"textPrompts", "imageName", "height", "width", "samples"}));

    const auto withMode = StoredImageRequestModel::fromJson(
        parsed(R"({"initImageMode":"IMAGE_STRENGTH","imageStrength":0.6,)" + withName + "}"));
    ASSERT_TRUE(withMode.has_value());
    EXPECT_EQ(withMode->imageName, QStringLiteral("E7D6C5B4-A392-4817-9605-F4E3D2C1B0A9.jpg"));
    EXPECT_EQ(withMode->initImageMode, QStringLiteral("IMAGE_STRENGTH"));
    EXPECT_EQ(withMode->imageStrength, 0.6);
    const QJsonObject written = withMode->toJson();
    EXPECT_EQ(written.value(QStringLiteral("initImageMode")), QJsonValue(QStringLiteral("IMAGE_STRENGTH")));
    EXPECT_EQ(written.value(QStringLiteral("imageStrength")), QJsonValue(0.6));
    // Only the mode and the strength are written; no initImage key is produced alongside them.
    EXPECT_FALSE(written.contains(QStringLiteral("initImage")));
}

TEST(StoredRequestJson, AWrongTypeOrAMissingRequiredFieldFailsTheRecord)
{
    const struct
    {
        QByteArray json;
        const char *why;
    } cases[] = {
        {R"({"height":1,"width":1,"samples":1})", "prompts missing"},
        {R"({"textPrompts":{},"height":1,"width":1,"samples":1})", "prompts an object"},
        {R"({"textPrompts":[{"text":"a"},{"weight":1}],"height":1,"width":1,"samples":1})",
         "a prompt without text"},
        {R"({"textPrompts":[],"width":1,"samples":1})", "height missing"},
        {R"({"textPrompts":[],"height":null,"width":1,"samples":1})", "height null"},
        {R"({"textPrompts":[],"height":1,"width":"1","samples":1})", "width a string"},
        {R"({"textPrompts":[],"height":1,"width":1})", "samples missing"},
        {R"({"textPrompts":[],"height":1,"width":1,"samples":1.5})", "samples a fraction"},
        {R"({"textPrompts":[],"height":1,"width":1,"samples":1,"seed":"42"})", "seed a string"},
        {R"({"textPrompts":[],"height":1,"width":1,"samples":1,"steps":true})", "steps a Boolean"},
        {R"({"textPrompts":[],"height":1,"width":1,"samples":1,"stylePreset":3})", "style a number"},
        {R"({"textPrompts":[],"height":1,"width":1,"samples":1,"imageStrength":"0.5"})", "strength a string"},
        {R"({"textPrompts":[],"height":1,"width":1,"samples":1,"translatedPrompt":[]})",
         "translation an array"},
        {R"({"text_prompts":[],"height":1,"width":1,"samples":1})", "snake_case keys"},
    };
    // Each malformed object is tried as a text request and, with a valid imageName added, as an
    // image request, so the image record is shown to fail for the same fault and not for a missing
    // name. Types are strict: 1.5 does not pass as samples, the text "42" does not pass as seed,
    // and snake_case keys count as missing.
    for (const auto &c : cases) {
        EXPECT_EQ(StoredTextRequestModel::fromJson(parsed(c.json)), std::nullopt) << c.why;
        QJsonObject image = parsed(c.json).toObject();
        image.insert(QStringLiteral("imageName"), QStringLiteral("E7D6C5B4-A392-4817-9605-F4E3D2C1B0A9.jpg"));
        EXPECT_EQ(StoredImageRequestModel::fromJson(image), std::nullopt) << c.why;
    }
    // A JSON value that is not an object fails as well.
    EXPECT_EQ(StoredTextRequestModel::fromJson(QJsonValue(QStringLiteral("a cat"))), std::nullopt);
}

TEST(StoredPictureJson, WritesAnUpperCaseIdAndTheRawFinishReason)
{
    // QUuid::fromString accepts the lower-case form, but the id written below must be upper case
    // and without braces.
    const QUuid id = QUuid::fromString(QStringLiteral("a1b2c3d4-e5f6-4789-8abc-def012345678"));
    // The seed 4294967295 is 2^32 − 1, the largest unsigned 32-bit number, and it must come back
    // from JSON unchanged.
    const StoredImageModel picture{id, QStringLiteral("A1B2C3D4-E5F6-4789-8ABC-DEF012345678.jpg"), 4294967295,
                                   ImageResponseModel::FinishReason::contentFiltered};
    const QJsonObject expected = QJsonDocument::fromJson(R"({"id":"A1B2C3D4-E5F6-4789-8ABC-DEF012345678",
        "imageName":"A1B2C3D4-E5F6-4789-8ABC-DEF012345678.jpg","seed":4294967295,"finishReason":"CONTENT_FILTERED"})")
                                     .object();
    // contentFiltered is written as the text CONTENT_FILTERED, and comparing whole objects also
    // rules out extra keys.
    EXPECT_EQ(picture.toJson(), expected);
    EXPECT_EQ(StoredImageModel::fromJson(expected), picture);
}

TEST(StoredPictureJson, AWrongFormFailsThePicture)
{
    const struct
    {
        QByteArray json;
        const char *why;
    } cases[] = {
        {R"({"id":"not-a-uuid","imageName":"a.jpg","seed":1,"finishReason":"SUCCESS"})", "id not a UUID"},
        {R"({"id":"{A1B2C3D4-E5F6-4789-8ABC-DEF012345678}","imageName":"a.jpg","seed":1,"finishReason":"SUCCESS"})",
         "id in braces"},
        {R"({"imageName":"a.jpg","seed":1,"finishReason":"SUCCESS"})", "id missing"},
        {R"({"id":"A1B2C3D4-E5F6-4789-8ABC-DEF012345678","seed":1,"finishReason":"SUCCESS"})",
         "name missing"},
        {R"({"id":"A1B2C3D4-E5F6-4789-8ABC-DEF012345678","imageName":"A1B2C3D4-E5F6-4789-8ABC-DEF012345678.jpg","seed":"1","finishReason":"SUCCESS"})",
         "seed a string"},
        {R"({"id":"A1B2C3D4-E5F6-4789-8ABC-DEF012345678","imageName":"A1B2C3D4-E5F6-4789-8ABC-DEF012345678.jpg","seed":1,"finishReason":"success"})",
         "finish reason in lower case"},
        {R"({"id":"A1B2C3D4-E5F6-4789-8ABC-DEF012345678","imageName":"A1B2C3D4-E5F6-4789-8ABC-DEF012345678.jpg","seed":1})",
         "finish reason missing"},
    };
    // Every case lacks or malforms one field. fromJson rejects a braced id and a lower-case finish
    // reason even though each of them names a valid value.
    for (const auto &c : cases) {
        EXPECT_EQ(StoredImageModel::fromJson(parsed(c.json)), std::nullopt) << c.why;
    }
}

// The app names every picture it keeps after a UUID, but a record reads with whatever text
// it holds as the name (one flipped bit, a name of another kind, a path) and writes it back
// as it found it; only a name that is no text fails the record.
TEST(StoredPictureNames, AnyTextReadsAsTheNameAndIsWrittenBackUnchanged)
{
    const QString id = QStringLiteral("4E22C3D4-E5F6-4789-8ABC-DEF012345678");
    const QString names[] = {
        id + QStringLiteral(".jpg"),
        id.toLower() + QStringLiteral(".JPG"),
        QStringLiteral("4D22C3D4-E5F6-4789-8ABC-DEF012345678.jpg"),
        QStringLiteral("4G22C3D4-E5F6-4789-8ABC-DEF012345678.jpg"),
        QStringLiteral("4E22C3D4-E5F6-4789-8ABC-DEF012345678.jpf"),
        QStringLiteral("4E22C3D4-E5F6-4789-8ABC-DEF012345678.jpg\n"),
        QStringLiteral("tempReferenceImage.jpg"),
        QStringLiteral("../x.jpg"),
        QString(),
    };
    // record is taken by value, so each call returns a fresh copy and picture and request stay
    // unchanged for the next name.
    const auto withName = [&](QJsonObject record, const QJsonValue &name) {
        record.insert(QStringLiteral("imageName"), name);
        return record;
    };
    const QJsonObject picture =
        parsed(R"({"id":")" + id.toUtf8() + R"(","seed":1,"finishReason":"SUCCESS"})").toObject();
    const QJsonObject request = parsed("{" + requiredTextFields + "}").toObject();
    // Each name, even one with a trailing newline or a parent path, must read back verbatim and
    // make toJson return exactly the object that was read.
    for (const QString &name : names) {
        const auto readPicture = StoredImageModel::fromJson(withName(picture, name));
        ASSERT_TRUE(readPicture.has_value()) << "result: " << name.toStdString();
        EXPECT_EQ(readPicture->imageName, name);
        EXPECT_EQ(readPicture->toJson(), withName(picture, name));

        const auto readRequest = StoredImageRequestModel::fromJson(withName(request, name));
        ASSERT_TRUE(readRequest.has_value()) << "reference: " << name.toStdString();
        EXPECT_EQ(readRequest->imageName, name);
        EXPECT_EQ(readRequest->toJson(), withName(request, name));
    }
    // A number, a null and an array are the non-text values tried, and each one fails both the
    // picture and the request.
    for (const QJsonValue &noText : {QJsonValue(7), QJsonValue(QJsonValue::Null), QJsonValue(QJsonArray())}) {
        EXPECT_EQ(StoredImageModel::fromJson(withName(picture, noText)), std::nullopt)
            << testing::PrintToString(noText);
        EXPECT_EQ(StoredImageRequestModel::fromJson(withName(request, noText)), std::nullopt)
            << testing::PrintToString(noText);
    }
}

TEST(StoredResultJson, DatesTheResultInSecondsAndLeavesOutAMissingTranslation)
{
    // The QDateTime carries 250 milliseconds, so the written date must keep fractions of a second.
    StoredResponseModel result{
        QDateTime(QDate(2025, 12, 1), QTime(16, 0, 0, 250), Qt::UTC), {}, std::nullopt};
    QJsonObject json = result.toJson();
    EXPECT_EQ(keysOf(json), keySet({"date", "artifacts"}));
    // The whole part is 9100 × 86400 + 16 × 3600 = 786297600 seconds, whole days plus the 16 hours
    // of the time, and the 250 ms appear as .25.
    EXPECT_EQ(json.value(QStringLiteral("date")), QJsonValue(786297600.25));
    EXPECT_EQ(json.value(QStringLiteral("artifacts")), QJsonValue(QJsonArray()));
    // With translatedPrompt unset, only date and artifacts are written, yet the result reads back
    // equal.
    EXPECT_EQ(StoredResponseModel::fromJson(json), result);

    // Once set, the translation is written and survives the round trip.
    result.translatedPrompt = QStringLiteral("un chat");
    json = result.toJson();
    EXPECT_EQ(json.value(QStringLiteral("translatedPrompt")), QJsonValue(QStringLiteral("un chat")));
    EXPECT_EQ(StoredResponseModel::fromJson(json), result);
}

TEST(StoredResultJson, AWrongFormFailsTheResult)
{
    const struct
    {
        QByteArray json;
        const char *why;
    } cases[] = {
        {R"({"artifacts":[]})", "date missing"},
        {R"({"date":"2025-12-01T16:00:00Z","artifacts":[]})", "date a text"},
        {R"({"date":null,"artifacts":[]})", "date null"},
        {R"({"date":786297600.25})", "pictures missing"},
        {R"({"date":786297600.25,"artifacts":[{}]})", "an empty picture"},
        {R"({"date":786297600.25,"artifacts":[],"translatedPrompt":1})", "translation a number"},
    };
    // A date given as text or as null fails, and one malformed picture inside artifacts fails the
    // whole result.
    for (const auto &c : cases) {
        EXPECT_EQ(StoredResponseModel::fromJson(parsed(c.json)), std::nullopt) << c.why;
    }
    // Unlike the date, a null translatedPrompt is accepted and read as absent; a date of 0 also
    // passes.
    const auto withNull =
        StoredResponseModel::fromJson(parsed(R"({"date":0,"artifacts":[],"translatedPrompt":null})"));
    ASSERT_TRUE(withNull.has_value());
    EXPECT_EQ(withNull->translatedPrompt, std::nullopt);
}
