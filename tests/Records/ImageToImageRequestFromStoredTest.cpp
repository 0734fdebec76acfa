/*
 * Tests ImageToImageRequest::fromStoredRequest, which builds a request from a stored one and
 * attaches the picture named by imageName from the inputs directory. The picture must be fitted to
 * the stored width and height and sent as base64 JPEG at quality 100, with its Exif orientation
 * ignored. The expected picture is the bitmap read without auto-transform and fitted by
 * ImageFitting::croppedAndResized. The helpers write a JPEG with a hand-built orientation tag, so
 * a request that turned the picture would fail. When the picture cannot be read, because it is
 * missing, holds no image, or its name leads outside the directory, every other value must still
 * be carried over and init_image left out of the JSON.
 */
#include "Platform/Foundation/FileManager.h"
#include "Platform/Foundation/ImageFitting.h"
#include "PrintTo.h"
#include "Records/ImageToImageRequest.h"
#include "Records/StoredImageRequestModel.h"
#include "TestPictures.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>

namespace {

StoredImageRequestModel storedRequest(const QString &imageName)
{
    // The canvas is 1344×768; the strength, seed and style are checked again when the picture
    // cannot be read.
    StoredImageRequestModel request;
    request.translatedPrompt = QStringLiteral("a harbour");
    request.textPrompts = {Prompt{QStringLiteral("ein Hafen"), 1.0}};
    request.imageName = imageName;
    request.imageStrength = 0.35;
    request.width = 1344;
    request.height = 768;
    request.samples = 1;
    request.seed = 77;
    request.stylePreset = QStringLiteral("anime");
    return request;
}

// An Exif block whose only entry is the orientation "turn 90° clockwise to show".
QByteArray exifRotate90Segment()
{
    // The payload is the Exif header, a big-endian TIFF header whose single entry list starts at
    // offset 8, one orientation entry and a zero next-list offset.
    const QByteArray payload = QByteArray("Exif\0\0", 6) +
                               QByteArray("MM\0\x2A\0\0\0\x08", 8) +                  // big-endian TIFF
                               QByteArray("\0\x01", 2) +                              // one entry
                               QByteArray("\x01\x12\0\x03\0\0\0\x01\0\x06\0\0", 12) + // orientation = 6
                               QByteArray("\0\0\0\0", 4);                             // no next entry list
    // A JPEG segment's length counts its own two length bytes but not the marker: 6 + 8 + 2 + 12 +
    // 4 = 32 bytes of payload gives 34, written high byte first.
    const int length = payload.size() + 2;
    return QByteArray("\xFF\xE1", 2) + char(length >> 8) + char(length & 0xFF) + payload;
}

// The picture written as JPEG with an orientation tag that says "turn 90°".
QString writeTaggedPicture(const QString &name, const QImage &picture)
{
    QDir().mkpath(FileManager::inputsDirectory());
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(picture.save(&buffer, "JPEG", 95));
    // The bytes are placed at offset 2, after the start-of-image marker, so the APP1 segment comes
    // before the image data.
    jpeg.insert(2, exifRotate90Segment()); // right after the start-of-image marker
    const QString path = QDir(FileManager::inputsDirectory()).filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(jpeg);
    file.close();
    QImageReader tagged(path);
    // The reader must see the rotate-90 tag, otherwise a request that ignores the tag could not be
    // told apart from one that applies it.
    EXPECT_EQ(tagged.transformation(), QImageIOHandler::TransformationRotate90);
    return path;
}

// Red on the left half and blue on the right.
QImage redAndBlue(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    // Red covers x from 0 to width / 2; the rest stays blue.
    QPainter(&picture).fillRect(0, 0, size.width() / 2, size.height(), Qt::red);
    return picture;
}

// The picture as a request must send it: the whole bitmap read, then fitted.
QImage fittedFromTheWholeBitmap(const QString &path, QSize canvas)
{
    QImageReader untransformed(path);
    // Auto-transform is off, so the expected picture is the stored bitmap as it is, unturned.
    untransformed.setAutoTransform(false);
    return ImageFitting::croppedAndResized(untransformed.read(), QSizeF(canvas));
}

QImage decodedInitImage(const ImageToImageRequest &request)
{
    if (!request.initImage) {
        return {};
    }
    // initImage is optional base64 text; without it an empty QImage is returned.
    return QImage::fromData(QByteArray::fromBase64(*request.initImage), "JPEG");
}

} // namespace

