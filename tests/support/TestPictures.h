#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>

// Pictures for the tests that store them.
namespace TestPictures {

// A picture of noise, different for each seed: it hardly compresses, so its file is about
// three bytes a pixel and larger than anything else a test stores next to it.
inline QImage noise(int width, int height, quint32 seed = 1)
{
    QImage picture(width, height, QImage::Format_RGB32);
    quint32 state = seed * 2654435761u + 1;
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < width; ++x) {
            state = state * 1664525u + 1013904223u;
            line[x] = state | 0xff000000u;
        }
    }
    return picture;
}

inline QByteArray bytesOf(const QImage &picture, const char *format = "PNG")
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    return bytes;
}

} // namespace TestPictures
