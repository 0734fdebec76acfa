#include "ArtworkSamples.h"
#include "Persistence/GlobalVarManager.h"
#include "PrintTo.h"
#include "TestFiles.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>

using namespace ArtworkSamples;

namespace {

using FinishReason = ImageResponseModel::FinishReason;

QUuid uuid(const char *text)
{
    return QUuid::fromString(QLatin1String(text));
}

QDateTime referenceSeconds(qint64 milliseconds)
{
    return QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC).addMSecs(milliseconds);
}

template <typename Art>
const Art *findArtwork(const ArtModelSet<Art> &set, const char *id)
{
    const auto found =
        std::find_if(set.begin(), set.end(), [id](const Art &art) { return art.id == uuid(id); });
    return found == set.end() ? nullptr : &*found;
}

QJsonArray storedArray(const QString &key)
{
    return QJsonDocument::fromJson(Defaults::standard().object(key).toByteArray()).array();
}

QJsonObject objectWithId(const QJsonArray &array, const QJsonValue &id)
{
    for (const QJsonValue &element : array) {
        if (element.toObject().value(QStringLiteral("id")) == id) {
            return element.toObject();
        }
    }
    return {};
}

// Every place of a JSON value where a null stands or an "id" is not upper case.
void findFaults(const QJsonValue &value, const QString &path, QStringList &faults)
{
    static const QRegularExpression upperCaseUuid(
        QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));
    if (value.isNull()) {
        faults << path + QStringLiteral(" is null");
    } else if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i) {
            findFaults(array.at(i), path + QStringLiteral("[%1]").arg(i), faults);
        }
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (it.key() == u"id" && !upperCaseUuid.match(it.value().toString()).hasMatch()) {
                faults << path + QStringLiteral(".id is ") + it.value().toString();
            }
            findFaults(it.value(), path + QLatin1Char('.') + it.key(), faults);
        }
    }
}

// A set of artworks as the app writes it, with one record's text damaged.
struct DamagedSet
{
    QList<TextToImageUserArtModel> artworks;
    qsizetype damagedIndex = 0;
    QByteArray damagedRecord;
    QByteArray text;
};

QByteArray recordText(const TextToImageUserArtModel &artwork)
{
    JsonWriter json;
    artwork.write(json);
    return json.bytes();
}

// Four artworks; the one at `index` damaged by `damage`, and the file cut right after it
// when `cutTheFile` (the damaged one is the last then).
DamagedSet damagedSet(const std::function<QByteArray(const QByteArray &)> &damage, bool cutTheFile = false)
{
    DamagedSet set;
    for (const char *prompt : {"a \"quoted\" cat, {curly} and [square]", "a fox", "an owl", "a heron"}) {
        set.artworks << textArtwork(QString::fromUtf8(prompt), {picture(1), picture(2)});
    }
    set.damagedIndex = cutTheFile ? set.artworks.size() - 1 : 2;
    QByteArrayList records;
    for (const TextToImageUserArtModel &artwork : set.artworks) {
        records << recordText(artwork);
    }
    set.damagedRecord = damage(records[set.damagedIndex]);
    records[set.damagedIndex] = set.damagedRecord;
    set.text = '[' + records.join(',') + (cutTheFile ? "" : "]");
    return set;
}

QList<QUuid> idsOf(const QList<TextToImageUserArtModel> &artworks)
{
    QList<QUuid> ids;
    for (const TextToImageUserArtModel &artwork : artworks) {
        ids << artwork.id;
    }
    return ids;
}

} // namespace

