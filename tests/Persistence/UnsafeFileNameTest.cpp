/*
 * Checks, for every name in a fixed list of empty, dot-only or slash-bearing picture names, that
 * stored requests and pictures give no file location, load no input image, copy nothing, delete
 * nothing, and still let their artwork records be removed. The copy, delete and removal tests
 * first plant real files wherever those names would point. They then compare a snapshot of the
 * documents folder, paths with bytes, taken before any name with one taken after each name. The
 * removal test also counts storage-update notifications and waits for them at its end.
 */
#include "ArtworkSamples.h"
#include "Persistence/GlobalVarManager.h"
#include "Platform/Foundation/FileManager.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "PrintTo.h"
#include "Records/ImageToImageRequest.h"
#include "TestFiles.h"

#include <QBuffer>
#include <QDirIterator>
#include <QImage>
#include <QMap>
#include <QTest>
#include <gtest/gtest.h>

// A picture name comes from stored data, which anything may have written. A name that
// is not a plain file name must never lead the app to read, copy or delete a file
// outside the picture's folder, or the folder itself.

namespace {

// The names that a path could use to leave the Inputs or Results folder.
const QString unsafeNames[] = {
    QString(),           QStringLiteral("../x.jpg"), QStringLiteral("a/b.jpg"), QStringLiteral("a\\b.jpg"),
    QStringLiteral("."), QStringLiteral(".."),       QStringLiteral("/x.jpg"),
};

// Real files wherever one of the names above would reach, by the path it spells.
void plantFiles()
{
    const QDir documents(FileManager::documentsDirectory());
    // Each planted file holds its own relative path as its bytes, so a changed snapshot shows
    // which file was touched. On a system where the backslash is an ordinary character,
    // "Inputs/a\\b.jpg" is one file directly in Inputs. keep.jpg keeps each folder non-empty, so
    // removing a whole folder would show in the snapshot.
    for (const char *path : {"x.jpg", "Inputs/a/b.jpg", "Results/a/b.jpg", "Inputs/a\\b.jpg",
                             "Results/a\\b.jpg", "Inputs/keep.jpg", "Results/keep.jpg"}) {
        ASSERT_TRUE(TestFiles::write(documents.filePath(QLatin1String(path)), QByteArray(path)));
    }
}

// Every file under the documents folder with its bytes.
QMap<QString, QByteArray> documentsSnapshot()
{
    QMap<QString, QByteArray> files;
    const QDir documents(FileManager::documentsDirectory());
    // Only files are listed, though every subfolder is walked, so a folder removed or left behind
    // does not change the snapshot; IsNeverDeleted checks the two folders on their own.
    QDirIterator it(documents.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Keys are relative to the documents folder, so two snapshots compare equal whenever the
        // same files hold the same bytes; a file that cannot be read maps to empty bytes.
        files.insert(documents.relativeFilePath(path), TestFiles::read(path).value_or(QByteArray()));
    }
    return files;
}

// Joins only the paths, for failure messages; the bytes are left out.
std::string listed(const QMap<QString, QByteArray> &files)
{
    return files.keys().join(QStringLiteral(", ")).toStdString();
}

} // namespace

TEST(UnsafePictureName, GivesNoFileLocation)
{
    for (const QString &name : unsafeNames) {
        StoredImageRequestModel request;
        request.imageName = name;
        // Neither the request's input URL nor the stored picture's URL may be built from any of
        // the names, the empty one included.
        EXPECT_TRUE(request.inputImageURL().isEmpty()) << name.toStdString();
        const StoredImageModel picture{QUuid::createUuid(), name, 1,
                                       ImageResponseModel::FinishReason::success};
        EXPECT_TRUE(picture.fileURL().isEmpty()) << name.toStdString();
    }
}

