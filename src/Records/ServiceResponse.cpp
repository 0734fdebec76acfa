/*
 * Reads the fields both reply types share from camelCase JSON; a failure in any part yields none,
 * which each typed reply passes on unchanged.
 */
#include "ServiceResponse.h"

#include "Platform/Foundation/JsonReader.h"

using namespace Qt::StringLiterals;

std::optional<ServiceResponseFields> ServiceResponseFields::fromJson(const QJsonValue &value)
{
    JsonReader reader(value);
    ServiceResponseFields fields;
    fields.artifacts = reader.list("artifacts"_L1, &ImageResponseModel::fromJson);
    fields.translatedPrompt = reader.optionalString("translatedPrompt"_L1);
    return reader.ok() ? std::optional<ServiceResponseFields>(std::move(fields)) : std::nullopt;
}