TEST(StoredArtworkJson, ReadsTextArtworksThatAnotherProgramWroteFieldForField)
{
    const auto set = ArtModelSet<TextToImageUserArtModel>::fromJson(
        QJsonDocument::fromJson(TestFiles::fixture("textToImageArtModels.json")).array());
    ASSERT_TRUE(set.has_value());
    ASSERT_EQ(set->size(), 2);

    const auto *lighthouse = findArtwork(*set, "8C2D6A4E-3B1F-4C7A-9E55-0D1B2A3C4E5F");
    ASSERT_NE(lighthouse, nullptr);
    StoredTextRequestModel request;
    request.textPrompts = {Prompt{QStringLiteral("a lighthouse at dusk, oil painting"), 1.0}};
    request.height = 1344;
    request.width = 768;
    request.samples = 1;
    request.stylePreset = QStringLiteral("digital-art");
    EXPECT_EQ(lighthouse->request, request);
    const StoredResponseModel result{
        referenceSeconds(Q_INT64_C(786297600250)),
        {StoredImageModel{uuid("0F1E2D3C-4B5A-4968-8776-A5B4C3D2E1F0"),
                          QStringLiteral("0F1E2D3C-4B5A-4968-8776-A5B4C3D2E1F0.jpg"), 1234567890,
                          FinishReason::success}},
        QStringLiteral("a lighthouse at dusk/oil painting")};
    EXPECT_EQ(lighthouse->result, result);

    const auto *cat = findArtwork(*set, "5D7E9F11-2233-4455-8677-8899AABBCCDD");
    ASSERT_NE(cat, nullptr);
    StoredTextRequestModel catRequest;
    catRequest.translatedPrompt = QStringLiteral("un chat \"roux\"");
    catRequest.textPrompts = {Prompt{QStringLiteral("a ginger cat"), 0.5},
                              Prompt{QStringLiteral("on a windowsill"), 1.0}};
    catRequest.imageStrength = 0.35;
    catRequest.height = 1024;
    catRequest.width = 1024;
    catRequest.cfgScale = 7;
    catRequest.clipGuidancePreset = QStringLiteral("FAST_BLUE");
    catRequest.sampler = QStringLiteral("K_DPM_2");
    catRequest.samples = 2;
    catRequest.seed = 42;
    catRequest.steps = 30;
    EXPECT_EQ(cat->request, catRequest);
    const StoredResponseModel catResult{
        referenceSeconds(Q_INT64_C(700000000500)),
        {StoredImageModel{uuid("A1B2C3D4-E5F6-4789-8ABC-DEF012345678"),
                          QStringLiteral("A1B2C3D4-E5F6-4789-8ABC-DEF012345678.jpg"), Q_INT64_C(4294967295),
                          FinishReason::contentFiltered},
         StoredImageModel{uuid("B2C3D4E5-F6A7-4890-9BCD-EF0123456789"),
                          QStringLiteral("B2C3D4E5-F6A7-4890-9BCD-EF0123456789.jpg"), 0,
                          FinishReason::error}},
        std::nullopt};
    EXPECT_EQ(cat->result, catResult);
}

TEST(StoredArtworkJson, ReadsImageArtworksThatAnotherProgramWroteFieldForField)
{
    const auto set = ArtModelSet<ImageToImageUserArtModel>::fromJson(
        QJsonDocument::fromJson(TestFiles::fixture("imageToImageArtModels.json")).array());
    ASSERT_TRUE(set.has_value());
    ASSERT_EQ(set->size(), 2);

    const auto *street = findArtwork(*set, "C0FFEE00-1111-4222-8333-444455556666");
    ASSERT_NE(street, nullptr);
    StoredImageRequestModel request;
    request.textPrompts = {Prompt{QStringLiteral("the same street in winter"), 1.0}};
    request.imageName = QStringLiteral("E7D6C5B4-A392-4817-9605-F4E3D2C1B0A9.jpg");
    request.initImageMode = QStringLiteral("IMAGE_STRENGTH");
    request.imageStrength = 0.6;
    request.height = 896;
    request.width = 1152;
    request.samples = 1;
    request.stylePreset = QStringLiteral("photographic");
    EXPECT_EQ(street->request, request);
    const StoredResponseModel result{
        referenceSeconds(Q_INT64_C(786297600250)),
        {StoredImageModel{uuid("D1E2F3A4-B5C6-4D7E-8F90-A1B2C3D4E5F6"),
                          QStringLiteral("D1E2F3A4-B5C6-4D7E-8F90-A1B2C3D4E5F6.jpg"), 987654321,
                          FinishReason::success}},
        QStringLiteral("la misma calle en invierno")};
    EXPECT_EQ(street->result, result);

    const auto *sketch = findArtwork(*set, "DEADBEEF-0000-4000-8000-000000000001");
    ASSERT_NE(sketch, nullptr);
    EXPECT_EQ(sketch->request.initImageMode, std::nullopt);
    EXPECT_EQ(sketch->request.imageStrength, std::nullopt);
    EXPECT_EQ(sketch->request.imageName, QStringLiteral("F0E1D2C3-B4A5-4697-8879-6A5B4C3D2E1F.jpg"));
    EXPECT_TRUE(sketch->result.artifacts.isEmpty());
    EXPECT_EQ(sketch->result.date, referenceSeconds(Q_INT64_C(786297601500)));
}

