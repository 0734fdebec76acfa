#include "ArtworkSamples.h"
#include "Persistence/GlobalVarManager.h"
#include "PrintTo.h"
#include "TestFiles.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

using namespace ArtworkSamples;

namespace {

QVariant stored(const QString &key)
{
    return Defaults::standard().object(key);
}

void storeForeign(const QString &key, const QVariant &value)
{
    Defaults::standard().setObject(key, value);
}

// One persisted value, seen only through what the tests need of it.
struct StoredValue
{
    QString key;
    std::function<bool()> readsAsDefault;
    std::function<void()> writeSomething;
};

QList<StoredValue> everyKindOfStoredValue()
{
    using G = GlobalVarManager;
    return {
        {G::sessionCount.key(), [] { return G::sessionCount.wrappedValue() == 0; },
         [] { G::sessionCount.setWrappedValue(4); }},
        {G::deviceID.key(), [] { return !G::deviceID.wrappedValue().has_value(); },
         [] { G::deviceID.setWrappedValue(QStringLiteral("8C2D6A4E-3B1F-4C7A-9E55-0D1B2A3C4E5F")); }},
        {G::installDate.key(), [] { return !G::installDate.wrappedValue().has_value(); },
         [] { G::installDate.setWrappedValue(QDateTime::currentDateTimeUtc()); }},
        {G::textToImageArtModels.key(), [] { return G::textToImageArtModels.wrappedValue().isEmpty(); },
         [] {
             ArtModelSet<TextToImageUserArtModel> set;
             set.insert(textArtwork());
             G::textToImageArtModels.setWrappedValue(set);
         }},
        {G::imageToImageArtModels.key(), [] { return G::imageToImageArtModels.wrappedValue().isEmpty(); },
         [] {
             ArtModelSet<ImageToImageUserArtModel> set;
             set.insert(imageArtwork());
             G::imageToImageArtModels.setWrappedValue(set);
         }},
        {G::promptPresets.key(), [] { return G::promptPresets.wrappedValue().isEmpty(); },
         [] {
             G::promptPresets.setWrappedValue({preset(QStringLiteral("Moody"), {QStringLiteral("fog")})});
         }},
    };
}

QByteArray storedSetWithOneArtworkLackingItsResult()
{
    QJsonArray artworks = QJsonDocument::fromJson(TestFiles::fixture("textToImageArtModels.json")).array();
    QJsonObject second = artworks.at(1).toObject();
    second.remove(QStringLiteral("result"));
    artworks.replace(1, second);
    return QJsonDocument(artworks).toJson(QJsonDocument::Compact);
}

} // namespace

TEST(Storage, WritesEachValueAsCompactJsonAtTheTopLevel)
{
    using G = GlobalVarManager;
    const QDateTime moment(QDate(2025, 12, 1), QTime(16, 0, 0, 250), Qt::UTC);

    G::sessionCount.setWrappedValue(3);
    EXPECT_EQ(stored(QStringLiteral("sessionCount")).toByteArray(), QByteArray("3"));
    G::dailyRequestCount.setWrappedValue(-2);
    EXPECT_EQ(stored(QStringLiteral("dailyRequestCount")).toByteArray(), QByteArray("-2"));
    G::deviceID.setWrappedValue(QStringLiteral("8C2D6A4E-3B1F-4C7A-9E55-0D1B2A3C4E5F"));
    EXPECT_EQ(stored(QStringLiteral("deviceID")).toByteArray(),
              QByteArray("\"8C2D6A4E-3B1F-4C7A-9E55-0D1B2A3C4E5F\""));
    G::installDate.setWrappedValue(moment);
    EXPECT_EQ(stored(QStringLiteral("installDate")).toByteArray(), QByteArray("786297600.25"));
    G::lastRequestDate.setWrappedValue(std::nullopt);
    EXPECT_EQ(stored(QStringLiteral("lastRequestDate")).toByteArray(), QByteArray("null"));
    G::promptPresets.setWrappedValue({});
    EXPECT_EQ(stored(QStringLiteral("promptPresets")).toByteArray(), QByteArray("[]"));
    G::textToImageArtModels.setWrappedValue({});
    EXPECT_EQ(stored(QStringLiteral("textToImageArtModels")).toByteArray(), QByteArray("[]"));

    EXPECT_EQ(G::sessionCount.wrappedValue(), 3);
    EXPECT_EQ(G::dailyRequestCount.wrappedValue(), -2);
    EXPECT_EQ(G::deviceID.wrappedValue(), QStringLiteral("8C2D6A4E-3B1F-4C7A-9E55-0D1B2A3C4E5F"));
    EXPECT_EQ(G::installDate.wrappedValue(), moment);
    EXPECT_EQ(G::lastRequestDate.wrappedValue(), std::nullopt);
}

