#pragma once

#include "Platform/Foundation/JsonReader.h"
#include "StoredResponseModel.h"

#include <QUuid>

// The JSON form shared by both kinds: {"id", "request", "result"}, all required.
namespace StoredArtJson {

QJsonObject write(const QUuid &id, const QJsonObject &request, const StoredResponseModel &result);

template <typename Art>
std::optional<Art> read(const QJsonValue &value)
{
    const QJsonObject json = value.toObject();
    JsonReader reader(value);
    const QUuid id = reader.uuid(QStringLiteral("id"));
    auto request = Art::RequestType::fromJson(json.value(QStringLiteral("request")));
    auto result = StoredResponseModel::fromJson(json.value(QStringLiteral("result")));
    if (!reader.ok() || !request || !result) {
        return std::nullopt;
    }
    return Art{id, std::move(*request), std::move(*result)};
}

} // namespace StoredArtJson