TEST(StoredArtworkJson, WritesBackWhatAnotherProgramWroteMemberForMember)
{
    const struct
    {
        const char *fixture;
        QString key;
        std::function<void()> readAndWriteBack;
    } cases[] = {
        {"textToImageArtModels.json", QStringLiteral("textToImageArtModels"),
         [] {
             GlobalVarManager::textToImageArtModels.setWrappedValue(
                 GlobalVarManager::textToImageArtModels.wrappedValue());
         }},
        {"imageToImageArtModels.json", QStringLiteral("imageToImageArtModels"),
         [] {
             GlobalVarManager::imageToImageArtModels.setWrappedValue(
                 GlobalVarManager::imageToImageArtModels.wrappedValue());
         }},
    };
    for (const auto &c : cases) {
        const QJsonArray original = QJsonDocument::fromJson(TestFiles::fixture(c.fixture)).array();
        Defaults::standard().setObject(c.key, TestFiles::fixture(c.fixture));
        c.readAndWriteBack();

        const QJsonArray written = storedArray(c.key);
        ASSERT_EQ(written.size(), original.size()) << c.fixture;
        for (const QJsonValue &artwork : original) {
            const QJsonValue id = artwork.toObject().value(QStringLiteral("id"));
            EXPECT_EQ(objectWithId(written, id), artwork.toObject()) << c.fixture;
        }
        Defaults::standard().synchronize();
        EXPECT_TRUE(Defaults::standard().keys().filter(c.key + QStringLiteral(".unreadable")).isEmpty())
            << c.fixture;
    }
}

TEST(StoredArtworkJson, WritesUpperCaseIdsAndNoNullsEvenForALowerCaseIdItRead)
{
    QByteArray fixture = TestFiles::fixture("imageToImageArtModels.json");
    fixture.replace("C0FFEE00-1111-4222-8333-444455556666", "c0ffee00-1111-4222-8333-444455556666");
    Defaults::standard().setObject(QStringLiteral("imageToImageArtModels"), fixture);
    ArtModelSet<ImageToImageUserArtModel> set = GlobalVarManager::imageToImageArtModels.wrappedValue();
    ASSERT_EQ(set.size(), 2);
    set.insert(imageArtwork());
    GlobalVarManager::imageToImageArtModels.setWrappedValue(set);

    ArtModelSet<TextToImageUserArtModel> textSet;
    textSet.insert(textArtwork());
    GlobalVarManager::textToImageArtModels.setWrappedValue(textSet);

    for (const QString &key :
         {QStringLiteral("imageToImageArtModels"), QStringLiteral("textToImageArtModels")}) {
        const QJsonArray written = storedArray(key);
        EXPECT_FALSE(written.isEmpty()) << key.toStdString();
        QStringList faults;
        findFaults(written, key, faults);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QStringLiteral("; ")).toStdString();
    }
    EXPECT_FALSE(objectWithId(storedArray(QStringLiteral("imageToImageArtModels")),
                              QStringLiteral("C0FFEE00-1111-4222-8333-444455556666"))
                     .isEmpty());
}

TEST(StoredArtworkJson, AnArtworkIsAnObjectOfIdRequestAndResult)
{
    const TextToImageUserArtModel artwork = textArtwork();
    const QJsonObject json = artwork.toJson();
    EXPECT_EQ(json.keys(),
              (QStringList{QStringLiteral("id"), QStringLiteral("request"), QStringLiteral("result")}));
    EXPECT_EQ(json.value(QStringLiteral("id")),
              QJsonValue(artwork.id.toString(QUuid::WithoutBraces).toUpper()));

    for (const char *missing : {"id", "request", "result"}) {
        QJsonObject partial = json;
        partial.remove(QLatin1String(missing));
        EXPECT_EQ(TextToImageUserArtModel::fromJson(partial), std::nullopt) << missing;
    }
    QJsonObject extra = json;
    extra.insert(QStringLiteral("favourite"), true);
    const auto read = TextToImageUserArtModel::fromJson(extra);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->request, artwork.request);
    EXPECT_EQ(read->result, artwork.result);
}

