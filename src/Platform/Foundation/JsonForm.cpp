#include "JsonForm.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QVarLengthArray>
#include <cmath>

namespace JsonForm {
namespace {

// 2001-01-01 00:00:00 UTC in milliseconds since the Unix epoch.
constexpr qint64 referenceDateMilliseconds = Q_INT64_C(978307200000);

} // namespace

double secondsSinceReferenceDate(const QDateTime &date)
{
    return static_cast<double>(date.toMSecsSinceEpoch() - referenceDateMilliseconds) / 1000.0;
}

std::optional<QDateTime> toDate(const QJsonValue &value)
{
    if (!value.isDouble() || !std::isfinite(value.toDouble())) {
        return std::nullopt;
    }
    const double milliseconds = std::round(value.toDouble() * 1000.0);
    // Qt's dates span about ±292 million years; beyond that the number is no date.
    if (std::abs(milliseconds) > 9.0e18 - static_cast<double>(referenceDateMilliseconds)) {
        return std::nullopt;
    }
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(milliseconds) + referenceDateMilliseconds,
                                          Qt::UTC);
}

QString fromUuid(const QUuid &uuid)
{
    return uuid.toString(QUuid::WithoutBraces).toUpper();
}

std::optional<QUuid> toUuid(const QJsonValue &value)
{
    static const QString nilText = QStringLiteral("00000000-0000-0000-0000-000000000000");
    const QString text = value.toString();
    if (!value.isString() || text.size() != 36) {
        return std::nullopt;
    }
    const QUuid uuid = QUuid::fromString(text);
    if (uuid.isNull() && text != nilText) {
        return std::nullopt;
    }
    return uuid;
}

std::optional<qint64> toInteger(const QJsonValue &value)
{
    if (!value.isDouble()) {
        return std::nullopt;
    }
    // toInteger answers its fallback for anything that is not a whole qint64; two
    // different fallbacks tell a real value from the fallback.
    const qint64 first = value.toInteger(0);
    if (first == 0 && value.toInteger(1) == 1) {
        return std::nullopt;
    }
    return first;
}

std::optional<QJsonValue> read(const QByteArray &text)
{
    QByteArray wrapped;
    wrapped.reserve(text.size() + 2);
    wrapped.append('[').append(text).append(']');
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(wrapped, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray() || document.array().size() != 1) {
        return std::nullopt;
    }
    return document.array().at(0);
}

