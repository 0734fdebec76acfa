#include "CallbackClock.h"
#include "FileEventLog.h"
#include "FileSizeLimit.h"
#include "Platform/Foundation/FileManager.h"
#include "PrintTo.h"
#include "Records/StoredResponseModel.h"
#include "TestFiles.h"
#include "TestPictures.h"
#include "fakes/FakeClock.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

using FinishReason = ImageResponseModel::FinishReason;

// A picture of its own for each seed; `side` makes a larger one.
QByteArray pictureBytes(int seed, int side = 8)
{
    return TestPictures::bytesOf(TestPictures::noise(side, side, quint32(seed)));
}

ImageResponseModel replyPicture(const QByteArray &bytes, qint64 seed = 1,
                                FinishReason reason = FinishReason::success)
{
    return ImageResponseModel{QString::fromLatin1(bytes.toBase64()), seed, reason};
}

QString resultsPath(const QString &name)
{
    return QDir(FileManager::resultsDirectory()).filePath(name);
}

// The stored result of a reply whose pictures were all written.
StoredResponseModel storedResult(const QList<ImageResponseModel> &reply,
                                 const std::optional<QString> &translatedPrompt = std::nullopt)
{
    const auto written = StoredResponseModel::fromReply(reply, translatedPrompt);
    EXPECT_TRUE(written);
    return written ? written.value() : StoredResponseModel();
}

} // namespace

TEST(StoredPicture, SavesTheBytesAsReceivedUnderANewUpperCaseUuidName)
{
    const QByteArray bytes = pictureBytes(1);
    const auto saved = StoredImageModel::save(replyPicture(bytes, 4294967295, FinishReason::contentFiltered));

    ASSERT_TRUE(saved);
    const StoredImageModel &picture = saved.value();
    EXPECT_EQ(picture.imageName,
              picture.id.toString(QUuid::WithoutBraces).toUpper() + QStringLiteral(".jpg"));
    EXPECT_EQ(picture.seed, 4294967295);
    EXPECT_EQ(picture.finishReason, FinishReason::contentFiltered);
    EXPECT_EQ(picture.fileURL(), QUrl::fromLocalFile(resultsPath(picture.imageName)));
    EXPECT_EQ(TestFiles::read(resultsPath(picture.imageName)), bytes);
    EXPECT_EQ(TestFiles::entries(FileManager::resultsDirectory()), QStringList{picture.imageName});
}

TEST(StoredPicture, APictureFileAppearsOnlyWhenItIsComplete)
{
    ASSERT_EQ(FileManager::createDirectoryIfNeeded(FileManager::resultsDirectory()), std::nullopt);
    FileEventLog log;
    ASSERT_TRUE(log.watch(FileManager::resultsDirectory()));

    const auto saved = StoredImageModel::save(replyPicture(pictureBytes(2, 300)));
    ASSERT_TRUE(saved);
    const StoredImageModel &picture = saved.value();

    const QStringList events = log.takeEvents();
    const QString finalName = QStringLiteral("Results/") + picture.imageName;
    // Written under another name (or none) and then put in place: the final name is never
    // open for writing, so a crash leaves either no picture or the whole picture.
    EXPECT_TRUE(events.contains(QStringLiteral("moved-in ") + finalName) ||
                events.contains(QStringLiteral("created ") + finalName))
        << events.join(QStringLiteral(", ")).toStdString();
    EXPECT_FALSE(events.contains(QStringLiteral("modified ") + finalName))
        << events.join(QStringLiteral(", ")).toStdString();
    EXPECT_FALSE(events.contains(QStringLiteral("closed-after-writing ") + finalName))
        << events.join(QStringLiteral(", ")).toStdString();
    EXPECT_EQ(TestFiles::entries(FileManager::resultsDirectory()), QStringList{picture.imageName});
}

