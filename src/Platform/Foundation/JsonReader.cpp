/*
 * Implements the reader's accessors. Each looks up one member of the object taken at construction
 * and checks its JSON type or stored form. On a mismatch it clears the shared ok flag rather than
 * stopping, and returns an empty or zero value. Callers read every member they need and check ok()
 * once at the end, since no accessor ever sets the flag back.
 */
#include "JsonReader.h"

#include "JsonForm.h"

// A value that is not an object starts the reader failed, and toObject() then gives an empty
// object, so every required member also reads as missing.
JsonReader::JsonReader(const QJsonValue &value)
    : m_object(value.toObject())
    , m_ok(value.isObject())
{}

QJsonValue JsonReader::required(QLatin1StringView key)
{
    const QJsonValue value = m_object.value(key);
    // Null counts the same as missing, so a stored null never satisfies a required member.
    if (value.isUndefined() || value.isNull()) {
        m_ok = false;
    }
    return value;
}

std::optional<QJsonValue> JsonReader::optional(QLatin1StringView key)
{
    const QJsonValue value = m_object.value(key);
    if (value.isUndefined() || value.isNull()) {
        return std::nullopt;
    }
    return value;
}

QString JsonReader::string(QLatin1StringView key)
{
    const QJsonValue value = required(key);
    if (!value.isString()) {
        m_ok = false;
    }
    return value.toString();
}

std::optional<QString> JsonReader::optionalString(QLatin1StringView key)
{
    const auto value = optional(key);
    // A present member of the wrong type fails the record but still yields a value (toString gives
    // an empty string), so callers must check ok() rather than the optional.
    if (value && !value->isString()) {
        m_ok = false;
    }
    return value ? std::optional<QString>(value->toString()) : std::nullopt;
}

qint64 JsonReader::integer(QLatin1StringView key)
{
    const auto number = JsonForm::toInteger(required(key));
    if (!number) {
        m_ok = false;
    }
    return number.value_or(0);
}

std::optional<qint64> JsonReader::optionalInteger(QLatin1StringView key)
{
    const auto value = optional(key);
    if (!value) {
        return std::nullopt;
    }
    const auto number = JsonForm::toInteger(*value);
    if (!number) {
        m_ok = false;
    }
    return number;
}

double JsonReader::number(QLatin1StringView key)
{
    const QJsonValue value = required(key);
    if (!value.isDouble()) {
        m_ok = false;
    }
    return value.toDouble();
}

std::optional<double> JsonReader::optionalNumber(QLatin1StringView key)
{
    const auto value = optional(key);
    if (value && !value->isDouble()) {
        m_ok = false;
    }
    return value ? std::optional<double>(value->toDouble()) : std::nullopt;
}

QUuid JsonReader::uuid(QLatin1StringView key)
{
    const auto uuid = JsonForm::toUuid(required(key));
    if (!uuid) {
        m_ok = false;
    }
    return uuid.value_or(QUuid());
}

QDateTime JsonReader::date(QLatin1StringView key)
{
    const auto date = JsonForm::toDate(required(key));
    if (!date) {
        m_ok = false;
    }
    return date.value_or(QDateTime());
}

QStringList JsonReader::strings(QLatin1StringView key)
{
    return list(key, [](const QJsonValue &element) {
        return element.isString() ? std::optional<QString>(element.toString()) : std::nullopt;
    });
}
