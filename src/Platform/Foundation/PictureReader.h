#pragma once

#include "RegularFile.h"

#include <QImage>
#include <QSize>
#include <QSizeF>
#include <QString>

// Reads stored picture files. The kind of picture comes from the file's bytes, never from
// its name: the app keeps what the backend sent under a ".jpg" name, whatever it is. Only
// a regular file is read: anything else under the name reads as no picture, at once.
// Reading decodes: call these on a worker thread.
//
// A file that another program holds a lease on is busy, not missing: a read for the screen
// does not wait for it (the worker pool's threads are for decoding, not for waiting) and
// says it was busy, so that its caller can give its thread back and try again a moment
// later (ReadWhenFree).
class PictureReader
{
public:
    struct Picture
    {
        // Null when the file is missing, is no picture, or was busy.
        QImage image;
        // The file was busy: it will soon be free, and is worth reading again.
        bool busy = false;
    };

    // The whole picture.
    static Picture read(const QString &path);
    // The picture as a thumbnail of exactly `pixelSize`: scaled to cover it and cut to it
    // around the centre, so it is never stretched. Decoders that can (JPEG) decode at the
    // smaller size straight away, so a large file costs little memory and time. No
    // picture when the size is empty.
    static Picture readCovering(const QString &path, const QSize &pixelSize);
    // A reference picture as an image request sends it: the bitmap as stored (an
    // orientation tag is not applied; the photo picker writes pictures upright anyway),
    // cut and scaled to exactly `canvas`; a photo larger than the canvas is decoded only as
    // large as that needs. A request prepared on the blocking pool waits for a busy file
    // as its thread may.
    static Picture readFitted(const QString &path, const QSizeF &canvas,
                              RegularFile::Waiting waiting = RegularFile::Waiting::never);
};
