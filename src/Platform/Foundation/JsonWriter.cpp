/*
 * Appends compact JSON to one growing byte array. Each value and begin call first goes through
 * separate(), which writes a comma unless the value follows a key or is the first in its open
 * object or array. The begin calls push a per-level flag that the matching end call pops, so
 * begins and ends must pair. Strings go from UTF-16 to UTF-8 by hand into space reserved up front,
 * and a non-finite double clears the ok flag.
 */
#include "JsonWriter.h"

#include <QJsonDocument>
#include <charconv>
#include <cmath>
#include <iterator>

char *JsonWriter::extend(qsizetype count)
{
    const qsizetype at = m_bytes.size();
    m_bytes.resize(at + count);
    return m_bytes.data() + at;
}

void JsonWriter::separate()
{
    // The key already handled the comma, so the value right after it must not add another.
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    // With no open object or array there is nothing to separate, so top-level values are written
    // back to back.
    if (!m_hasValue.empty()) {
        if (m_hasValue.back()) {
            append(',');
        }
        m_hasValue.back() = true;
    }
}

void JsonWriter::beginObject()
{
    separate();
    append('{');
    m_hasValue.push_back(false);
}

void JsonWriter::endObject()
{
    append('}');
    m_hasValue.pop_back();
}

void JsonWriter::beginArray()
{
    separate();
    append('[');
    m_hasValue.push_back(false);
}

void JsonWriter::endArray()
{
    append(']');
    m_hasValue.pop_back();
}

JsonWriter &JsonWriter::key(QLatin1StringView name)
{
    separate();
    append('"');
    append(name.data(), name.size());
    // The key name is copied as given, without escaping, so it must hold no quote, backslash or
    // control character.
    char *out = extend(2);
    out[0] = '"';
    out[1] = ':';
    m_afterKey = true;
    return *this;
}

void JsonWriter::value(const QString &text)
{
    separate();
    // Every UTF-16 unit takes at most six bytes (an escape); the unused end is cut off below.
    const qsizetype start = m_bytes.size();
    // Example: "é" is one unit and gets 2 + 6 = 8 bytes reserved, but only 4 are written (quote,
    // two UTF-8 bytes, quote), so the truncate below drops the other 4.
    m_bytes.resize(start + 2 + 6 * text.size());
    char *const begin = m_bytes.data();
    char *out = begin + start;
    *out++ = '"';
    const char16_t *unit = reinterpret_cast<const char16_t *>(text.constData());
    const char16_t *const end = unit + text.size();
    while (unit < end) {
        const char16_t u = *unit++;
        if (u < 0x80) {
            if (u >= 0x20 && u != u'"' && u != u'\\') {
                *out++ = char(u);
            } else {
                out = writeEscape(out, u);
            }
        } else if (u < 0x800) {
            *out++ = char(0xC0 | (u >> 6));
            *out++ = char(0x80 | (u & 0x3F));
        } else if (QChar::isHighSurrogate(u) && unit < end && QChar::isLowSurrogate(*unit)) {
            // Example: the pair D83D DE00 gives code point 1F600, written as F0 9F 98 80, and both
            // units are consumed.
            const char32_t code = QChar::surrogateToUcs4(u, *unit++);
            *out++ = char(0xF0 | (code >> 18));
            *out++ = char(0x80 | ((code >> 12) & 0x3F));
            *out++ = char(0x80 | ((code >> 6) & 0x3F));
            *out++ = char(0x80 | (code & 0x3F));
        } else if (QChar::isSurrogate(u)) {
            // UTF-8 has no form for half a pair; the escape keeps it as it was typed.
            out = writeEscape(out, u);
        } else {
            *out++ = char(0xE0 | (u >> 12));
            *out++ = char(0x80 | ((u >> 6) & 0x3F));
            *out++ = char(0x80 | (u & 0x3F));
        }
    }
    *out++ = '"';
    m_bytes.truncate(out - begin);
}

