#include "StoredTextRequestModel.h"

using namespace Qt::StringLiterals;

void StoredTextRequestModel::write(JsonWriter &json) const
{
    json.beginObject();
    RequestFields::write(*this, json, KeyStyle::fieldName);
    json.member(RequestFields::imageStrength.in(KeyStyle::fieldName), imageStrength);
    json.endObject();
}

std::optional<StoredTextRequestModel> StoredTextRequestModel::fromJson(const QJsonValue &value)
{
    JsonReader reader(value);
    StoredTextRequestModel request;
    RequestFields::read(reader, request, KeyStyle::fieldName);
    request.imageStrength = reader.optionalNumber("imageStrength"_L1);
    return reader.ok() ? std::optional<StoredTextRequestModel>(request) : std::nullopt;
}