TEST(Storage, KeepsIntegersAtTheEdgesOfSixtyFourBits)
{
    for (const qint64 value : {std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min(),
                               Q_INT64_C(9007199254740993)}) {
        GlobalVarManager::successfulAnswerCount.setWrappedValue(value);
        EXPECT_EQ(stored(QStringLiteral("successfulAnswerCount")).toByteArray(), QByteArray::number(value));
        EXPECT_EQ(GlobalVarManager::successfulAnswerCount.wrappedValue(), value);
    }
}

TEST(Storage, ReadsTheDefaultWhenNothingIsStored)
{
    for (const StoredValue &value : everyKindOfStoredValue()) {
        EXPECT_TRUE(value.readsAsDefault()) << value.key.toStdString();
        EXPECT_FALSE(stored(value.key).isValid()) << value.key.toStdString();
    }
}

TEST(Storage, ReadsJsonThatAnotherProgramWroteWithSpacesAndLineBreaks)
{
    storeForeign(QStringLiteral("sessionCount"), QByteArray(" 12\n"));
    EXPECT_EQ(GlobalVarManager::sessionCount.wrappedValue(), 12);
    storeForeign(QStringLiteral("textToImageArtModels"), TestFiles::fixture("textToImageArtModels.json"));
    EXPECT_EQ(GlobalVarManager::textToImageArtModels.wrappedValue().size(), 2);
}

TEST(Storage, BadStoredDataReadsAsTheDefaultAndIsKeptAsideAtTheNextWrite)
{
    QVariantMap foreignDictionary{{QStringLiteral("count"), 3}};
    const struct
    {
        QVariant value;
        const char *what;
    } badData[] = {
        {QByteArray("abc"), "three letters"},
        {QByteArray(), "an empty blob"},
        {QByteArray("true"), "a JSON Boolean"},
        {QByteArray("[{}]"), "an array of an empty object"},
        {QByteArray("{\"a\":"), "cut-off JSON"},
        {QByteArray("[{\"id\":\"8C2D6A4E-3B1F"), "a cut-off set"},
        {QByteArray("\xff\xfe\x00\x01", 4), "bytes that are not text"},
        {foreignDictionary, "a dictionary written by other code"},
        {qint64(5), "a plain number written by other code"},
        {QStringLiteral("3"), "a text written by other code"},
        {true, "a Boolean written by other code"},
    };
    for (const StoredValue &target : everyKindOfStoredValue()) {
        for (const auto &bad : badData) {
            const std::string label = target.key.toStdString() + " holding " + bad.what;
            Defaults::standard().removeObject(target.key + QStringLiteral(".unreadable"));
            storeForeign(target.key, bad.value);

            EXPECT_TRUE(target.readsAsDefault()) << label;
            // Reading changes nothing: the value stays stored as it was.
            EXPECT_EQ(stored(target.key), bad.value) << label;
            EXPECT_FALSE(stored(target.key + QStringLiteral(".unreadable")).isValid()) << label;

            target.writeSomething();
            EXPECT_FALSE(target.readsAsDefault()) << label;
            EXPECT_EQ(stored(target.key + QStringLiteral(".unreadable")), bad.value) << label;
        }
    }
}

TEST(Storage, AnUnreadableSetOfArtworksIsKeptAsideWhenTheNextArtworkIsStored)
{
    const QByteArray unreadable = storedSetWithOneArtworkLackingItsResult();
    storeForeign(QStringLiteral("textToImageArtModels"), unreadable);

    ArtModelSet<TextToImageUserArtModel> set = GlobalVarManager::textToImageArtModels.wrappedValue();
    EXPECT_TRUE(set.isEmpty());
    const TextToImageUserArtModel newArtwork = textArtwork();
    set.insert(newArtwork);
    GlobalVarManager::textToImageArtModels.setWrappedValue(set);

    const auto now = GlobalVarManager::textToImageArtModels.wrappedValue();
    ASSERT_EQ(now.size(), 1);
    EXPECT_EQ(now.values().first().id, newArtwork.id);
    EXPECT_EQ(stored(QStringLiteral("textToImageArtModels.unreadable")).toByteArray(), unreadable);
}

