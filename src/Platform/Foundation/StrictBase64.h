#pragma once

#include <QByteArray>
#include <optional>

// Standard base64 read strictly: only the alphabet, padding only at the end, and a
// length that is a multiple of four. Line breaks, spaces and any other character fail.
class StrictBase64
{
public:
    static std::optional<QByteArray> decode(const QByteArray &text);
};
