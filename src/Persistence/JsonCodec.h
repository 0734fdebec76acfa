#pragma once

#include "Platform/Foundation/JsonForm.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <optional>

// How a value stored through Storage is written as JSON and read back. Records bring
// their own toJson/fromJson; the plain kinds and containers are below.
template <typename T>
struct JsonCodec
{
    static QJsonValue encode(const T &value) { return value.toJson(); }
    static std::optional<T> decode(const QJsonValue &json) { return T::fromJson(json); }
};

template <>
struct JsonCodec<qint64>
{
    static QJsonValue encode(qint64 value) { return value; }
    static std::optional<qint64> decode(const QJsonValue &json) { return JsonForm::toInteger(json); }
};

template <>
struct JsonCodec<QString>
{
    static QJsonValue encode(const QString &value) { return value; }
    static std::optional<QString> decode(const QJsonValue &json)
    {
        return json.isString() ? std::optional<QString>(json.toString()) : std::nullopt;
    }
};

template <>
struct JsonCodec<QDateTime>
{
    static QJsonValue encode(const QDateTime &value) { return JsonForm::fromDate(value); }
    static std::optional<QDateTime> decode(const QJsonValue &json) { return JsonForm::toDate(json); }
};

// An absent value is the JSON literal null when it is the whole stored value.
template <typename T>
struct JsonCodec<std::optional<T>>
{
    static QJsonValue encode(const std::optional<T> &value)
    {
        return value ? JsonCodec<T>::encode(*value) : QJsonValue(QJsonValue::Null);
    }
    static std::optional<std::optional<T>> decode(const QJsonValue &json)
    {
        if (json.isNull()) {
            return std::optional<T>();
        }
        auto value = JsonCodec<T>::decode(json);
        return value ? std::optional<std::optional<T>>(std::move(value)) : std::nullopt;
    }
};

// A list is a JSON array in list order; one element that does not read fails the list.
template <typename T>
struct JsonCodec<QList<T>>
{
    static QJsonValue encode(const QList<T> &values)
    {
        QJsonArray array;
        for (const T &value : values) {
            array.append(JsonCodec<T>::encode(value));
        }
        return array;
    }
    static std::optional<QList<T>> decode(const QJsonValue &json)
    {
        if (!json.isArray()) {
            return std::nullopt;
        }
        QList<T> values;
        const QJsonArray array = json.toArray();
        values.reserve(array.size());
        for (const QJsonValue &element : array) {
            auto value = JsonCodec<T>::decode(element);
            if (!value) {
                return std::nullopt;
            }
            values.append(std::move(*value));
        }
        return values;
    }
};
