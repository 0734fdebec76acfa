#include "CallbackClock.h"
#include "FileEventLog.h"
#include "Platform/Foundation/FileManager.h"
#include "PrintTo.h"
#include "Records/StoredResponseModel.h"
#include "TestFiles.h"
#include "fakes/FakeClock.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

using FinishReason = ImageResponseModel::FinishReason;

QByteArray everyByteValue()
{
    QByteArray bytes;
    for (int value = 0; value < 256; ++value) {
        bytes.append(static_cast<char>(value));
    }
    return bytes;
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

} // namespace

TEST(StoredPicture, SavesTheBytesAsReceivedUnderANewUpperCaseUuidName)
{
    const QByteArray bytes = everyByteValue();
    const auto saved = StoredImageModel::save(replyPicture(bytes, 4294967295, FinishReason::contentFiltered));

    const auto *picture = std::get_if<StoredImageModel>(&saved);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->imageName,
              picture->id.toString(QUuid::WithoutBraces).toUpper() + QStringLiteral(".jpg"));
    EXPECT_EQ(picture->seed, 4294967295);
    EXPECT_EQ(picture->finishReason, FinishReason::contentFiltered);
    EXPECT_EQ(picture->fileURL(), QUrl::fromLocalFile(resultsPath(picture->imageName)));
    EXPECT_EQ(TestFiles::read(resultsPath(picture->imageName)), bytes);
    EXPECT_EQ(TestFiles::entries(FileManager::resultsDirectory()), QStringList{picture->imageName});
}

TEST(StoredPicture, APictureFileAppearsOnlyWhenItIsComplete)
{
    ASSERT_EQ(FileManager::createDirectoryIfNeeded(FileManager::resultsDirectory()), std::nullopt);
    FileEventLog log;
    ASSERT_TRUE(log.watch(FileManager::resultsDirectory()));

    const auto saved = StoredImageModel::save(replyPicture(QByteArray(256 * 1024, 'j')));
    const auto *picture = std::get_if<StoredImageModel>(&saved);
    ASSERT_NE(picture, nullptr);

    const QStringList events = log.takeEvents();
    const QString finalName = QStringLiteral("Results/") + picture->imageName;
    // Written under another name (or none) and then put in place: the final name is never
    // open for writing, so a crash leaves either no picture or the whole picture.
    EXPECT_TRUE(events.contains(QStringLiteral("moved-in ") + finalName) ||
                events.contains(QStringLiteral("created ") + finalName))
        << events.join(QStringLiteral(", ")).toStdString();
    EXPECT_FALSE(events.contains(QStringLiteral("modified ") + finalName))
        << events.join(QStringLiteral(", ")).toStdString();
    EXPECT_FALSE(events.contains(QStringLiteral("closed-after-writing ") + finalName))
        << events.join(QStringLiteral(", ")).toStdString();
    EXPECT_EQ(TestFiles::entries(FileManager::resultsDirectory()), QStringList{picture->imageName});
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
        const auto *error = std::get_if<StorageSaveError>(&saved);
        ASSERT_NE(error, nullptr) << text.toStdString();
        EXPECT_EQ(*error, StorageSaveError::invalidBase64) << text.toStdString();
    }
    EXPECT_TRUE(TestFiles::entries(FileManager::resultsDirectory()).isEmpty())
        << TestFiles::entries(FileManager::resultsDirectory()).join(QStringLiteral(", ")).toStdString();
}

TEST(StoredPicture, AFileWhereTheResultsFolderBelongsFailsTheSaveAndStaysAsItWas)
{
    ASSERT_TRUE(TestFiles::write(FileManager::resultsDirectory(), "somebody's file"));

    const auto saved = StoredImageModel::save(replyPicture("picture"));
    const auto *error = std::get_if<StorageSaveError>(&saved);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(*error, StorageSaveError::savingError);
    EXPECT_EQ(TestFiles::read(FileManager::resultsDirectory()), QByteArray("somebody's file"));
    EXPECT_EQ(TestFiles::entries(FileManager::documentsDirectory()), QStringList{QStringLiteral("Results")});
}

TEST(StoredResult, KeepsThePicturesThatSavedInReplyOrderAndDropsTheOthersSilently)
{
    Clock::setShared(std::make_unique<FakeClock>());
    const QList<ImageResponseModel> reply{
        replyPicture("first", 11),
        ImageResponseModel{QStringLiteral("broken base64!"), 12, FinishReason::success},
        replyPicture("third", 13, FinishReason::contentFiltered),
        replyPicture("fourth", 14, FinishReason::error),
    };
    const StoredResponseModel result = StoredResponseModel::fromReply(reply, QStringLiteral("un chat"));

    ASSERT_EQ(result.artifacts.size(), 3);
    EXPECT_EQ(result.artifacts.at(0).seed, 11);
    EXPECT_EQ(result.artifacts.at(1).seed, 13);
    EXPECT_EQ(result.artifacts.at(1).finishReason, FinishReason::contentFiltered);
    EXPECT_EQ(result.artifacts.at(2).seed, 14);
    EXPECT_EQ(TestFiles::read(result.artifacts.at(1).fileURL().toLocalFile()), QByteArray("third"));
    EXPECT_EQ(result.translatedPrompt, QStringLiteral("un chat"));

    QSet<QUuid> ids;
    for (const StoredImageModel &picture : result.artifacts) {
        ids.insert(picture.id);
    }
    EXPECT_EQ(ids.size(), 3);
    EXPECT_EQ(TestFiles::entries(FileManager::resultsDirectory()).size(), 3);
}

TEST(StoredResult, IsStillMadeAndDatedWhenNoPictureCouldBeSaved)
{
    const QDateTime moment(QDate(2026, 3, 14), QTime(9, 30), Qt::UTC);
    Clock::setShared(std::make_unique<FakeClock>(moment));
    const StoredResponseModel result = StoredResponseModel::fromReply(
        {ImageResponseModel{QStringLiteral("%%%"), 1, FinishReason::success},
         ImageResponseModel{QStringLiteral("TW Fu"), 2, FinishReason::success}},
        QStringLiteral("un chat"));

    EXPECT_TRUE(result.artifacts.isEmpty());
    EXPECT_EQ(result.date, moment);
    EXPECT_EQ(result.translatedPrompt, QStringLiteral("un chat"));
}

TEST(StoredResult, AReplyWithoutPicturesTouchesNoFileOrFolder)
{
    const TextToImageServiceResponse reply{{}, std::nullopt};
    const StoredResponseModel result = StoredResponseModel::fromReply(reply);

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
    const ImageToImageServiceResponse reply{{replyPicture("one"), replyPicture("two")}, std::nullopt};
    StoredResponseModel::fromReply(reply);

    EXPECT_EQ(filesWhenDated, 2);
}

TEST(StoredResult, DeletesItsPictureFilesAndOnlyThose)
{
    const StoredResponseModel result = StoredResponseModel::fromReply(
        {replyPicture("one"), replyPicture("two"), replyPicture("three")}, std::nullopt);
    const StoredResponseModel other = StoredResponseModel::fromReply({replyPicture("other")}, std::nullopt);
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
