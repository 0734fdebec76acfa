#include "JsonForm.h"

#include <QJsonArray>
#include <QJsonDocument>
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

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The end of the string that starts at `start` (its opening quote), or -1.
qsizetype stringEnd(QByteArrayView text, qsizetype start)
{
    for (qsizetype i = start + 1; i < text.size(); ++i) {
        if (text[i] == '\\') {
            ++i;
        } else if (text[i] == '"') {
            return i + 1;
        }
    }
    return -1;
}

// The end of the element that starts at `start`, or -1 when it does not end in the text.
qsizetype elementEnd(QByteArrayView text, qsizetype start)
{
    int depth = 0;
    qsizetype i = start;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '"') {
            i = stringEnd(text, i);
            if (i < 0) {
                return -1;
            }
            continue;
        }
        if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            if (depth == 0) {
                return i;
            }
            --depth;
        } else if (c == ',' && depth == 0) {
            return i;
        }
        ++i;
    }
    return depth == 0 ? i : -1;
}

} // namespace

std::optional<QList<QByteArrayView>> arrayElements(QByteArrayView text)
{
    qsizetype i = 0;
    const auto skipSpace = [&] {
        while (i < text.size() && isSpace(text[i])) {
            ++i;
        }
    };
    skipSpace();
    if (i == text.size() || text[i] != '[') {
        return std::nullopt;
    }
    ++i;
    QList<QByteArrayView> elements;
    skipSpace();
    if (i < text.size() && text[i] == ']') {
        ++i;
    } else {
        for (;;) {
            skipSpace();
            const qsizetype end = elementEnd(text, i);
            if (end < 0 || end == text.size()) {
                return std::nullopt;
            }
            qsizetype last = end;
            while (last > i && isSpace(text[last - 1])) {
                --last;
            }
            if (last == i) {
                return std::nullopt;
            }
            elements << text.sliced(i, last - i);
            i = end + 1;
            if (text[end] == ']') {
                break;
            }
            if (text[end] != ',') {
                return std::nullopt;
            }
        }
    }
    skipSpace();
    if (i != text.size()) {
        return std::nullopt;
    }
    return elements;
}

} // namespace JsonForm