TEST(StoredPicture, RefusesBase64ThatIsNotStrictAndWritesNoFile)
{
    const QString cases[] = {
        QStringLiteral("TWFu\nTWFu"), QStringLiteral("TWFu\r\n"),  QStringLiteral("TW Fu"),
        QStringLiteral("TWF"),        QStringLiteral("TWFuT"),     QStringLiteral("TW=u"),
        QStringLiteral("TQ==TWFu"),   QStringLiteral("TWE-"),      QStringLiteral("TWE_"),
        QStringLiteral("TWE*"),       QStringLiteral("TWF\u0100"), QStringLiteral("TWF\u00e9"),
    };
    for (const QString &text : cases) {
        const auto saved = StoredImageModel::save(ImageResponseModel{text, 1, FinishReason::success});
        ASSERT_FALSE(saved) << text.toStdString();
        EXPECT_EQ(saved.reason(), StorageSaveError::invalidBase64) << text.toStdString();
    }
    EXPECT_TRUE(TestFiles::entries(FileManager::resultsDirectory()).isEmpty())
        << TestFiles::entries(FileManager::resultsDirectory()).join(QStringLiteral(", ")).toStdString();
}

// Bytes that are no picture, however many, never become a ".jpg" artwork; nor does a
// picture larger than any the app asks for (the largest canvas is 1344 pixels on a side), a
// picture in another format than the one its first bytes tell, or a drawing that names
// other files.
TEST(StoredPicture, RefusesBytesThatAreNoPictureAndWritesNoFile)
{
    using TestPictures::bytesOf;
    using TestPictures::noise;
    const QByteArray picture = pictureBytes(3);
    const QByteArray cases[] = {
        QByteArray("plain text"),
        QByteArray(2 * 1024 * 1024, '\xff'),
        QByteArray(),
        picture.left(4),
        TestPictures::pngDeclaring(30000, 30000),
        TestPictures::pngDeclaring(65500, 65500),
        TestPictures::pngDeclaring(2689, 8),
        TestPictures::pngDeclaring(8, 2689),
        TestPictures::jpegDeclaring(30000, 30000),
        TestPictures::jpegDeclaring(2689, 8),
        TestPictures::jpegDeclaring(8, 2689),
        TestPictures::gifDeclaring(65535, 65535),
        TestPictures::gifDeclaring(2689, 8),
        TestPictures::gifDeclaring(8, 2689),
        bytesOf(noise(2689, 8), "WEBP"),
        bytesOf(noise(8, 2689), "WEBP"),
        bytesOf(noise(2689, 8), "BMP"),
        bytesOf(noise(8, 2689), "BMP"),
        bytesOf(noise(8, 8), "WEBP").left(20),
        QByteArray("RIFF\x24\0\0\0WAVEfmt ", 16),
        "BM" + picture,
        "GIF89a" + picture,
        QByteArray(R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)"),
    };
    for (const QByteArray &bytes : cases) {
        const auto saved = StoredImageModel::save(replyPicture(bytes));
        ASSERT_FALSE(saved) << bytes.left(16).toHex().toStdString();
        EXPECT_EQ(saved.reason(), StorageSaveError::notAPicture) << bytes.left(16).toHex().toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(FileManager::resultsDirectory()));
}

// In every raster format the app reads: JPEG, PNG, WebP, GIF and BMP.
TEST(StoredPicture, KeepsAPictureUpToTwiceTheLongestSideOfAnyCanvas)
{
    using TestPictures::bytesOf;
    using TestPictures::noise;
    for (const QByteArray &bytes : {TestPictures::pngDeclaring(2688, 2688), bytesOf(noise(2688, 8)),
                                    TestPictures::jpegDeclaring(2688, 2688), bytesOf(noise(8, 2688), "JPEG"),
                                    bytesOf(noise(2688, 8), "WEBP"), bytesOf(noise(8, 2688), "WEBP"),
                                    TestPictures::gifDeclaring(2688, 2688), TestPictures::gifDeclaring(1, 1),
                                    bytesOf(noise(2688, 8), "BMP"), bytesOf(noise(8, 2688), "BMP")}) {
        const auto saved = StoredImageModel::save(replyPicture(bytes));
        ASSERT_TRUE(saved) << bytes.left(32).toHex().toStdString();
        const StoredImageModel &picture = saved.value();
        EXPECT_EQ(TestFiles::read(resultsPath(picture.imageName)), bytes);
    }
}