TEST(ArtModelSet, ArtworksAreTheSameArtworkWhenTheirIdsAreEqual)
{
    TextToImageUserArtModel first = textArtwork(QStringLiteral("a cat"));
    TextToImageUserArtModel sameId = textArtwork(QStringLiteral("a dog"));
    sameId.id = first.id;
    EXPECT_TRUE(first == sameId);
    EXPECT_EQ(qHash(first), qHash(sameId));
    EXPECT_FALSE(first == textArtwork(QStringLiteral("a cat")));

    ImageToImageUserArtModel image = imageArtwork(QStringLiteral("a.jpg"));
    ImageToImageUserArtModel sameImageId = imageArtwork(QStringLiteral("b.jpg"));
    sameImageId.id = image.id;
    EXPECT_TRUE(image == sameImageId);
    EXPECT_EQ(qHash(image), qHash(sameImageId));
}

TEST(ArtModelSet, InsertingAKnownIdKeepsTheMemberThatIsThere)
{
    ArtModelSet<TextToImageUserArtModel> set;
    const TextToImageUserArtModel original = textArtwork(QStringLiteral("original"));
    EXPECT_TRUE(set.insert(original));
    TextToImageUserArtModel regenerated = textArtwork(QStringLiteral("regenerated"));
    regenerated.id = original.id;
    EXPECT_FALSE(set.insert(regenerated));

    ASSERT_EQ(set.size(), 1);
    EXPECT_EQ(set.values().first().request.textPrompts.first().text, QStringLiteral("original"));
    EXPECT_EQ(set.values().first().result, original.result);
}

TEST(ArtModelSet, RemovingTakesOutTheMemberWithTheIdWhateverItHolds)
{
    ArtModelSet<ImageToImageUserArtModel> set;
    const ImageToImageUserArtModel kept = imageArtwork(QStringLiteral("kept.jpg"));
    const ImageToImageUserArtModel stored = imageArtwork(QStringLiteral("stored.jpg"));
    set.insert(kept);
    set.insert(stored);
    set.insert(imageArtwork(QStringLiteral("last.jpg")));

    ImageToImageUserArtModel other = imageArtwork(QStringLiteral("other.jpg"), {});
    other.id = stored.id;
    EXPECT_TRUE(set.remove(other));
    EXPECT_FALSE(set.remove(other));

    EXPECT_EQ(set.size(), 2);
    EXPECT_FALSE(set.contains(stored));
    ASSERT_NE(set.member(kept), nullptr);
    EXPECT_EQ(set.member(kept)->request.imageName, QStringLiteral("kept.jpg"));
}

TEST(ArtModelSet, FindsEveryRemainingMemberAfterRemovalsAnywhere)
{
    QList<TextToImageUserArtModel> artworks;
    ArtModelSet<TextToImageUserArtModel> set;
    for (int i = 0; i < 6; ++i) {
        artworks.append(textArtwork(QStringLiteral("artwork %1").arg(i)));
        set.insert(artworks.last());
    }
    for (const int removed : {0, 5, 2}) {
        EXPECT_TRUE(set.remove(artworks.at(removed))) << removed;
    }
    EXPECT_EQ(set.size(), 3);
    for (int i = 0; i < 6; ++i) {
        const bool kept = i == 1 || i == 3 || i == 4;
        EXPECT_EQ(set.contains(artworks.at(i)), kept) << i;
        const TextToImageUserArtModel *member = set.member(artworks.at(i));
        if (kept) {
            ASSERT_NE(member, nullptr) << i;
            EXPECT_EQ(member->request, artworks.at(i).request) << i;
        }
    }
    EXPECT_TRUE(set.remove(artworks.at(4)));
    EXPECT_TRUE(set.insert(artworks.at(0)));
    EXPECT_EQ(set.member(artworks.at(3))->request, artworks.at(3).request);
    EXPECT_EQ(set.member(artworks.at(0))->request, artworks.at(0).request);
}