namespace {

// Qt's JSON reader reads no deeper than this; a deeper value is no value here either.
constexpr qsizetype deepestNesting = 1024;

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isHexDigit(char c)
{
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The characters of numbers and of the literals true, false and null.
bool isBareCharacter(char c)
{
    return isDigit(c) || (c >= 'a' && c <= 'z') || c == 'E' || c == '.' || c == '+' || c == '-';
}

qsizetype skipSpace(QByteArrayView text, qsizetype at, qsizetype limit)
{
    while (at < limit && isSpace(text[at])) {
        ++at;
    }
    return at;
}

// Backwards: where the spaces before `at` begin.
qsizetype skipSpaceBack(QByteArrayView text, qsizetype at, qsizetype lower)
{
    while (at > lower && isSpace(text[at - 1])) {
        --at;
    }
    return at;
}

// The end of the string whose opening quote is at `at`, or -1 when it is no JSON string:
// an unknown escape in it, or no closing quote before `limit`. Like Qt's reader, it lets
// control characters stand unescaped; its UTF-8 is left to the reader of the value.
qsizetype stringEnd(QByteArrayView text, qsizetype at, qsizetype limit)
{
    for (qsizetype i = at + 1; i < limit; ++i) {
        const char c = text[i];
        if (c == '"') {
            return i + 1;
        }
        if (c != '\\') {
            continue;
        }
        if (++i == limit) {
            return -1;
        }
        if (text[i] == 'u') {
            for (int digit = 0; digit < 4; ++digit) {
                if (++i == limit || !isHexDigit(text[i])) {
                    return -1;
                }
            }
        } else if (!QByteArrayView("\"\\/bfnrt").contains(text[i])) {
            return -1;
        }
    }
    return -1;
}

// The end of the number or literal that starts at `at`, or -1 when it is neither.
qsizetype bareEnd(QByteArrayView text, qsizetype at, qsizetype limit)
{
    const char c = text[at];
    if (c == 't' || c == 'f' || c == 'n') {
        const QByteArrayView literal = c == 't' ? "true" : c == 'f' ? "false" : "null";
        return text.sliced(at, limit - at).startsWith(literal) ? at + literal.size() : -1;
    }
    qsizetype i = at;
    const auto digits = [&] {
        const qsizetype first = i;
        while (i < limit && isDigit(text[i])) {
            ++i;
        }
        return i > first;
    };
    if (i < limit && text[i] == '-') {
        ++i;
    }
    if (i < limit && text[i] == '0') {
        ++i;
    } else if (!digits()) {
        return -1;
    }
    if (i < limit && text[i] == '.' && (++i, !digits())) {
        return -1;
    }
    if (i < limit && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < limit && (text[i] == '+' || text[i] == '-')) {
            ++i;
        }
        if (!digits()) {
            return -1;
        }
    }
    return i;
}

// The end of the JSON value that starts at `at`, checked against JSON's grammar, or -1 when
// no whole value starts there and ends before `limit`.
qsizetype valueEnd(QByteArrayView text, qsizetype at, qsizetype limit)
{
    enum class Next
    {
        value,
        valueOrEnd,
        key,
        keyOrEnd,
        colon,
        commaOrEnd
    };
    // One entry per open container: whether it is an object.
    QVarLengthArray<bool, 16> open;
    Next next = Next::value;
    qsizetype i = at;
    for (;;) {
        if (open.size() > 0) {
            i = skipSpace(text, i, limit);
        }
        if (i >= limit) {
            return -1;
        }
        const char c = text[i];
        bool valueEnded = false;
        switch (next) {
        case Next::value:
        case Next::valueOrEnd:
            if (next == Next::valueOrEnd && c == ']') {
                open.removeLast();
                ++i;
                valueEnded = true;
            } else if (c == '{' || c == '[') {
                if (open.size() == deepestNesting) {
                    return -1;
                }
                open.append(c == '{');
                next = c == '{' ? Next::keyOrEnd : Next::valueOrEnd;
                ++i;
            } else {
                i = c == '"' ? stringEnd(text, i, limit) : bareEnd(text, i, limit);
                if (i < 0) {
                    return -1;
                }
                valueEnded = true;
            }
            break;
        case Next::key:
        case Next::keyOrEnd:
            if (next == Next::keyOrEnd && c == '}') {
                open.removeLast();
                ++i;
                valueEnded = true;
            } else {
                i = c == '"' ? stringEnd(text, i, limit) : -1;
                if (i < 0) {
                    return -1;
                }
                next = Next::colon;
            }
            break;
        case Next::colon:
            if (c != ':') {
                return -1;
            }
            ++i;
            next = Next::value;
            break;
        case Next::commaOrEnd:
            if (c == ',') {
                ++i;
                next = open.last() ? Next::key : Next::value;
            } else if (c == (open.last() ? '}' : ']')) {
                open.removeLast();
                ++i;
                valueEnded = true;
            } else {
                return -1;
            }
            break;
        }
        if (valueEnded) {
            if (open.isEmpty()) {
                return i;
            }
            next = Next::commaOrEnd;
        }
    }
}

// Backwards from a string's closing quote at `quote`: its opening quote (the first quote
// before it that no backslash escapes), or -1.
qsizetype stringStart(QByteArrayView text, qsizetype quote, qsizetype lower)
{
    for (qsizetype i = quote - 1; i >= lower; --i) {
        if (text[i] != '"') {
            continue;
        }
        qsizetype backslashes = 0;
        while (i - backslashes - 1 >= lower && text[i - backslashes - 1] == '\\') {
            ++backslashes;
        }
        if (backslashes % 2 == 0) {
            return i;
        }
    }
    return -1;
}

// Backwards: where the value that ends at `end` would start, found by balancing brackets
// and strings only, or -1. The value found is still to be checked.
qsizetype valueStart(QByteArrayView text, qsizetype end, qsizetype lower)
{
    const char last = text[end - 1];
    if (last == '"') {
        return stringStart(text, end - 1, lower);
    }
    if (last != '}' && last != ']') {
        qsizetype i = end;
        while (i > lower && isBareCharacter(text[i - 1])) {
            --i;
        }
        return i < end ? i : -1;
    }
    qsizetype depth = 0;
    for (qsizetype i = end - 1; i >= lower; --i) {
        const char c = text[i];
        if (c == '"') {
            i = stringStart(text, i, lower);
            if (i < 0) {
                return -1;
            }
        } else if (c == '}' || c == ']') {
            ++depth;
        } else if ((c == '{' || c == '[') && --depth == 0) {
            return i;
        }
    }
    return -1;
}

} // namespace

