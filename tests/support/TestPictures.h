#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QImage>
#include <QSize>
#include <QtEndian>
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>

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

// A PNG file that declares a picture of any size and holds none of its pixels: a reader
// of its header sees a picture of that size, without the memory that one would take.
inline QByteArray pngDeclaring(quint32 width, quint32 height)
{
    const auto crc = [](const QByteArray &bytes) {
        quint32 c = 0xffffffffu;
        for (const char byte : bytes) {
            c ^= quint8(byte);
            for (int bit = 0; bit < 8; ++bit) {
                c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
            }
        }
        return ~c;
    };
    QByteArray file("\x89PNG\r\n\x1a\n", 8);
    QDataStream out(&file, QIODevice::WriteOnly | QIODevice::Append);
    const auto chunk = [&](const char *type, const QByteArray &data) {
        const QByteArray typed = QByteArray(type) + data;
        out << quint32(data.size());
        out.writeRawData(typed.constData(), int(typed.size()));
        out << crc(typed);
    };
    QByteArray header;
    QDataStream(&header, QIODevice::WriteOnly)
        << width << height << quint8(8) << quint8(2) << quint8(0) << quint8(0) << quint8(0);
    chunk("IHDR", header);
    chunk("IDAT", {});
    chunk("IEND", {});
    return file;
}

// A JPEG file that declares a picture of any size (up to 65535 on a side) and holds the
// pixels of a small one: a reader of its header sees a picture of that size.
inline QByteArray jpegDeclaring(quint16 width, quint16 height)
{
    QByteArray file = bytesOf(noise(8, 8), "JPEG");
    // The segments after the start marker: 0xff, their kind, and their length with itself;
    // the baseline frame (0xc0) holds the precision, then the height and the width.
    for (qsizetype at = 2; at + 9 <= file.size();) {
        const auto kind = quint8(file.at(at + 1));
        if (kind == 0xc0) {
            qToBigEndian(height, file.data() + at + 5);
            qToBigEndian(width, file.data() + at + 7);
            return file;
        }
        at += 2 + qFromBigEndian<quint16>(file.constData() + at + 2);
    }
    return {};
}

// A GIF file of one pixel in `colour` that declares a picture of any size: a reader of its
// header sees a picture of that size. Its one frame covers the whole screen, or only a
// `frame` of that size at the screen's top left (which the header then tells instead).
// Qt writes no GIF, so it is made here.
inline QByteArray gifDeclaring(quint16 width, quint16 height, QRgb colour = 0xffffffffu,
                               QSize frame = QSize())
{
    QByteArray file("GIF89a");
    const auto add16 = [&file](quint16 value) {
        file += char(value & 0xff);
        file += char(value >> 8);
    };
    // The screen: its size, then a table of two colours, the first the picture's.
    add16(width);
    add16(height);
    file += QByteArray("\x80\0\0", 3);
    file += char(qRed(colour));
    file += char(qGreen(colour));
    file += char(qBlue(colour));
    file += QByteArray(3, '\0');
    // The one frame, not interlaced, with no table of its own.
    file += ',';
    add16(0);
    add16(0);
    add16(frame.isValid() ? quint16(frame.width()) : width);
    add16(frame.isValid() ? quint16(frame.height()) : height);
    file += '\0';
    // Its pixels in one block of three-bit codes (clear, colour 0, end), the empty block
    // that ends them, and the file's end.
    file += QByteArray("\x02\x02\x44\x01\x00;", 6);
    return file;
}

// The mean difference of two pictures of one size, per colour channel (0 to 255). Pictures
// of two sizes fail the test, and their difference is no number, which no bound holds.
inline double meanDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size()) {
        ADD_FAILURE() << "pictures of two sizes: " << a.width() << "×" << a.height() << " and " << b.width()
                      << "×" << b.height();
        return std::numeric_limits<double>::quiet_NaN();
    }
    const QImage first = a.convertToFormat(QImage::Format_RGB32);
    const QImage second = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int y = 0; y < first.height(); ++y) {
        const auto *p = reinterpret_cast<const QRgb *>(first.constScanLine(y));
        const auto *q = reinterpret_cast<const QRgb *>(second.constScanLine(y));
        for (int x = 0; x < first.width(); ++x) {
            sum += std::abs(qRed(p[x]) - qRed(q[x])) + std::abs(qGreen(p[x]) - qGreen(q[x])) +
                   std::abs(qBlue(p[x]) - qBlue(q[x]));
        }
    }
    return sum / (3.0 * first.width() * first.height());
}

} // namespace TestPictures
