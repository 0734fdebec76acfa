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

} // namespace JsonForm