TEST(ImageToImageRequestFromStored, SendsThePictureFittedToTheCanvasAsAHighestQualityJpeg)
{
    const QString path = writeTaggedPicture(QStringLiteral("input.jpg"), redAndBlue({400, 200}));
    const ImageToImageRequest request =
        ImageToImageRequest::fromStoredRequest(storedRequest(QStringLiteral("input.jpg")));

    ASSERT_TRUE(request.initImage);
    const QImage sent = decodedInitImage(request);
    EXPECT_EQ(sent.size(), QSize(1344, 768));
    // The orientation tag is not applied: the red half stays on the left.
    EXPECT_GT(sent.pixelColor(100, 384).red(), 200);
    EXPECT_GT(sent.pixelColor(1240, 384).blue(), 200);

    QByteArray expected;
    QBuffer buffer(&expected);
    buffer.open(QIODevice::WriteOnly);
    // Encoded at quality 100 and compared byte for byte, so the request must fit the picture
    // exactly this way and encode it at the same quality.
    fittedFromTheWholeBitmap(path, {1344, 768}).save(&buffer, "JPEG", 100);
    EXPECT_EQ(QByteArray::fromBase64(*request.initImage), expected);
}

TEST(ImageToImageRequestFromStored, APhotoLargerThanTheCanvasLooksAsIfFittedFromItsWholeBitmap)
{
    // A 4032×3024 photo of squares of 48 pixels, red and blue halves under them.
    QImage photo = redAndBlue({4032, 3024});
    QPainter painter(&photo);
    for (int y = 0; y < photo.height(); y += 48) {
        // Each row of squares starts 48 pixels further in than the one before: y = 0 starts at x =
        // 0, y = 48 at (1 % 2) * 48 = 48, and steps of 96 leave a gap of one square.
        for (int x = (y / 48) % 2 * 48; x < photo.width(); x += 96) {
            painter.fillRect(x, y, 48, 48, QColor(240, 240, 200));
        }
    }
    painter.end();
    const QString path = writeTaggedPicture(QStringLiteral("input.jpg"), photo);

    // Landscape, portrait, square and a 40:1 strip, each fitted from the same 4:3 photo.
    for (const QSize canvas : {QSize(1344, 768), QSize(768, 1344), QSize(1024, 1024), QSize(4000, 100)}) {
        SCOPED_TRACE(testing::PrintToString(canvas));
        StoredImageRequestModel stored = storedRequest(QStringLiteral("input.jpg"));
        stored.width = canvas.width();
        stored.height = canvas.height();
        const QImage sent = decodedInitImage(ImageToImageRequest::fromStoredRequest(stored));
        ASSERT_EQ(sent.size(), canvas);
        // JPEG's own loss on these sharp squares is about 5 of 255; a picture decoded smaller
        // than the canvas needs, or turned, differs by 20 and more.
        EXPECT_LT(TestPictures::meanDifference(sent, fittedFromTheWholeBitmap(path, canvas)), 10.0);
    }
}

TEST(ImageToImageRequestFromStored, KeepsEveryOtherValueWhenThePictureCannotBeRead)
{
    QDir().mkpath(FileManager::inputsDirectory());
    QFile broken(QDir(FileManager::inputsDirectory()).filePath(QStringLiteral("broken.jpg")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // Bytes that no image reader accepts.
    broken.write("not a picture");
    broken.close();

    for (const QString &name :
         {QStringLiteral("missing.jpg"), QStringLiteral("broken.jpg"), QStringLiteral("../input.jpg")}) {
        const StoredImageRequestModel stored = storedRequest(name);
        const ImageToImageRequest request = ImageToImageRequest::fromStoredRequest(stored);
        EXPECT_FALSE(request.initImage) << name.toStdString();
        // The strength is kept even without a picture, and is still written to the JSON.
        EXPECT_EQ(request.imageStrength, std::optional<double>(0.35)) << name.toStdString();
        EXPECT_EQ(request.translatedPrompt, stored.translatedPrompt);
        EXPECT_EQ(request.textPrompts, stored.textPrompts);
        EXPECT_EQ(QSize(request.width, request.height), QSize(1344, 768));
        EXPECT_EQ(request.samples, 1);
        EXPECT_EQ(request.seed, std::optional<qint64>(77));
        EXPECT_EQ(request.stylePreset, stored.stylePreset);
        // No picture means the init_image key is left out, not written empty.
        EXPECT_FALSE(request.toJson().contains(QStringLiteral("init_image")));
        EXPECT_EQ(request.toJson().value(QStringLiteral("image_strength")).toDouble(), 0.35);
    }
}
