#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>
#include <optional>

// Standard base64 read strictly: only the alphabet, padding only at the end, and a
// length that is a multiple of four. Line breaks, spaces and any other character fail.
// One pass through a lookup table, several times faster than Qt's general decoder, which
// matters for the pictures of a reply (megabytes of text each).
class StrictBase64
{
public:
    static std::optional<QByteArray> decode(QByteArrayView text);
    // The same over text as the JSON reader hands it out, without a conversion first.
    static std::optional<QByteArray> decode(QStringView text);
};
