#include "ServiceResponse.h"

#include "Platform/Foundation/JsonReader.h"

#include <QJsonDocument>

std::optional<ServiceResponseFields> ServiceResponseFields::fromJson(const QByteArray &body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject()) {
        return std::nullopt;
    }
    JsonReader reader(document.object());
    ServiceResponseFields fields;
    fields.artifacts = reader.list(QStringLiteral("artifacts"), &ImageResponseModel::fromJson);
    fields.translatedPrompt = reader.optionalString(QStringLiteral("translatedPrompt"));
    return reader.ok() ? std::optional<ServiceResponseFields>(std::move(fields)) : std::nullopt;
}