TEST(Storage, UnreadablePresetsAreKeptAsideWhenTheNextPresetIsSaved)
{
    const QByteArray unreadable =
        R"([{"id":"8C2D6A4E-3B1F-4C7A-9E55-0D1B2A3C4E5F","name":"Moody","prompts":["fog"]},)"
        R"({"id":"5D7E9F11-2233-4455-8677-8899AABBCCDD","name":"No prompts"}])";
    storeForeign(QStringLiteral("promptPresets"), unreadable);

    QList<PromptPreset> presets = GlobalVarManager::promptPresets.wrappedValue();
    EXPECT_TRUE(presets.isEmpty());
    presets.prepend(preset(QStringLiteral("New"), {QStringLiteral("rain")}));
    GlobalVarManager::promptPresets.setWrappedValue(presets);

    EXPECT_EQ(GlobalVarManager::promptPresets.wrappedValue(), presets);
    EXPECT_EQ(stored(QStringLiteral("promptPresets.unreadable")).toByteArray(), unreadable);
}

TEST(Storage, TheNewestUnreadableValueIsTheOneKeptAside)
{
    storeForeign(QStringLiteral("sessionCount"), QByteArray("first"));
    GlobalVarManager::sessionCount.setWrappedValue(1);
    storeForeign(QStringLiteral("sessionCount"), QByteArray("second"));
    GlobalVarManager::sessionCount.setWrappedValue(2);

    EXPECT_EQ(stored(QStringLiteral("sessionCount.unreadable")).toByteArray(), QByteArray("second"));
    EXPECT_EQ(GlobalVarManager::sessionCount.wrappedValue(), 2);
}

TEST(Storage, AReadableValueIsNeverCopiedAside)
{
    // What this app wrote, and what another program wrote in the same form.
    GlobalVarManager::sessionCount.setWrappedValue(1);
    GlobalVarManager::sessionCount.setWrappedValue(2);
    storeForeign(QStringLiteral("textToImageArtModels"), TestFiles::fixture("textToImageArtModels.json"));
    GlobalVarManager::textToImageArtModels.setWrappedValue({});
    storeForeign(QStringLiteral("installDate"), QByteArray("null"));
    GlobalVarManager::installDate.setWrappedValue(QDateTime::currentDateTimeUtc());

    for (const char *key : {"sessionCount", "textToImageArtModels", "installDate"}) {
        EXPECT_FALSE(stored(QLatin1String(key) + QStringLiteral(".unreadable")).isValid()) << key;
    }
}

TEST(Storage, AValueWithANumberThatIsNotFiniteLeavesTheStoredValueAsItWas)
{
    const double notFinite[] = {std::numeric_limits<double>::quiet_NaN(),
                                std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity()};
    const TextToImageUserArtModel kept = textArtwork(QStringLiteral("kept"));
    ArtModelSet<TextToImageUserArtModel> keptSet;
    keptSet.insert(kept);
    GlobalVarManager::textToImageArtModels.setWrappedValue(keptSet);
    const QByteArray keptBytes = stored(QStringLiteral("textToImageArtModels")).toByteArray();

    for (const double number : notFinite) {
        TextToImageUserArtModel weighted = textArtwork();
        weighted.request.textPrompts.first().weight = number;
        TextToImageUserArtModel strengthened = textArtwork();
        strengthened.request.imageStrength = number;
        for (const TextToImageUserArtModel &bad : {weighted, strengthened}) {
            ArtModelSet<TextToImageUserArtModel> set = keptSet;
            set.insert(bad);
            GlobalVarManager::textToImageArtModels.setWrappedValue(set);

            EXPECT_EQ(stored(QStringLiteral("textToImageArtModels")).toByteArray(), keptBytes) << number;
            EXPECT_FALSE(stored(QStringLiteral("textToImageArtModels.unreadable")).isValid()) << number;
        }

        ImageToImageUserArtModel image = imageArtwork();
        image.request.imageStrength = number;
        ArtModelSet<ImageToImageUserArtModel> imageSet;
        imageSet.insert(image);
        GlobalVarManager::imageToImageArtModels.setWrappedValue(imageSet);
        EXPECT_FALSE(stored(QStringLiteral("imageToImageArtModels")).isValid()) << number;
    }
    const auto now = GlobalVarManager::textToImageArtModels.wrappedValue();
    ASSERT_EQ(now.size(), 1);
    EXPECT_EQ(now.values().first().request.textPrompts.first().text, QStringLiteral("kept"));
}

