/*
 * Tests for saving reply pictures to disk: `StoredImageModel::save` takes a reply's base64 text,
 * refuses anything that is not strict base64 or does not decode to a raster picture, and writes
 * the exact bytes into the results folder under an upper-case UUID name.
 * `StoredResponseModel::fromReply` calls that save for each reply picture in order. It keeps only
 * those that were written, reads the shared `Clock` for its date after the files exist, and
 * carries the translated prompt. `deleteImageFiles` later removes just those files. The checks for
 * absent folders show that each test expects to start with no documents folder and no results in
 * it.
 */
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
    // Noise seeded by `seed` makes each seed's bytes differ, which later tests rely on to tell
    // pictures apart by content; the default format is PNG, as the "first bytes of a PNG" case
    // shows.
    return TestPictures::bytesOf(TestPictures::noise(side, side, quint32(seed)));
}

ImageResponseModel replyPicture(const QByteArray &bytes, qint64 seed = 1,
                                FinishReason reason = FinishReason::success)
{
    // Encodes with the standard padded alphabet, so every helper-made reply passes the strict
    // base64 check and only the picture check can refuse it.
    return ImageResponseModel{QString::fromLatin1(bytes.toBase64()), seed, reason};
}

QString resultsPath(const QString &name)
{
    return QDir(FileManager::resultsDirectory()).filePath(name);
}

StoredResponseModel storedResult(const QList<ImageResponseModel> &reply,
                                 const std::optional<QString> &translatedPrompt = std::nullopt)
{
    return StoredResponseModel::fromReply(reply, translatedPrompt);
}

} // namespace

TEST(StoredPicture, SavesTheBytesAsReceivedUnderANewUpperCaseUuidName)
{
    const QByteArray bytes = pictureBytes(1);
    // 4294967295 is 2^32 − 1, the largest unsigned 32-bit value; it must come back unchanged in
    // the stored seed.
    const auto saved = StoredImageModel::save(replyPicture(bytes, 4294967295, FinishReason::contentFiltered));

    ASSERT_TRUE(saved);
    const StoredImageModel &picture = saved.value();
    EXPECT_EQ(picture.imageName,
              picture.id.toString(QUuid::WithoutBraces).toUpper() + QStringLiteral(".jpg"));
    EXPECT_EQ(picture.seed, 4294967295);
    EXPECT_EQ(picture.finishReason, FinishReason::contentFiltered);
    EXPECT_EQ(picture.fileURL(), QUrl::fromLocalFile(resultsPath(picture.imageName)));
    EXPECT_EQ(TestFiles::read(resultsPath(picture.imageName)), bytes);
    // Exactly one entry means no temporary or partial file is left beside the picture.
    EXPECT_EQ(TestFiles::entries(FileManager::resultsDirectory()), QStringList{picture.imageName});
}

TEST(StoredPicture, APictureFileAppearsOnlyWhenItIsComplete)
{
    ASSERT_EQ(FileManager::createDirectoryIfNeeded(FileManager::resultsDirectory()), std::nullopt);
    FileEventLog log;
    // The results folder must exist before it can be watched, hence the creation step above.
    ASSERT_TRUE(log.watch(FileManager::resultsDirectory()));

    const auto saved = StoredImageModel::save(replyPicture(pictureBytes(2, 300)));
    ASSERT_TRUE(saved);
    const StoredImageModel &picture = saved.value();

    const QStringList events = log.takeEvents();
    // The log names files with the watched folder's name in front, so the expected event text is
    // built the same way.
    const QString finalName = QStringLiteral("Results/") + picture.imageName;
    // Written under another name (or none) and then put in place: the final name is never
    // open for writing, so a crash leaves either no picture or the whole picture.
    EXPECT_TRUE(events.contains(QStringLiteral("moved-in ") + finalName) ||
                events.contains(QStringLiteral("created ") + finalName))
        << events.join(QStringLiteral(", ")).toStdString();
    // Either a modification or a close-after-write on the final name would mean bytes were written
    // into it in place.
    EXPECT_FALSE(events.contains(QStringLiteral("modified ") + finalName))
        << events.join(QStringLiteral(", ")).toStdString();
    EXPECT_FALSE(events.contains(QStringLiteral("closed-after-writing ") + finalName))
        << events.join(QStringLiteral(", ")).toStdString();
    EXPECT_EQ(TestFiles::entries(FileManager::resultsDirectory()), QStringList{picture.imageName});
}

