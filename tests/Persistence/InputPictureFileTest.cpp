/*
 * Tests of the file behind a request's input picture. The file is named by imageName in
 * FileManager::inputsDirectory. copyInputImage copies the picked file to a fresh UUID name, and
 * deleteInputImage removes only that file. Files are written and read through TestFiles, and paths
 * are built with inputsPath.
 */
#include "Platform/Foundation/FileManager.h"
#include "PrintTo.h"
#include "Records/StoredImageRequestModel.h"
#include "TestFiles.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

QString inputsPath(const QString &name)
{
    return QDir(FileManager::inputsDirectory()).filePath(name);
}

// Only imageName is checked below; the prompt and the 896 by 1152 size just make a filled-in
// request.
StoredImageRequestModel requestNaming(const QString &imageName)
{
    StoredImageRequestModel request;
    request.textPrompts = {Prompt{QStringLiteral("the same in winter"), 1.0}};
    request.imageName = imageName;
    request.height = 896;
    request.width = 1152;
    return request;
}

} // namespace

TEST(InputPicture, IsTheFileOfItsNameInTheInputsFolder)
{
    EXPECT_EQ(requestNaming(QStringLiteral("tempReferenceImage.jpg")).inputImageURL(),
              QUrl::fromLocalFile(inputsPath(QStringLiteral("tempReferenceImage.jpg"))));
    // With a name holding '#' and a space, toLocalFile must give back the plain path, so '#' is
    // not taken as a URL fragment.
    EXPECT_EQ(requestNaming(QStringLiteral("a#b c.jpg")).inputImageURL().toLocalFile(),
              inputsPath(QStringLiteral("a#b c.jpg")));
}

TEST(InputPicture, ACopyGetsANewUuidNameAndTheSameBytesAndThePickedFileStays)
{
    // There are 26 bytes, with a zero byte inside, so a copy that stopped at a zero byte would
    // fail the comparison below.
    const QByteArray bytes("\xff\xd8\xff\xe0 not really a JPEG \x00\x01", 26);
    ASSERT_TRUE(TestFiles::write(inputsPath(StoredImageRequestModel::temporaryImageName), bytes));
    StoredImageRequestModel request = requestNaming(StoredImageRequestModel::temporaryImageName);

    // std::nullopt means the copy worked; a failure gives a StorageSaveError instead.
    EXPECT_EQ(request.copyInputImage(), std::nullopt);

    // The new name is an upper-case UUID with ".jpg"; the anchors rule out any prefix or leftover
    // part of the old name.
    static const QRegularExpression uuidName(
        QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\.jpg$"));
    EXPECT_TRUE(uuidName.match(request.imageName).hasMatch()) << request.imageName.toStdString();
    EXPECT_EQ(TestFiles::read(request.inputImageURL().toLocalFile()), bytes);
    EXPECT_EQ(TestFiles::read(inputsPath(StoredImageRequestModel::temporaryImageName)), bytes);
}

TEST(InputPicture, CopyingTwiceMakesTwoFilesAndNamesTheSecond)
{
    ASSERT_TRUE(TestFiles::write(inputsPath(StoredImageRequestModel::temporaryImageName), "picture"));
    StoredImageRequestModel request = requestNaming(StoredImageRequestModel::temporaryImageName);

    ASSERT_EQ(request.copyInputImage(), std::nullopt);
    const QString first = request.imageName;
    // This second copy starts from the first copy's name, since imageName was replaced.
    ASSERT_EQ(request.copyInputImage(), std::nullopt);

    EXPECT_NE(request.imageName, first);
    EXPECT_EQ(TestFiles::read(inputsPath(first)), QByteArray("picture"));
    EXPECT_EQ(TestFiles::read(inputsPath(request.imageName)), QByteArray("picture"));
    // Three files: the picked one plus both copies, so neither copy replaced the other.
    EXPECT_EQ(TestFiles::entries(FileManager::inputsDirectory()).size(), 3);
}

TEST(InputPicture, CopyingAMissingFileFailsAndKeepsTheName)
{
    StoredImageRequestModel request = requestNaming(StoredImageRequestModel::temporaryImageName);
    EXPECT_EQ(request.copyInputImage(), StorageSaveError::savingError);
    EXPECT_EQ(request.imageName, StoredImageRequestModel::temporaryImageName);
    // A failed copy leaves the folder empty, with no partly written file.
    EXPECT_TRUE(TestFiles::entries(FileManager::inputsDirectory()).isEmpty());
}

TEST(InputPicture, DeletingRemovesOnlyItsFileAndAMissingFileIsFine)
{
    ASSERT_TRUE(TestFiles::write(inputsPath(QStringLiteral("mine.jpg")), "mine"));
    ASSERT_TRUE(TestFiles::write(inputsPath(StoredImageRequestModel::temporaryImageName), "picked"));
    const StoredImageRequestModel request = requestNaming(QStringLiteral("mine.jpg"));

    request.deleteInputImage();
    EXPECT_EQ(TestFiles::entries(FileManager::inputsDirectory()),
              QStringList{StoredImageRequestModel::temporaryImageName});
    // Deleting an already missing file is harmless, and the picked file stays each time.
    request.deleteInputImage();
    EXPECT_EQ(TestFiles::entries(FileManager::inputsDirectory()),
              QStringList{StoredImageRequestModel::temporaryImageName});
}
