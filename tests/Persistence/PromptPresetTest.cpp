/*
 * Tests of PromptPreset and its storage. Its JSON form is an object with an upper-case id, a name
 * and prompts, and it reads back only when all three members have their types. Equality compares
 * every field, while hashing uses the id alone. GlobalVarManager::promptPresets keeps a saved list
 * in its order with its duplicates, and one element that cannot be read empties the whole list on
 * reading.
 */
#include "ArtworkSamples.h"
#include "Persistence/GlobalVarManager.h"
#include "PrintTo.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

using namespace ArtworkSamples;

TEST(PromptPresetJson, IsAnObjectOfUpperCaseIdNameAndPrompts)
{
    // The lower-case id, a name of only spaces and a repeated prompt all test that nothing is
    // trimmed, deduplicated or left in lower case.
    const PromptPreset moody{
        QUuid::fromString(QStringLiteral("8c2d6a4e-3b1f-4c7a-9e55-0d1b2a3c4e5f")),
        QStringLiteral("  "),
        {QStringLiteral("fog"), QStringLiteral("fog"), QStringLiteral("\"neon\" lights")}};
    // The expected object is parsed from text, and QJsonObject equality ignores member order.
    const QJsonObject expected = QJsonDocument::fromJson(R"({"id":"8C2D6A4E-3B1F-4C7A-9E55-0D1B2A3C4E5F",
        "name":"  ","prompts":["fog","fog","\"neon\" lights"]})")
                                     .object();
    EXPECT_EQ(moody.toJson(), expected);
    EXPECT_EQ(PromptPreset::fromJson(expected), moody);
}

TEST(PromptPresetJson, NeedsAllThreeMembersWithTheirTypes)
{
    const struct
    {
        QByteArray json;
        const char *why;
    } cases[] = {
        {R"({"name":"a","prompts":["b"]})", "id missing"},
        {R"({"id":"not-a-uuid","name":"a","prompts":["b"]})", "id not a UUID"},
        {R"({"id":"8C2D6A4E-3B1F-4C7A-9E55-0D1B2A3C4E5F","prompts":["b"]})", "name missing"},
        {R"({"id":"8C2D6A4E-3B1F-4C7A-9E55-0D1B2A3C4E5F","name":1,"prompts":["b"]})", "name a number"},
        {R"({"id":"8C2D6A4E-3B1F-4C7A-9E55-0D1B2A3C4E5F","name":"a"})", "prompts missing"},
        {R"({"id":"8C2D6A4E-3B1F-4C7A-9E55-0D1B2A3C4E5F","name":"a","prompts":"b"})", "prompts a text"},
        {R"({"id":"8C2D6A4E-3B1F-4C7A-9E55-0D1B2A3C4E5F","name":"a","prompts":["b",2]})",
         "a prompt a number"},
    };
    for (const auto &c : cases) {
        // Each string is valid JSON, so std::nullopt comes from the member checks rather than from
        // parsing.
        EXPECT_EQ(PromptPreset::fromJson(QJsonDocument::fromJson(c.json).object()), std::nullopt) << c.why;
    }
    // An extra member is ignored and an empty prompts array is accepted.
    const auto withExtra = PromptPreset::fromJson(
        QJsonDocument::fromJson(
            R"({"id":"8C2D6A4E-3B1F-4C7A-9E55-0D1B2A3C4E5F","name":"a","prompts":[],"x":1})")
            .object());
    EXPECT_TRUE(withExtra.has_value());
}

TEST(PromptPreset, EqualWhenAllFieldsAreEqualAndHashedByIdAlone)
{
    const PromptPreset preset{QUuid::createUuid(), QStringLiteral("Moody"), {QStringLiteral("fog")}};
    PromptPreset renamed = preset;
    renamed.name = QStringLiteral("Misty");
    PromptPreset repeated{preset.id, preset.name, {QStringLiteral("fog"), QStringLiteral("fog")}};

    EXPECT_EQ(preset, PromptPreset(preset));
    EXPECT_FALSE(preset == renamed);
    // The same prompts with one repeated count as different, so prompts are compared as a list,
    // not as a set.
    EXPECT_FALSE(preset == repeated);
    // Unequal presets may share a hash; only equal ones must, and the hash by id keeps that.
    EXPECT_EQ(qHash(preset), qHash(renamed));
}

TEST(StoredPresets, KeepTheirOrderAndEveryDuplicateAsSaved)
{
    const PromptPreset older =
        preset(QStringLiteral("Moody"), {QStringLiteral("fog"), QStringLiteral("rain")});
    const PromptPreset twin =
        preset(QStringLiteral("Moody"), {QStringLiteral("fog"), QStringLiteral("rain")});
    const PromptPreset spaces = preset(QStringLiteral("   "), {QStringLiteral("sun")});
    // The list is deliberately not sorted, so reading it back equal shows no reordering.
    const QList<PromptPreset> presets{spaces, twin, older};
    GlobalVarManager::promptPresets.setWrappedValue(presets);

    const QList<PromptPreset> read = GlobalVarManager::promptPresets.wrappedValue();
    EXPECT_EQ(read, presets);

    QList<PromptPreset> afterDeletion = read;
    // twin and older share name and prompts, and only twin goes, so equality also tells them apart
    // by id.
    afterDeletion.removeOne(twin);
    GlobalVarManager::promptPresets.setWrappedValue(afterDeletion);
    EXPECT_EQ(GlobalVarManager::promptPresets.wrappedValue(), (QList<PromptPreset>{spaces, older}));
}

TEST(StoredPresets, OnePresetWithoutPromptsHidesThemAll)
{
    Defaults::standard().setObject(
        QStringLiteral("promptPresets"),
        QByteArray(R"([{"id":"8C2D6A4E-3B1F-4C7A-9E55-0D1B2A3C4E5F","name":"a","prompts":["b"]},)"
                   R"({"id":"5D7E9F11-2233-4455-8677-8899AABBCCDD","name":"c"}])"));
    // Only the second element lacks prompts, yet the whole list reads as empty rather than keeping
    // the first.
    EXPECT_TRUE(GlobalVarManager::promptPresets.wrappedValue().isEmpty());
}
