#include "ArtworkSamples.h"
#include "Persistence/GlobalVarManager.h"
#include "PrintTo.h"
#include "TestFiles.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QtConcurrent/QtConcurrentRun>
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

// The keys under which parts of a key's values were kept aside, in order.
QStringList keptAsideKeys(const QString &key)
{
    return Defaults::standard().keys().filter(
        QRegularExpression(QStringLiteral("^%1\\.unreadable\\.\\d+$").arg(QRegularExpression::escape(key))));
}

QJsonValue jsonOf(const QVariant &stored)
{
    return QJsonDocument::fromJson("[" + stored.toByteArray() + "]").array().first();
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

// Nothing is lost to bad data: each unreadable value is kept aside under a key of its own
// before it is replaced, and a second one never takes the first one's key.
TEST(Storage, BadStoredDataReadsAsTheDefaultAndIsKeptAsideUnderAKeyOfItsOwnAtTheNextWrite)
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
        int keptAside = 0;
        for (const auto &bad : badData) {
            const std::string label = target.key.toStdString() + " holding " + bad.what;
            storeForeign(target.key, bad.value);

            EXPECT_TRUE(target.readsAsDefault()) << label;
            // Reading changes nothing: the value stays stored as it was.
            EXPECT_EQ(stored(target.key), bad.value) << label;
            EXPECT_EQ(keptAsideKeys(target.key).size(), keptAside) << label;

            target.writeSomething();
            EXPECT_FALSE(target.readsAsDefault()) << label;
            const QString asideKey = target.key + QStringLiteral(".unreadable.%1").arg(++keptAside);
            // An artwork set keeps aside only its records that do not read, as a set of their
            // own: for "[{}]", the same bytes.
            EXPECT_EQ(stored(asideKey), bad.value) << label;
        }
        Defaults::standard().synchronize();
        EXPECT_EQ(keptAsideKeys(target.key).size(), std::size(badData)) << target.key.toStdString();
    }
}

// One damaged artwork hides only itself: the others show and stay, and it is kept aside
// as it was stored when the set is next written.
TEST(Storage, ADamagedArtworkHidesOnlyItselfAndIsKeptAsideAtTheNextWrite)
{
    QJsonArray artworks = QJsonDocument::fromJson(TestFiles::fixture("textToImageArtModels.json")).array();
    QJsonObject damaged = artworks.at(1).toObject();
    damaged.remove(QStringLiteral("result"));
    artworks.replace(1, damaged);
    storeForeign(QStringLiteral("textToImageArtModels"),
                 QJsonDocument(artworks).toJson(QJsonDocument::Compact));

    const auto read = GlobalVarManager::textToImageArtModels.wrappedValue();
    ASSERT_EQ(read.size(), 1);
    EXPECT_EQ(JsonForm::fromUuid(read.values().first().id), artworks.at(0)[QStringLiteral("id")].toString());
    EXPECT_TRUE(keptAsideKeys(QStringLiteral("textToImageArtModels")).isEmpty());

    const TextToImageUserArtModel newArtwork = textArtwork();
    ASSERT_TRUE(GlobalVarManager::insert(newArtwork).result());

    EXPECT_EQ(GlobalVarManager::textToImageArtModels.wrappedValue().size(), 2);
    EXPECT_EQ(keptAsideKeys(QStringLiteral("textToImageArtModels")),
              QStringList{QStringLiteral("textToImageArtModels.unreadable.1")});
    EXPECT_EQ(jsonOf(stored(QStringLiteral("textToImageArtModels.unreadable.1"))),
              QJsonValue(QJsonArray{damaged}));
    // So does the next run.
    Defaults::setStandard(nullptr);
    EXPECT_EQ(GlobalVarManager::textToImageArtModels.wrappedValue().size(), 2);
}

// However many records of a set do not read, they are kept aside together, each exactly as
// it was stored, under one key; the records that read stay in the set.
TEST(Storage, TheRecordsOfASetThatDoNotReadAreKeptAsideTogetherUnderOneKey)
{
    const QByteArray good = TestFiles::fixture("textToImageArtModels.json").trimmed();
    const QList<QByteArray> damaged{R"({"id":"not an identifier"})", R"([1, 2])",
                                    R"({"id" : "8C2D6A4E", "x":{}})"};
    const std::optional<QList<QByteArrayView>> readable = JsonForm::arrayElements(good);
    ASSERT_TRUE(readable && readable->size() == 2);
    // The fixture's two records, with a damaged one before, between and after them.
    const QList<QByteArray> records{damaged[0], readable->at(0).toByteArray(), damaged[1],
                                    readable->at(1).toByteArray(), damaged[2]};
    storeForeign(QStringLiteral("textToImageArtModels"), '[' + records.join(',') + ']');
    EXPECT_EQ(GlobalVarManager::textToImageArtModels.wrappedValue().size(), 2);

    ASSERT_TRUE(GlobalVarManager::insert(textArtwork()).result());

    EXPECT_EQ(GlobalVarManager::textToImageArtModels.wrappedValue().size(), 3);
    EXPECT_EQ(keptAsideKeys(QStringLiteral("textToImageArtModels")),
              QStringList{QStringLiteral("textToImageArtModels.unreadable.1")});
    EXPECT_EQ(stored(QStringLiteral("textToImageArtModels.unreadable.1")).toByteArray(),
              '[' + damaged.join(',') + ']');
}

