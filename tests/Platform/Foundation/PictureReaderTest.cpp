#include "Platform/Foundation/PictureReader.h"

#include "FileLease.h"
#include "Platform/Foundation/BusyFiles.h"
#include "PrintTo.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Three upright bands, red, green and blue from left to right.
QImage bands(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    QPainter painter(&picture);
    const int third = size.width() / 3;
    painter.fillRect(0, 0, third, size.height(), Qt::red);
    painter.fillRect(third, 0, third, size.height(), Qt::green);
    painter.fillRect(2 * third, 0, size.width() - 2 * third, size.height(), Qt::blue);
    return picture;
}

class PictureReading : public testing::Test
{
protected:
    // Writes the picture in `format` under a name that always ends in ".jpg", as the app's are.
    QString write(const QImage &picture, const char *format)
    {
        const QString path = folder.filePath(QStringLiteral("%1.jpg").arg(++written));
        EXPECT_TRUE(picture.save(path, format));
        return path;
    }

    QTemporaryDir folder;
    int written = 0;
};

} // namespace

TEST_F(PictureReading, TheKindComesFromTheBytesNotTheName)
{
    for (const char *format : {"JPEG", "PNG", "BMP"}) {
        SCOPED_TRACE(format);
        const QString path = write(bands({90, 30}), format);
        EXPECT_EQ(PictureReader::read(path).image.size(), QSize(90, 30));
        EXPECT_EQ(PictureReader::readCovering(path, {20, 20}).image.size(), QSize(20, 20));
    }
}

TEST_F(PictureReading, WhatIsNoPictureReadsAsNone)
{
    QFile text(folder.filePath(QStringLiteral("notes.jpg")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("this is no picture");
    text.close();
    const QString picture = write(bands({30, 30}), "PNG");
    // Never opened: its open would wait for a writer that never comes.
    const QString fifo = folder.filePath(QStringLiteral("fifo.jpg"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const struct
    {
        const char *what;
        QString path;
        QSize size;
    } cases[] = {
        {"missing file", folder.filePath(QStringLiteral("gone.jpg")), {10, 10}},
        {"text under a picture's name", text.fileName(), {10, 10}},
        {"a folder", folder.path(), {10, 10}},
        {"a FIFO under a picture's name", fifo, {10, 10}},
        {"empty size", picture, {0, 10}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const PictureReader::Picture covering = PictureReader::readCovering(c.path, c.size);
        EXPECT_TRUE(covering.image.isNull());
        EXPECT_FALSE(covering.busy);
        if (c.size.isEmpty()) {
            continue;
        }
        const PictureReader::Picture whole = PictureReader::read(c.path);
        EXPECT_TRUE(whole.image.isNull());
        EXPECT_FALSE(whole.busy);
    }
}

// A wide picture fills a square thumbnail with its middle: the outer bands are cut away,
// nothing is squeezed.
TEST_F(PictureReading, AThumbnailCoversItsSizeWithTheMiddleOfThePicture)
{
    const QString path = write(bands({600, 200}), "PNG");
    const QImage thumbnail = PictureReader::readCovering(path, {40, 40}).image;
    ASSERT_EQ(thumbnail.size(), QSize(40, 40));
    for (const QPoint at : {QPoint(1, 1), QPoint(20, 20), QPoint(38, 38)}) {
        const QColor colour = thumbnail.pixelColor(at);
        EXPECT_GT(colour.green(), 200) << at.x() << "," << at.y();
        EXPECT_LT(colour.red(), 60) << at.x() << "," << at.y();
        EXPECT_LT(colour.blue(), 60) << at.x() << "," << at.y();
    }
    // A thumbnail of the picture's own shape keeps all three bands.
    const QImage whole = PictureReader::readCovering(path, {30, 10}).image;
    ASSERT_EQ(whole.size(), QSize(30, 10));
    EXPECT_GT(whole.pixelColor(4, 5).red(), 200);
    EXPECT_GT(whole.pixelColor(15, 5).green(), 200);
    EXPECT_GT(whole.pixelColor(25, 5).blue(), 200);
}

// A file another program holds a lease on is busy, not missing: a read for the screen says so
// at once, even on a worker that may wait, and leaves the file to be read once let go; the
// request's read of its reference picture waits for it as its thread may.
TEST_F(PictureReading, ABusyFileIsSaidToBeBusyAndOnlyTheRequestsReadWaitsForIt)
{
    BusyFiles::startLaunch({.worker = std::chrono::hours(1)});
    const QString path = write(bands({90, 30}), "PNG");
    using Read = std::function<PictureReader::Picture()>;
    const struct
    {
        const char *what;
        Read read;
        bool waits;
    } cases[] = {
        {"whole", [&] { return PictureReader::read(path); }, false},
        {"thumbnail",
         [&] {
             return PictureReader::readCovering(path, {20, 20});
         },
         false},
        {"fitted for the screen",
         [&] {
             return PictureReader::readFitted(path, {30, 30});
         },
         false},
        {"fitted for a request",
         [&] {
             return PictureReader::readFitted(path, {30, 30}, RegularFile::Waiting::asThisThreadMay);
         },
         true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Let go a moment after the read met it: a read that waits then has the picture.
        FileLease lease(path, std::chrono::milliseconds(50));
        ASSERT_EQ(lease.error(), 0) << std::strerror(lease.error());
        // On a thread of its own, as a worker's.
        const PictureReader::Picture picture = std::async(std::launch::async, c.read).get();
        EXPECT_TRUE(QTest::qWaitFor([&] { return lease.wasBroken(); }));
        EXPECT_EQ(picture.busy, !c.waits);
        EXPECT_EQ(picture.image.isNull(), !c.waits);
    }
}