TEST(ArtModelSet, OfTwoStoredArtworksWithOneIdTheFirstIsRead)
{
    const QByteArray json = R"([
        {"id":"8C2D6A4E-3B1F-4C7A-9E55-0D1B2A3C4E5F","request":{"textPrompts":[{"text":"first","weight":1}],
         "height":1,"width":1,"samples":1},"result":{"date":0,"artifacts":[]}},
        {"id":"8c2d6a4e-3b1f-4c7a-9e55-0d1b2a3c4e5f","request":{"textPrompts":[{"text":"second","weight":1}],
         "height":1,"width":1,"samples":1},"result":{"date":0,"artifacts":[]}}])";
    Defaults::standard().setObject(QStringLiteral("textToImageArtModels"), json);

    const auto set = GlobalVarManager::textToImageArtModels.wrappedValue();
    ASSERT_EQ(set.size(), 1);
    EXPECT_EQ(set.values().first().request.textPrompts.first().text, QStringLiteral("first"));
    // The second is not lost when the set is written again.
    GlobalVarManager::textToImageArtModels.setWrappedValue(set).waitForFinished();
    EXPECT_TRUE(Defaults::standard()
                    .object(QStringLiteral("textToImageArtModels.unreadable.1"))
                    .toByteArray()
                    .contains("second"));
}

TEST(ArtModelSet, AnArtworkThatDoesNotReadIsLeftOutAndHandedBackAsItWasStored)
{
    QJsonArray artworks = QJsonDocument::fromJson(TestFiles::fixture("imageToImageArtModels.json")).array();
    const struct
    {
        const char *member;
        QJsonValue value;
    } faults[] = {
        {"result", QJsonValue(QJsonValue::Undefined)},  {"request", QJsonValue(QJsonValue::Undefined)},
        {"id", QJsonValue(QJsonValue::Undefined)},      {"id", QJsonValue(QJsonValue::Null)},
        {"id", QJsonValue(QStringLiteral("8C2D6A4E"))}, {"result", QJsonValue(QStringLiteral("{}"))},
    };
    for (const auto &fault : faults) {
        QJsonArray broken = artworks;
        QJsonObject second = broken.at(1).toObject();
        if (fault.value.isUndefined()) {
            second.remove(QLatin1String(fault.member));
        } else {
            second.insert(QLatin1String(fault.member), fault.value);
        }
        broken.replace(1, second);
        const QByteArray text = QJsonDocument(broken).toJson(QJsonDocument::Indented);
        QList<QByteArray> unreadable;
        const auto set = ArtModelSet<ImageToImageUserArtModel>::fromJsonKeepingUnreadable(text, unreadable);
        ASSERT_TRUE(set.has_value()) << fault.member;
        EXPECT_EQ(set->size(), artworks.size() - 1) << fault.member;
        // Handed back as it stands in the stored text.
        ASSERT_EQ(unreadable.size(), 1) << fault.member;
        EXPECT_TRUE(text.contains(unreadable.first())) << fault.member;
        EXPECT_EQ(QJsonDocument::fromJson(unreadable.first()).object(), second) << fault.member;

        Defaults::standard().setObject(QStringLiteral("imageToImageArtModels"), text);
        EXPECT_EQ(GlobalVarManager::imageToImageArtModels.wrappedValue().size(), artworks.size() - 1)
            << fault.member;
    }
    QList<QByteArray> unreadable;
    EXPECT_EQ(ArtModelSet<ImageToImageUserArtModel>::fromJsonKeepingUnreadable("{}", unreadable),
              std::nullopt);
}