TEST(StoredPicture, AFileWhereTheResultsFolderBelongsFailsTheSaveAndStaysAsItWas)
{
    ASSERT_TRUE(TestFiles::write(FileManager::resultsDirectory(), "somebody's file"));

    const auto saved = StoredImageModel::save(replyPicture(pictureBytes(4)));
    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.reason(), StorageSaveError::savingError);
    EXPECT_EQ(TestFiles::read(FileManager::resultsDirectory()), QByteArray("somebody's file"));
    EXPECT_EQ(TestFiles::entries(FileManager::documentsDirectory()), QStringList{QStringLiteral("Results")});
}

TEST(StoredResult, KeepsThePicturesInReplyOrderAndLeavesOutWhatIsNoPicture)
{
    Clock::setShared(std::make_unique<FakeClock>());
    const QList<ImageResponseModel> reply{
        replyPicture(pictureBytes(1), 11),
        ImageResponseModel{QStringLiteral("broken base64!"), 12, FinishReason::success},
        replyPicture(pictureBytes(3), 13, FinishReason::contentFiltered),
        replyPicture("no picture", 14),
        replyPicture(pictureBytes(5), 15, FinishReason::error),
    };
    const StoredResponseModel result = storedResult(reply, QStringLiteral("un chat"));

    ASSERT_EQ(result.artifacts.size(), 3);
    EXPECT_EQ(result.artifacts.at(0).seed, 11);
    EXPECT_EQ(result.artifacts.at(1).seed, 13);
    EXPECT_EQ(result.artifacts.at(1).finishReason, FinishReason::contentFiltered);
    EXPECT_EQ(result.artifacts.at(2).seed, 15);
    EXPECT_EQ(TestFiles::read(result.artifacts.at(1).fileURL().toLocalFile()), pictureBytes(3));
    EXPECT_EQ(result.translatedPrompt, QStringLiteral("un chat"));

    QSet<QUuid> ids;
    for (const StoredImageModel &picture : result.artifacts) {
        ids.insert(picture.id);
    }
    EXPECT_EQ(ids.size(), 3);
    EXPECT_EQ(TestFiles::entries(FileManager::resultsDirectory()).size(), 3);
}

// The app asks for one picture: a reply of thousands keeps its first ten.
TEST(StoredResult, KeepsTheFirstTenPicturesOfALargerReply)
{
    QList<ImageResponseModel> reply;
    for (int seed = 0; seed < 1000; ++seed) {
        reply << replyPicture(pictureBytes(seed), seed);
    }
    const StoredResponseModel result = storedResult(reply);

    ASSERT_EQ(result.artifacts.size(), StoredResponseModel::maximumArtifacts);
    EXPECT_EQ(result.artifacts.last().seed, 9);
    EXPECT_EQ(TestFiles::entries(FileManager::resultsDirectory()).size(), 10);
}

// A full disk while the second picture is written: the result fails whole, and the first
// picture's file goes again.
TEST(StoredResult, APictureThatCannotBeWrittenFailsTheResultAndLeavesNoFile)
{
    const QByteArray small = pictureBytes(1);
    const QByteArray large = pictureBytes(2, 300);
    ASSERT_LT(small.size(), 64 * 1024);
    ASSERT_GT(large.size(), 64 * 1024);
    const auto written = [&] {
        FileSizeLimit fullDisk(64 * 1024);
        return StoredResponseModel::fromReply({replyPicture(small), replyPicture(large)}, std::nullopt);
    }();
    ASSERT_FALSE(written);
    EXPECT_EQ(written.reason(), StorageSaveError::savingError);
    EXPECT_TRUE(TestFiles::entries(FileManager::resultsDirectory()).isEmpty())
        << TestFiles::entries(FileManager::resultsDirectory()).join(QStringLiteral(", ")).toStdString();
}

