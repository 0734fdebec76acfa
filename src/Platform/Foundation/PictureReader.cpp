#include "PictureReader.h"

#include "ImageFitting.h"

#include <QImageReader>
#include <cmath>

namespace {

// Points the reader at the picture file; false when the file is busy. Anything else under
// its name reads as no picture.
bool openPicture(QFile &file, QImageReader &reader, const QString &path, RegularFile::Waiting waiting)
{
    if (RegularFile::open(file, path, QIODevice::ReadOnly, waiting)) {
        reader.setDevice(&file);
    } else if (errno == RegularFile::busy) {
        return false;
    }
    reader.setDecideFormatFromContent(true);
    return true;
}

} // namespace

PictureReader::Picture PictureReader::read(const QString &path)
{
    QFile file;
    QImageReader reader;
    if (!openPicture(file, reader, path, RegularFile::Waiting::never)) {
        return {.image = QImage(), .busy = true};
    }
    return {reader.read()};
}

PictureReader::Picture PictureReader::readCovering(const QString &path, const QSize &pixelSize)
{
    if (pixelSize.isEmpty()) {
        return {};
    }
    QFile file;
    QImageReader reader;
    if (!openPicture(file, reader, path, RegularFile::Waiting::never)) {
        return {.image = QImage(), .busy = true};
    }
    const QSize stored = reader.size();
    if (stored.isEmpty()) {
        return {};
    }
    const QSize covering = stored.scaled(pixelSize, Qt::KeepAspectRatioByExpanding);
    reader.setScaledSize(covering);
    reader.setScaledClipRect(QRect(
        QPoint((covering.width() - pixelSize.width()) / 2, (covering.height() - pixelSize.height()) / 2),
        pixelSize));
    return {reader.read()};
}

PictureReader::Picture PictureReader::readFitted(const QString &path, const QSizeF &canvas,
                                                 RegularFile::Waiting waiting)
{
    QFile file;
    QImageReader reader;
    if (!openPicture(file, reader, path, waiting)) {
        return {.image = QImage(), .busy = true};
    }
    reader.setAutoTransform(false);
    // A photo at least twice the canvas is decoded no larger than the cut needs: the smallest
    // size whose cut still covers the canvas (JPEG decodes straight at a half, a quarter or an
    // eighth of its size). Closer to the canvas a decoder reads the whole bitmap anyway, and
    // a scaled size would only add a pass.
    const QSize stored = reader.size();
    const QRect cut = stored.isEmpty() || canvas.isEmpty() ? QRect() : ImageFitting::cropRect(stored, canvas);
    if (!cut.isEmpty()) {
        const double scale = std::max(canvas.width() / cut.width(), canvas.height() / cut.height());
        if (scale <= 0.5) {
            reader.setScaledSize(
                QSize(int(std::ceil(stored.width() * scale)), int(std::ceil(stored.height() * scale))));
        }
    }
    return {ImageFitting::croppedAndResized(reader.read(), canvas)};
}