void JsonWriter::value(QUtf8StringView text)
{
    separate();
    append('"');
    // Copies runs of plain bytes at once and escapes quotes, backslashes and controls.
    const char *run = text.data();
    const char *const end = run + text.size();
    // Bytes of 0x80 and above pass through untouched, since the text is taken to be UTF-8 already.
    for (const char *c = run; c < end; ++c) {
        const auto byte = static_cast<unsigned char>(*c);
        if (byte >= 0x20 && byte != '"' && byte != '\\') {
            continue;
        }
        append(run, c - run);
        char escape[6];
        append(escape, writeEscape(escape, byte) - escape);
        run = c + 1;
    }
    append(run, end - run);
    append('"');
}

void JsonWriter::value(qint64 number)
{
    separate();
    char digits[24];
    // 24 bytes hold the longest qint64 (a minus sign and 19 digits), so to_chars cannot run out of
    // room.
    const auto written = std::to_chars(std::begin(digits), std::end(digits), number);
    append(digits, written.ptr - digits);
}

void JsonWriter::value(double number)
{
    separate();
    if (!std::isfinite(number)) {
        m_ok = false;
        // Writing null keeps the text valid JSON even though ok() now reports failure.
        appendLiteral("null");
        return;
    }
    // The shortest text that reads back as the same number.
    char digits[32];
    const auto written = std::to_chars(std::begin(digits), std::end(digits), number);
    append(digits, written.ptr - digits);
}

void JsonWriter::value(bool flag)
{
    separate();
    if (flag) {
        appendLiteral("true");
    } else {
        appendLiteral("false");
    }
}

void JsonWriter::value(const QUuid &uuid)
{
    separate();
    static const char hex[] = "0123456789ABCDEF";
    // 38 bytes are two quotes, 32 hex digits and four dashes, and every one is written below, so
    // nothing is cut off afterwards.
    char *out = extend(38);
    *out++ = '"';
    // The sixteen bytes in the order the canonical text shows them.
    const uchar bytes[16] = {
        uchar(uuid.data1 >> 24), uchar(uuid.data1 >> 16), uchar(uuid.data1 >> 8), uchar(uuid.data1),
        uchar(uuid.data2 >> 8),  uchar(uuid.data2),       uchar(uuid.data3 >> 8), uchar(uuid.data3),
        uuid.data4[0],           uuid.data4[1],           uuid.data4[2],          uuid.data4[3],
        uuid.data4[4],           uuid.data4[5],           uuid.data4[6],          uuid.data4[7]};
    for (int i = 0; i < 16; ++i) {
        // Dashes go before bytes 4, 6, 8 and 10, giving the 8-4-4-4-12 grouping.
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            *out++ = '-';
        }
        *out++ = hex[bytes[i] >> 4];
        *out++ = hex[bytes[i] & 0xF];
    }
    *out = '"';
}

void JsonWriter::null()
{
    separate();
    appendLiteral("null");
}

char *JsonWriter::writeEscape(char *out, char16_t unit)
{
    static const char hex[] = "0123456789abcdef";
    *out++ = '\\';
    switch (unit) {
    case u'"':
        *out++ = '"';
        break;
    case u'\\':
        *out++ = '\\';
        break;
    case u'\n':
        *out++ = 'n';
        break;
    case u'\r':
        *out++ = 'r';
        break;
    case u'\t':
        *out++ = 't';
        break;
    case u'\b':
        *out++ = 'b';
        break;
    case u'\f':
        *out++ = 'f';
        break;
    default:
        *out++ = 'u';
        *out++ = hex[(unit >> 12) & 0xF];
        *out++ = hex[(unit >> 8) & 0xF];
        *out++ = hex[(unit >> 4) & 0xF];
        *out++ = hex[unit & 0xF];
    }
    return out;
}

QJsonObject JsonWriter::parsedObject(const QByteArray &bytes)
{
    // A parse failure or a top level that is not an object yields an empty object; the writer's
    // ok() is not consulted here.
    return QJsonDocument::fromJson(bytes).object();
}