TEST(Storage, AValueThatCannotBeWrittenDoesNotDisturbAnUnreadableStoredValue)
{
    storeForeign(QStringLiteral("imageToImageArtModels"), QByteArray("[{\"id\":"));
    ImageToImageUserArtModel image = imageArtwork();
    image.request.textPrompts.first().weight = std::numeric_limits<double>::quiet_NaN();
    ArtModelSet<ImageToImageUserArtModel> set;
    set.insert(image);
    GlobalVarManager::imageToImageArtModels.setWrappedValue(set);

    EXPECT_EQ(stored(QStringLiteral("imageToImageArtModels")).toByteArray(), QByteArray("[{\"id\":"));
    EXPECT_FALSE(stored(QStringLiteral("imageToImageArtModels.unreadable")).isValid());
}

TEST(Storage, AFiftyMegabyteBlobReadsAsTheDefaultAndIsKeptWhole)
{
    constexpr qsizetype fiftyMegabytes = 50 * 1024 * 1024;
    QByteArray longText(fiftyMegabytes, 'x');
    longText.front() = '"';
    longText.back() = '"';
    const struct
    {
        QByteArray blob;
        const char *what;
    } cases[] = {
        {QByteArray(fiftyMegabytes, '['), "arrays nested fifty million deep"},
        {longText, "one long JSON text"},
        {QByteArray(fiftyMegabytes, '\x9c'), "bytes that are not JSON"},
    };
    for (const auto &c : cases) {
        storeForeign(QStringLiteral("textToImageArtModels"), c.blob);
        EXPECT_TRUE(GlobalVarManager::textToImageArtModels.wrappedValue().isEmpty()) << c.what;

        ArtModelSet<TextToImageUserArtModel> set;
        set.insert(textArtwork());
        GlobalVarManager::textToImageArtModels.setWrappedValue(set);

        EXPECT_EQ(GlobalVarManager::textToImageArtModels.wrappedValue().size(), 1) << c.what;
        const QByteArray keptAside = stored(QStringLiteral("textToImageArtModels.unreadable")).toByteArray();
        EXPECT_EQ(keptAside.size(), fiftyMegabytes) << c.what;
        EXPECT_TRUE(keptAside == c.blob) << c.what;
    }
}

TEST(Storage, ANumberBeyondTheRangeOfADoubleNeverStopsLaterWrites)
{
    QByteArray fixture = TestFiles::fixture("textToImageArtModels.json");
    fixture.replace("\"weight\":0.5", "\"weight\":1e400");
    storeForeign(QStringLiteral("textToImageArtModels"), fixture);

    ArtModelSet<TextToImageUserArtModel> set = GlobalVarManager::textToImageArtModels.wrappedValue();
    const TextToImageUserArtModel newArtwork = textArtwork();
    set.insert(newArtwork);
    GlobalVarManager::textToImageArtModels.setWrappedValue(set);

    EXPECT_TRUE(GlobalVarManager::textToImageArtModels.wrappedValue().contains(newArtwork));
}

TEST(Storage, TextWithABrokenSurrogateStaysReadable)
{
    const QString broken = QStringLiteral("half ") + QChar(0xD83D) + QStringLiteral(" a pair");
    GlobalVarManager::promptPresets.setWrappedValue({preset(broken, {QString(QChar(0xDE00))})});
    const QList<PromptPreset> read = GlobalVarManager::promptPresets.wrappedValue();
    ASSERT_EQ(read.size(), 1) << testing::PrintToString(stored(QStringLiteral("promptPresets")));
    EXPECT_TRUE(read.first().name.startsWith(QStringLiteral("half "))) << read.first().name.toStdString();
}
