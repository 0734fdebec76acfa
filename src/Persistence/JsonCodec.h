#pragma once

#include "Platform/Foundation/JsonForm.h"
#include "Platform/Foundation/JsonWriter.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <optional>

// How a value stored through Storage is written as JSON and read back. Records bring
// their own write/fromJson; the plain kinds and containers are below.
template <typename T>
struct JsonCodec
{
    static void write(JsonWriter &json, const T &value) { value.write(json); }
    static std::optional<T> decode(const QJsonValue &value) { return T::fromJson(value); }
};

template <>
struct JsonCodec<qint64>
{
    static void write(JsonWriter &json, qint64 value) { json.value(value); }
    static std::optional<qint64> decode(const QJsonValue &value) { return JsonForm::toInteger(value); }
};

template <>
struct JsonCodec<QString>
{
    static void write(JsonWriter &json, const QString &value) { json.value(value); }
    static std::optional<QString> decode(const QJsonValue &value)
    {
        return value.isString() ? std::optional<QString>(value.toString()) : std::nullopt;
    }
};

template <>
struct JsonCodec<QDateTime>
{
    static void write(JsonWriter &json, const QDateTime &value)
    {
        json.value(JsonForm::secondsSinceReferenceDate(value));
    }
    static std::optional<QDateTime> decode(const QJsonValue &value) { return JsonForm::toDate(value); }
};

// An absent value is the JSON literal null when it is the whole stored value.
template <typename T>
struct JsonCodec<std::optional<T>>
{
    static void write(JsonWriter &json, const std::optional<T> &value)
    {
        if (value) {
            JsonCodec<T>::write(json, *value);
        } else {
            json.null();
        }
    }
    static std::optional<std::optional<T>> decode(const QJsonValue &value)
    {
        if (value.isNull()) {
            return std::optional<T>();
        }
        auto decoded = JsonCodec<T>::decode(value);
        return decoded ? std::optional<std::optional<T>>(std::move(decoded)) : std::nullopt;
    }
};

// A list is a JSON array in list order; one element that does not read fails the list.
template <typename T>
struct JsonCodec<QList<T>>
{
    static void write(JsonWriter &json, const QList<T> &values)
    {
        json.beginArray();
        for (const T &value : values) {
            JsonCodec<T>::write(json, value);
        }
        json.endArray();
    }
    static std::optional<QList<T>> decode(const QJsonValue &value)
    {
        if (!value.isArray()) {
            return std::nullopt;
        }
        QList<T> values;
        const QJsonArray array = value.toArray();
        values.reserve(array.size());
        for (const QJsonValue &element : array) {
            auto decoded = JsonCodec<T>::decode(element);
            if (!decoded) {
                return std::nullopt;
            }
            values.append(std::move(*decoded));
        }
        return values;
    }
};
