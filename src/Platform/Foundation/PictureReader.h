#pragma once

#include <QImage>
#include <QSize>
#include <QSizeF>
#include <QString>

// Reads stored picture files. The kind of picture comes from the file's bytes, never from
// its name: the app keeps what the backend sent under a ".jpg" name, whatever it is. Only
// a regular file is read: anything else under the name reads as no picture, at once.
// Reading decodes: call these on a worker thread.
class PictureReader
{
public:
    // The whole picture; a null image when the file is missing or is no picture.
    static QImage read(const QString &path);
    // The picture as a thumbnail of exactly `pixelSize`: scaled to cover it and cut to it
    // around the centre, so it is never stretched. Decoders that can (JPEG) decode at the
    // smaller size straight away, so a large file costs little memory and time. A null
    // image when the file is missing or is no picture, or the size is empty.
    static QImage readCovering(const QString &path, const QSize &pixelSize);
    // A reference picture as an image request sends it: the bitmap as stored (an
    // orientation tag is not applied; the photo picker writes pictures upright anyway),
    // cut and scaled to exactly `canvas`; a photo larger than the canvas is decoded only as
    // large as that needs. A null image when the file is missing or is no picture.
    static QImage readFitted(const QString &path, const QSizeF &canvas);
};
