#include "CapturedMessages.h"
#include "FileSizeLimit.h"
#include "FolderSyncFailure.h"
#include "Generation/GenerationRequests.h"
#include "Generation/GenerationRoad.h"
#include "Localization/Localization.h"
#include "Network/ImageToImageService.h"
#include "Network/TextToImageService.h"
#include "OtherUser.h"
#include "Persistence/GlobalVarManager.h"
#include "Persistence/ReferenceImageFile.h"
#include "Platform/Foundation/FileDefaults.h"
#include "Platform/Foundation/FileManager.h"
#include "Platform/Foundation/RunOnWorker.h"
#include "PrintTo.h"
#include "ScriptedServer.h"
#include "TestPictures.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>
#include <QThreadPool>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QImage noise(int side)
{
    return TestPictures::noise(side, side);
}

// A reply with these picture files, seeded 1, 2, … in their order.
QByteArray replyWith(const QList<QByteArray> &pictureFiles)
{
    QJsonArray artifacts;
    for (const QByteArray &file : pictureFiles) {
        artifacts.append(QJsonObject{{u"base64"_s, QString::fromLatin1(file.toBase64())},
                                     {u"seed"_s, artifacts.size() + 1},
                                     {u"finishReason"_s, u"SUCCESS"_s}});
    }
    return QJsonDocument(QJsonObject{{u"artifacts"_s, artifacts}}).toJson(QJsonDocument::Compact);
}

QByteArray replyOf(const QImage &picture)
{
    return replyWith({TestPictures::bytesOf(picture)});
}

// What the user saw at the end of one press.
struct PressEnd
{
    bool shownResult = false;
    QString message;
};

// One press of the generate screen's road, text or image, to its end.
template <typename Art>
PressEnd press(const typename Art::RequestType &request)
{
    typename GenerationRoad<Art>::Service *service = nullptr;
    TextToImageService text;
    ImageToImageService image;
    if constexpr (GenerationRoad<Art>::isImageToImage) {
        service = &image;
    } else {
        service = &text;
    }
    std::optional<PressEnd> outcome;
    GenerationRoad<Art> road(GenerationRoad<Art>::Options::generateScreen(), *service,
                             {[](bool) {},
                              [&](const QString &message) {
                                  outcome = PressEnd{false, message};
                              },
                              [&](const Art &) {
                                  outcome = PressEnd{true, {}};
                              },
                              [](double, std::function<void()> block) { block(); }});
    road.generate(request);
    EXPECT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, 20000));
    return outcome.value_or(PressEnd{});
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// A set of stored artworks big enough that its file is larger than a small limit.
template <typename Art>
ArtModelSet<Art> manyArtworks()
{
    ArtModelSet<Art> set;
    for (int i = 0; i < 400; ++i) {
        typename Art::RequestType request;
        request.textPrompts = {Prompt{u"artwork %1"_s.arg(i), 1.0}};
        if constexpr (std::is_same_v<Art, ImageToImageUserArtModel>) {
            request.imageName = FileManager::pictureName(QUuid::createUuid());
        }
        set.insert(
            {QUuid::createUuid(), request, StoredResponseModel{QDateTime::currentDateTimeUtc(), {}, {}}});
    }
    return set;
}

// The generate screen's road over a scripted backend, with what stays on the disk read as
// the next run would read it.
class StorageFailure : public testing::Test
{
protected:
    void SetUp() override { qputenv("VESK_BACKEND_URL", server.url().toString().toUtf8()); }
    void TearDown() override { qunsetenv("VESK_BACKEND_URL"); }

    // One press of the generate screen, for an image artwork or a text one.
    static PressEnd pressGenerate(bool image)
    {
        return image ? press<ImageToImageUserArtModel>(GenerationRequests::image(
                           u"the same in winter"_s, Style(Style::noStyle), Size(Size::size1_1), 0.35F))
                     : press<TextToImageUserArtModel>(GenerationRequests::text(
                           u"a red kite"_s, Style(Style::noStyle), Size(Size::size1_1)));
    }
    static QString dataFolder() { return qEnvironmentVariable("VESK_DATA_DIR"); }
    static void restart() { Defaults::setStandard(nullptr); }
    // A run with no artwork stored and nothing counted today.
    static void restartWithNothingStored()
    {
        restart();
        GlobalVarManager::textToImageArtModels.setWrappedValue({});
        GlobalVarManager::imageToImageArtModels.setWrappedValue({});
        GlobalVarManager::dailyRequestCount.setWrappedValue(0);
    }
    static qsizetype storedArtworks()
    {
        restart();
        return GlobalVarManager::textToImageArtModels.wrappedValue().size() +
               GlobalVarManager::imageToImageArtModels.wrappedValue().size();
    }

    ScriptedServer server;
};

} // namespace