// A damaged record costs that record alone, whatever the damage: the others read in their
// stored order, and the damaged one is handed back as it stands, to be kept aside.
TEST(ArtModelSet, ADamagedRecordCostsThatRecordAloneWhateverTheDamage)
{
    const auto replaced = [](const char *from, const QByteArray &to) {
        return [from, to](QByteArray record) {
            const qsizetype at = record.indexOf(from);
            return record.replace(at, qsizetype(strlen(from)), to);
        };
    };
    const struct
    {
        const char *what;
        std::function<QByteArray(const QByteArray &)> damage;
        bool cutTheFile = false;
    } damages[] = {
        {"cut short after its first byte", [](const QByteArray &r) { return r.left(1); }},
        {"cut short in its request", [](const QByteArray &r) { return r.left(r.indexOf("\"width\"") + 3); }},
        {"cut short in its result",
         [](const QByteArray &r) { return r.left(r.indexOf("\"artifacts\"") + 14); }},
        {"cut short before its last byte", [](const QByteArray &r) { return r.chopped(1); }},
        {"the file cut short in it", [](const QByteArray &r) { return r.left(r.size() / 2); }, true},
        {"a quote lost", replaced("\"request\"", "request\"")},
        {"a quote added", replaced("an owl", "an \"owl")},
        {"an escape added before a quote", replaced("owl\"", "owl\\\"")},
        {"a bracket flipped", [](QByteArray r) { return r.replace(r.size() - 1, 1, "]"); }},
        {"a bracket lost", [](const QByteArray &r) { return r.chopped(1); }},
        {"a bracket added", replaced("\"result\":", "\"result\":{")},
        {"a byte that is no UTF-8", replaced("owl", "o\xffl")},
        {"a stray byte between two members", replaced(",\"result\"", ",x\"result\"")},
    };
    for (const auto &damage : damages) {
        SCOPED_TRACE(damage.what);
        const DamagedSet stored = damagedSet(damage.damage, damage.cutTheFile);
        ASSERT_NE(stored.damagedRecord, recordText(stored.artworks[stored.damagedIndex]));
        QList<TextToImageUserArtModel> others = stored.artworks;
        others.removeAt(stored.damagedIndex);

        QList<QByteArray> unreadable;
        const auto set =
            ArtModelSet<TextToImageUserArtModel>::fromJsonKeepingUnreadable(stored.text, unreadable);
        ASSERT_TRUE(set.has_value());
        EXPECT_EQ(idsOf(set->values()), idsOf(others));
        EXPECT_EQ(unreadable, QList<QByteArray>{stored.damagedRecord});

        // The app shows the others, and keeps the damaged one aside at the next write.
        Defaults::standard().setObject(QStringLiteral("textToImageArtModels"), stored.text);
        Defaults::setStandard(nullptr);
        EXPECT_EQ(idsOf(GlobalVarManager::textToImageArtModels.wrappedValue().values()), idsOf(others));
        const TextToImageUserArtModel added = textArtwork();
        ASSERT_TRUE(GlobalVarManager::insert(added).result());
        Defaults::setStandard(nullptr);
        EXPECT_EQ(idsOf(GlobalVarManager::textToImageArtModels.wrappedValue().values()),
                  idsOf(others << added));
        // Kept aside as a set of its own, under a key no earlier damage took.
        const QStringList keptAside = GlobalVarManager::textToImageArtModels.keptAsideKeys();
        ASSERT_FALSE(keptAside.isEmpty());
        EXPECT_EQ(Defaults::standard().object(keptAside.last()).toByteArray(),
                  '[' + stored.damagedRecord + ']');
    }
}

// Every single flipped bit in one record costs at most that record; what is damaged is
// handed back whole.
TEST(ArtModelSet, NoFlippedBitInARecordCostsAnotherRecord)
{
    const DamagedSet clean = damagedSet([](const QByteArray &r) { return r; });
    const qsizetype recordStart = clean.text.indexOf(clean.damagedRecord);
    QList<TextToImageUserArtModel> others = clean.artworks;
    others.removeAt(clean.damagedIndex);
    for (qsizetype at = recordStart; at < recordStart + clean.damagedRecord.size(); ++at) {
        for (int bit = 0; bit < 8; ++bit) {
            QByteArray text = clean.text;
            text[at] = char(text[at] ^ (1 << bit));
            const QByteArray damagedRecord = text.mid(recordStart, clean.damagedRecord.size());
            QList<QByteArray> unreadable;
            const auto set =
                ArtModelSet<TextToImageUserArtModel>::fromJsonKeepingUnreadable(text, unreadable);
            const std::string where =
                "byte " + std::to_string(at - recordStart) + " bit " + std::to_string(bit);
            ASSERT_TRUE(set.has_value()) << where;
            QList<QUuid> read = idsOf(set->values());
            if (unreadable.isEmpty()) {
                // Still a record (another letter in a text, another digit in a number).
                ASSERT_EQ(read.size(), clean.artworks.size()) << where;
                read.removeAt(clean.damagedIndex);
            } else {
                EXPECT_EQ(QByteArrayList(unreadable).join(','), damagedRecord) << where;
            }
            EXPECT_EQ(read, idsOf(others)) << where;
        }
    }
}
