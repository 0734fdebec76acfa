#include "PictureReader.h"

#include "ImageFitting.h"

#include <QImageReader>

QImage PictureReader::read(const QString &path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

QImage PictureReader::readCovering(const QString &path, const QSize &pixelSize)
{
    if (pixelSize.isEmpty()) {
        return {};
    }
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QSize stored = reader.size();
    if (stored.isEmpty()) {
        return {};
    }
    const QSize covering = stored.scaled(pixelSize, Qt::KeepAspectRatioByExpanding);
    reader.setScaledSize(covering);
    reader.setScaledClipRect(QRect(
        QPoint((covering.width() - pixelSize.width()) / 2, (covering.height() - pixelSize.height()) / 2),
        pixelSize));
    return reader.read();
}

QImage PictureReader::readFitted(const QString &path, const QSizeF &canvas)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(false);
    return ImageFitting::croppedAndResized(reader.read(), canvas);
}
