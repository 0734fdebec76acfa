/*
 * Reads a generation reply body into its image artifacts and the optional translated prompt.
 */
#include "ServiceResponse.h"

#include "Platform/Foundation/JsonReader.h"

#include <QJsonDocument>

using namespace Qt::StringLiterals;

std::optional<ServiceResponseFields> ServiceResponseFields::fromJson(const QByteArray &body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    // A body that does not parse, or that parses to an array, gives none before any key is read.
    if (!document.isObject()) {
        return std::nullopt;
    }
    JsonReader reader(document.object());
    ServiceResponseFields fields;
    fields.artifacts = reader.list("artifacts"_L1, &ImageResponseModel::fromJson);
    fields.translatedPrompt = reader.optionalString("translatedPrompt"_L1);
    // Any failed read, of the artifacts list or of the prompt, gives none for the whole reply.
    return reader.ok() ? std::optional<ServiceResponseFields>(std::move(fields)) : std::nullopt;
}