// A full disk (a file-size limit) at each step of a store, and a folder that cannot be
// written: the user sees the generic message and no result, nothing is counted (only a
// reply whose reference picture could not be kept counts on the generate screen, as the
// backend did answer), and no file of the failed store stays. The log says what could not
// be stored and why.
TEST_F(StorageFailure, AStoreThatCannotBeWrittenFailsWholeAndLeavesNothingBehind)
{
    constexpr rlim_t fullDisk = 64 * 1024;
    const QString generic = localizedString(u"request.error.somethingWentWrong"_s);
    const struct
    {
        const char *what;
        bool image;
        QImage reference;
        QImage replyPicture;
        bool manyStoredAlready;
        bool readOnlyResults;
        qint64 counted;
        const char *logged;
    } rows[] = {
        {"full disk as the reference picture is copied", true, noise(300), noise(8), false, false, 1,
         "cannot copy the reference picture for an artwork - .*File too large"},
        {"full disk as a picture is written",
         false,
         {},
         noise(300),
         false,
         false,
         0,
         "cannot store a generated picture - .*File too large"},
        {"full disk as the record is written", true, noise(8), noise(8), true, false, 0,
         "cannot store imageToImageArtModels - .*File too large"},
        {"results folder that cannot be written",
         false,
         {},
         noise(8),
         false,
         true,
         0,
         "cannot store a generated picture - .*Permission denied"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        restart();
        GlobalVarManager::textToImageArtModels.setWrappedValue({});
        GlobalVarManager::imageToImageArtModels.setWrappedValue(
            row.manyStoredAlready ? manyArtworks<ImageToImageUserArtModel>()
                                  : ArtModelSet<ImageToImageUserArtModel>());
        GlobalVarManager::dailyRequestCount.setWrappedValue(0);
        const qsizetype before = storedArtworks();
        if (row.manyStoredAlready) {
            const QString setFile =
                FileDefaults::fileOf(FileDefaults::standardFolder(), u"imageToImageArtModels"_s);
            ASSERT_GT(QFileInfo(setFile).size(), qint64(fullDisk));
        }
        for (const QString &folder : {FileManager::resultsDirectory(), FileManager::inputsDirectory()}) {
            QDir(folder).removeRecursively();
            ASSERT_TRUE(QDir().mkpath(folder));
        }
        if (row.image) {
            ASSERT_EQ(ReferenceImageFile::write(row.reference), ReferenceImageFile::Writing::written);
        }
        server.answer(200, replyOf(row.replyPicture));

        PressEnd outcome;
        CapturedMessages log;
        {
            std::optional<FileSizeLimit> limit;
            std::optional<OtherUser> user;
            if (row.readOnlyResults) {
                user.emplace(dataFolder(), QStringList{FileManager::resultsDirectory()});
            } else {
                limit.emplace(fullDisk);
            }
            outcome = pressGenerate(row.image);
            waitForWorkers();
            Defaults::standard().synchronize();
        }

        EXPECT_FALSE(outcome.shownResult);
        EXPECT_EQ(outcome.message, generic);
        EXPECT_EQ(log.messages().filter(QRegularExpression(QString::fromLatin1(row.logged))).size(), 1)
            << log.messages().join(u" | "_s).toStdString();
        EXPECT_EQ(GlobalVarManager::dailyRequestCount.wrappedValue(), row.counted);
        EXPECT_EQ(storedArtworks(), before);
        EXPECT_EQ(filesIn(FileManager::resultsDirectory()), QStringList());
        EXPECT_EQ(filesIn(FileManager::inputsDirectory()),
                  row.image ? QStringList{u"tempReferenceImage.jpg"_s} : QStringList());
    }
}

// A full disk as the second picture of a reply is written: the artwork keeps the first,
// is shown and counts, and only the kept picture's file stays.
TEST_F(StorageFailure, APictureThatCannotBeWrittenIsLeftOutAndTheArtworkKeepsTheOthers)
{
    for (const bool image : {false, true}) {
        SCOPED_TRACE(image ? "image" : "text");
        restartWithNothingStored();
        QDir(FileManager::resultsDirectory()).removeRecursively();
        if (image) {
            ASSERT_EQ(ReferenceImageFile::write(noise(8)), ReferenceImageFile::Writing::written);
        }
        server.answer(200, replyWith({TestPictures::bytesOf(noise(8)), TestPictures::bytesOf(noise(300))}));

        PressEnd outcome;
        {
            FileSizeLimit fullDisk(64 * 1024);
            outcome = pressGenerate(image);
            waitForWorkers();
            Defaults::standard().synchronize();
        }

        EXPECT_TRUE(outcome.shownResult) << outcome.message.toStdString();
        EXPECT_EQ(GlobalVarManager::dailyRequestCount.wrappedValue(), 1);
        ASSERT_EQ(storedArtworks(), 1);
        const QList<StoredImageModel> kept =
            image ? GlobalVarManager::imageToImageArtModels.wrappedValue().values().first().result.artifacts
                  : GlobalVarManager::textToImageArtModels.wrappedValue().values().first().result.artifacts;
        ASSERT_EQ(kept.size(), 1);
        EXPECT_EQ(kept.first().seed, 1);
        EXPECT_EQ(filesIn(FileManager::resultsDirectory()), QStringList{kept.first().imageName});
    }
}

// Damaged data hides nothing else and is never destroyed: a damaged record is kept aside
// on its own while the others stay, and a damaged file is kept under a name of its own,
// also when it happens twice.
TEST_F(StorageFailure, DamagedDataNeverHidesOrDestroysTheRest)
{
    server.answer(200, replyOf(noise(8)));
    const auto storeOne = [] {
        return press<TextToImageUserArtModel>(
            GenerationRequests::text(u"a red kite"_s, Style(Style::noStyle), Size(Size::size1_1)));
    };

    // Two good records and one that lost its result, among them.
    const ArtModelSet<TextToImageUserArtModel> good = manyArtworks<TextToImageUserArtModel>();
    QJsonArray records;
    for (const TextToImageUserArtModel &artwork : good.values().first(2)) {
        records << artwork.toJson();
    }
    QJsonObject damaged = good.values().at(2).toJson();
    damaged.remove(u"result"_s);
    records.insert(1, damaged);
    Defaults::standard().setObject(u"textToImageArtModels"_s,
                                   QJsonDocument(records).toJson(QJsonDocument::Compact));
    restart();
    EXPECT_EQ(GlobalVarManager::textToImageArtModels.wrappedValue().size(), 2);
    EXPECT_TRUE(storeOne().shownResult);
    EXPECT_EQ(storedArtworks(), 3);
    EXPECT_EQ(QJsonDocument::fromJson(
                  Defaults::standard().object(u"textToImageArtModels.unreadable.1"_s).toByteArray())
                  .array(),
              QJsonArray{damaged});

    // The set's file damaged, twice in a row: each time the artwork is stored and the
    // damaged file kept aside under a new name.
    const QString setFile = FileDefaults::fileOf(FileDefaults::standardFolder(), u"textToImageArtModels"_s);
    const QByteArray damages[] = {QByteArray("\x01\x02 damaged once"), QByteArray("damaged again")};
    for (const QByteArray &bytes : damages) {
        restart();
        QFile file(setFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        EXPECT_TRUE(storeOne().shownResult);
        EXPECT_EQ(storedArtworks(), 1);
    }
    for (int number : {1, 2}) {
        QFile aside(setFile + u".unreadable.%1"_s.arg(number));
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly)) << number;
        EXPECT_EQ(aside.readAll(), damages[number - 1]);
    }
}

