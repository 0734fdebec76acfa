/*
 * Writes and reads a stored text request as one object: the eleven shared fields under their field
 * names, plus imageStrength; the object reads as none when any shared field fails.
 */
#include "StoredTextRequestModel.h"

void StoredTextRequestModel::write(JsonWriter &json) const
{
    json.beginObject();
    writeFields(json, KeyStyle::fieldName);
    json.member(imageStrengthKey.in(KeyStyle::fieldName), imageStrength);
    json.endObject();
}

std::optional<StoredTextRequestModel> StoredTextRequestModel::fromJson(const QJsonValue &value)
{
    JsonReader reader(value);
    StoredTextRequestModel request;
    request.readFields(reader, KeyStyle::fieldName);
    request.imageStrength = reader.optionalNumber(imageStrengthKey.in(KeyStyle::fieldName));
    return reader.ok() ? std::optional<StoredTextRequestModel>(request) : std::nullopt;
}
