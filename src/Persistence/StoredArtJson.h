/*
 * Writes and reads a stored artwork's JSON form for either artwork type: write streams id, request
 * and result into a JsonWriter, and read rebuilds an Art, decoding the request with its
 * RequestType.
 */
#pragma once

#include "Platform/Foundation/JsonForm.h"
#include "Platform/Foundation/JsonReader.h"
#include "Platform/Foundation/JsonWriter.h"
#include "Records/StoredResponseModel.h"

#include <QUuid>

// The JSON form shared by both kinds of stored artwork: {"id", "request", "result"},
// all three required.
namespace StoredArtJson {

template <typename Art>
void write(const Art &art, JsonWriter &json)
{
    using namespace Qt::StringLiterals;
    json.beginObject();
    json.member("id"_L1, art.id);
    json.key("request"_L1);
    art.request.write(json);
    json.key("result"_L1);
    art.result.write(json);
    json.endObject();
}

template <typename Art>
std::optional<Art> read(const QJsonValue &value)
{
    using namespace Qt::StringLiterals;
    const QJsonObject json = value.toObject();
    JsonReader reader(value);
    const QUuid id = reader.uuid("id"_L1);
    auto request = Art::RequestType::fromJson(json.value("request"_L1));
    auto result = StoredResponseModel::fromJson(json.value("result"_L1));
    // The id goes through the reader while request and result are decoded apart, so both the
    // reader's state and each optional must be checked.
    if (!reader.ok() || !request || !result) {
        return std::nullopt;
    }
    return Art{id, std::move(*request), std::move(*result)};
}

} // namespace StoredArtJson