TEST(StoredPicture, RefusesBase64ThatIsNotStrictAndWritesNoFile)
{
    // The cases include line breaks, inner spaces, a missing pad, `=` in the middle, data after
    // padding, characters from the URL-safe alphabet or outside base64, and non-ASCII characters;
    // the lenient forms of each must still be refused.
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
    // No file may be written for any refused case, not even for one that was partly decoded.
    EXPECT_TRUE(TestFiles::entries(FileManager::resultsDirectory()).isEmpty())
        << TestFiles::entries(FileManager::resultsDirectory()).join(QStringLiteral(", ")).toStdString();
}

// Bytes that are no picture, however many, never become a ".jpg" artwork; nor does a
// picture that does not decode whole in the format its first bytes tell (of no size, cut
// short, a header without its pixels), one that would take more memory than the decoder
// allows a picture, or a drawing that names other files. Each would be stored and shown blank.
TEST(StoredPicture, RefusesBytesThatDoNotDecodeToAPictureAndWritesNoFile)
{
    using TestPictures::bytesOf;
    using TestPictures::noise;
    // `picture` is a PNG, so prefixing it with BMP or GIF signatures below makes the leading bytes
    // name a format its body does not match.
    const QByteArray picture = pictureBytes(3);
    const QByteArray png = bytesOf(noise(64, 64));
    const QByteArray webp = bytesOf(noise(64, 64), "WEBP");
    const struct
    {
        const char *what;
        QByteArray bytes;
    } cases[] = {
        {"text", "plain text"},
        {"2 MiB of one byte", QByteArray(2 * 1024 * 1024, '\xff')},
        {"nothing", QByteArray()},
        {"the first bytes of a PNG", picture.left(4)},
        {"a PNG cut in half", png.left(png.size() / 2)},
        {"a WebP cut in half", webp.left(webp.size() / 2)},
        {"a WebP's first bytes", webp.left(20)},
        {"a PNG header without pixels", TestPictures::pngDeclaring(64, 64)},
        {"a GIF of 0×0", TestPictures::gifDeclaring(0, 0)},
        {"a GIF frame of 1×1 on a screen of 65535×65535",
         TestPictures::gifDeclaring(65535, 65535, 0xffffffffu, QSize(1, 1))},
        {"a PNG of 30000×30000", TestPictures::pngDeclaring(30000, 30000)},
        {"a PNG of 65500×65500", TestPictures::pngDeclaring(65500, 65500)},
        {"a JPEG of 30000×30000", TestPictures::jpegDeclaring(30000, 30000)},
        {"a GIF of 65535×65535", TestPictures::gifDeclaring(65535, 65535)},
        {"a WAVE file", QByteArray("RIFF\x24\0\0\0WAVEfmt ", 16)},
        {"a PNG after a BMP's first bytes", "BM" + picture},
        {"a PNG after a GIF's first bytes", "GIF89a" + picture},
        {"an SVG", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const auto saved = StoredImageModel::save(replyPicture(c.bytes));
        ASSERT_FALSE(saved);
        EXPECT_EQ(saved.reason(), StorageSaveError::notAPicture);
    }
    // Refusal happens before any folder is made, so the results folder itself must not appear.
    EXPECT_FALSE(QFileInfo::exists(FileManager::resultsDirectory()));
}

// In every raster format the app reads (JPEG, PNG, WebP, GIF and BMP), whatever its size
// within the decoder's limit, and even cut short as long as it still decodes.
TEST(StoredPicture, KeepsEveryPictureThatDecodes)
{
    using TestPictures::bytesOf;
    using TestPictures::noise;
    // A solid fill keeps the JPEG small while its 4096×4096 pixels are near the largest size the
    // decoder accepts.
    QImage large(4096, 4096, QImage::Format_RGB32);
    large.fill(Qt::darkCyan);
    // Unlike the PNG and WebP cut in half above, a JPEG cut short still decodes, so it must be
    // kept.
    const QByteArray jpeg = bytesOf(noise(64, 64), "JPEG");
    const struct
    {
        const char *what;
        QByteArray bytes;
    } cases[] = {
        {"a JPEG of 4096×4096", bytesOf(large, "JPEG")},
        {"a PNG of 2689×8", bytesOf(noise(2689, 8))},
        {"a JPEG of 8×2689", bytesOf(noise(8, 2689), "JPEG")},
        {"a WebP of 2689×8", bytesOf(noise(2689, 8), "WEBP")},
        {"a GIF of 2689×2689", TestPictures::gifDeclaring(2689, 2689)},
        {"a GIF of 1×1", TestPictures::gifDeclaring(1, 1)},
        {"a BMP of 8×2689", bytesOf(noise(8, 2689), "BMP")},
        {"a JPEG cut in half", jpeg.left(jpeg.size() / 2)},
        {"a JPEG that holds fewer pixels than it declares", TestPictures::jpegDeclaring(2689, 8)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const auto saved = StoredImageModel::save(replyPicture(c.bytes));
        ASSERT_TRUE(saved);
        // The stored file must hold the reply's bytes unchanged, not a re-encoded copy.
        EXPECT_EQ(TestFiles::read(resultsPath(saved.value().imageName)), c.bytes);
    }
}

TEST(StoredPicture, AFileWhereTheResultsFolderBelongsFailsTheSaveAndStaysAsItWas)
{
    // A plain file at the results folder's path means the folder cannot be created.
    ASSERT_TRUE(TestFiles::write(FileManager::resultsDirectory(), "somebody's file"));

    const auto saved = StoredImageModel::save(replyPicture(pictureBytes(4)));
    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.reason(), StorageSaveError::savingError);
    EXPECT_EQ(TestFiles::read(FileManager::resultsDirectory()), QByteArray("somebody's file"));
    // Only the blocking file sits in the documents folder, so the failed save left no temporary
    // file beside it.
    EXPECT_EQ(TestFiles::entries(FileManager::documentsDirectory()), QStringList{QStringLiteral("Results")});
}

TEST(StoredResult, KeepsThePicturesInReplyOrderAndLeavesOutWhatIsNoPicture)
{
    // `fromReply` dates its result from the shared clock, so a fake clock is installed first.
    Clock::setShared(std::make_unique<FakeClock>());
    const QList<ImageResponseModel> reply{
        replyPicture(pictureBytes(1), 11),
        ImageResponseModel{QStringLiteral("broken base64!"), 12, FinishReason::success},
        replyPicture(pictureBytes(3), 13, FinishReason::contentFiltered),
        replyPicture("no picture", 14),
        replyPicture(pictureBytes(5), 15, FinishReason::error),
    };
    const StoredResponseModel result = storedResult(reply, QStringLiteral("un chat"));

    // Of five replies, the broken base64 and the non-picture are dropped, leaving seeds 11, 13 and
    // 15 in reply order.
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
    // Three distinct ids mean each picture got its own UUID and so its own file name.
    EXPECT_EQ(ids.size(), 3);
    EXPECT_EQ(TestFiles::entries(FileManager::resultsDirectory()).size(), 3);
}

// The app asks for one picture, but every picture of a larger reply is kept, in its order.
TEST(StoredResult, KeepsEveryPictureOfALargerReply)
{
    QList<ImageResponseModel> reply;
    for (int seed = 0; seed < 12; ++seed) {
        reply << replyPicture(pictureBytes(seed), seed);
    }
    const StoredResponseModel result = storedResult(reply);

    ASSERT_EQ(result.artifacts.size(), 12);
    for (int seed = 0; seed < 12; ++seed) {
        EXPECT_EQ(result.artifacts.at(seed).seed, seed);
        EXPECT_EQ(TestFiles::read(result.artifacts.at(seed).fileURL().toLocalFile()), pictureBytes(seed));
    }
    EXPECT_EQ(TestFiles::entries(FileManager::resultsDirectory()).size(), 12);
}

// A full disk while one picture of two is written: that picture is left out, whichever it
// is, and the other one kept; no file of the one left out stays.
TEST(StoredResult, APictureThatCannotBeWrittenIsLeftOutAndTheOthersKept)
{
    const QByteArray small = pictureBytes(1);
    const QByteArray large = pictureBytes(2, 300);
    // The 64 KiB limit below lies between the two sizes, so only the large picture fails to be
    // written, whichever position it takes.
    ASSERT_LT(small.size(), 64 * 1024);
    ASSERT_GT(large.size(), 64 * 1024);
    const struct
    {
        const char *what;
        QList<ImageResponseModel> reply;
    } cases[] = {
        {"the second cannot be written", {replyPicture(small, 1), replyPicture(large, 2)}},
        {"the first cannot be written", {replyPicture(large, 2), replyPicture(small, 1)}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Clearing the folder between cases keeps each case's single-entry check from seeing the
        // previous case's file.
        QDir(FileManager::resultsDirectory()).removeRecursively();
        // The size limit lives only inside the lambda, so it ends before the checks read the
        // stored file back.
        const StoredResponseModel result = [&] {
            FileSizeLimit fullDisk(64 * 1024);
            return storedResult(c.reply, QStringLiteral("un chat"));
        }();

        ASSERT_EQ(result.artifacts.size(), 1);
        EXPECT_EQ(result.artifacts.first().seed, 1);
        EXPECT_EQ(result.translatedPrompt, QStringLiteral("un chat"));
        // The kept entry is always seed 1, the small picture, whether it came first or second in
        // the reply.
        EXPECT_EQ(TestFiles::read(result.artifacts.first().fileURL().toLocalFile()), small);
        EXPECT_EQ(TestFiles::entries(FileManager::resultsDirectory()),
                  QStringList{result.artifacts.first().imageName});
    }
}

TEST(StoredResult, IsStillMadeAndDatedWhenNoPictureCouldBeRead)
{
    const QDateTime moment(QDate(2026, 3, 14), QTime(9, 30), Qt::UTC);
    // A fixed moment lets the test compare the result's date exactly even though no picture was
    // stored.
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
    // With no translated prompt, the JSON leaves the key out instead of writing an empty value.
    EXPECT_FALSE(result.toJson().contains(QStringLiteral("translatedPrompt")));
}

TEST(StoredResult, IsDatedAfterItsPicturesWereWritten)
{
    // -1 stays if the clock is never read, which fails the check below.
    qsizetype filesWhenDated = -1;
    // The callback runs when `fromReply` reads the time and counts the files present at that
    // moment; 2 shows both were written before dating.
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
    // One file is removed by hand first, so `deleteImageFiles` must carry on past a file that is
    // already gone.
    ASSERT_TRUE(QFile::remove(result.artifacts.at(1).fileURL().toLocalFile()));

    result.deleteImageFiles();
    // Only the other result's single file may remain, so deletion covers exactly this result's
    // pictures.
    EXPECT_EQ(TestFiles::entries(FileManager::resultsDirectory()),
              QStringList{other.artifacts.first().imageName});

    // Once more, with every file already gone.
    result.deleteImageFiles();
    EXPECT_EQ(TestFiles::entries(FileManager::resultsDirectory()),
              QStringList{other.artifacts.first().imageName});
}

TEST(StoredResult, FindsAndDeletesPicturesWhoseNamesNeedEscapingInAUrl)
{
    // Each name holds a character that a URL must escape or treat specially (space, `#`, `%`, `?`,
    // non-Latin letters, a leading dot), so `fileURL` has to map it back to the same local path.
    const QString names[] = {
        QStringLiteral("a b.jpg"), QStringLiteral("a#b.jpg"), QStringLiteral("a%20b.jpg"),
        QStringLiteral("a?b.jpg"), QStringLiteral("قطة.jpg"), QStringLiteral("..jpg"),
    };
    // Built by hand with the given date, no artifacts and no prompt, so the test can add pictures
    // whose names `save` would never produce.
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