std::optional<QList<QByteArrayView>> arrayElements(QByteArrayView text)
{
    const qsizetype first = skipSpace(text, 0, text.size());
    const qsizetype last = skipSpaceBack(text, text.size(), first);
    if (first == last) {
        return std::nullopt;
    }
    const bool opens = text[first] == '[';
    const bool closes = text[last - 1] == ']' && (last - 1 > first || !opens);
    if (!opens && !closes) {
        return std::nullopt;
    }
    // Between the brackets, or where they should be.
    const qsizetype begin = opens ? first + 1 : first;
    const qsizetype end = closes ? last - 1 : last;

    // From the start, every element up to the first damage.
    QList<QByteArrayView> elements;
    qsizetype damageStart = begin;
    for (qsizetype at = begin; opens;) {
        const qsizetype start = skipSpace(text, at, end);
        if (start == end) {
            return elements;
        }
        const qsizetype valueEnds = valueEnd(text, start, end);
        if (valueEnds < 0) {
            damageStart = start;
            break;
        }
        elements << text.sliced(start, valueEnds - start);
        const qsizetype separator = skipSpace(text, valueEnds, end);
        if (separator == end) {
            return elements;
        }
        if (text[separator] != ',') {
            damageStart = valueEnds;
            break;
        }
        at = separator + 1;
    }

    // From the end, every element back to the last damage.
    QList<QByteArrayView> tail;
    qsizetype damageEnd = end;
    while (closes) {
        const qsizetype valueEnds = skipSpaceBack(text, damageEnd, damageStart);
        const qsizetype start = valueEnds > damageStart ? valueStart(text, valueEnds, damageStart) : -1;
        if (start < 0 || valueEnd(text, start, valueEnds) != valueEnds) {
            break;
        }
        // A value after anything but a comma or the array's start may be a part of a
        // damaged element (a member's value), so it stays with the rest of that element.
        const qsizetype before = skipSpaceBack(text, start, damageStart);
        const bool isFirst = before == begin;
        if (!isFirst && (before == damageStart || text[before - 1] != ',')) {
            break;
        }
        tail.prepend(text.sliced(start, valueEnds - start));
        damageEnd = isFirst ? begin : before - 1;
        if (isFirst) {
            break;
        }
    }

    // What lies between, damaged, stands as one element, for its reader to refuse.
    const qsizetype damagedStart = skipSpace(text, damageStart, damageEnd);
    const qsizetype damagedEnd = skipSpaceBack(text, damageEnd, damagedStart);
    if (damagedEnd > damagedStart) {
        if (elements.isEmpty() && tail.isEmpty()) {
            return std::nullopt;
        }
        elements << text.sliced(damagedStart, damagedEnd - damagedStart);
    }
    return elements << tail;
}

} // namespace JsonForm