TEST(Storage, UnreadablePresetsReadAsNoneAndAreKeptAsideWhenTheNextPresetIsSaved)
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
    EXPECT_EQ(stored(QStringLiteral("promptPresets.unreadable.1")).toByteArray(), unreadable);
}

// Many stores at once, from several threads, lose none of each other's artworks.
TEST(Storage, ChangesFromSeveralThreadsAreMadeOneAfterAnother)
{
    QList<QFuture<bool>> stores;
    for (int i = 0; i < 8; ++i) {
        stores << QtConcurrent::run([i] {
            QList<QFuture<Outcome>> mine;
            for (int n = 0; n < 25; ++n) {
                mine << GlobalVarManager::insert(textArtwork(QStringLiteral("thread %1, %2").arg(i).arg(n)));
            }
            bool all = true;
            for (QFuture<Outcome> &store : mine) {
                all = store.result() && all;
            }
            return all;
        });
    }
    for (QFuture<bool> &store : stores) {
        EXPECT_TRUE(store.result());
    }
    EXPECT_EQ(GlobalVarManager::textToImageArtModels.wrappedValue().size(), 200);
    Defaults::setStandard(nullptr);
    EXPECT_EQ(GlobalVarManager::textToImageArtModels.wrappedValue().size(), 200);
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

    Defaults::standard().synchronize();
    for (const char *key : {"sessionCount", "textToImageArtModels", "installDate"}) {
        EXPECT_TRUE(keptAsideKeys(QLatin1String(key)).isEmpty()) << key;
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
            EXPECT_FALSE(GlobalVarManager::textToImageArtModels.setWrappedValue(set).result()) << number;
            EXPECT_FALSE(GlobalVarManager::insert(bad).result()) << number;

            EXPECT_EQ(stored(QStringLiteral("textToImageArtModels")).toByteArray(), keptBytes) << number;
            EXPECT_TRUE(keptAsideKeys(QStringLiteral("textToImageArtModels")).isEmpty()) << number;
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
    EXPECT_TRUE(keptAsideKeys(QStringLiteral("imageToImageArtModels")).isEmpty());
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
    int keptAside = 0;
    for (const auto &c : cases) {
        storeForeign(QStringLiteral("textToImageArtModels"), c.blob);
        EXPECT_TRUE(GlobalVarManager::textToImageArtModels.wrappedValue().isEmpty()) << c.what;

        ArtModelSet<TextToImageUserArtModel> set;
        set.insert(textArtwork());
        GlobalVarManager::textToImageArtModels.setWrappedValue(set);

        EXPECT_EQ(GlobalVarManager::textToImageArtModels.wrappedValue().size(), 1) << c.what;
        const QByteArray aside =
            stored(QStringLiteral("textToImageArtModels.unreadable.%1").arg(++keptAside)).toByteArray();
        EXPECT_EQ(aside.size(), fiftyMegabytes) << c.what;
        EXPECT_TRUE(aside == c.blob) << c.what;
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

TEST(Storage, TypedTextComesBackUnchangedAfterAWriteAndARead)
{
    const auto units = [](std::initializer_list<char16_t> codes) {
        QString text;
        for (const char16_t code : codes) {
            text += QChar(code);
        }
        return text;
    };
    const QString prompts[] = {
        QStringLiteral("a lone half ") + QChar(0xD83D) + QStringLiteral(" of a pair"),
        units({0xDE00, u'x', 0xD800}),
        QStringLiteral("a whole pair ") + units({0xD83D, 0xDE00}) + QStringLiteral(" and \"quotes\"\n"),
    };
    ArtModelSet<TextToImageUserArtModel> set;
    for (const QString &prompt : prompts) {
        set.insert(textArtwork(prompt));
    }
    ASSERT_TRUE(GlobalVarManager::textToImageArtModels.setWrappedValue(set).result());
    // A new store reads the file, not what the old one kept in memory.
    Defaults::setStandard(nullptr);

    const ArtModelSet<TextToImageUserArtModel> read = GlobalVarManager::textToImageArtModels.wrappedValue();
    ASSERT_EQ(read.size(), set.size());
    for (qsizetype i = 0; i < set.size(); ++i) {
        EXPECT_EQ(read.values().at(i).id, set.values().at(i).id);
        EXPECT_EQ(read.values().at(i).request.textPrompts.value(0).text, prompts[i]) << i;
    }
}
