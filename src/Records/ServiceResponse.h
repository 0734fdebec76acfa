#pragma once

#include "ImageResponseModel.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>

// The successful reply of a generation endpoint: its pictures in reply order and the
// prompt as the backend translated it. Each endpoint has a reply type of its own (the
// tag tells them apart); both read the same camelCase JSON, all or nothing.
template <typename EndpointTag>
struct ServiceResponse
{
    QList<ImageResponseModel> artifacts;
    std::optional<QString> translatedPrompt;

    static std::optional<ServiceResponse> fromJson(const QJsonValue &value);
    static std::optional<ServiceResponse> fromJson(const QByteArray &body);

    friend bool operator==(const ServiceResponse &, const ServiceResponse &) = default;
};

// Shared by both reply types: the fields, or nothing when any part does not read.
struct ServiceResponseFields
{
    QList<ImageResponseModel> artifacts;
    std::optional<QString> translatedPrompt;

    static std::optional<ServiceResponseFields> fromJson(const QJsonValue &value);
};

template <typename EndpointTag>
std::optional<ServiceResponse<EndpointTag>> ServiceResponse<EndpointTag>::fromJson(const QByteArray &body)
{
    return fromJson(QJsonDocument::fromJson(body).object());
}

template <typename EndpointTag>
std::optional<ServiceResponse<EndpointTag>> ServiceResponse<EndpointTag>::fromJson(const QJsonValue &value)
{
    auto fields = ServiceResponseFields::fromJson(value);
    if (!fields) {
        return std::nullopt;
    }
    return ServiceResponse{std::move(fields->artifacts), std::move(fields->translatedPrompt)};
}
