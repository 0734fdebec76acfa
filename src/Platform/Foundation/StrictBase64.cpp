/*
 * Decodes base64 by mapping each character through a 256-entry table to its six-bit value, with
 * 0xff marking any character outside the alphabet. One template serves both byte text and UTF-16
 * text, so both overloads run the same checks. The output size is fixed up front from the length
 * and the padding, and each group of four characters fills three bytes of it.
 */
#include "StrictBase64.h"

#include <array>

namespace {

// Any value outside the alphabet has one of the two top bits set.
constexpr quint8 notInAlphabet = 0xff;

// Built at compile time: each of the 64 alphabet characters maps to its index, and '=' and every
// other byte map to 0xff.
constexpr std::array<quint8, 256> sextets = [] {
    std::array<quint8, 256> table{};
    table.fill(notInAlphabet);
    const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (quint8 value = 0; value < 64; ++value) {
        table[static_cast<unsigned char>(alphabet[value])] = value;
    }
    return table;
}();

template <typename Unit>
quint8 sextetOf(Unit unit)
{
    const auto code = static_cast<std::make_unsigned_t<Unit>>(unit);
    // A UTF-16 unit above 255 cannot be in the alphabet, so it fails without indexing the table.
    return code < 256 ? sextets[code] : notInAlphabet;
}

template <typename Unit>
std::optional<QByteArray> decodeUnits(const Unit *text, qsizetype size)
{
    if (size % 4 != 0) {
        return std::nullopt;
    }
    qsizetype padding = 0;
    // At most two '=' are counted from the end; a third one stays in the last group and fails in
    // the table.
    while (padding < 2 && padding < size && text[size - 1 - padding] == Unit('=')) {
        ++padding;
    }
    // A group of four characters may not be padding alone.
    if (padding > 0 && size - padding < 2) {
        return std::nullopt;
    }
    // Example: "TWE=" has 4 characters with one '=', so 4 / 4 * 3 - 1 = 2 bytes.
    QByteArray bytes(size / 4 * 3 - padding, Qt::Uninitialized);
    char *out = bytes.data();
    // The padded last group is left out of the loop and decoded below, with its missing sextets
    // taken as zero.
    const qsizetype whole = size - (padding > 0 ? 4 : 0);
    for (qsizetype i = 0; i < whole; i += 4) {
        const quint8 a = sextetOf(text[i]);
        const quint8 b = sextetOf(text[i + 1]);
        const quint8 c = sextetOf(text[i + 2]);
        const quint8 d = sextetOf(text[i + 3]);
        // Every real sextet is below 64 and 0xff has both top bits set, so one test over the OR
        // catches any bad character in the group.
        if ((a | b | c | d) & 0xc0) {
            return std::nullopt;
        }
        // Four sextets make 24 bits, written out high byte first: "TWFu" gives 19, 22, 5 and 46,
        // which become the bytes 'M', 'a' and 'n'.
        const quint32 group = quint32(a) << 18 | quint32(b) << 12 | quint32(c) << 6 | d;
        *out++ = char(group >> 16);
        *out++ = char(group >> 8);
        *out++ = char(group);
    }
    if (padding > 0) {
        const qsizetype i = whole;
        const quint8 a = sextetOf(text[i]);
        const quint8 b = sextetOf(text[i + 1]);
        // With two '=' the third character is padding and counts as zero; with one '=' it must be
        // a real character.
        const quint8 c = padding == 1 ? sextetOf(text[i + 2]) : 0;
        if ((a | b | c) & 0xc0) {
            return std::nullopt;
        }
        const quint32 group = quint32(a) << 18 | quint32(b) << 12 | quint32(c) << 6;
        *out++ = char(group >> 16);
        // One '=' leaves 18 bits, which is two bytes; two '=' leave 12 bits, which is one byte.
        if (padding == 1) {
            *out++ = char(group >> 8);
        }
    }
    return bytes;
}

} // namespace

std::optional<QByteArray> StrictBase64::decode(QByteArrayView text)
{
    return decodeUnits(text.data(), text.size());
}

std::optional<QByteArray> StrictBase64::decode(QStringView text)
{
    // utf16() hands out the units as 16-bit values, so the same template reads them without
    // converting the text to bytes first.
    return decodeUnits(text.utf16(), text.size());
}