TEST(StoredResult, IsStillMadeAndDatedWhenNoPictureCouldBeRead)
{
    const QDateTime moment(QDate(2026, 3, 14), QTime(9, 30), Qt::UTC);
    Clock::setShared(std::make_unique<FakeClock>(moment));
    const StoredResponseModel result = storedResult(
        {ImageResponseModel{QStringLiteral("%%%"), 1, FinishReason::success}, replyPicture("no picture", 2)},
        QStringLiteral("un chat"));

    EXPECT_TRUE(result.artifacts.isEmpty());
    EXPECT_EQ(result.date, moment);
    EXPECT_EQ(result.translatedPrompt, QStringLiteral("un chat"));
}

TEST(StoredResult, AReplyWithoutPicturesTouchesNoFileOrFolder)
{
    const StoredResponseModel result = storedResult({});

    EXPECT_TRUE(result.artifacts.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(FileManager::documentsDirectory()));
    EXPECT_FALSE(result.toJson().contains(QStringLiteral("translatedPrompt")));
}

TEST(StoredResult, IsDatedAfterItsPicturesWereWritten)
{
    qsizetype filesWhenDated = -1;
    Clock::setShared(std::make_unique<CallbackClock>(QDateTime::currentDateTimeUtc(), [&filesWhenDated] {
        filesWhenDated = TestFiles::entries(FileManager::resultsDirectory()).size();
    }));
    storedResult({replyPicture(pictureBytes(1)), replyPicture(pictureBytes(2))});

    EXPECT_EQ(filesWhenDated, 2);
}

TEST(StoredResult, DeletesItsPictureFilesAndOnlyThose)
{
    const StoredResponseModel result = storedResult(
        {replyPicture(pictureBytes(1)), replyPicture(pictureBytes(2)), replyPicture(pictureBytes(3))});
    const StoredResponseModel other = storedResult({replyPicture(pictureBytes(4))});
    ASSERT_TRUE(QFile::remove(result.artifacts.at(1).fileURL().toLocalFile()));

    result.deleteImageFiles();
    EXPECT_EQ(TestFiles::entries(FileManager::resultsDirectory()),
              QStringList{other.artifacts.first().imageName});

    // Once more, with every file already gone.
    result.deleteImageFiles();
    EXPECT_EQ(TestFiles::entries(FileManager::resultsDirectory()),
              QStringList{other.artifacts.first().imageName});
}

TEST(StoredResult, FindsAndDeletesPicturesWhoseNamesNeedEscapingInAUrl)
{
    const QString names[] = {
        QStringLiteral("a b.jpg"), QStringLiteral("a#b.jpg"), QStringLiteral("a%20b.jpg"),
        QStringLiteral("a?b.jpg"), QStringLiteral("قطة.jpg"), QStringLiteral("..jpg"),
    };
    StoredResponseModel result{QDateTime::currentDateTimeUtc(), {}, std::nullopt};
    for (const QString &name : names) {
        ASSERT_TRUE(TestFiles::write(resultsPath(name), name.toUtf8()));
        const StoredImageModel picture{QUuid::createUuid(), name, 1, FinishReason::success};
        EXPECT_EQ(picture.fileURL().toLocalFile(), resultsPath(name)) << name.toStdString();
        result.artifacts.append(picture);
    }
    result.deleteImageFiles();
    EXPECT_TRUE(TestFiles::entries(FileManager::resultsDirectory()).isEmpty())
        << TestFiles::entries(FileManager::resultsDirectory()).join(QStringLiteral(", ")).toStdString();
}