// The defaults folder fails to sync after the record's file is in place: the record is
// there all the same, so the artwork is shown and counted, and the next run finds it
// with its pictures.
TEST_F(StorageFailure, AFolderSyncThatFailsAfterTheRecordIsInPlaceKeepsTheArtworkWithItsPictures)
{
    for (const bool image : {false, true}) {
        SCOPED_TRACE(image ? "image" : "text");
        restartWithNothingStored();
        Defaults::standard().synchronize();
        if (image) {
            ASSERT_EQ(ReferenceImageFile::write(noise(8)), ReferenceImageFile::Writing::written);
        }
        server.answer(200, replyOf(noise(8)));

        PressEnd outcome;
        CapturedMessages log;
        {
            FolderSyncFailure failingDisk(FileDefaults::standardFolder());
            outcome = pressGenerate(image);
            waitForWorkers();
            Defaults::standard().synchronize();
            EXPECT_GT(failingDisk.failures(), 0);
        }

        EXPECT_TRUE(outcome.shownResult) << outcome.message.toStdString();
        EXPECT_EQ(GlobalVarManager::dailyRequestCount.wrappedValue(), 1);
        ASSERT_EQ(storedArtworks(), 1);
        QStringList named;
        if (image) {
            const ImageToImageUserArtModel stored =
                GlobalVarManager::imageToImageArtModels.wrappedValue().values().first();
            named << stored.request.inputImageURL().toLocalFile()
                  << stored.result.artifacts.first().fileURL().toLocalFile();
        } else {
            named << GlobalVarManager::textToImageArtModels.wrappedValue()
                         .values()
                         .first()
                         .result.artifacts.first()
                         .fileURL()
                         .toLocalFile();
        }
        for (const QString &file : named) {
            EXPECT_TRUE(QFileInfo::exists(file)) << file.toStdString();
        }
    }
}

// A reply picture far larger than any canvas the app asks for is no answer to its request:
// the generic message, nothing stored, nothing counted.
TEST_F(StorageFailure, AReplyPictureLargerThanAnyCanvasIsNeitherStoredNorCounted)
{
    GlobalVarManager::dailyRequestCount.setWrappedValue(0);
    server.answer(200, replyWith({TestPictures::pngDeclaring(30000, 30000)}));

    const PressEnd outcome = press<TextToImageUserArtModel>(
        GenerationRequests::text(u"a red kite"_s, Style(Style::noStyle), Size(Size::size1_1)));
    waitForWorkers();
    Defaults::standard().synchronize();

    EXPECT_FALSE(outcome.shownResult);
    EXPECT_EQ(outcome.message, localizedString(u"request.error.somethingWentWrong"_s));
    EXPECT_EQ(GlobalVarManager::dailyRequestCount.wrappedValue(), 0);
    EXPECT_EQ(storedArtworks(), 0);
    EXPECT_EQ(filesIn(FileManager::resultsDirectory()), QStringList());
}
