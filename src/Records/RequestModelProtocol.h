#pragma once

#include "Platform/Foundation/JsonWriter.h"
#include "Prompt.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <concepts>
#include <optional>

// What every request record offers, sent or stored: the eleven request fields and a
// JSON form, so that code which shows or repeats a request reads any of them alike.
// clang-format off
template <typename T>
concept RequestModelProtocol = requires(T request, const T &constRequest, const QJsonValue &json, JsonWriter &writer) {
    { request.translatedPrompt } -> std::same_as<std::optional<QString> &>;
    { request.textPrompts } -> std::same_as<QList<Prompt> &>;
    { request.height } -> std::same_as<qint64 &>;
    { request.width } -> std::same_as<qint64 &>;
    { request.cfgScale } -> std::same_as<std::optional<qint64> &>;
    { request.clipGuidancePreset } -> std::same_as<std::optional<QString> &>;
    { request.sampler } -> std::same_as<std::optional<QString> &>;
    { request.samples } -> std::same_as<qint64 &>;
    { request.seed } -> std::same_as<std::optional<qint64> &>;
    { request.steps } -> std::same_as<std::optional<qint64> &>;
    { request.stylePreset } -> std::same_as<std::optional<QString> &>;
    constRequest.write(writer);
    { T::fromJson(json) } -> std::same_as<std::optional<T>>;
};
// clang-format on
