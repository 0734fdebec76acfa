#include "Persistence/ReferenceImageFile.h"

#include "CapturedMessages.h"
#include "Platform/Foundation/FileManager.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <gtest/gtest.h>

namespace {

QImage filled(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

QImage stored()
{
    return QImageReader(ReferenceImageFile::url().toLocalFile()).read();
}

} // namespace

TEST(ReferenceImageFileTest, EachPickReplacesTheOneFile)
{
    EXPECT_TRUE(ReferenceImageFile::url().toLocalFile().endsWith(u"/Inputs/tempReferenceImage.jpg"));
    ASSERT_EQ(ReferenceImageFile::write(filled({40, 30}, Qt::red)), ReferenceImageFile::Writing::written);
    ASSERT_EQ(ReferenceImageFile::write(filled({30, 40}, Qt::blue)), ReferenceImageFile::Writing::written);
    const QImage picture = stored();
    EXPECT_EQ(picture.size(), QSize(30, 40));
    EXPECT_GT(qBlue(picture.pixel(15, 20)), 200); // written at the highest quality
    EXPECT_EQ(QDir(FileManager::inputsDirectory()).entryList(QDir::Files).size(), 1);
}

TEST(ReferenceImageFileTest, FailuresKeepTheEarlierPicture)
{
    ASSERT_EQ(ReferenceImageFile::write(filled({40, 30}, Qt::red)), ReferenceImageFile::Writing::written);
    EXPECT_EQ(ReferenceImageFile::write(QImage()), ReferenceImageFile::Writing::encodingFailed);
    EXPECT_EQ(stored().size(), QSize(40, 30));

    // A folder where the file should be: the write cannot replace it, and the log says why.
    QFile::remove(ReferenceImageFile::url().toLocalFile());
    ASSERT_TRUE(QDir().mkpath(ReferenceImageFile::url().toLocalFile()));
    CapturedMessages log;
    EXPECT_EQ(ReferenceImageFile::write(filled({40, 30}, Qt::red)), ReferenceImageFile::Writing::writeFailed);
    const QStringList logged =
        log.messages().filter(QStringLiteral("cannot keep the picked reference picture"));
    ASSERT_EQ(logged.size(), 1) << log.messages().join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(logged.first().contains(QStringLiteral("Is a directory"))) << logged.first().toStdString();
}
