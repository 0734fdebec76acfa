#include "JsonForm.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

namespace JsonForm {
namespace {

// 2001-01-01 00:00:00 UTC in milliseconds since the Unix epoch.
constexpr qint64 referenceDateMilliseconds = Q_INT64_C(978307200000);

bool isFinite(const QJsonValue &value)
{
    if (value.isDouble()) {
        return std::isfinite(value.toDouble());
    }
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        return std::all_of(array.begin(), array.end(),
                           [](const QJsonValue &element) { return isFinite(element); });
    }
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        return std::all_of(object.begin(), object.end(),
                           [](const QJsonValue &member) { return isFinite(member); });
    }
    return true;
}

} // namespace

QJsonValue fromDate(const QDateTime &date)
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

std::optional<QByteArray> write(const QJsonValue &value)
{
    if (!isFinite(value)) {
        return std::nullopt;
    }
    // QJsonDocument writes only arrays and objects: write the value inside an array
    // and take the brackets off again.
    const QByteArray text = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return text.mid(1, text.size() - 2);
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

} // namespace JsonForm