TEST(UnsafePictureName, IsNeverReadIntoARequest)
{
    // A valid 64 by 32 PNG is written at every place an input name could reach, so a missing
    // initImage can only mean the name was refused, not that the file was missing or broken.
    QImage image(64, 32, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    const QDir documents(FileManager::documentsDirectory());
    for (const char *path : {"x.jpg", "Inputs/a/b.jpg", "Inputs/a\\b.jpg"}) {
        ASSERT_TRUE(TestFiles::write(documents.filePath(QLatin1String(path)), png));
    }

    for (const QString &name : unsafeNames) {
        StoredImageRequestModel stored;
        stored.textPrompts = {Prompt{QStringLiteral("a cat"), 1.0}};
        stored.imageName = name;
        stored.height = 32;
        stored.width = 64;
        EXPECT_EQ(ImageToImageRequest::fromStoredRequest(stored).initImage, std::nullopt)
            << name.toStdString();
    }
}

TEST(UnsafePictureName, IsNeverCopied)
{
    plantFiles();
    const auto before = documentsSnapshot();
    for (const QString &name : unsafeNames) {
        StoredImageRequestModel request;
        request.imageName = name;
        // The copy must fail with savingError and keep imageName unchanged, so the record still
        // names exactly what it named before.
        EXPECT_EQ(request.copyInputImage(), StorageSaveError::savingError) << name.toStdString();
        EXPECT_EQ(request.imageName, name);
        // Comparing after every name reports the first name that changed anything.
        EXPECT_EQ(documentsSnapshot(), before) << name.toStdString() << ": " << listed(documentsSnapshot());
    }
}

TEST(UnsafePictureName, IsNeverDeleted)
{
    plantFiles();
    const auto before = documentsSnapshot();
    for (const QString &name : unsafeNames) {
        StoredImageRequestModel request;
        request.imageName = name;
        // Both the request's input picture and the response's result pictures are asked to delete
        // their files for the same name.
        request.deleteInputImage();
        const StoredResponseModel result{
            QDateTime::currentDateTimeUtc(),
            {StoredImageModel{QUuid::createUuid(), name, 1, ImageResponseModel::FinishReason::success}},
            std::nullopt};
        result.deleteImageFiles();

        EXPECT_EQ(documentsSnapshot(), before) << name.toStdString() << ": " << listed(documentsSnapshot());
        // The empty name and "." could point at the folder itself, so each folder must still exist
        // after every name.
        EXPECT_TRUE(QFileInfo(FileManager::inputsDirectory()).isDir()) << name.toStdString();
        EXPECT_TRUE(QFileInfo(FileManager::resultsDirectory()).isDir()) << name.toStdString();
    }
}

TEST(UnsafePictureName, RemovingSuchAnArtworkDeletesNoOtherFileButStillRemovesTheRecord)
{
    plantFiles();
    const auto before = documentsSnapshot();
    int updates = 0;
    QObject observer;
    NotificationCenter::defaultCenter().observe(NotificationCenter::storageUpdated, &observer,
                                                [&updates] { ++updates; });

    for (const QString &name : unsafeNames) {
        const StoredImageModel picture{QUuid::createUuid(), name, 1,
                                       ImageResponseModel::FinishReason::success};
        const ImageToImageUserArtModel image = ArtworkSamples::imageArtwork(name, {picture});
        const TextToImageUserArtModel text = ArtworkSamples::textArtwork(QStringLiteral("a cat"), {picture});
        ArtModelSet<ImageToImageUserArtModel> images;
        images.insert(image);
        // Each set holds only this artwork, so a successful removal must leave it empty.
        GlobalVarManager::imageToImageArtModels.setWrappedValue(images);
        ArtModelSet<TextToImageUserArtModel> texts;
        texts.insert(text);
        GlobalVarManager::textToImageArtModels.setWrappedValue(texts);

        // Removal must report success even though no file is deleted for the unsafe name.
        EXPECT_TRUE(GlobalVarManager::remove(image).result());
        EXPECT_TRUE(GlobalVarManager::remove(text).result());

        EXPECT_EQ(documentsSnapshot(), before) << name.toStdString() << ": " << listed(documentsSnapshot());
        EXPECT_TRUE(GlobalVarManager::imageToImageArtModels.wrappedValue().isEmpty()) << name.toStdString();
        EXPECT_TRUE(GlobalVarManager::textToImageArtModels.wrappedValue().isEmpty()) << name.toStdString();
    }
    // Each name removes two artworks, so with the seven names 14 notifications are expected;
    // qWaitFor runs the event loop until that count is reached or it times out.
    EXPECT_TRUE(QTest::qWaitFor([&updates] {
        return updates == 2 * static_cast<int>(std::size(unsafeNames));
    })) << updates;
}
